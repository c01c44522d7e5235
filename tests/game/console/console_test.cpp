/*
 * Feeds text commands to a Console joined to a real ZarvoForm1 and checks the JSON it writes
 * against the form's own state. Nothing waits on real time: game time passes through "tick",
 * random values can be queued with "rnd", and message boxes take their answers from a queue.
 * Commands that succeed without a result write nothing, so the number of answers is part of what
 * is tested. The later tests go past the setup panel into a dealt war, where undo, saving and
 * replay are compared with the war's state and map.
 */
#include "game/console/console.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/raster/png.h"
#include "tests/kit/console_answers.h"

using namespace kavlor;

namespace {

using nlohmann::json;

class ConsoleTest : public ::testing::Test {
 protected:
  // A fatal failure in here makes GoogleTest skip the test body, so no test runs on a form that
  // failed to start.
  void SetUp() override {
    form.Show();
    ASSERT_EQ(form.ExitCode(), 0);
  }
  // Runs the lines and returns the answers, one JSON value each.
  std::vector<json> Run(const std::string& lines) { return kit::ConsoleAnswers(console, out, lines); }

  // Declaration order matters from here down: env is built from the three members above it, form
  // from env, and console from form, boxes and out.
  rt::Clock clock;
  rt::Random random{1};
  ConsoleMessageBoxes boxes;
  rt::Environment env{clock, random, boxes, KAVLOR_BUILD_DIR};
  ZarvoForm1 form{env};
  std::ostringstream out;
  Console console{form, boxes, out};
};

TEST_F(ConsoleTest, StateDescribesTheGameAfterStartUp) {
  // The comment line and the empty line must produce no answer at all, which leaves one answer for
  // three lines.
  const std::vector<json> answers = Run("# a comment\n\nstate\n");
  ASSERT_EQ(answers.size(), 1u);
  const json& state = answers[0];
  EXPECT_EQ(state["gameState"], stSetup);
  EXPECT_EQ(state["caption"], "Kavlor Set Up");
  EXPECT_EQ(state["armies"].size(), 6u);
  EXPECT_EQ(state["armies"][0]["name"], "The Red Army ");
  EXPECT_EQ(state["owner"].size(), 42u);
  EXPECT_EQ(state["dice"].size(), 6u);
  EXPECT_EQ(state["controls"]["cmdAttack"]["enabled"], false);
  EXPECT_EQ(state["controls"]["tfRate1"]["value"], true);
  EXPECT_EQ(state["controls"]["mnuOptDiceOff"]["checked"], true);
  EXPECT_EQ(state["timers"]["Timer1"]["enabled"], false);
  EXPECT_TRUE(state["messages"].empty());
}

TEST_F(ConsoleTest, CommandsDriveTheFormAndBadOnesAnswerWithAnError) {
  // Nine lines give six answers: "mouse", "rnd 0.25 0.5" and "press tfRate10" succeed silently,
  // the next five each answer with an error, and "state" comes last.
  const std::vector<json> answers =
      Run("mouse 120 340\n"
          "rnd 0.25 0.5\n"
          "press tfRate10\n"
          "press cmdAttack\n"
          "press nothingHere\n"
          "rnd 1.5\n"
          "tick -3\n"
          "fly away\n"
          "state\n");
  ASSERT_EQ(answers.size(), 6u);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(answers[i].contains("error")) << answers[i];
  EXPECT_EQ(answers[0]["error"], "cmdAttack is disabled");
  const json& state = answers[5];
  EXPECT_EQ(state["transferRate"], 10);
  EXPECT_EQ(state["mouse"], json::array({120, 340}));
  EXPECT_EQ(random.Next(), 0.25);  // the refused value queued nothing
}

TEST_F(ConsoleTest, KeysGoToTheFocusedControl) {
  // Round the setup panel's controls by Tab: Shift+Tab comes back to the first.
  const std::vector<json> answers = Run("key Tab Tab shift+Tab\necho done\n");
  // The keys answer nothing, so the one answer belongs to "echo". Two steps forward and one back
  // end on the first control, which means the first Tab landed on it and did not step past it.
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_NE(form.Focused(), nullptr);
  EXPECT_EQ(form.Focused(), form.TabOrder().front());
}

// The war's statistics as JSON: each army's counts, the dice by face, and the
// board at the start of the first turn once the deal is over.
TEST_F(ConsoleTest, StatsAnswersTheWarsStatistics) {
  // Only the "stats" lines answer, the last with an error because it takes no argument. The tick
  // lets the deal run to its end.
  const std::vector<json> answers = Run("stats\npress cmdSetupOk\ntick 5000\nstats\nstats extra\n");
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0]["armies"].size(), 6u);
  EXPECT_TRUE(answers[0]["board"].empty());
  const json& stats = answers[1];
  EXPECT_EQ(stats["armies"][0]["name"], "The Red Army");
  EXPECT_EQ(stats["armies"][0]["attackDice"], json::array({0, 0, 0, 0, 0, 0}));
  ASSERT_EQ(stats["board"].size(), 1u);
  EXPECT_EQ(stats["board"][0]["turn"], 1);
  // 42 countries among six armies make 7 each, and 7 units each mean one unit per country: the
  // board is recorded before the first army places anything.
  EXPECT_EQ(stats["board"][0]["countries"], json::array({7, 7, 7, 7, 7, 7}));
  EXPECT_EQ(stats["board"][0]["units"], json::array({7, 7, 7, 7, 7, 7}));
  EXPECT_TRUE(answers[2].contains("error")) << answers[2];
}

