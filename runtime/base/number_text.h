#pragma once
// How a number is written into a text, as every program of the house writes
// it: positive numbers get a blank in front where a minus would stand.

#include <string>

namespace rt {

// A number turned into text: the blank (or minus) in front only.
inline std::string NumberText(long value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}
// How a number prints on its own: a blank (or minus) in front, a blank behind.
inline std::string PrintedNumber(long value) { return NumberText(value) + " "; }

}  // namespace rt
