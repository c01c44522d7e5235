#pragma once
// SHA-256 (FIPS 180-4), for a commitment a program can check: the digest of
// some bytes as 64 lower-case hexadecimal digits.

#include <string>
#include <string_view>

namespace rt {

std::string Sha256Hex(std::string_view bytes);

}  // namespace rt