TEST_F(ConsoleTest, ClickOnACountryMovesThePointerIntoIt) {
  Run("click 23\n");
  // The pointer is checked through the map's own lookup and not against fixed coordinates, so any
  // point inside the country will do.
  EXPECT_EQ(form.board.CountryAt(form.mouseX, form.mouseY), 23);
}

TEST_F(ConsoleTest, UnansweredBoxGetsItsDefaultButtonAndIsReported) {
  // One answer is queued for two boxes. The second box finds the queue empty and falls back to its
  // default, button 2 of Yes and No. Both return No, so only the "unexpected" flag tells them
  // apart.
  boxes.Queue(rt::MsgResult::No);
  EXPECT_EQ(form.MsgBox("Do you really want to QUIT?", rt::MsgButtons::YesNo), rt::MsgResult::No);
  EXPECT_EQ(form.MsgBox("Again?", rt::MsgButtons::YesNo, "Kavlor", rt::MsgIcon::Question, 2),
            rt::MsgResult::No);
  const json state = Run("state\n").at(0);
  ASSERT_EQ(state["messages"].size(), 2u);
  EXPECT_EQ(state["messages"][0]["answer"], "No");
  EXPECT_EQ(state["messages"][0]["unexpected"], false);
  EXPECT_EQ(state["messages"][1]["unexpected"], true);
  EXPECT_EQ(state["messages"][1]["title"], "Kavlor");
  // Reporting the messages also clears them, so each box appears in one "state" answer and a
  // second "state" lists none.
  EXPECT_TRUE(Run("state\n").at(0)["messages"].empty());
}

