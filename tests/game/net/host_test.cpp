// A war over the network, without sockets: a host and the followers of two
// remote seats, joined by queues of lines. The networked war must go exactly
// as the same war at one screen; a follower sees the war as its army may, and
// never another army's cards or mission; a hostile client changes nothing.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <random>

#include "game/computer/computer.h"
#include "game/net/follower.h"
#include "game/net/host.h"
#include "game/war/war.h"
#include "game/war/war_file.h"
#include "runtime/base/clock.h"
#include "runtime/base/random.h"
#include "tests/game/war/war_kit.h"

using namespace kavlor;
using namespace kavlor::net;

namespace {

struct Side {
  explicit Side(std::uint64_t seed) : random(seed) { war.Start(test::BuildWorld()); }
  rt::Clock clock;
  rt::Random random;
  War war{clock, random, nullptr, &TheComputerPlayers()};
};

WarSetup ThreeHumansTwoComputers() {
  WarSetup setup;
  setup.startCountries = {9, 9, 8, 8, 8, 0};
  setup.kinds = {kHuman, kHuman, kHuman, kSmartComputer, kAverageComputer, kHuman};
  setup.missions = true;
  setup.fastWar = true;
  return setup;
}

void Declare(War& war, const WarSetup& setup) {
  war.OpenSetup();
  war.Declare(setup);
}

// A host and its clients, joined by queues of lines that Pump delivers.
struct Network {
  explicit Network(Side& hostSide)
      : side(hostSide),
        host(
            hostSide.war, [this](int client, const std::string& line) { toClient[client].push_back(line); },
            [this](int client) { closed.push_back(client); }) {}

  struct Remote {
    int client = 0;
    rt::Clock clock;
    rt::Random random;
    War war{clock, random};
    std::unique_ptr<Follower> follower;
    std::vector<std::string> errors;
  };

  Remote& Join(const std::string& code) {
    auto remote = std::make_unique<Remote>();
    remote->war.Start(test::BuildWorld());
    const int client = host.Connect();
    remote->client = client;
    remote->follower = std::make_unique<Follower>(
        remote->war, [this, client](const std::string& line) { toHost.emplace_back(client, line); });
    remote->follower->onError = [r = remote.get()](const std::string& text) { r->errors.push_back(text); };
    remote->follower->Hello(code);
    Remote& joined = *remote;
    remotes[client] = std::move(remote);
    Pump();
    return joined;
  }

  void Pump() {
    while (!toHost.empty() || !toClient.empty()) {
      while (!toHost.empty()) {
        auto [client, line] = toHost.front();
        toHost.pop_front();
        host.Receive(client, line, side.clock.Now());
      }
      for (auto& [client, lines] : toClient)
        for (const std::string& line : lines)
          if (const auto r = remotes.find(client); r != remotes.end()) r->second->follower->Receive(line);
      toClient.clear();
    }
  }

  Side& side;
  Host host;
  std::deque<std::pair<int, std::string>> toHost;
  std::map<int, std::vector<std::string>> toClient;
  std::map<int, std::unique_ptr<Remote>> remotes;
  std::vector<int> closed;
};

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
    if (!seen.cardsOpen) {
      for (Int16 card : seen.armies[k].hand) EXPECT_TRUE(card == kNoCard || card == kHiddenCard) << where;
    }
    EXPECT_EQ(seen.armies[k].mission, 0) << where << ": the mission of army " << k;
  }
  if (seen.currentArmy != army && !seen.cardsOpen) {
    for (const War::ShownCard& card : seen.cardsShown)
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

  Declare(alone.war, ThreeHumansTwoComputers());
  Declare(hosting.war, ThreeHumansTwoComputers());
  int remoteCommands = 0, step = 0;
  for (; step < 4000 && !alone.war.Over(); ++step) {
    const std::vector<test::Action> actions =
        test::ChooseStep(alone.war, alone.clock.NextDue(), std::mt19937(static_cast<std::uint32_t>(step)));
    if (actions.empty()) break;
    const bool remoteTurn = !net.host.LocalTurn() && hosting.war.gameState != stSetup;
    for (const test::Action& action : actions) {
      test::Apply(alone.war, alone.clock, action);
      if (action.kind != test::Action::Kind::Wait && remoteTurn) {
        Network::Remote& player = hosting.war.currentArmy == 2 ? green : blue;
        ASSERT_TRUE(player.follower->MyTurn()) << "step " << step;
        player.follower->Command(MessageOf(action));
        ++remoteCommands;
      } else {
        test::Apply(hosting.war, hosting.clock, action);
      }
      net.host.Publish();
      net.Pump();
    }
    ASSERT_EQ(SaveWar(hosting.war), SaveWar(alone.war)) << "step " << step;
    for (Network::Remote* r : {&green, &blue}) {
      ASSERT_EQ(SaveWar(r->war), WarSeenBy(hosting.war, r->follower->Army())) << "step " << step;
      ExpectNoSecrets(r->war, r->follower->Army(), "step " + std::to_string(step));
    }
  }
  EXPECT_TRUE(alone.war.Over()) << "no victory in " << step << " steps";
  EXPECT_GT(remoteCommands, 100);
  EXPECT_TRUE(green.errors.empty() && blue.errors.empty()) << (green.errors.empty() ? blue.errors : green.errors)[0];
}

}  // namespace
