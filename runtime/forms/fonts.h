#pragma once
// The fonts the program carries, and which one stands for each font name a
// form's design uses. The software renderer and the Qt presenter both draw a
// design font with the family this table gives.

#include <string_view>

#include "runtime/raster/text.h"

namespace rt {

struct NamedFont {
  std::string_view designName;  // as a form names it
  std::string_view family;      // the carried family drawn for it
};

inline constexpr NamedFont kNamedFonts[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};

// The carried family for a design name (case-blind). A name not in the table
// is drawn with the serif family when it names a serif ("Times", or "Serif"
// without "Sans"), else with the sans-serif family.
std::string_view CarriedFamily(std::string_view designName);

// The font with its name replaced by the carried family.
Font CarriedFont(const Font& font);

}  // namespace rt
