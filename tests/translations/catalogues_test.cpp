// The catalogues: every one complete, each program's languages holding the
// same source texts, and the game's forms with every caption fitting its
// control in every language.

#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "game/console/autoplay.h"
#include "game/shell/help_commands.h"
#include "game/shell/home_page.h"
#include "game/window/network_dialogs.h"
#include "game/window/replay_form.h"
#include "game/window/statistics_form.h"
#include "runtime/forms/paint_kit.h"
#include "runtime/qt/catalogue.h"
#include "runtime/win32/help_file.h"
#include "tests/game/game_fixture.h"
#include "tests/kit/caption_fit.h"

namespace {

const char* const kPrograms[] = {"kavlor", "kavlor-setup"};

std::vector<std::string> Languages() { return kit::SplitLanguages(KAVLOR_LANGUAGES); }

struct TsFile {
  std::set<std::string> sources;    // "context|source"
  std::vector<std::string> faults;  // unfinished or empty entries
};

// The places a text's arguments go: a translation that loses one loses a name or a number.
std::multiset<std::string> Marks(const QString& text) {
  std::multiset<std::string> marks;
  for (qsizetype i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '%' && (text[i + 1] == 'n' || (text[i + 1] >= '1' && text[i + 1] <= '9')))
      marks.insert(text.mid(i, 2).toStdString());
  return marks;
}

TsFile ReadTs(const std::string& path) {
  TsFile ts;
  QFile file(QString::fromStdString(path));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
  QXmlStreamReader xml(&file);
  std::string context, source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    if (name == QLatin1String("name")) {
      context = xml.readElementText().toStdString();
    } else if (name == QLatin1String("source")) {
      source = xml.readElementText().toStdString();
      if (!ts.sources.insert(context + "|" + source).second) ts.faults.push_back("twice: " + source);
    } else if (name == QLatin1String("translation")) {
      const bool unfinished = xml.attributes().value("type") == QLatin1String("unfinished") ||
                              xml.attributes().value("type") == QLatin1String("vanished");
      if (unfinished) ts.faults.push_back("unfinished: " + source);
      // Plain text, or one form per plural the language has.
      std::vector<QString> forms;
      while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
        if (xml.isCharacters() && !xml.isWhitespace()) forms.push_back(xml.text().toString());
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
          forms.push_back(xml.readElementText());
        if (xml.atEnd()) break;
      }
      if (forms.empty()) ts.faults.push_back("empty: " + source);
      for (const QString& form : forms)
        if (form.trimmed().isEmpty() || Marks(form) != Marks(QString::fromStdString(source)))
          ts.faults.push_back("arguments differ: " + source + " -> " + form.toStdString());
    }
  }
  EXPECT_FALSE(xml.hasError()) << path << ": " << xml.errorString().toStdString();
  return ts;
}

TEST(Catalogues, EveryLanguageIsCompleteAndHoldsEverySourceText) {
  for (const char* program : kPrograms) {
    std::map<std::string, TsFile> files;
    for (const std::string& language : Languages()) {
      const std::string path =
          std::string(KAVLOR_SOURCE_DIR) + "/translations/" + program + "_" + language + ".ts";
      files[language] = ReadTs(path);
      EXPECT_EQ(files[language].faults, std::vector<std::string>{}) << path;
    }
    std::set<std::string> all;
    for (const auto& [language, ts] : files) all.insert(ts.sources.begin(), ts.sources.end());
    for (const auto& [language, ts] : files)
      for (const std::string& source : all)
        EXPECT_TRUE(ts.sources.count(source)) << program << "_" << language << " lacks " << source;
  }
}

using kit::ExpectCaptionsFit;

class TranslatedGame : public GameTest {};

TEST_F(TranslatedGame, EveryCaptionFitsItsControlInEveryLanguage) {
  for (const std::string& language : Languages()) {
    rt::QtCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load("kavlor", {language}, KAVLOR_CATALOGUE_DIR)) << language;
    const rt::ScopedCatalogue use(&catalogue);
    form.Setup.visible = true;
    EXPECT_GT(ExpectCaptionsFit(form, language), 30) << language;
    ExpectCaptionsFit(form.statisticsWindow.Show(), language);
    frmHostWar host(env);
    frmJoinWar join(env);
    frmChat chat(env);
    for (const rt::Form* dialog : std::initializer_list<const rt::Form*>{&host, &join, &chat})
      ExpectCaptionsFit(*dialog, language);
  }
}

