#pragma once
// The arithmetic the game's rules are written in.

#include <cmath>

#include "game/rules/tables.h"

namespace kavlor {

// A whole number as a 16-bit integer. No war the rules make leaves the range;
// one read from a crafted file might, and then the result stops at the
// range's end (0 for what is no number) rather than being undefined.
inline Int16 ToInt16(double whole) {
  if (!(whole >= -32768.0)) return whole != whole ? Int16{0} : Int16{-32768};
  return whole > 32767.0 ? Int16{32767} : static_cast<Int16>(whole);
}
// To the nearest integer, an exact half to the even neighbour.
inline Int16 CInt(double x) { return ToInt16(std::nearbyint(x)); }
// The largest integer not above x.
inline Int16 Int(double x) { return ToInt16(std::floor(x)); }

}  // namespace kavlor
