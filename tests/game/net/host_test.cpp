// A war over the network, without sockets: a host and the followers of two
// remote seats, joined by queues of lines. The networked war must go exactly
// as the same war at one screen; a follower sees the war as its army may, and
// never another army's cards or mission; a hostile client changes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include "game/computer/computer.h"
#include "game/net/dice_check.h"
#include "game/net/follower.h"
#include "game/net/host.h"
#include "game/war/replay.h"
#include "game/war/war.h"
#include "game/war/war_file.h"
#include "runtime/base/clock.h"
#include "runtime/base/random.h"
#include "tests/game/net/host_fixture.h"
#include "tests/game/war/war_kit.h"
#include "tests/game/war_edit.h"

using namespace kavlor;
using namespace kavlor::net;
using namespace kavlor::net::fixture;

namespace {

nlohmann::json MessageOf(const test::Action& action) {
  using K = test::Action::Kind;
  switch (action.kind) {
    case K::Click:
      return {{"type", "click"}, {"country", action.value}};
    case K::DoubleClick:
      return {{"type", "dblclick"}, {"country", action.value}};
    case K::Attack:
      return {{"type", "attack"}};
    case K::Move:
      return {{"type", "move"}};
    case K::Pass:
      return {{"type", "pass"}};
    case K::Rate:
      return {{"type", "rate"}, {"rate", action.value}};
    case K::Cards:
      return {{"type", "cards"}, {"x", action.value}};
    case K::Exchange:
      return {{"type", "exchange"}};
    case K::CancelCards:
      return {{"type", "cancelcards"}};
    case K::Wait:
      break;
  }
  return {};
}

// Nothing of another army's that its army may not see.
void ExpectNoSecrets(const War& seen, Int16 army, const std::string& where) {
  for (Int16 k = 1; k <= kArmies; ++k) {
    if (k == army) continue;
    if (!seen.State().cardsOpen) {
      for (Int16 card : seen.State().armies[k].hand)
        EXPECT_TRUE(card == kNoCard || card == kHiddenCard) << where;
    }
    EXPECT_EQ(seen.State().armies[k].mission, 0) << where << ": the mission of army " << k;
  }
  if (seen.State().currentArmy != army && !seen.State().cardsOpen) {
    for (const ScreenState::ShownCard& card : seen.State().cardsShown)
      EXPECT_TRUE(card.kind == kNoCard || card.kind == kHiddenCard) << where << ": the card box";
  }
}

std::string Code(int& n) { return "code-" + std::to_string(++n); }

TEST(HostTest, AWarPlayedByAHostAndTwoRemoteSeatsGoesAsAtOneScreen) {
  constexpr std::uint64_t kSeed = 21;
  Side alone(kSeed), hosting(kSeed);
  Network net(hosting);
  int codes = 0;
  OneBased<SeatKind, kArmies> seats{};
  seats.fill(SeatKind::Local);
  seats[2] = seats[3] = SeatKind::Remote;
  seats[4] = seats[5] = SeatKind::Computer;
  net.host.SetSeats(seats, [&] { return Code(codes); });
  Network::Remote& green = net.Join(net.host.SeatOf(2).code);
  Network::Remote& blue = net.Join(net.host.SeatOf(3).code);
  ASSERT_EQ(green.follower->Army(), 2);
  ASSERT_EQ(blue.follower->Army(), 3);
  struct Victories : View {
    void VictoryShown() override { ++shown; }
    int shown = 0;
  } greenSees;
  green.war.SetView(&greenSees);

  Declare(alone.war, ThreeHumansTwoComputers());
  Declare(hosting.war, ThreeHumansTwoComputers());
  int remoteCommands = 0, step = 0;
  for (; step < 4000 && !alone.war.Over(); ++step) {
    const std::vector<test::Action> actions =
        test::ChooseStep(alone.war, alone.clock.NextDue(), std::mt19937(static_cast<std::uint32_t>(step)));
    if (actions.empty()) break;
    const bool remoteTurn = !net.host.LocalTurn() && hosting.war.State().gameState != stSetup;
    for (const test::Action& action : actions) {
      if (!test::OnScreen(alone.war, action)) continue;  // a greyed button is not pressed
      test::Apply(alone.war, alone.clock, action);
      if (action.kind != test::Action::Kind::Wait && remoteTurn) {
        Network::Remote& player = hosting.war.State().currentArmy == 2 ? green : blue;
        ASSERT_TRUE(player.follower->MyTurn()) << "step " << step;
        player.follower->Command(MessageOf(action));
        ++remoteCommands;
      } else {
        test::Apply(hosting.war, hosting.clock, action);
      }
      net.host.Publish();
      net.Pump();
    }
    ASSERT_TRUE(SaveWar(hosting.war) == SaveWar(alone.war))
        << "step " << step << " in " << StateName(alone.war.State().gameState) << ", refused: "
        << (green.errors.empty() ? blue.errors.empty() ? "nothing" : blue.errors.back()
                                 : green.errors.back());
    for (Network::Remote* r : {&green, &blue}) {
      ASSERT_TRUE(SaveWar(r->war) == WarSeenBy(hosting.war, r->follower->Army())) << "step " << step;
      ExpectNoSecrets(r->war, r->follower->Army(), "step " + std::to_string(step));
    }
  }
  EXPECT_TRUE(alone.war.Over()) << "no victory in " << step << " steps";
  EXPECT_GT(remoteCommands, 100);
  // The victory comes up at the players' screens once, as at the host's.
  EXPECT_EQ(greenSees.shown, 0);
  for (int i = 0; i < 2; ++i) {
    hosting.clock.Advance(3000);
    net.host.Publish();
    net.Pump();
  }
  EXPECT_TRUE(hosting.war.State().victoryShown);
  EXPECT_EQ(greenSees.shown, 1);
  EXPECT_TRUE(green.errors.empty() && blue.errors.empty())
      << (green.errors.empty() ? blue.errors : green.errors)[0];
}

TEST_F(GreenAtTheHost, AHostileClientChangesNothingAndIsAnsweredOrShownTheDoor) {
  const std::string before = SaveWar(hosting.war);
  const struct {
    const char* what;
    std::vector<std::string> lines;  // sent by a new connection
    bool joinsFirst;                 // says a right hello before them
    bool closed;
  } cases[] = {
      {"random bytes", {"\x01\x02garbage"}, false, true},
      {"a JSON array", {"[1,2,3]"}, false, true},
      {"a command before hello", {R"({"type":"pass"})"}, false, true},
      {"a wrong code", {R"({"type":"hello","version":1,"code":"guess"})"}, false, true},
      {"an empty code", {R"({"type":"hello","version":1,"code":""})"}, false, true},
      {"another version", {R"({"type":"hello","version":2,"code":"green-seat-code"})"}, false, true},
      {"a line too long", {R"({"type":"chat","text":")" + std::string(70000, 'x') + "\"}"}, true, true},
      {"an unknown message", {R"({"type":"teleport"})"}, true, false},
      {"no such country", {R"({"type":"click","country":99})"}, true, false},
      {"no such rate", {R"({"type":"rate","rate":3})"}, true, false},
      {"a country as text", {R"({"type":"click","country":"7"})"}, true, false},
      {"hello again", {R"({"type":"hello","version":1,"code":"green-seat-code"})"}, true, false},
      {"a chat too long", {R"({"type":"chat","text":")" + std::string(600, 'x') + "\"}"}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int client = net.host.Connect();
    if (c.joinsFirst)
      net.host.Receive(client, R"({"type":"hello","version":1,"code":"green-seat-code"})"
                               "\n");
    net.toClient.clear();
    for (const std::string& line : c.lines) net.host.Receive(client, line + "\n");
    const std::vector<std::string>& answers = net.toClient[client];
    ASSERT_FALSE(answers.empty());
    EXPECT_NE(answers.front().find(R"("type":"error")"), std::string::npos) << answers.front();
    EXPECT_EQ(std::find(net.closed.begin(), net.closed.end(), client) != net.closed.end(), c.closed);
    EXPECT_EQ(SaveWar(hosting.war), before);
    net.host.Disconnect(client);
    net.toClient.clear();
  }
}

