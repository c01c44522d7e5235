// A war's record, and the war played again from it. Wars of humans and
// computers are played by a seeded script and saved; the replay of each file
// must pass through every turn exactly as the war stood when that turn began,
// and end where the file's war stands. Old files and damaged records are
// refused as the war file's reader refuses anything.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include "game/computer/computer.h"
#include "game/war/replay.h"
#include "game/war/war.h"
#include "game/war/war_file.h"
#include "tests/game/war/war_kit.h"

using namespace kavlor;

namespace {

struct Side {
  explicit Side(std::uint64_t seed) : random(seed) { war.Start(test::BuildWorld()); }
  void Declare(const WarSetup& setup) {
    war.OpenSetup();
    war.Declare(setup);
  }
  // One scripted step; false when nothing is left to happen.
  bool Step(int step) {
    std::mt19937 chooser(static_cast<std::uint32_t>(seed * 7919u + static_cast<std::uint64_t>(step)));
    // Now and then someone else draws (the mission menu's mockery), or a
    // value is queued for the war to take (the console's rnd).
    if (step % 37 == 36) random.Next();
    if (step % 53 == 52) random.Queue(static_cast<double>(step % 10) / 10);
    const auto actions = test::ChooseStep(war, clock.NextDue(), chooser);
    for (const test::Action& action : actions) test::Apply(war, clock, action);
    return !actions.empty();
  }
  std::uint64_t seed = 0;
  rt::Clock clock;
  rt::Random random;
  War war{clock, random, nullptr, &TheComputerPlayers()};
};

WarSetup HumansAndComputers(bool missions) {
  WarSetup setup;
  setup.startCountries = {11, 11, 10, 10, 0, 0};
  setup.kinds = {kHuman, kSmartComputer, kHuman, kExpertComputer, kHuman, kHuman};
  setup.missions = missions;
  setup.fastWar = true;
  return setup;
}

int TurnOf(const War& war) {
  const auto& board = war.Statistics().board;
  return board.empty() ? 0 : board.back().turn;
}

// What the rules hold of a war, the generator included: a replay that stands
// where the war stood goes on as that war would.
void ExpectSameWar(const War& a, const War& b, const std::string& where) {
  for (int k = 1; k <= kArmies; ++k) EXPECT_EQ(a.State().armies[k], b.State().armies[k]) << where;
  EXPECT_EQ(a.State().owner, b.State().owner) << where;
  EXPECT_EQ(a.State().units, b.State().units) << where;
  EXPECT_EQ(a.State().gameState, b.State().gameState) << where;
  EXPECT_EQ(a.State().currentArmy, b.State().currentArmy) << where;
  EXPECT_EQ(a.State().unitsToPlace, b.State().unitsToPlace) << where;
  EXPECT_TRUE(static_cast<const ScreenState&>(a.State()) == static_cast<const ScreenState&>(b.State()))
      << where;
  EXPECT_TRUE(static_cast<const CardState&>(a.State()) == static_cast<const CardState&>(b.State())) << where;
  EXPECT_TRUE(a.Statistics() == b.Statistics()) << where;
  // A value queued and not yet taken is not the war's yet.
  EXPECT_EQ(a.RandomState().words, b.RandomState().words) << where;
  EXPECT_EQ(a.Timer1().Running(), b.Timer1().Running()) << where;
  EXPECT_EQ(a.Timer2().Running(), b.Timer2().Running()) << where;
}

std::unique_ptr<Side> Opened(const std::string& bytes) {
  auto side = std::make_unique<Side>(99);
  side->war.OpenSetup();
  OpenWar(side->war, bytes);
  return side;
}

// The war file's header mended after an edit of its contents.
std::string Mended(std::string bytes) {
  constexpr std::size_t kHeader = 24, kLengthAt = 16, kChecksumAt = 20;
  const auto length = static_cast<std::uint32_t>(bytes.size() - kHeader);
  const auto crc = static_cast<std::uint32_t>(
      crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data() + kHeader), length));
  std::memcpy(bytes.data() + kLengthAt, &length, sizeof length);
  std::memcpy(bytes.data() + kChecksumAt, &crc, sizeof crc);
  return bytes;
}

}  // namespace

