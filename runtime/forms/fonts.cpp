/*
 * Maps design font names to carried families: a case-blind match in the table wins, and otherwise
 * words within the name decide, so every name gets a family.
 */
#include "runtime/forms/fonts.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace rt {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative char values, hence the unsigned char.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

std::string_view CarriedFamily(std::string_view designName) {
  const std::string name = Lower(designName);
  for (const NamedFont& font : kNamedFonts)
    if (Lower(font.designName) == name) return font.family;
  const auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
  // "MS Serif" gets the serif family, but "sans" overrules "serif" in a name holding both.
  return (has("times") || has("serif")) && !has("sans") ? "Liberation Serif" : "Liberation Sans";
}

Font CarriedFont(const Font& font) {
  Font carried = font;
  carried.name = std::string(CarriedFamily(font.name));
  return carried;
}

}  // namespace rt