TEST_F(GreenAtTheHost, CommandsOutOfTurnAndFloodsAreRefused) {
  Network::Remote& green = net.Join("green-seat-code");
  // Green places its units and passes; a computer army is on.
  green.follower->Command({{"type", "rate"}, {"rate", 9999}});
  for (Int16 c = 1; c <= kCountries; ++c)
    if (hosting.war.State().owner[c] == 2) {
      green.follower->Command({{"type", "click"}, {"country", c}});
      break;
    }
  green.follower->Command({{"type", "pass"}});
  net.Pump();
  hosting.clock.AdvanceTo(*hosting.clock.NextDue());
  net.host.Publish();
  net.Pump();
  ASSERT_NE(hosting.war.State().currentArmy, 2);
  const std::string before = SaveWar(hosting.war);
  for (const char* type : {"pass", "attack", "move", "exchange", "cancelcards"})
    green.follower->Command({{"type", type}});
  green.follower->Command({{"type", "click"}, {"country", 5}});
  net.Pump();
  EXPECT_EQ(SaveWar(hosting.war), before);
  ASSERT_EQ(green.errors.size(), 6u);
  EXPECT_EQ(green.errors.front(), "It is not your turn.");

  // A flood: what goes beyond the rate is dropped with one error, and the
  // connection stays.
  green.errors.clear();
  std::string flood;
  for (int i = 0; i < 1000; ++i)
    flood += R"({"type":"chat","text":"spam"})"
             "\n";
  net.host.Receive(green.client, flood);
  net.Pump();
  EXPECT_EQ(green.errors, (std::vector<std::string>{"You are chatting too fast: some lines were not sent.",
                                                    "Too many messages: some were dropped."}));
  EXPECT_TRUE(net.closed.empty());
  EXPECT_EQ(SaveWar(hosting.war), before);
}