// A text added after the catalogues were written is missing from every
// language at once, which no comparison between them shows.
TEST_F(TranslatedGame, EveryCaptionAndMenuOfEveryFormHasAnEntry) {
  rt::QtCatalogue catalogue;
  ASSERT_TRUE(catalogue.Load("kavlor", {"de"}, KAVLOR_CATALOGUE_DIR));
  const kit::MarkingCatalogue marking(catalogue);
  const rt::ScopedCatalogue use(&marking);
  form.Setup.visible = true;
  kit::ExpectEveryCaptionHasAnEntry(form, catalogue);
  kit::ExpectEveryCaptionHasAnEntry(form.statisticsWindow.Show(), catalogue);
  frmHostWar host(env);
  frmJoinWar join(env);
  frmChat chat(env);
  frmReplay replay(env);
  for (const rt::Form* dialog : std::initializer_list<const rt::Form*>{&host, &join, &chat, &replay})
    kit::ExpectEveryCaptionHasAnEntry(*dialog, catalogue);
}

// The letter Alt takes to a caption, in lower case; 0 for none.
std::string AccessKey(const std::string& caption) {
  const rt::Caption parsed = rt::ParseCaption(rt::Tr(caption));
  if (parsed.key == std::string::npos) return {};
  return QString::fromStdString(parsed.text.substr(parsed.key, parsed.keyLength)).toLower().toStdString();
}

// No two things Alt reaches from the same place share a letter: the menu bar
// with the window's buttons, and the items of each menu.
TEST_F(TranslatedGame, AccessKeysStayDistinctInEveryLanguage) {
  for (const std::string& language : Languages()) {
    rt::QtCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load("kavlor", {language}, KAVLOR_CATALOGUE_DIR));
    const rt::ScopedCatalogue use(&catalogue);
    const auto expectDistinct = [&language](const std::vector<std::string>& captions, const char* where) {
      std::map<std::string, std::string> taken;
      for (const std::string& caption : captions) {
        const std::string key = AccessKey(caption);
        if (key.empty()) continue;
        EXPECT_TRUE(taken.emplace(key, caption).second)
            << language << ", " << where << ": \"" << rt::Tr(caption) << "\" and \"" << rt::Tr(taken[key])
            << "\"";
      }
    };
    std::vector<std::string> bar;
    for (const rt::MenuItem* title : form.MenuBar()) {
      bar.push_back(title->caption);
      std::vector<std::string> items;
      for (const rt::MenuItem* item : title->Items()) items.push_back(item->caption);
      expectDistinct(items, title->Name().c_str());
    }
    // The map's buttons and the setup panel's show at different times, each with the menu bar.
    std::vector<std::string> panel = bar;
    for (const rt::Control* control : form.Controls()) {
      if (control->Parent() == &form.Picture1 || control->Parent() == &form.pctTransfer)
        bar.push_back(control->caption);
      if (control->Parent() == &form.Setup) panel.push_back(control->caption);
    }
    expectDistinct(bar, "the main window");
    expectDistinct(panel, "the setup panel");
  }
}

// The info panel speaks the language, countries by their own table.
TEST_F(TranslatedGame, TheWarSpeaksGerman) {
  rt::QtCatalogue catalogue;
  ASSERT_TRUE(catalogue.Load("kavlor", {"de"}, KAVLOR_CATALOGUE_DIR));
  const rt::ScopedCatalogue use(&catalogue);
  EXPECT_EQ(rt::Tr("&Attack"), "&Angriff");
  EXPECT_EQ(rt::WorldName(rt::kCountryContext, 5, "Lake Orvane"), "Orvane-See");
  EXPECT_EQ(rt::TrN(false, "You have %n unit  to place.", "You have %n units to place.", 5, {}, " 5 "),
            "Du hast  5  Einheiten zu setzen.");
  EXPECT_EQ(rt::TrN(true, "You have %n unit  to place.", "You have %n units to place.", 1, {}, " 1 "),
            "Du hast  1  Einheit zu setzen.");
}

