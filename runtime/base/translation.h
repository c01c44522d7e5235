#pragma once
// The one lookup every text a person reads goes through. The English texts
// are the keys; a program that speaks another language installs a catalogue
// at start-up (the Qt binding reads one compiled from the .ts files), and
// without one every text comes back as written.
//
// Texts composed with numbers or names are built from templates: %1, %2, ...
// stand for the arguments, and a template that counts something comes in an
// English one and many form, translated by the count with the language's own
// plural rule.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Where a text belongs: the programs' texts, and the world's names, which are
// keyed by their number rather than by the English name.
inline constexpr char kTextContext[] = "Text";
inline constexpr char kCountryContext[] = "Country";
inline constexpr char kContinentContext[] = "Continent";

class Catalogue {
 public:
  virtual ~Catalogue() = default;
  // The translation of `source`, nothing when the catalogue has none. With a
  // count (not negative), the plural form for it; %n is left for the caller.
  virtual std::optional<std::string> Find(std::string_view context, std::string_view source,
                                          int count = -1) const = 0;
  virtual std::string Language() const = 0;  // "de", "pt_BR", ...
};

// The catalogue the lookup uses from now on; nullptr gives English back.
void UseCatalogue(const Catalogue* catalogue);
const Catalogue* CurrentCatalogue();

// Installs a catalogue for as long as it lives, and puts back the one before.
class ScopedCatalogue {
 public:
  explicit ScopedCatalogue(const Catalogue* catalogue) : before_(CurrentCatalogue()) {
    UseCatalogue(catalogue);
  }
  ~ScopedCatalogue() { UseCatalogue(before_); }
  ScopedCatalogue(const ScopedCatalogue&) = delete;
  ScopedCatalogue& operator=(const ScopedCatalogue&) = delete;

 private:
  const Catalogue* before_;
};

// A whole text in the current language.
std::string Tr(std::string_view source);
std::string Tr(std::string_view context, std::string_view source);

// A template with its arguments put in for %1, %2, ... (at most nine).
std::string Arg(std::string_view text, std::initializer_list<std::string_view> args);
std::string Tr(std::string_view source, std::initializer_list<std::string_view> args);

// A counted template: English takes `one` when `singular` is true (the
// callers keep their own English rule), else `many`; a translation is keyed
// by `many` and chosen by `count`. %n is the count as `countText` writes it
// (plain digits unless given), %1... the other arguments.
std::string TrN(bool singular, std::string_view one, std::string_view many, long count,
                std::initializer_list<std::string_view> args = {}, std::string_view countText = {});

// The name of a country or continent by its number, `english` when the
// current catalogue has none.
std::string WorldName(std::string_view context, int number, std::string_view english);

}  // namespace rt
