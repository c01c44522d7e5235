// What a war over the network costs the host per command: a host with five
// remote players and twenty watchers (in this process, without sockets), a
// war whose statistics stand at 10, 100, 1,000 and 5,000 turns, and a player's
// command that changes its view. Bytes sent to all 25 and the host's CPU per
// command, against the same command at one screen; and the round trip of a
// click over TLS on loopback (median and 95th percentile).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "game/computer/computer.h"
#include "game/link/link.h"
#include "game/net/follower.h"
#include "game/net/host.h"
#include "game/war/war_file.h"
#include "runtime/qt/network.h"
#include "tests/game/war/war_kit.h"

using namespace kavlor;

namespace {

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

constexpr Int16 kOnTurn = 2;
constexpr int kWatchers = 20;

// A war with six armies, Green on turn, its statistics `turns` long.
void MakeWar(War& war, rt::Clock& clock, int turns) {
  war.Start(test::BuildWorld());
  WarSetup setup;
  setup.startCountries = {7, 7, 7, 7, 7, 7};
  setup.kinds = {kSmartComputer, kHuman, kHuman, kHuman, kHuman, kHuman};
  setup.playerOneFirst = true;
  setup.fastWar = true;
  war.OpenSetup();
  war.Declare(setup);
  while (war.State().gameState == stSetup || war.State().currentArmy != kOnTurn)
    clock.AdvanceTo(*clock.NextDue());
  WarStatistics statistics = war.Statistics();
  statistics.board.resize(static_cast<std::size_t>(turns), statistics.board.back());
  war.TakeUp(war.State(), statistics);
}

void BM_HostPerCommand(benchmark::State& state) {
  const int turns = static_cast<int>(state.range(0));
  rt::Clock clock, linkClock;
  rt::Random random(4);
  War war(clock, random, nullptr, &TheComputerPlayers());
  MakeWar(war, clock, turns);
  std::int64_t bytes = 0;
  net::Host host(
      war, linkClock, [&](int, const std::string& line) { bytes += static_cast<std::int64_t>(line.size()); },
      [](int) {});
  host.SetRateLimit(1000000);
  OneBased<net::SeatKind, kArmies> seats{};
  seats.fill(net::SeatKind::Remote);
  seats[1] = net::SeatKind::Computer;
  int n = 0;
  host.SetSeats(seats, [&n] { return "seat-" + std::to_string(++n); });
  host.SetWatchCode("watch");
  int green = 0;
  for (Int16 k = 2; k <= kArmies; ++k) {
    const int client = host.Connect("10.0.0." + std::to_string(k));
    host.Receive(client, net::Line({{"type", "hello"},
                                    {"version", net::kProtocolVersion},
                                    {"code", "seat-" + std::to_string(k - 1)}}));
    if (k == kOnTurn) green = client;
  }
  for (int w = 0; w < kWatchers; ++w) {
    const int client = host.Connect("10.1.0." + std::to_string(w));
    host.Receive(client,
                 net::Line({{"type", "hello"}, {"version", net::kProtocolVersion}, {"code", "watch"}}));
  }
  bytes = 0;
  // The same commands at one screen, for the ratio.
  rt::Clock aloneClock;
  rt::Random aloneRandom(4);
  War alone(aloneClock, aloneRandom, nullptr, &TheComputerPlayers());
  MakeWar(alone, aloneClock, turns);

  const std::string rates[] = {net::Line({{"type", "rate"}, {"rate", 1}, {"n", 1}}),
                               net::Line({{"type", "rate"}, {"rate", 5}, {"n", 2}})};
  double hostCpu = 0, aloneCpu = 0;
  std::int64_t commands = 0;
  for (auto _ : state) {
    const std::string& line = rates[commands % 2];
    linkClock.Advance(100);
    double start = ThreadCpuSeconds();
    host.Receive(green, line);
    hostCpu += ThreadCpuSeconds() - start;
    start = ThreadCpuSeconds();
    alone.Give({CommandKind::PickRate, commands % 2 == 0 ? 1 : 5});
    aloneCpu += ThreadCpuSeconds() - start;
    ++commands;
  }
  state.counters["bytes_per_command"] = static_cast<double>(bytes) / static_cast<double>(commands);
  state.counters["host_us_per_command"] = hostCpu * 1e6 / static_cast<double>(commands);
  state.counters["one_screen_us_per_command"] = aloneCpu * 1e6 / static_cast<double>(commands);
  state.counters["host_to_one_screen"] = aloneCpu > 0 ? hostCpu / aloneCpu : 0;
}
BENCHMARK(BM_HostPerCommand)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// A click's round trip through TLS on loopback: the player's command, the
// host's change and its answer, with the war's patch, back at the player.
void BM_ClickRoundTripOverTls(benchmark::State& state) {
  const int turns = static_cast<int>(state.range(0));
  rt::QtNetwork network;
  rt::Clock clock;
  rt::Random random(4);
  War war(clock, random, nullptr, &TheComputerPlayers());
  MakeWar(war, clock, turns);
  link::HostLink hostLink(network, war, clock);
  hostLink.SeatRemote({kOnTurn});
  hostLink.Host().SetRateLimit(1000000);
  std::string error;
  if (!hostLink.Listen(0, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  rt::Clock otherClock;
  rt::Random otherRandom;
  War followed(otherClock, otherRandom);
  followed.Start(test::BuildWorld());
  link::JoinLink join(network, followed);
  join.Join("127.0.0.1", hostLink.Port(), hostLink.JoinCode(kOnTurn));
  net::Follower& player = join.Follower();
  network.RunUntil([&] { return player.Joined() && player.Unanswered() == 0; }, 10000);
  std::vector<double> trips;
  Int16 rate = 1;
  for (auto _ : state) {
    rate = rate == 1 ? 5 : 1;
    const auto start = std::chrono::steady_clock::now();
    player.Command({{"type", "rate"}, {"rate", rate}});
    network.RunUntil([&] { return player.Unanswered() == 0; }, 10000);
    trips.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(trips.begin(), trips.end());
  state.counters["median_ms"] = trips[trips.size() / 2];
  state.counters["p95_ms"] = trips[trips.size() * 95 / 100];
}
BENCHMARK(BM_ClickRoundTripOverTls)->Arg(10)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