// The help file and the home page of the game's language where it has them,
// the English ones where not.
TEST(TranslatedShell, TheHomePageAndHelpAreThoseOfTheLanguageWhereTheyExist) {
  const std::string dir = KAVLOR_BUILD_DIR;
  EXPECT_TRUE(HomePageAddress(dir).ends_with("/Kavlor.html"));
  EXPECT_EQ(HelpFilePath(dir), dir + "/Kavlor.hlp");
  struct Case {
    std::string language, page;
  };
  for (const Case& c :
       {Case{"de", "/Kavlor_de.html"}, Case{"fr", "/Kavlor_fr.html"}, Case{"pt_BR", "/Kavlor_pt_BR.html"}}) {
    rt::QtCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load("kavlor", {c.language}, KAVLOR_CATALOGUE_DIR));
    const rt::ScopedCatalogue use(&catalogue);
    EXPECT_TRUE(HomePageAddress(dir).ends_with(c.page)) << c.language << ": " << HomePageAddress(dir);
  }
  // A translated help file holds the English one's topics, so every link and
  // every call from the program finds its topic.
  const rt::HelpFile english = rt::LoadHelpFile(dir + "/Kavlor.hlp");
  int translated = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("Kavlor_") || !name.ends_with(".hlp")) continue;
    ++translated;
    const rt::HelpFile file = rt::LoadHelpFile(entry.path().string());
    ASSERT_EQ(file.Topics().size(), english.Topics().size()) << name;
    for (std::size_t i = 0; i < english.Topics().size(); ++i) {
      EXPECT_EQ(file.Topics()[i].id, english.Topics()[i].id) << name;
      EXPECT_NE(file.Topics()[i].title, english.Topics()[i].title) << name;
    }
  }
  EXPECT_GE(translated, 2);
  rt::QtCatalogue brazilian;
  ASSERT_TRUE(brazilian.Load("kavlor", {"pt_BR"}, KAVLOR_CATALOGUE_DIR));
  {
    const rt::ScopedCatalogue use(&brazilian);
    EXPECT_EQ(HelpFilePath(dir), dir + "/Kavlor_pt_BR.hlp");
  }
  // A language the game has no help file for gets the English one.
  struct Breton : rt::Catalogue {
    std::optional<std::string> Find(std::string_view, std::string_view, int) const override { return {}; }
    std::string Language() const override { return "br_FR"; }
  } breton;
  const rt::ScopedCatalogue use(&breton);
  EXPECT_EQ(HelpFilePath(dir), dir + "/Kavlor.hlp");
  EXPECT_TRUE(HomePageAddress(dir).ends_with("/Kavlor.html"));
}

// The rules never read a text: a seeded war of computer armies, drawn in the
// window, is the same war, turn by turn and die by die, in every language.
TEST(TranslatedWar, ASeededWarIsTheSameWarInEveryLanguage) {
  AutoplayOptions options;
  options.missions = true;
  const auto play = [&options]() {
    AutoWar war(options, 11, KAVLOR_BUILD_DIR, AutoWar::Display::Window);
    std::vector<std::vector<Int16>> owners;
    const WarResult result = war.Play([&owners](const War& w, bool computerTick) {
      if (computerTick) owners.emplace_back(w.State().owner.begin(), w.State().owner.end());
    });
    return std::make_tuple(result.winner, result.how, result.turns, result.battles, result.steps,
                           war.GetWar().State().dice, owners);
  };
  const auto english = play();
  EXPECT_GT(std::get<2>(english), 5);
  for (const std::string& language : Languages()) {
    rt::QtCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load("kavlor", {language}, KAVLOR_CATALOGUE_DIR));
    const rt::ScopedCatalogue use(&catalogue);
    EXPECT_TRUE(play() == english) << language;
  }
}

}  // namespace
