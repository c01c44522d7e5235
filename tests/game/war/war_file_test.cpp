// Keeping a war in a file and taking it up again. A war of humans and
// computers is played by a seeded script; at many of its steps it is saved and
// opened into a second war that had a war of its own going, and from then on
// both wars are played with the same script: they must stay the same, step for
// step, to the end. Files that are not wars, or not whole, are refused and
// leave the war as it was.

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>

#include "game/computer/computer.h"
#include "game/war/war.h"
#include "game/war/war_file.h"
#include "runtime/base/clock.h"
#include "runtime/base/random.h"
#include "tests/game/war/war_kit.h"

using namespace kavlor;

namespace {

// A war with its own clock and chance, played by the computer players where
// its armies are computers.
struct Side {
  explicit Side(std::uint64_t seed, std::int64_t startTime = 0) : random(seed) {
    clock.MoveTo(startTime);
    war.Start(test::BuildWorld());
  }
  void Declare(const WarSetup& setup) {
    war.OpenSetup();
    war.SetCardMode(setup.maxCardValue == 50 ? 1 : 2);
    war.Declare(setup);
  }
  rt::Clock clock;
  rt::Random random;
  War war{clock, random, nullptr, &TheComputerPlayers()};
};

WarSetup TwoHumansTwoComputers(bool missions) {
  WarSetup setup;
  setup.startCountries = {11, 11, 10, 10, 0, 0};
  setup.kinds = {kHuman, kSmartComputer, kHuman, kAverageComputer, kHuman, kHuman};
  setup.missions = missions;
  setup.maxCardValue = missions ? 50 : 30;
  setup.fastWar = !missions;
  return setup;
}

// One step of the war, chosen by the script from what the war shows. False
// when nothing is left to happen.
bool Step(Side& side, std::mt19937 chooser) {
  const std::vector<test::Action> actions = test::ChooseStep(side.war, side.clock.NextDue(), chooser);
  for (const test::Action& action : actions) test::Apply(side.war, side.clock, action);
  return !actions.empty();
}

std::mt19937 ChooserOf(std::uint64_t seed, int step) {
  return std::mt19937(static_cast<std::uint32_t>(seed * 1000003u + static_cast<std::uint64_t>(step)));
}

// The war state less what only the setup panel keeps while it is open.
WarState Playing(const War& war) {
  WarState state = war.State();
  state.savedState = WarState{}.savedState;
  state.savedBorder = WarState{}.savedBorder;
  state.savedTimer1 = state.savedTimer2 = false;
  return state;
}

// Everything of two wars that a file must carry over, compared part by part
// so that a failure names the part.
void ExpectSameWar(const War& wa, const War& wb, const std::string& where) {
  const WarData& a = wa.State();
  const WarData& b = wb.State();
  for (int k = 1; k <= kArmies; ++k) {
    EXPECT_EQ(a.armies[k], b.armies[k]) << where << ", army " << k;
    EXPECT_EQ(wa.Statistics().armies[k], wb.Statistics().armies[k]) << where << ", statistics of army " << k;
  }
  EXPECT_EQ(a.owner, b.owner) << where;
  EXPECT_EQ(a.units, b.units) << where;
  EXPECT_EQ(a.countryColor, b.countryColor) << where;
  EXPECT_TRUE(Playing(wa) == Playing(wb)) << where << ": war state";
  EXPECT_TRUE(static_cast<const ScreenState&>(a) == static_cast<const ScreenState&>(b))
      << where << ": screen";
  EXPECT_TRUE(static_cast<const DealState&>(a) == static_cast<const DealState&>(b)) << where << ": deal";
  EXPECT_TRUE(static_cast<const DiceState&>(a) == static_cast<const DiceState&>(b)) << where << ": dice";
  EXPECT_TRUE(static_cast<const SupplyState&>(a) == static_cast<const SupplyState&>(b))
      << where << ": supply";
  EXPECT_TRUE(static_cast<const WarOptions&>(a) == static_cast<const WarOptions&>(b)) << where << ": options";
  EXPECT_TRUE(static_cast<const CardState&>(a) == static_cast<const CardState&>(b)) << where << ": cards";
  EXPECT_TRUE(static_cast<const MissionState&>(a) == static_cast<const MissionState&>(b))
      << where << ": missions";
  EXPECT_TRUE(static_cast<const ComputerState&>(a) == static_cast<const ComputerState&>(b))
      << where << ": plan";
  EXPECT_TRUE(wa.Statistics() == wb.Statistics()) << where << ": statistics";
  EXPECT_EQ(wa.RandomState(), wb.RandomState()) << where << ": random generator";
  for (auto [ta, tb] : {std::pair{&wa.Timer1(), &wb.Timer1()}, std::pair{&wa.Timer2(), &wb.Timer2()}}) {
    EXPECT_EQ(ta->Running(), tb->Running()) << where << ", " << ta->name;
    EXPECT_EQ(ta->Interval(), tb->Interval()) << where << ", " << ta->name;
    if (ta->Running() && tb->Running()) {
      EXPECT_EQ(*ta->Due() - wa.Now(), *tb->Due() - wb.Now()) << where << ", " << ta->name;
    }
  }
}

// A war taken up from a file follows the war it was saved from.
struct Follower {
  std::unique_ptr<Side> side;
  int savedAt;
};

TEST(WarFileTest, AWarTakenUpAtAnyStepGoesOnAsIfItHadNeverBeenSaved) {
  constexpr int kMostSteps = 3000, kFollowFor = 400;
  std::set<std::string> savedInAny;
  for (std::uint64_t seed : {5u, 12u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Side reference(seed);
    reference.Declare(TwoHumansTwoComputers(seed == 5));
    std::vector<Follower> followers;
    std::set<std::string> savedIn;  // what was going on at the saves
    int step = 0;
    for (; step < kMostSteps && !reference.war.Over(); ++step) {
      const War& war = reference.war;
      const bool computerTurn =
          war.State().gameState != stSetup && war.State().armies[war.State().currentArmy].kind != kHuman;
      const std::string moment = war.State().gameState == stSetup ? "the deal"
                                 : computerTurn                   ? "a computer's turn"
                                                                  : StateName(war.State().gameState);
      if (step % 97 == 3 || savedIn.insert(moment).second) {
        savedIn.insert(moment);
        // The war that takes it up had a war of its own going, on a clock of its own.
        auto side = std::make_unique<Side>(seed + 1000 + static_cast<std::uint64_t>(step), 777777);
        side->Declare(TwoHumansTwoComputers(seed != 5));
        for (int s = 0; s < 60; ++s) Step(*side, ChooserOf(seed + 99, s));
        try {
          OpenWar(side->war, SaveWar(war));
        } catch (const WarFileError& error) {
          FAIL() << "step " << step << " in " << moment << ": " << error.detail();
        }
        ExpectSameWar(war, side->war, "opened at step " + std::to_string(step) + " in " + moment);
        followers.push_back({std::move(side), step});
      }
      const bool going = Step(reference, ChooserOf(seed, step));
      const std::string expected = SaveWar(reference.war);
      for (Follower& f : followers) {
        Step(*f.side, ChooserOf(seed, step));
        if (step - f.savedAt < kFollowFor) {
          ASSERT_EQ(SaveWar(f.side->war), expected) << "saved at " << f.savedAt << ", step " << step;
        }
      }
      if (!going) break;
    }
    for (const Follower& f : followers)
      ExpectSameWar(reference.war, f.side->war,
                    "the end of the war saved at step " + std::to_string(f.savedAt));
    EXPECT_TRUE(reference.war.Over()) << "the war went on past " << kMostSteps << " steps";
    EXPECT_GE(followers.size(), 10u);
    savedInAny.insert(savedIn.begin(), savedIn.end());
  }
  for (const char* moment : {"the deal", "a computer's turn", "stPlacing", "stCardPanel", "stMustExchange",
                             "stBattle", "stAutoBattle", "stMoving"})
    EXPECT_TRUE(savedInAny.count(moment)) << "never saved in " << moment;
}

TEST(WarFileTest, AWarWaitingBehindTheSetupPanelIsKeptAsCancelWouldLeaveIt) {
  Side side(3);
  side.Declare(TwoHumansTwoComputers(true));
  for (int s = 0; s < 200; ++s) Step(side, ChooserOf(3, s));
  side.war.OpenSetup();
  const std::string bytes = SaveWar(side.war);
  side.war.CancelSetup();

  Side other(4);
  OpenWar(other.war, bytes);
  ExpectSameWar(side.war, other.war, "after Cancel Set Up");
}

TEST(WarFileTest, ThereIsNoWarToSaveBeforeTheFirstOne) {
  Side side(3);
  EXPECT_FALSE(HasWarToSave(side.war));
  EXPECT_FALSE(side.war.InProgress());
  try {
    SaveWar(side.war);
    FAIL() << "saved a war that was never declared";
  } catch (const WarFileError& error) {
    EXPECT_EQ(error.kind(), WarFileError::Kind::NoWar);
  }
  side.war.OpenSetup();
  EXPECT_FALSE(side.war.InProgress()) << "the setup panel alone is no war";
}

// Patches the contents' checksum after an edit, so that the edit reaches the
// checks of the contents.
std::string WithChecksum(std::string bytes) {
  constexpr std::size_t kHeader = 24, kChecksumAt = 20;
  const auto crc = static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0),
                                                    reinterpret_cast<const Bytef*>(bytes.data() + kHeader),
                                                    static_cast<uInt>(bytes.size() - kHeader)));
  std::memcpy(bytes.data() + kChecksumAt, &crc, sizeof crc);
  return bytes;
}

