// The text lookup: templates, counted texts and the language a program follows.

#include "runtime/base/translation.h"

#include <gtest/gtest.h>

#include <map>

#include "runtime/base/language.h"

namespace {

// A catalogue with German-like plurals: one for 1, the other form otherwise.
class Fake : public rt::Catalogue {
 public:
  // Both maps are keyed by context, a bar and the source text, as in "Text|&Attack".
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, std::pair<std::string, std::string>, std::less<>> plurals;
  // A negative count asks for a plain text. From 0 up the plurals alone are searched: a counted
  // text that is missing there gives nullopt, even if texts holds the same key.
  std::optional<std::string> Find(std::string_view context, std::string_view source,
                                  int count) const override {
    const std::string key = std::string(context) + "|" + std::string(source);
    if (count >= 0) {
      if (auto p = plurals.find(key); p != plurals.end())
        return count == 1 ? p->second.first : p->second.second;
      return std::nullopt;
    }
    if (auto t = texts.find(key); t != texts.end()) return t->second;
    return std::nullopt;
  }
  std::string Language() const override { return "de"; }
};

TEST(Translation, WithoutCatalogueEveryTextComesBackAsWritten) {
  EXPECT_EQ(rt::Tr("&Attack"), "&Attack");
  EXPECT_EQ(rt::Tr("%1attacks", {"The Red Army "}), "The Red Army attacks");
  // The callers' own English rule picks the form, 0 included.
  EXPECT_EQ(rt::TrN(true, "with%n unit.", "with%n units.", 0, {}, " 0"), "with 0 unit.");
  // The first argument picks the singular, here false. The number shown comes from the last
  // argument, which brings its own leading space because "%n" follows "with" directly.
  EXPECT_EQ(rt::TrN(false, "with%n unit.", "with%n units.", 3, {}, " 3"), "with 3 units.");
  EXPECT_EQ(rt::WorldName(rt::kCountryContext, 7, "Sierra Calvera"), "Sierra Calvera");
}

// Plurals are filed under the English plural form, so TrN finds "with%n units." even when the
// caller asks for the singular. For 0 the caller says singular, but the catalogue's own rule (1 or
// not 1) wins and gives "mit 0 Einheiten.". A world name is looked up by its number, as in
// "Country|12", and the name passed in is the fallback, as for 13.
TEST(Translation, CatalogueGivesTextsPluralsAndNames) {
  Fake de;
  de.texts["Text|&Attack"] = "&Angriff";
  de.texts["Text|%1 from"] = "%1 aus";
  de.texts["Country|12"] = "Verdanza";
  de.plurals["Text|with%n units."] = {"mit%n Einheit.", "mit%n Einheiten."};
  // Declared after de and so destroyed before it; the catalogue outlives its use.
  const rt::ScopedCatalogue use(&de);
  EXPECT_EQ(rt::Tr("&Attack"), "&Angriff");
  EXPECT_EQ(rt::Tr("Not in it"), "Not in it");
  EXPECT_EQ(rt::Tr("%1 from", {"%2 Glacia"}), "%2 Glacia aus");  // an argument is never read as a template
  EXPECT_EQ(rt::TrN(true, "with%n unit.", "with%n units.", 0, {}, " 0"), "mit 0 Einheiten.");
  EXPECT_EQ(rt::TrN(true, "with%n unit.", "with%n units.", 1, {}, " 1"), "mit 1 Einheit.");
  EXPECT_EQ(rt::WorldName(rt::kCountryContext, 12, "Green Land"), "Verdanza");
  EXPECT_EQ(rt::WorldName(rt::kCountryContext, 13, "Pampalune"), "Pampalune");
}

// A code with a territory is followed by its bare language, so "nl:de_CH" before fr_FR gives nl,
// de_CH, de, fr_FR, fr. An empty result means the built-in English.
TEST(Language, FollowsTheCommandLineThenTheDesktop) {
  struct Case {
    const char* name;
    std::string asked;
    std::map<std::string, std::string> env;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"nothing set is English", "", {}, {}},
      {"LANG with territory and codeset", "", {{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
      {"LC_MESSAGES before LANG",
       "",
       {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_AT.UTF-8"}},
       {"de_AT", "de"}},
      {"LC_ALL before both",
       "",
       {{"LANG", "fr_FR"}, {"LC_MESSAGES", "de_DE"}, {"LC_ALL", "pt_BR.UTF-8"}},
       {"pt_BR", "pt"}},
      {"LANGUAGE list first",
       "",
       {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "nl:de_CH"}},
       {"nl", "de_CH", "de", "fr_FR", "fr"}},
      {"LANGUAGE ignored under the C locale", "", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}},
      {"POSIX is English", "", {{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}, {}},
      {"a modifier is dropped", "", {{"LANG", "ca_ES.UTF-8@valencia"}}, {"ca_ES", "ca"}},
      {"the command line wins", "fr", {{"LANG", "de_DE.UTF-8"}}, {"fr"}},
      {"a dash reads as an underscore", "pt-BR", {}, {"pt_BR", "pt"}},
      {"a code that could be a path is nothing", "", {{"LANG", "../../etc/x"}}, {}},
  };
  for (const Case& c : cases) {
    // Stands in for getenv: null for a variable that is not set, and no dependence on the
    // environment of the test run. The pointer stays valid because the case outlives the call.
    const auto lookup = [&c](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(rt::PreferredLanguages(c.asked, lookup), c.expected) << c.name;
  }
  // A slash rules a code out. A modifier after @ is plausible here, although PreferredLanguages
  // drops it from LANG.
  EXPECT_FALSE(rt::PlausibleLanguageCode("de/../x"));
  EXPECT_TRUE(rt::PlausibleLanguageCode("sr_RS@latin"));
}

}  // namespace
