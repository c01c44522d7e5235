#pragma once
// The arithmetic the game's rules are written in.

#include <cmath>

#include "game/rules/tables.h"

namespace kavlor {

// To the nearest integer, an exact half to the even neighbour.
inline Int16 CInt(double x) { return static_cast<Int16>(std::nearbyint(x)); }
// The largest integer not above x.
inline Int16 Int(double x) { return static_cast<Int16>(std::floor(x)); }

}  // namespace kavlor
