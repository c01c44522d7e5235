/*
 * Draws evenly from 0 to bound - 1; bound must be at least 1.
 */
#include <random>

#include "runtime/net/transport.h"

namespace rt::net {

std::uint32_t SecretNumber(std::uint32_t bound) {
  static std::random_device source;
  return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(source);
}

}  // namespace rt::net