TEST_F(ConsoleTest, ScreenshotWritesTheWindow) {
  const std::string path = std::string(KAVLOR_TEST_OUTPUT_DIR) + "/console_window.png";
  const json answer = Run("screenshot " + path + "\n").at(0);
  EXPECT_EQ(answer["screenshot"], path);
  const rt::Bitmap shot = rt::LoadPng(path);
  EXPECT_EQ(shot.Width(), form.ClientWidth());
  // At a device scale, the window as such a screen draws it.
  for (const auto& [scale, width] : {std::pair{"1", 786}, {"1.5", 1179}, {"2", 1572}, {"3", 2358}}) {
    const std::string scaled = std::string(KAVLOR_TEST_OUTPUT_DIR) + "/console_window@" + scale + ".png";
    EXPECT_EQ(Run("screenshot " + scaled + " " + scale + "\n").at(0)["screenshot"], scaled);
    const rt::Bitmap at = rt::LoadPng(scaled);
    EXPECT_EQ(at.Width(), width) << scale;
    // The scale is a plain character pointer, and without the std::string the comparison would be
    // between addresses. Scale 1 must match the unscaled picture exactly; the others are checked
    // by width, as in 786 * 1.5 = 1179.
    if (std::string(scale) == "1") {
      EXPECT_TRUE(at == shot);
    }
  }
}

// Lines a fuzzer or a careless script sends: each gets one short error and
// the console reads on.
TEST_F(ConsoleTest, HostileLinesAnswerWithAnErrorAndTheConsoleGoesOn) {
  const std::string huge(5 << 20, '7');
  const struct {
    const char* what;
    std::string line;
  } cases[] = {
      {"bytes that are not UTF-8", "\xff\xfe\x80"},
      {"a cut-off character in a name", "press tfRate\xc3"},
      {"a 5 MB command", std::string(5 << 20, 'x')},
      {"a 5 MB number", "tick " + huge},
      {"a number past 64 bits", "tick 99999999999999999999999"},
      {"a negative time", "tick -1"},
      {"a negative seed", "seed -1"},
      {"a point far off the map", "mouse -99999999 0"},
      {"no such country", "click 43"},
      {"country zero", "click 0"},
      {"not a random value", "rnd nan"},
      {"a random value past any double", "rnd 1e999"},
      {"an unknown control", "press \xe2\x82"},
      {"an unknown up-down", "updown plrStrt1 up"},
      {"an unknown answer", "answer Maybe"},
      {"a card far off the box", "cards 99999999"},
      {"an unknown key", "key Tab Hyper"},
      {"an unknown modifier", "key super+Tab"},
  };
  // All cases share one console and one form, so a bad line must also leave the game untouched:
  // the "state" sent after it still has to report the setup phase.
  for (const auto& c : cases) {
    std::istringstream in(c.line + "\nstate\n");
    // Emptied for each case, so that the first line read back is this case's error and the second
    // is the state.
    out.str("");
    console.Run(in);
    std::istringstream written(out.str());
    std::string error, state;
    std::getline(written, error);
    std::getline(written, state);
    // A 5 MB line must not be echoed whole in its error.
    EXPECT_LT(error.size(), 400u) << c.what;
    // With exceptions off, bad JSON comes back as a discarded value. The parser also rejects
    // invalid UTF-8, so an error that quoted the raw bytes would fail here.
    const json answer = json::parse(error, nullptr, false);
    ASSERT_FALSE(answer.is_discarded()) << c.what;
    EXPECT_TRUE(answer.contains("error")) << c.what << ": " << error;
    EXPECT_EQ(json::parse(state, nullptr, false)["gameState"], stSetup) << c.what;
  }
}

TEST_F(ConsoleTest, ScreenshotToANameWithBadBytesSaysItWasWritten) {
  const std::string path = std::string(KAVLOR_TEST_OUTPUT_DIR) + "/shot\xff.png";
  const json answer = Run("screenshot " + path + "\n").at(0);
  EXPECT_FALSE(answer.contains("error")) << answer;
  // JSON text must be UTF-8, so the answer shows the replacement character U+FFFD in place of the
  // byte ff, while the file on disk keeps the name as it was given.
  EXPECT_EQ(answer["screenshot"], std::string(KAVLOR_TEST_OUTPUT_DIR) + "/shot\xef\xbf\xbd.png");
  EXPECT_TRUE(std::filesystem::exists(path));
  std::filesystem::remove(path);
}

}  // namespace