TEST_F(GreenAtTheHost, ACommandOfAGreyedOrHiddenButtonIsRefusedAndChangesNothing) {
  Network::Remote& green = net.Join("green-seat-code");
  ASSERT_GT(hosting.war.State().unitsToPlace, 0) << "Green's turn begins with units to place";
  const std::string before = SaveWar(hosting.war);
  for (const char* type : {"pass", "attack", "move", "exchange", "cancelcards"})
    green.follower->Command({{"type", type}});
  net.Pump();
  EXPECT_EQ(SaveWar(hosting.war), before);
  EXPECT_EQ(green.errors, std::vector<std::string>(5, "That button cannot be pressed now."));
}

TEST_F(GreenAtTheHost, ASeatLeftWaitsForItsPlayerOrAComputer) {
  Network::Remote& first = net.Join("green-seat-code");
  ASSERT_TRUE(first.follower->MyTurn());
  first.follower->Command({{"type", "rate"}, {"rate", 9999}});
  net.Pump();
  net.host.Disconnect(first.client);
  net.remotes.erase(first.client);
  // The war waits for Green: nothing runs.
  const std::string waiting = SaveWar(hosting.war);
  EXPECT_FALSE(hosting.clock.NextDue().has_value());

  // Back with the same code, Green sees the war as it stands and plays on.
  Network::Remote& again = net.Join("green-seat-code");
  EXPECT_EQ(again.follower->Army(), 2);
  EXPECT_EQ(SaveWar(again.war), WarSeenBy(hosting.war, 2));
  EXPECT_EQ(SaveWar(hosting.war), waiting);
  EXPECT_TRUE(again.follower->MyTurn());

  // Gone again, the seat is handed to a computer, which takes the turn.
  net.host.Disconnect(again.client);
  net.remotes.erase(again.client);
  net.host.HandToComputer(2, kExpertComputer);
  EXPECT_EQ(hosting.war.State().armies[2].kind, kExpertComputer);
  EXPECT_TRUE(hosting.clock.NextDue().has_value());
  for (int tick = 0; tick < 50 && hosting.war.State().currentArmy == 2; ++tick)
    hosting.clock.AdvanceTo(*hosting.clock.NextDue());
  EXPECT_NE(hosting.war.State().currentArmy, 2) << "the computer did not finish Green's turn";
  // The code opens nothing now.
  const int late = net.host.Connect();
  net.host.Receive(late, R"({"type":"hello","version":1,"code":"green-seat-code"})"
                         "\n");
  EXPECT_NE(std::find(net.closed.begin(), net.closed.end(), late), net.closed.end());
}

