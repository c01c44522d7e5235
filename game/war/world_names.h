#pragma once
// The world's names in the player's language. The world data file keeps the
// English names; the translations are keyed by the country's or continent's
// number, so renaming a country in the file leaves them where they belong.

#include <string>
#include <string_view>

#include "game/rules/tables.h"
#include "runtime/base/translation.h"

namespace kavlor {

inline std::string CountryName(int country, std::string_view english) {
  return rt::WorldName(rt::kCountryContext, country, Trimmed(english));
}

inline std::string ContinentName(int continent) {
  return rt::WorldName(rt::kContinentContext, continent, kContinentTable[continent - 1].name);
}

}  // namespace kavlor
