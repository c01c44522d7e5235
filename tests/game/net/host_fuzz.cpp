// The host's reader on hostile bytes from one connection: it never fails,
// never lets a connection act before a right hello or outside its turn, and
// whatever it lets through leaves a war that saves and opens again.
//
// The first byte of the input picks the moment: the Green Army (seat 2, the
// remote one) on turn, or another army on turn. The rest is what the
// connection sends, in pieces of the sizes the input's bytes choose.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/computer/computer.h"
#include "game/net/host.h"
#include "game/war/war_file.h"
#include "tests/game/war/war_kit.h"

using namespace kavlor;
using namespace kavlor::net;

namespace {

// The war at Green's first turn and at the next army's, saved once.
const std::string& SavedWar(bool greenOnTurn) {
  static const std::pair<std::string, std::string> saved = [] {
    rt::Clock clock;
    rt::Random random(5);
    War war(clock, random, nullptr, &TheComputerPlayers());
    war.Start(test::BuildWorld());
    WarSetup setup;
    setup.startCountries = {14, 14, 14, 0, 0, 0};
    setup.kinds = {kSmartComputer, kHuman, kSmartComputer, kHuman, kHuman, kHuman};
    setup.playerOneFirst = true;
    setup.fastWar = true;
    war.OpenSetup();
    war.Declare(setup);
    while (war.State().gameState == stSetup || war.State().currentArmy != 2)
      clock.AdvanceTo(*clock.NextDue());
    const std::string green = SaveWar(war);
    // Green places everything on one country, which makes Pass usable.
    Int16 own = 1;
    while (war.State().owner[own] != 2) ++own;
    war.PickRate(kRateAll);
    war.ClickMap(own);
    war.Pass();
    clock.AdvanceTo(*clock.NextDue());
    return std::pair{green, SaveWar(war)};
  }();
  return greenOnTurn ? saved.first : saved.second;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool greenOnTurn = data[0] % 2 == 0;
  rt::Clock clock;
  rt::Random random(9);
  War war(clock, random, nullptr, &TheComputerPlayers());
  war.Start(test::BuildWorld());
  OpenWar(war, SavedWar(greenOnTurn));
  const std::string before = SaveWar(war);
  bool closed = false;
  rt::Clock linkClock;
  Host host(
      war, linkClock, [](int, const std::string&) {}, [&](int) { closed = true; });
  OneBased<SeatKind, kArmies> seats{};
  seats.fill(SeatKind::Computer);
  seats[2] = SeatKind::Remote;
  host.SetSeats(seats, [] { return std::string("seat-code-2"); });
  const int client = host.Connect();

  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::size_t at = 0;
  while (at < bytes.size() && !closed) {
    const std::size_t piece = 1 + static_cast<unsigned char>(bytes[at]) % 64;
    linkClock.Advance(7);
    host.Receive(client, std::string_view(bytes).substr(at, piece));
    at += piece;
    host.Publish();
  }
  if (!greenOnTurn && SaveWar(war) != before) std::abort();  // out of turn, nothing moves
  // Whatever happened is a war that saves and opens again.
  rt::Clock otherClock;
  rt::Random otherRandom;
  War other(otherClock, otherRandom);
  other.Start(test::BuildWorld());
  OpenWar(other, SaveWar(war));
  return 0;
}
