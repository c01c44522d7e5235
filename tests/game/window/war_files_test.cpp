// Wars in files from the window: a war saved through the File menu and opened
// in another window looks there exactly as it did, pixel for pixel, hidden
// cards hidden; a file that is no war is refused with a message and the window
// left as it was; the war in progress is kept when the game ends and offered
// by Resume Last War.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "game/war/war_file.h"
#include "tests/game/game_fixture.h"
#include "tests/game/war_edit.h"

using namespace kavlor;

namespace {

class WarFilesTest : public GameTest {
 protected:
  WarFilesTest() {
    folder = std::filesystem::path(testing::TempDir()) /
             ("war_files_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~WarFilesTest() override { std::filesystem::remove_all(folder); }

  // Armies 2 and 3 smart computers, army 1 a human, the others out of the war.
  void DeclareWar() {
    Start();
    form.optAuto2[2].Press();
    form.optAuto2[3].Press();
    for (Int16 k = 4; k <= kArmies; ++k) form.plrStrt[k].SetText("0");
    for (Int16 k = 1; k <= 3; ++k) form.plrStrt[k].SetText("14");
    form.cmdSetupOk.Press();
    ASSERT_FALSE(form.Setup.visible);
  }

  std::filesystem::path folder;
};

// A second game window with its own clock, chance and boxes.
struct OtherWindow : kit::Headless<> {
  OtherWindow() : Headless(KAVLOR_BUILD_DIR, 77) { form.Show(); }
  ZarvoForm1 form{env};
};

void ExpectSameScreen(ZarvoForm1& a, ZarvoForm1& b, const std::string& where) {
  EXPECT_TRUE(a.Map1.Image() == b.Map1.Image()) << where << ": the map";
  EXPECT_TRUE(a.pctInfo.Image() == b.pctInfo.Image()) << where << ": the info panel";
  EXPECT_TRUE(a.pctDice.Image() == b.pctDice.Image()) << where << ": the dice";
  EXPECT_TRUE(a.pctCards.Image() == b.pctCards.Image()) << where << ": the cards";
  EXPECT_EQ(a.backColor, b.backColor) << where << ": the border";
  EXPECT_EQ(a.caption, b.caption) << where;
  EXPECT_EQ(a.Setup.visible, b.Setup.visible) << where << ": the setup panel";
  for (auto [x, y] : {std::pair{&a.cmdAttack, &b.cmdAttack}, std::pair{&a.cmdMove, &b.cmdMove},
                      std::pair{&a.cmdEnd, &b.cmdEnd}, std::pair{&a.cmdExchange, &b.cmdExchange}}) {
    EXPECT_EQ(x->enabled, y->enabled) << where << ": " << x->Name();
    EXPECT_EQ(x->visible, y->visible) << where << ": " << x->Name();
  }
  for (auto [x, y] : {std::pair{&a.tfRate1, &b.tfRate1}, std::pair{&a.tfRateAll, &b.tfRateAll}})
    EXPECT_EQ(x->Value(), y->Value()) << where << ": " << x->Name();
  for (auto [x, y] :
       {std::pair{&a.mnuOptDiceOff, &b.mnuOptDiceOff}, std::pair{&a.optnFastWar, &b.optnFastWar},
        std::pair{&a.mnuDiceFast, &b.mnuDiceFast}, std::pair{&a.optnBrdrClr, &b.optnBrdrClr}})
    EXPECT_EQ(x->checked, y->checked) << where << ": " << x->Name();
  EXPECT_EQ(SaveWar(a.war), SaveWar(b.war)) << where << ": the war";
}

TEST_F(WarFilesTest, AWarOpenedInAnotherWindowLooksThereAsItDid) {
  DeclareWar();
  form.mnuDiceFast.Press();  // an option the other window does not have
  const std::string path = (folder / "war.kwar").string();
  // During the deal, at the human's turn with the card box open, and in
  // computer turns (their cards face down).
  int saved = 0;
  bool cardBox = false, computerTurn = false;
  for (int tick = 0; tick < 400 && saved < 8; ++tick) {
    clock.Advance(tick < 20 ? 700 : 1500);
    const bool human = form.war.State().armies[form.war.State().currentArmy].kind == kHuman;
    bool save = tick == 3 || (!human && tick % 20 == 0);
    if (human && form.war.State().gameState == stPlacing && !cardBox) {
      form.pctCards.MouseMove({0, 0, 10, 10});
      form.pctCards.Press();
      cardBox = save = form.war.State().gameState == stCardPanel;
    } else if (human && form.war.State().gameState == stCardPanel) {
      form.cmdCardCncl.Press();
    } else if (human && form.war.State().gameState == stPlacing) {
      form.tfRateAll.Press();
      for (Int16 c = 1; c <= kCountries; ++c)
        if (form.war.State().owner[c] == form.war.State().currentArmy) {
          ClickOn(c);
          break;
        }
    } else if (human && form.war.State().gameState != stSetup) {
      form.cmdEnd.Press();
    }
    if (!save) continue;
    computerTurn = computerTurn || !human;
    windows.files.push_back(path);
    form.mnuFileSaveAs.Press();
    ASSERT_EQ(windows.fileRequests.back().purpose, rt::FileRequest::Purpose::Save);

    OtherWindow other;
    ASSERT_TRUE(other.form.Setup.visible) << "a new game starts at the setup panel";
    other.windows.files.push_back(path);
    other.form.mnuFileOpen.Press();
    if (!human) {
      for (const auto& card : other.form.war.State().cardsShown)
        EXPECT_FALSE(card.kind != 0 && card.faceUp) << "a computer's card shown at tick " << tick;
    }
    ExpectSameScreen(
        form, other.form,
        "saved at tick " + std::to_string(tick) + " in " + StateName(form.war.State().gameState));
    ++saved;
  }
  EXPECT_TRUE(cardBox);
  EXPECT_TRUE(computerTurn);
  EXPECT_GE(saved, 4);

  // Save War writes to the same file again without asking.
  const std::size_t asked = windows.fileRequests.size();
  form.mnuFileSave.Press();
  EXPECT_EQ(windows.fileRequests.size(), asked);
}

TEST_F(WarFilesTest, AFileThatIsNoWarIsRefusedAndTheWindowStaysAsItWas) {
  DeclareWar();
  clock.Advance(60000);
  const std::string path = (folder / "notes.kwar").string();
  std::ofstream(path) << "shopping list\n";
  const rt::Bitmap map = form.Map1.Image();
  const std::string war = SaveWar(form.war);

  messages.Answer(rt::MsgResult::Yes);  // the war in progress will be lost
  messages.Answer(rt::MsgResult::Ok);
  windows.files.push_back(path);
  form.mnuFileOpen.Press();
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown().back().text, path + " is not a Kavlor war.");
  EXPECT_TRUE(form.Map1.Image() == map);
  EXPECT_EQ(SaveWar(form.war), war);

  // A cancelled dialog, or No to losing the war, does nothing at all.
  form.mnuFileOpen.Press();
  EXPECT_EQ(messages.Shown().size(), 2u);
  const std::string other = (folder / "other.kwar").string();
  SaveWarFile(form.war, other);
  clock.Advance(60000);
  const std::string later = SaveWar(form.war);
  messages.Answer(rt::MsgResult::No);
  windows.files.push_back(other);
  form.mnuFileOpen.Press();
  EXPECT_EQ(messages.Shown().size(), 3u);
  EXPECT_EQ(SaveWar(form.war), later);
}

TEST_F(WarFilesTest, TheWarInProgressIsKeptWhenTheGameEndsAndResumedNextTime) {
  const std::string last = (folder / "state" / "kavlor" / "last-war.kwar").string();
  form.lastWarPath = last;
  DeclareWar();
  EXPECT_FALSE(form.mnuFileResume.enabled);
  clock.Advance(60000);
  const std::string war = SaveWar(form.war);
  messages.Answer(rt::MsgResult::Yes);  // Do you really want to QUIT?
  form.mnuFileExit.Press();
  ASSERT_TRUE(std::filesystem::exists(last));

  OtherWindow next;
  next.form.lastWarPath = last;
  next.form.ShowLastWarOffer();
  ASSERT_TRUE(next.form.mnuFileResume.enabled);
  next.form.mnuFileResume.Press();
  EXPECT_EQ(SaveWar(next.form.war), war);
  EXPECT_FALSE(next.form.Setup.visible);

  // A new war won and the game ended: the kept war is gone, as it went on here.
  next.form.mnuFileNew.Press();
  next.form.cmdSUPcncl.Press();
  for (Int16 c = 1; c <= kCountries; ++c) test::Edit(next.form.war)->owner[c] = 1;
  test::Edit(next.form.war)->gameState = stFinished;
  next.messages.Answer(rt::MsgResult::Yes);
  next.form.mnuFileExit.Press();
  EXPECT_FALSE(std::filesystem::exists(last));
}

// A war a second game kept is resumed by the next game, whatever place it holds,
// unless a game still running holds that war's place.
TEST_F(WarFilesTest, ResumeTakesTheNewestWarNoRunningGameHolds) {
  const auto place = [&](const char* name) { return (folder / name).string(); };
  DeclareWar();
  SaveWarFile(form.war, place("last-war.kwar"));
  clock.Advance(60000);
  const std::string kept = SaveWar(form.war);
  SaveWarFile(form.war, place("last-war-2.kwar"));
  clock.Advance(60000);
  SaveWarFile(form.war, place("last-war-3.kwar"));
  const auto now = std::filesystem::file_time_type::clock::now();
  std::filesystem::last_write_time(place("last-war.kwar"), now - std::chrono::hours(2));
  std::filesystem::last_write_time(place("last-war-2.kwar"), now - std::chrono::hours(1));
  std::filesystem::last_write_time(place("last-war-3.kwar"), now);
  const int held = open(place("last-war-3.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);

  OtherWindow next;
  next.form.lastWarPath = place("last-war.kwar");
  next.form.ShowLastWarOffer();
  ASSERT_TRUE(next.form.mnuFileResume.enabled);
  next.form.mnuFileResume.Press();
  EXPECT_EQ(SaveWar(next.form.war), kept);
  // Kept in its own place at the end, the war is no longer offered from the other.
  next.messages.Answer(rt::MsgResult::Yes);
  next.form.mnuFileExit.Press();
  EXPECT_FALSE(std::filesystem::exists(place("last-war-2.kwar")));
  EXPECT_TRUE(std::filesystem::exists(place("last-war-3.kwar")));
  EXPECT_EQ(ResumableLastWar(place("last-war.kwar")), place("last-war.kwar"));
  close(held);
}

TEST_F(WarFilesTest, NoWarNoFile) {
  const std::string last = (folder / "last-war.kwar").string();
  form.lastWarPath = last;
  Start();  // the setup panel, before any war
  messages.Answer(rt::MsgResult::Ok);
  form.mnuFileSaveAs.Press();
  EXPECT_EQ(messages.Shown().back().text, "There is no war to save.");
  EXPECT_TRUE(windows.fileRequests.empty());
  messages.Answer(rt::MsgResult::Yes);
  form.mnuFileExit.Press();
  EXPECT_FALSE(std::filesystem::exists(last));
}

}  // namespace