TEST(WarFileTest, FilesThatAreNotAWholeWarAreRefusedAndTheWarStaysAsItWas) {
  Side saved(8);
  saved.Declare(TwoHumansTwoComputers(false));
  for (int s = 0; s < 300; ++s) Step(saved, ChooserOf(8, s));
  const std::string good = SaveWar(saved.war);
  const std::size_t header = 24;

  auto edited = [&](std::size_t at, char value) {
    std::string bytes = good;
    bytes[at] = value;
    return bytes;
  };
  std::string newer = good;
  newer[14] = static_cast<char>(kWarFileVersion + 1);
  std::string longer = good + "x";
  // The army on turn is the first number after the army records, the owners,
  // the counts and the colours; 7 is no army.
  const std::size_t currentArmy =
      header + 4 + 2 + 4 + 2 * (1 + 4 + 8) + 4 + 4 * 8 + 6 * (5 * 2 + 5 + 3 * 2) + 51 * (2 + 2 + 4);
  std::string badArmy = good;
  badArmy[currentArmy] = 7;
  badArmy[currentArmy + 1] = 0;
  const std::size_t mayAttack = currentArmy + 9 * 2;  // after eight more numbers
  // The first army's kind of player closes its record: hand, picks, start countries, mission.
  const std::size_t firstKind = header + 4 + 2 + 4 + 2 * (1 + 4 + 8) + 4 + 4 * 8 + 5 * 2 + 5 + 2 * 2;
  // A world with one country moved is another world.
  WorldTable otherWorld = test::BuildWorld();
  otherWorld[1].labelX += 1;
  const struct {
    const char* what;
    std::string bytes;
    WarFileError::Kind kind;
  } cases[] = {
      {"empty", "", WarFileError::Kind::Foreign},
      {"a text file", "Kavlor war\n", WarFileError::Kind::Foreign},
      {"a picture", std::string("\x89PNG\r\n\x1a\n", 8) + good.substr(8), WarFileError::Kind::Foreign},
      {"cut in its header", good.substr(0, 20), WarFileError::Kind::Incomplete},
      {"cut in its contents", good.substr(0, good.size() / 2), WarFileError::Kind::Incomplete},
      {"a byte changed", edited(good.size() / 2, static_cast<char>(good[good.size() / 2] ^ 0x20)),
       WarFileError::Kind::Damaged},
      {"longer than its length", longer, WarFileError::Kind::Damaged},
      {"a newer version", newer, WarFileError::Kind::Newer},
      {"version 0", edited(14, 0), WarFileError::Kind::Damaged},
      {"no such army on turn, checksum mended", WithChecksum(badArmy), WarFileError::Kind::Damaged},
      {"a flag of 2, checksum mended", WithChecksum(edited(mayAttack, 2)), WarFileError::Kind::Damaged},
      {"a kind of player past the expert, checksum mended", WithChecksum(edited(firstKind, 4)),
       WarFileError::Kind::Damaged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Side target(9);
    target.Declare(TwoHumansTwoComputers(true));
    for (int s = 0; s < 100; ++s) Step(target, ChooserOf(9, s));
    const std::string before = SaveWar(target.war);
    const rt::Random::State random = target.war.RandomState();
    const auto due = target.clock.NextDue();
    try {
      OpenWar(target.war, c.bytes, "war.kwar");
      ADD_FAILURE() << "opened";
    } catch (const WarFileError& error) {
      EXPECT_EQ(error.kind(), c.kind) << error.what();
      EXPECT_TRUE(std::string(error.what()).starts_with("war.kwar ")) << error.what();
    }
    EXPECT_EQ(SaveWar(target.war), before);
    EXPECT_EQ(target.war.RandomState(), random);
    EXPECT_EQ(target.clock.NextDue(), due);
  }

  // The unchanged file opens, and a program with another world refuses it.
  Side target(9);
  EXPECT_NO_THROW(OpenWar(target.war, good));
  rt::Clock clock;
  rt::Random random;
  War elsewhere(clock, random);
  elsewhere.Start(otherWorld);
  try {
    OpenWar(elsewhere, good, "war.kwar");
    ADD_FAILURE() << "opened on another world";
  } catch (const WarFileError& error) {
    EXPECT_EQ(error.kind(), WarFileError::Kind::OtherWorld) << error.what();
  }
}

TEST(WarFileTest, ASaveReplacesTheOldFileWholeOrNotAtAll) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "war_file_test";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "war.kwar").string();

  Side side(6);
  side.Declare(TwoHumansTwoComputers(true));
  for (int s = 0; s < 100; ++s) Step(side, ChooserOf(6, s));
  SaveWarFile(side.war, path);
  for (int s = 100; s < 200; ++s) Step(side, ChooserOf(6, s));
  SaveWarFile(side.war, path);
  Side other(7);
  OpenWarFile(other.war, path);
  ExpectSameWar(side.war, other.war, "opened from the file");

  // A save that cannot be written leaves the old file and says why.
  std::filesystem::permissions(folder,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  if (::access(folder.c_str(), W_OK) != 0) {  // root may write anyway
    try {
      SaveWarFile(side.war, path);
      ADD_FAILURE() << "saved into a read-only folder";
    } catch (const WarFileError& error) {
      EXPECT_EQ(error.kind(), WarFileError::Kind::Unwritable);
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
    Side again(7);
    OpenWarFile(again.war, path);
    ExpectSameWar(side.war, again.war, "the old file");
  }
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "a temporary file was left";

  try {
    OpenWarFile(other.war, (folder / "missing.kwar").string());
    ADD_FAILURE() << "opened a missing file";
  } catch (const WarFileError& error) {
    EXPECT_EQ(error.kind(), WarFileError::Kind::Unreadable);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