// Answers the trade question as told, and counts it.
TEST_F(GreenAtTheHost, AWarOfThousandsOfTurnsStillReachesItsPlayer) {
  Network::Remote& green = net.Join("green-seat-code");
  // Some fifty bytes of statistics a turn: 5,000 turns are far longer than a client's line.
  WarStatistics statistics = hosting.war.Statistics();
  statistics.board.resize(5000, statistics.board.back());
  hosting.war.TakeUp(hosting.war.State(), statistics);
  net.host.Publish();
  net.Pump();
  EXPECT_FALSE(green.follower->Ended()) << green.follower->EndReason();
  EXPECT_EQ(green.war.Statistics().board.size(), 5000u);

  // A click then costs what it changed, not the war's length.
  Int16 own = 1;
  while (hosting.war.State().owner[own] != 2) ++own;
  const auto click = [&] {
    green.follower->Command({{"type", "click"}, {"country", own}});
    auto [client, line] = net.toHost.front();
    net.toHost.pop_front();
    net.host.Receive(client, line);
  };
  click();
  std::size_t sent = 0;
  for (const std::string& answer : net.toClient[green.client]) sent += answer.size();
  net.Pump();
  EXPECT_LT(sent, 2048u);
  EXPECT_TRUE(SaveWar(green.war) == WarSeenBy(hosting.war, 2));

  // A patch lost on the way: the next does not fit, and the player asks for the whole war.
  click();
  std::erase_if(net.toClient[green.client], [](const std::string& line) {
    return line.find(R"("type":"warpatch")") != std::string::npos;
  });
  net.Pump();
  click();
  net.Pump();
  EXPECT_FALSE(green.follower->Ended()) << green.follower->EndReason();
  EXPECT_TRUE(SaveWar(green.war) == WarSeenBy(hosting.war, 2));
}

struct Asking : View {
  explicit Asking(bool answer) : answer(answer) {}
  bool Confirm(const std::string&, const std::string&) override {
    ++asked;
    return answer;
  }
  bool answer;
  int asked = 0;
};

TEST_F(GreenAtTheHost, ATradeIsAskedOfTheRemotePlayerNotOfTheHostsUser) {
  Asking atHost(false);
  hosting.war.SetView(&atHost);
  test::Edit(hosting.war)->armies[2].hand = {kArtillery, kArtillery, kArtillery, kNoCard, kNoCard};
  Network::Remote& green = net.Join("green-seat-code");
  Asking atGreen(false);
  green.war.SetView(&atGreen);
  green.follower->Give({CommandKind::ClickCards, 10});  // the card box opens
  for (int x : {10, 56, 102}) green.follower->Give({CommandKind::ClickCards, x});
  net.Pump();
  ASSERT_EQ(green.war.PickedSetValue(), 4);
  const Int16 before = hosting.war.State().unitsToPlace;

  green.follower->Give({CommandKind::Exchange});  // Green says no: nothing is sent
  net.Pump();
  EXPECT_EQ(atGreen.asked, 1);
  EXPECT_EQ(hosting.war.State().unitsToPlace, before);
  atGreen.answer = true;
  green.follower->Give({CommandKind::Exchange});
  net.Pump();
  EXPECT_EQ(atGreen.asked, 2);
  EXPECT_EQ(atHost.asked, 0) << "the host's user was asked in Green's place";
  EXPECT_EQ(hosting.war.State().unitsToPlace, before + 4);
  EXPECT_TRUE(green.errors.empty()) << green.errors.front();
}

TEST_F(GreenAtTheHost, TheHostGoingAwayEndsTheWarForItsClientsAndChatAndMessagesReachAll) {
  Network::Remote& green = net.Join("green-seat-code");
  std::vector<std::string> heard, atHost;
  green.follower->onChat = [&](Int16 army, const std::string& text) {
    heard.push_back(std::to_string(army) + text);
  };
  green.follower->onMessage = [&](const std::string& text, const std::string& title) {
    heard.push_back(title + ": " + text);
  };
  // What the war says (the reshuffle of the cards, at any turn) is said to every player.
  hosting.war.Shown().Message("Re-shuffling used Zarvo cards.", "Kavlor");
  net.Pump();
  EXPECT_EQ(heard, (std::vector<std::string>{"Kavlor: Re-shuffling used Zarvo cards."}));
  heard.clear();
  net.host.onChat = [&](Int16 army, const std::string& text) {
    atHost.push_back(std::to_string(army) + text);
  };
  green.follower->Chat("hello all");
  net.Pump();
  net.host.Chat(0, "welcome");
  net.Pump();
  EXPECT_EQ(heard, (std::vector<std::string>{"2hello all", "0welcome"}));
  EXPECT_EQ(atHost, (std::vector<std::string>{"2hello all", "0welcome"}));

  std::string why;
  green.follower->onEnd = [&](const std::string& reason) { why = reason; };
  net.host.End("The host has closed the war.");
  net.Pump();
  EXPECT_TRUE(green.follower->Ended());
  EXPECT_EQ(why, "The host has closed the war.");
  // A connection that drops without a word ends it too.
  Network::Remote other;
  other.war.Start(test::BuildWorld());
  Follower lost(other.war, [](const std::string&) {});
  lost.Lost();
  EXPECT_TRUE(lost.Ended());
  EXPECT_EQ(lost.EndReason(), "The host has gone: the war has ended.");
}

}  // namespace

