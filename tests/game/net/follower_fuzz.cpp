// A joining program's reader on what a hostile host may send: it never
// fails, and a war it takes is one its screen can show. An input that starts
// with "{" is lines of the protocol; any other is a war file's bytes, sent as
// a "war" message after the welcome.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/net/follower.h"
#include "game/net/protocol.h"
#include "game/war/war_file.h"
#include "tests/game/war/war_kit.h"

using namespace kavlor;
using namespace kavlor::net;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  rt::Clock clock;
  rt::Random random(3);
  War war(clock, random);
  war.Start(test::BuildWorld());
  Follower follower(war, [](const std::string&) {});
  follower.Hello("code");
  if (!bytes.empty() && bytes[0] == '{') {
    follower.Receive(bytes);
  } else {
    follower.Receive(Line({{"type", "welcome"}, {"version", 1}, {"army", 2}}));
    follower.Receive(Line({{"type", "war"}, {"war", Base64(bytes)}}));
  }
  // A war it took runs nothing of its own and saves as a war.
  if (clock.NextDue()) std::abort();
  if (HasWarToSave(war)) SaveWar(war);
  return 0;
}
