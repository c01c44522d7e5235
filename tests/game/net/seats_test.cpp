// Seats that survive their players: a seat whose player has gone waits, then
// a computer plays it until the player comes back, who takes the army over
// once the computer's turn is done; everyone is told. And watchers, who join
// without a seat, see what every army may see and never act.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/war/war_file.h"
#include "tests/game/net/host_fixture.h"

using namespace kavlor;
using namespace kavlor::net;
using namespace kavlor::net::fixture;

namespace {

const std::string kGreen = "green-seat-code";
const std::string kWatch = "watch-code";

struct GreenAndAWatcher : GreenAtTheHost {
  GreenAndAWatcher() {
    net.host.SetWatchCode(kWatch);
    net.host.onSeat = [this](Int16 army, SeatNews news) { atHost.push_back(Said(army, news)); };
    Network::Remote& w = net.Join(kWatch);
    watcher = &w;
    w.follower->onSeat = [this](Int16 army, SeatNews news) { atWatcher.push_back(Said(army, news)); };
  }
  static std::string Said(Int16 army, SeatNews news) {
    const char* what[] = {" joined", " left", " computer plays", " player plays"};
    return std::to_string(army) + what[static_cast<int>(news)];
  }
  void Leave(Network::Remote& player) {
    net.host.Disconnect(player.client);
    net.remotes.erase(player.client);
  }
  // The war's clock runs until `done` (the computer players' steps).
  bool RunWar(const std::function<bool()>& done) {
    for (int tick = 0; tick < 2000 && !done(); ++tick) {
      hosting.clock.AdvanceTo(*hosting.clock.NextDue());
      net.host.Publish();
      net.Pump();
    }
    return done();
  }
  Network::Remote* watcher = nullptr;
  std::vector<std::string> atHost, atWatcher;
};

TEST_F(GreenAndAWatcher, ASeatLeftTooLongIsPlayedByTheComputerUntilItsPlayerIsBack) {
  net.host.SetStandIn(kStandInMs, kExpertComputer);
  Network::Remote& green = net.Join(kGreen);
  Leave(green);
  // The seat waits two minutes on the link's clock, and not a moment less.
  net.linkClock.Advance(kStandInMs - 1000);
  EXPECT_EQ(hosting.war.State().armies[2].kind, kHuman);
  net.linkClock.Advance(1000);
  net.Pump();
  EXPECT_EQ(hosting.war.State().armies[2].kind, kExpertComputer);
  EXPECT_EQ(atHost, (std::vector<std::string>{"2 joined", "2 left", "2 computer plays"}));
  EXPECT_EQ(atWatcher, (std::vector<std::string>{"2 joined", "2 left", "2 computer plays"}));

  // Back in the computer's turn: the computer finishes it, and its commands wait.
  ASSERT_EQ(hosting.war.State().currentArmy, 2);
  Network::Remote& back = net.Join(kGreen);
  std::vector<std::string> heard;
  back.follower->onSeat = [&](Int16 army, SeatNews news) { heard.push_back(Said(army, news)); };
  back.follower->Command({{"type", "pass"}});
  net.Pump();
  EXPECT_EQ(back.errors, std::vector<std::string>{"The computer plays your army until its turn is done."});
  EXPECT_EQ(hosting.war.State().armies[2].kind, kExpertComputer);
  ASSERT_TRUE(RunWar([&] { return hosting.war.State().currentArmy != 2; }));
  EXPECT_EQ(hosting.war.State().armies[2].kind, kHuman);
  EXPECT_EQ(heard, std::vector<std::string>{"2 player plays"});
  EXPECT_EQ(atWatcher.back(), "2 player plays");
  // Its next turn is its player's.
  ASSERT_TRUE(RunWar([&] { return hosting.war.State().currentArmy == 2 || hosting.war.Over(); }));
  EXPECT_TRUE(back.follower->MyTurn());
  EXPECT_FALSE(hosting.clock.NextDue().has_value()) << "the war waits for Green's player";

  // Gone and back before the time-out: the seat only waited.
  Leave(back);
  net.linkClock.Advance(kStandInMs / 2);
  Network::Remote& again = net.Join(kGreen);
  net.linkClock.Advance(kStandInMs);
  EXPECT_EQ(hosting.war.State().armies[2].kind, kHuman);
  EXPECT_TRUE(again.follower->MyTurn());
}

TEST_F(GreenAndAWatcher, AComputerBackInAnotherArmysTurnGivesTheSeatBackAtOnce) {
  Network::Remote& green = net.Join(kGreen);
  green.follower->Command({{"type", "rate"}, {"rate", 9999}});
  net.Pump();
  Leave(green);
  net.linkClock.Advance(kStandInMs);
  EXPECT_EQ(hosting.war.State().armies[2].kind, kSmartComputer);
  ASSERT_TRUE(RunWar([&] { return hosting.war.State().currentArmy != 2; }));
  net.Join(kGreen);
  EXPECT_EQ(hosting.war.State().armies[2].kind, kHuman);
  EXPECT_EQ(atHost.back(), "2 player plays");
}

TEST_F(GreenAndAWatcher, WatchersSeeWhatEveryArmyMaySeeAndNeverAct) {
  Network::Remote& green = net.Join(kGreen);
  ASSERT_TRUE(watcher->follower->Watching());
  EXPECT_EQ(watcher->follower->Army(), 0);
  EXPECT_FALSE(watcher->follower->PlaysHere(2));
  const std::string before = SaveWar(hosting.war);
  EXPECT_EQ(SaveWar(watcher->war), WarSeenBy(hosting.war, 0));
  for (Int16 k = 1; k <= kArmies; ++k) {
    for (Int16 card : watcher->war.State().armies[k].hand)
      EXPECT_TRUE(card == kNoCard || card == kHiddenCard);
    EXPECT_EQ(watcher->war.State().armies[k].mission, 0);
  }
  for (const nlohmann::json& act :
       {nlohmann::json{{"type", "pass"}}, nlohmann::json{{"type", "click"}, {"country", 1}},
        nlohmann::json{{"type", "chat"}, {"text", "psst"}}})
    watcher->follower->Command(act);
  net.Pump();
  EXPECT_EQ(watcher->errors, std::vector<std::string>(3, "You are watching this war: you cannot act in it."));
  EXPECT_EQ(SaveWar(hosting.war), before);

  // Green plays on, and every watcher follows; a twenty-first is refused.
  for (int i = 1; i < kMostWatchers; ++i) net.Join(kWatch);
  EXPECT_EQ(net.host.Watchers(), kMostWatchers);
  Network::Remote& late = net.Join(kWatch);
  EXPECT_TRUE(late.follower->Ended());
  EXPECT_EQ(late.follower->EndReason(), "This war has 20 watchers already.");
  green.follower->Command({{"type", "rate"}, {"rate", 5}});
  net.Pump();
  for (auto& [client, remote] : net.remotes) {
    if (remote->follower->Watching()) {
      EXPECT_EQ(SaveWar(remote->war), WarSeenBy(hosting.war, 0));
    }
  }
  EXPECT_TRUE(green.errors.empty());
}

}  // namespace
