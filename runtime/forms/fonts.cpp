/*
 * Finds a design font's carried family by exact name in the table, ignoring case, and failing that
 * by words inside the name.
 */
#include "runtime/forms/fonts.h"

#include <string>

#include "runtime/base/ascii.h"

namespace rt {

std::string_view CarriedFamily(std::string_view designName) {
  const std::string name = AsciiLower(designName);
  for (const NamedFont& font : kNamedFonts)
    if (AsciiLower(font.designName) == name) return font.family;
  const auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
  // "Microsoft Sans Serif" contains both "serif" and "sans", so it gets Liberation Sans.
  return (has("times") || has("serif")) && !has("sans") ? "Liberation Serif" : "Liberation Sans";
}

Font CarriedFont(const Font& font) {
  Font carried = font;
  carried.name = std::string(CarriedFamily(font.name));
  return carried;
}

}  // namespace rt