// The army on turn's first country, as the console's click takes it.
std::string OwnCountry(const War& war) {
  for (Int16 c = 1; c <= kCountries; ++c)
    if (war.State().owner[c] == war.State().currentArmy) return std::to_string(c);
  // Country 0 does not exist and the console refuses a click on it, so an army without countries
  // leads to an error answer.
  return "0";
}

TEST_F(ConsoleTest, UndoTakesBackAPlacementAndSaysWhenThereIsNothingToUndo) {
  // With every army human, no computer player moves during the tick, and the war waits at the
  // first army's placement.
  for (Int16 k = 1; k <= kArmies; ++k) form.optHuman[k].SetValue(true);
  Run("press cmdSetupOk\ntick 5000\n");
  const std::string country = OwnCountry(form.war);
  const int units = form.war.State().units[std::stoi(country)];
  const std::vector<json> answers = Run("undo\nclick " + country + "\nstate\nundo\nstate\nundo\n");
  // Six lines give four answers, since the click and the successful undo are silent. The first
  // undo fails because the deal itself cannot be taken back.
  ASSERT_EQ(answers.size(), 4u) << answers.back();
  EXPECT_EQ(answers[0]["error"], "there is nothing to undo");
  EXPECT_EQ(answers[1]["controls"]["mnuEditUndo"]["enabled"], true);
  EXPECT_EQ(answers[2]["controls"]["mnuEditUndo"]["enabled"], false);
  // The JSON array counts from 0 and the war's countries from 1, hence the - 1.
  EXPECT_EQ(answers[2]["units"][std::stoi(country) - 1], units);
  EXPECT_EQ(answers[3]["error"], "there is nothing to undo");
}

// What --replay FILE --turn N --png OUT writes: the map replayed to turn N is
// the map of the war saved when turn N began, and the file replayed is not written.
TEST_F(ConsoleTest, AReplayedTurnShowsTheMapOfTheWarSavedWhenItBegan) {
  const std::filesystem::path folder = std::filesystem::path(KAVLOR_TEST_OUTPUT_DIR) / "replay_console";
  std::filesystem::create_directories(folder);
  for (Int16 k = 1; k <= kArmies; ++k) form.optHuman[k].SetValue(true);
  Run("press cmdSetupOk\ntick 5000\n");
  for (int turn = 1; turn <= 4; ++turn) {
    Run("press tfRateAll\nclick " + OwnCountry(form.war) + "\npress cmdEnd\n");
    // Ending turn 2 begins turn 3, so this file holds the war exactly as turn 3 starts.
    if (turn == 2) Run("save " + (folder / "turn3.kwar").string() + "\n");
  }
  Run("save " + (folder / "whole.kwar").string() + "\n");
  // Read after the save and before any replay, so a later change could only come from replaying.
  const auto whole = std::filesystem::last_write_time(folder / "whole.kwar");
  // Replays a file in a form of its own and returns its map. A negative turn means the end of the
  // record, which for turn3.kwar is turn 3 too. The new form shares env, so a box it shows lands
  // in the same list that is checked at the end.
  auto mapOf = [&](const std::string& file, int turn) {
    ZarvoForm1 other{env};
    other.Show();
    EXPECT_TRUE(other.ReplayOrSay(file, turn));
    if (turn < 0) other.replayWindow.Current()->ToEnd();
    other.replayWindow.Refresh();
    EXPECT_EQ(other.replayWindow.Current()->Turn(), 3);
    return other.Map1.ScreenImage();
  };
  const rt::Bitmap atTurn3 = mapOf((folder / "whole.kwar").string(), 3);
  const rt::Bitmap saved = mapOf((folder / "turn3.kwar").string(), -1);
  rt::SavePng(atTurn3, (folder / "turn3.png").string());
  EXPECT_TRUE(atTurn3.Pixels() == saved.Pixels());
  EXPECT_EQ(std::filesystem::last_write_time(folder / "whole.kwar"), whole);
  EXPECT_TRUE(boxes.TakeShown().empty());
}
