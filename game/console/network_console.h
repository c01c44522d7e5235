#pragma once
// The headless console of a war played over the network: the host's, with
// the war and its remote seats, or a joining player's. Commands are read from
// standard input as they come, and the network's messages are taken in
// between, in the network's loop.
//
// The host prints first {"host": {"port", "addresses", "seats": {army: code}}}
// and sends each client the war after every command. A joining program prints
// {"joined": {"army"}} once the host has taken it, and its commands wait for
// the host's answer before the next is read: `sync` waits until everything
// the host has sent so far has arrived. When the war ends for it (the host
// went away) it prints {"ended": reason}.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "game/console/console.h"
#include "game/net/host.h"
#include "runtime/base/clock.h"
#include "runtime/net/transport.h"

namespace kavlor {

struct HostOptions {
  std::uint16_t port = 0;     // 0: any free port
  std::vector<Int16> remote;  // the armies played from elsewhere
  int rateLimit = 0;          // lines a client may send a second; 0: the protocol's own
  // How long a seat whose player has gone waits before a computer of
  // `standInKind` plays it (0: it waits for ever).
  int standInSeconds = static_cast<int>(net::kStandInMs / 1000);
  Int16 standInKind = kSmartComputer;
};

// The network the console plays over, and the clock of its link: not the
// console's own, which a script moves by hand, but one that follows real
// time (a flood or a silent stranger is real, whatever the war's clock says).
struct NetworkConsole {
  rt::net::Network& network;
  rt::Clock& linkClock;
  std::function<void()> touchClock;  // brings the link's clock up to real time
};

int HostOnConsole(ZarvoForm1& form, Console& console, const NetworkConsole& network,
                  const HostOptions& options, std::ostream& out);
int JoinOnConsole(ZarvoForm1& form, Console& console, const NetworkConsole& network,
                  const std::string& address, const std::string& code, std::ostream& out);

}  // namespace kavlor