TEST(ReplayTest, AReplayPassesThroughEveryTurnAsItBeganAndEndsWhereTheWarStands) {
  for (std::uint64_t seed : {3u, 4u}) {
    SCOPED_TRACE(seed);
    Side live(seed);
    live.seed = seed;
    live.Declare(HumansAndComputers(seed == 4));
    std::map<int, std::string> turnBegan;
    std::vector<std::string> saves;
    for (int step = 0; step < 3000 && live.Step(step);) {
      ++step;
      if (const int turn = TurnOf(live.war); turn > 0 && !turnBegan.count(turn))
        turnBegan[turn] = SaveWar(live.war);
      if (step % 700 == 0) saves.push_back(SaveWar(live.war));
    }
    saves.push_back(SaveWar(live.war));
    ASSERT_GT(turnBegan.size(), 10u);

    for (const std::string& saved : saves)
      WarReplay(test::BuildWorld(), saved, "war.kwar", &TheComputerPlayers());
    WarReplay replay(test::BuildWorld(), saves.back(), "war.kwar", &TheComputerPlayers());
    EXPECT_EQ(replay.Turn(), 0);
    EXPECT_EQ(replay.Turns(), TurnOf(live.war));
    // Forward turn by turn, then each turn sought out of order.
    for (int turn = 1; turn <= replay.Turns(); ++turn) {
      replay.StepTurn();
      ASSERT_EQ(replay.Turn(), turn);
      ExpectSameWar(replay.Played(), Opened(turnBegan[turn])->war, "turn " + std::to_string(turn));
    }
    for (int turn : {replay.Turns() / 2, 1, replay.Turns()}) {
      replay.SeekTurn(turn);
      ExpectSameWar(replay.Played(), Opened(turnBegan[turn])->war, "sought turn " + std::to_string(turn));
    }
    replay.ToEnd();
    EXPECT_TRUE(replay.AtEnd());
    ExpectSameWar(replay.Played(), Opened(saves.back())->war, "the end");
  }
}

// A file whose timer runs where its record left it stopped (or the other way
// round) would tick on in a replay that the record cannot follow: it says it
// cannot be replayed, rather than replaying into a war that goes elsewhere.
TEST(ReplayTest, AWarWhoseTimersTheRecordDidNotLeaveSoCannotBeReplayed) {
  Side live(5);
  live.Declare(HumansAndComputers(false));
  for (int step = 0; step < 300 && live.Step(step); ++step) {
  }
  EXPECT_NO_THROW(WarReplay(test::BuildWorld(), SaveWar(live.war), "war.kwar", &TheComputerPlayers()));
  rt::Timer& timer = live.war.Timer2();
  timer.SetInterval(timer.Interval() > 0 ? timer.Interval() : 500);
  timer.SetEnabled(!timer.Enabled());
  EXPECT_THROW(WarReplay(test::BuildWorld(), SaveWar(live.war), "war.kwar", &TheComputerPlayers()),
               WarFileError);
}

TEST(ReplayTest, PlayFromHereIsANewWarThatReplaysAndGoesOnAsTheWarWentOn) {
  Side live(5);
  live.seed = 5;
  live.Declare(HumansAndComputers(false));
  std::string atTurn6;
  int step = 0;
  for (; step < 2000 && live.Step(step); ++step)
    if (atTurn6.empty() && TurnOf(live.war) == 6) atTurn6 = SaveWar(live.war);
  const std::string whole = SaveWar(live.war);
  ASSERT_FALSE(atTurn6.empty());

  WarReplay replay(test::BuildWorld(), whole, "war.kwar", &TheComputerPlayers());
  replay.SeekTurn(6);
  // Half-way through a computer's run of ticks too.
  for (int i = 0; i < 3; ++i) replay.Step();
  const std::string here = replay.SaveHere();
  auto side = Opened(here);
  EXPECT_TRUE(side->war.Record().kept);
  WarReplay again(test::BuildWorld(), here, "here.kwar", &TheComputerPlayers());
  again.ToEnd();
  ExpectSameWar(again.Played(), side->war, "played from here");
  // The replayed file is left as it was: its replay still reaches its end.
  replay.ToEnd();
  ExpectSameWar(replay.Played(), Opened(whole)->war, "the replayed war");
  // The war taken up from here plays on, and what it plays is recorded too.
  for (int s = 0; s < 300 && side->Step(s); ++s) {
  }
  WarReplay(test::BuildWorld(), SaveWar(side->war), "on.kwar", &TheComputerPlayers());
}

TEST(ReplayTest, AFileOfTheFirstVersionOpensAndPlaysOnButCannotBeReplayed) {
  Side live(6);
  live.Declare(HumansAndComputers(false));
  for (int step = 0; step < 400 && live.Step(step); ++step) {
  }
  // The first files ended where the record's flag now begins.
  std::string old = SaveWar(live.war, false);
  ASSERT_EQ(old.back(), '\0');
  old.pop_back();
  old[14] = 1;
  old = Mended(old);

  auto side = Opened(old);
  EXPECT_FALSE(side->war.Record().kept);
  for (int s = 0; s < 200 && side->Step(s); ++s) {
  }
  for (const std::string& bytes : {old, SaveWar(side->war)}) {
    try {
      WarReplay(test::BuildWorld(), bytes, "old.kwar", &TheComputerPlayers());
      ADD_FAILURE() << "replayed";
    } catch (const WarFileError& error) {
      EXPECT_EQ(error.kind(), WarFileError::Kind::NoRecord);
      EXPECT_STREQ(error.what(),
                   "old.kwar was kept without its record: the war in it can be played on, but not replayed.");
    }
  }
}

