#pragma once
// A host and the followers of its remote seats without sockets, joined by
// queues of lines, on a link clock the tests move by hand.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/computer/computer.h"
#include "game/net/follower.h"
#include "game/net/host.h"
#include "game/war/war.h"
#include "runtime/base/clock.h"
#include "runtime/base/random.h"
#include "tests/game/war/war_kit.h"

namespace kavlor::net::fixture {

using kavlor::test::BuildWorld;

struct Side {
  explicit Side(std::uint64_t seed) : random(seed) { war.Start(BuildWorld()); }
  rt::Clock clock;
  rt::Random random;
  War war{clock, random, nullptr, &TheComputerPlayers()};
};

inline WarSetup ThreeHumansTwoComputers() {
  WarSetup setup;
  setup.startCountries = {9, 9, 8, 8, 8, 0};
  setup.kinds = {kHuman, kHuman, kHuman, kSmartComputer, kAverageComputer, kHuman};
  setup.missions = true;
  setup.fastWar = true;
  return setup;
}

inline void Declare(War& war, const WarSetup& setup) {
  war.OpenSetup();
  war.Declare(setup);
}

// A host and its clients, joined by queues of lines that Pump delivers.
struct Network {
  explicit Network(Side& hostSide)
      : side(hostSide),
        host(
            hostSide.war, linkClock,
            [this](int client, const std::string& line) {
              // A client that reads nothing is let go as the link lets it go:
              // in the middle of whatever the host is sending.
              if (const auto d = deaf.find(client); d != deaf.end()) {
                if ((d->second -= static_cast<std::int64_t>(line.size())) < 0) {
                  closed.push_back(client);
                  host.Disconnect(client);
                }
                return;
              }
              toClient[client].push_back(line);
            },
            [this](int client) { closed.push_back(client); }) {}

  struct Remote {
    int client = 0;
    rt::Clock clock;
    rt::Random random;
    // The computer players replay the host's record when the dice are checked.
    War war{clock, random, nullptr, &TheComputerPlayers()};
    std::unique_ptr<Follower> follower;
    std::vector<std::string> errors;
  };

  Remote& Join(const std::string& code) {
    auto remote = std::make_unique<Remote>();
    remote->war.Start(BuildWorld());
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
        linkClock.Advance(100);  // a player's pace: ten lines a second
        host.Receive(client, line);
      }
      for (auto& [client, lines] : toClient)
        for (const std::string& line : lines)
          if (const auto r = remotes.find(client); r != remotes.end()) r->second->follower->Receive(line);
      toClient.clear();
    }
  }

  Side& side;
  rt::Clock linkClock;  // real time, as the host's limits see it
  Host host;
  std::deque<std::pair<int, std::string>> toHost;
  std::map<int, std::vector<std::string>> toClient;
  std::map<int, std::unique_ptr<Remote>> remotes;
  std::vector<int> closed;
  std::map<int, std::int64_t> deaf;  // clients that read nothing, and the bytes the link holds for them
};

// A host with the Green Army's seat remote, the war dealt and waiting for
// Green's move; the Blue and Red armies are computers.
struct GreenAtTheHost : ::testing::Test {
  GreenAtTheHost() : hosting(5), net(hosting) {
    OneBased<SeatKind, kArmies> seats{};
    seats.fill(SeatKind::Computer);
    seats[2] = SeatKind::Remote;
    net.host.SetSeats(seats, [] { return std::string("green-seat-code"); });
    WarSetup setup;
    setup.startCountries = {14, 14, 14, 0, 0, 0};
    setup.kinds = {kSmartComputer, kHuman, kSmartComputer, kHuman, kHuman, kHuman};
    setup.playerOneFirst = true;
    setup.fastWar = true;
    Declare(hosting.war, setup);
    while (hosting.war.State().gameState == stSetup || hosting.war.State().currentArmy != 2) {
      hosting.clock.AdvanceTo(*hosting.clock.NextDue());
    }
  }
  Side hosting;
  Network net;
};

}  // namespace kavlor::net::fixture