// The dice of a war between people: every player's program checks at the end
// that each die it was shown came from the host's commitment. An honest host
// passes; a host that changes the dice after its commitment (its generator
// set elsewhere, a value queued, chances drawn outside the war to skip a bad
// die) is caught by every player, and told which die.
TEST(HostTest, EveryPlayerChecksTheDiceAndCatchesAHostThatChangedOne) {
  const struct {
    const char* what;
    std::function<void(Side&)> tamper;  // once, after the commitment, in a remote player's turn
    const char* result;                 // what each player's check begins with
  } cases[] = {
      {"an honest host", [](Side&) {}, "The dice are checked"},
      {"the generator set elsewhere", [](Side& s) { s.random.Seed(12345); }, "The dice do not match: die "},
      {"a die queued", [](Side& s) { s.random.Queue(0.99); }, "The dice do not match: the host set chances"},
      {"a bad die skipped", [](Side& s) { s.random.Next(); }, "The dice do not match: the host drew chances"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Side hosting(31);
    Network net(hosting);
    int codes = 0;
    OneBased<SeatKind, kArmies> seats{};
    seats.fill(SeatKind::Local);
    seats[2] = seats[3] = SeatKind::Remote;
    seats[4] = seats[5] = SeatKind::Computer;
    net.host.SetSeats(seats, [&] { return Code(codes); });
    Network::Remote& green = net.Join(net.host.SeatOf(2).code);
    Network::Remote& blue = net.Join(net.host.SeatOf(3).code);
    std::vector<std::string> checked;
    for (Network::Remote* r : {&green, &blue})
      r->follower->onDiceChecked = [&checked](const std::string& text) { checked.push_back(text); };
    Declare(hosting.war, ThreeHumansTwoComputers());
    bool tampered = false;
    for (int step = 0; step < 1500 && !hosting.war.Over(); ++step) {
      const auto actions = test::ChooseStep(hosting.war, hosting.clock.NextDue(),
                                            std::mt19937(static_cast<std::uint32_t>(step)));
      if (actions.empty()) break;
      for (const test::Action& action : actions) {
        if (!test::OnScreen(hosting.war, action)) continue;
        if (action.kind != test::Action::Kind::Wait && !net.host.LocalTurn() &&
            hosting.war.State().gameState != stSetup) {
          if (!tampered && step > 300) {
            c.tamper(hosting);
            tampered = true;
          }
          Network::Remote& player = hosting.war.State().currentArmy == 2 ? green : blue;
          player.follower->Command(MessageOf(action));
        } else {
          test::Apply(hosting.war, hosting.clock, action);
        }
        net.host.Publish();
        net.Pump();
      }
    }
    ASSERT_TRUE(tampered);
    ASSERT_GT(net::DiceThrown(hosting.war), 100);
    net.host.End("The host has ended the war.");
    net.Pump();
    ASSERT_EQ(checked.size(), 2u);
    for (const std::string& result : checked) EXPECT_TRUE(result.starts_with(c.result)) << result;
    if (&c != &cases[0]) continue;
    // The record revealed replays at each player's screen as its army saw the war.
    WarReplay replay(test::BuildWorld(), DecodeRecord(green.follower->RevealedRecord()), "the host's record",
                     &TheComputerPlayers(), true);
    replay.ShowOnlyTo(2);
    ASSERT_GT(replay.Turns(), 5);
    for (int turn = 1; turn <= replay.Turns(); turn += 3) {
      replay.SeekTurn(turn);
      ExpectNoSecrets(replay.Shown(), 2, "turn " + std::to_string(turn));
      EXPECT_EQ(replay.Shown().State().owner, replay.Played().State().owner);
    }
  }
}