TEST(ReplayTest, ARecordTheRulesCannotPlayIsRefusedAndTheWarStaysAsItWas) {
  Side live(7);
  live.Declare(HumansAndComputers(true));
  for (int step = 0; step < 600 && live.Step(step); ++step) {
  }
  const WarRecord good = live.war.Record();
  ASSERT_TRUE(good.kept);
  ASSERT_GT(good.steps.size(), 20u);
  auto withRecord = [&](auto edit) {
    WarRecord record = good;
    edit(record);
    live.war.SetRecord(record);
    std::string bytes = SaveWar(live.war);
    live.war.SetRecord(good);
    return bytes;
  };
  auto command = [](CommandKind kind, std::int32_t argument) {
    return [=](WarRecord& r) { r.steps.push_back({StepOf(kind), argument, 1, 0, 0, {}}); };
  };
  // The steps' bytes end the file: the last one cut short.
  std::string cut = SaveWar(live.war);
  const std::size_t stepsBytes = EncodeSteps(good.steps).size();
  const auto shorter = static_cast<std::uint32_t>(stepsBytes - 1);
  std::memcpy(cut.data() + cut.size() - stepsBytes - 4, &shorter, sizeof shorter);
  cut.pop_back();

  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a step of no kind", withRecord([](WarRecord& r) { r.steps[3].kind = static_cast<StepKind>(12); })},
      {"a click on no country", withRecord(command(CommandKind::ClickMap, kCountries + 1))},
      {"a rate the panel has not", withRecord(command(CommandKind::PickRate, 3))},
      {"a double click west of the map", withRecord(command(CommandKind::DoubleClickMap, -1))},
      {"a command repeated", withRecord([](WarRecord& r) {
         r.steps.push_back({StepOf(CommandKind::Attack), 0, 2, 0, 0, {}});
       })},
      {"an option of none", withRecord([](WarRecord& r) {
         r.steps.push_back({StepKind::Option, 8, 1, 0, 0, {}});
       })},
      {"a seat handed to a human", withRecord([](WarRecord& r) {
         r.steps.push_back({StepKind::HandOver, 2 * 8, 1, 0, 0, {}});
       })},
      {"a queued value of 1", withRecord([](WarRecord& r) { r.steps[5].queued = {1.0}; })},
      {"a beginning that is no war", withRecord([](WarRecord& r) { r.beginning = "KAVLOR WAR"; })},
      {"a beginning with a record of its own",
       withRecord([&](WarRecord& r) { r.beginning = SaveWar(live.war); })},
      {"the steps cut short", Mended(cut)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Side target(8);
    target.Declare(HumansAndComputers(false));
    for (int step = 0; step < 100 && target.Step(step); ++step) {
    }
    const std::string before = SaveWar(target.war);
    try {
      OpenWar(target.war, c.bytes, "war.kwar");
      ADD_FAILURE() << "opened";
    } catch (const WarFileError& error) {
      EXPECT_EQ(error.kind(), WarFileError::Kind::Damaged) << error.what();
      EXPECT_STREQ(error.what(), "war.kwar is damaged: the war in it cannot be opened.");
    }
    EXPECT_EQ(SaveWar(target.war), before);
  }

  // A record the reader lets through that leads elsewhere opens and plays on,
  // and its replay says where it parts from the war.
  for (auto edit : {std::function<void(WarRecord&)>([](WarRecord& r) { r.steps[10].drawn += 1; }),
                    std::function<void(WarRecord&)>([](WarRecord& r) { r.steps.pop_back(); })}) {
    const std::string bytes = withRecord(edit);
    EXPECT_NO_THROW(Opened(bytes));
    try {
      WarReplay(test::BuildWorld(), bytes, "war.kwar", &TheComputerPlayers());
      ADD_FAILURE() << "replayed";
    } catch (const WarFileError& error) {
      EXPECT_EQ(error.kind(), WarFileError::Kind::Damaged);
      EXPECT_TRUE(
          std::string(error.what()).starts_with("The record of war.kwar does not match its war at turn "))
          << error.what();
    }
  }
}
