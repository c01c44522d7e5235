/*
 * Moves a war's lines between the game's two ends and their network connections, and makes and
 * reads the codes that let a player in. On the host's end, accepted connections are kept by client
 * number, received bytes go to the host, and the host's answers come back through Send and Close.
 * On the joining end, Join splits the typed code, checks the certificate against its fingerprint
 * half, and only then says hello with the seat half. Connections that end are parked and freed
 * later from the network's loop.
 */
#include "game/link/link.h"

#include <charconv>

#include "runtime/base/translation.h"

#include "runtime/forbidden.h"

namespace kavlor::link {

HostLink::HostLink(rt::net::Network& network, War& war, rt::Clock& clock)
    : network_(network),
      host_(
          war, clock, [this](int client, const std::string& line) { Send(client, line); },
          [this](int client) { Close(client); }) {}

HostLink::~HostLink() {
  *alive_ = false;
  for (auto& [client, connection] : connections_) connection->Close();
}

// Each call draws fresh seat codes and a fresh watch code, so codes handed out earlier are
// replaced. Numbers outside 1 to 6 are ignored and duplicates do no harm.
void HostLink::SeatRemote(const std::vector<Int16>& remote) {
  OneBased<net::SeatKind, kArmies> seats{};
  seats.fill(net::SeatKind::Local);
  for (Int16 army : remote)
    if (army >= 1 && army <= kArmies) seats[army] = net::SeatKind::Remote;
  host_.SetSeats(seats, NewJoinCode);
  host_.SetWatchCode(NewJoinCode());
}

bool HostLink::Listen(std::uint16_t port, std::string& error) {
  // The identity comes first because the listener needs it, and its digest completes the codes
  // that JoinCode and WatchCode give out.
  if (!network_.MakeIdentity(identity_, error)) return false;
  listener_ = network_.Listen(port, identity_, error);
  if (!listener_) return false;
  listener_->onAccepted = [this](std::unique_ptr<rt::net::Connection> connection) {
    Accept(std::move(connection));
  };
  return true;
}

namespace {
std::string WithFingerprint(const std::string& code, const rt::net::Identity& identity) {
  // An empty code stays empty instead of becoming a lone fingerprint. Without a digest only the
  // short code is returned, which ReadJoinCode refuses for its length.
  return code.empty() || identity.digest.empty() ? code : code + "-" + Fingerprint(identity.digest);
}
}  // namespace

std::string HostLink::JoinCode(Int16 army) const {
  return WithFingerprint(host_.SeatOf(army).code, identity_);
}
std::string HostLink::WatchCode() const { return WithFingerprint(host_.WatchCode(), identity_); }

void HostLink::Accept(std::unique_ptr<rt::net::Connection> connection) {
  if (touch) touch();
  std::string refusal;
  const int client = host_.Connect(connection->Peer(), refusal);
  if (client == 0) {
    // Refused at the door: told why, and closed at once.
    connection->Send(refusal);
    connection->Close();
    ended_.push_back(std::move(connection));
    // No connection is stored under 0, so this only schedules the freeing of what was just parked.
    Drop(0);
    return;
  }
  // Moving the pointer into the map leaves the connection itself where it is, so this reference
  // stays valid for setting the handlers.
  rt::net::Connection& c = *connection;
  connections_[client] = std::move(connection);
  c.onReceived = [this, client](std::string_view bytes) {
    if (touch) touch();
    host_.Receive(client, bytes);
    if (onReceived) onReceived();
  };
  c.onClosed = [this, client](const std::string&) {
    host_.Disconnect(client);
    Drop(client);
  };
}

// A connection is freed from the loop, never inside one of its own events.
void HostLink::Drop(int client) {
  // The entry leaves the map at once, so later sends to this client find nothing, and dropping a
  // client twice is harmless.
  if (const auto found = connections_.find(client); found != connections_.end()) {
    ended_.push_back(std::move(found->second));
    connections_.erase(found);
  }
  // The posted call may run after this link is destroyed; the weak pointer has then expired and
  // ended_ is not touched.
  network_.Post([this, alive = std::weak_ptr<bool>(alive_)] {
    if (!alive.expired()) ended_.clear();
  });
}

void HostLink::Send(int client, const std::string& line) {
  const auto found = connections_.find(client);
  if (found == connections_.end()) return;
  if (found->second->Unsent() > kMostUnsent) {
    // The host may be sending to every player: it carries on without this one.
    Close(client);
    // Comes after Close has removed the client, so a line the host addresses to it while handling
    // this is quietly discarded.
    host_.Disconnect(client);
    return;
  }
  found->second->Send(line);
}

void HostLink::Close(int client) {
  const auto found = connections_.find(client);
  if (found == connections_.end()) return;
  found->second->Close();
  Drop(client);
}

JoinLink::JoinLink(rt::net::Network& network, War& war)
    : network_(network), follower_(war, [this](const std::string& line) {
        if (connection_) connection_->Send(line);
      }) {}

JoinLink::~JoinLink() {
  if (connection_) connection_->Close();
}

void JoinLink::Join(const std::string& host, std::uint16_t port, const std::string& joinCode) {
  std::string fingerprint;
  if (!ReadJoinCode(joinCode, code_, fingerprint)) {
    // A malformed code opens no connection. The failure is reported from the loop, after Join has
    // returned, like a connection lost later.
    network_.Post([this, alive = std::weak_ptr<bool>(alive_)] {
      if (alive.expired()) return;
      follower_.Lost(
          rt::Tr("That join code cannot be right: a code is 25 letters and digits, as "
                 "XXXXX-XXXXX-XXXXX-XXXXX-XXXXX. "
                 "Ask the host for it again."));
    });
    return;
  }
  connection_ = network_.Connect(host, port, [this, fingerprint](const std::string& digest) {
    // Both sides are grouped in the same way, so plain text comparison is enough. The result is
    // kept because onClosed picks its message by it.
    untrusted_ = Fingerprint(digest) != fingerprint;
    return !untrusted_;
  });
  connection_->onConnected = [this] { follower_.Hello(code_); };
  connection_->onReceived = [this](std::string_view bytes) {
    follower_.Receive(bytes);
    if (onReceived) onReceived();
  };
  connection_->onClosed = [this, host, port](const std::string&) {
    if (untrusted_)
      follower_.Lost(rt::Tr(
          "The program at %1 is not the host whose join code you typed: its certificate does not match "
          "the code. Nothing was sent to it. Check the address and the code with the host.",
          {host + ":" + std::to_string(port)}));
    else
      follower_.Lost();
  };
}

namespace {
constexpr char kLetters[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr int kSeatLetters = 10, kFingerprintLetters = 15;

// Groups of five letters, joined by dashes.
std::string Grouped(std::string_view letters) {
  std::string text;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i > 0 && i % 5 == 0) text += '-';
    text += letters[i];
  }
  return text;
}
}  // namespace

// Letter i takes bits 5i to 5i+4, highest bit of each byte first. A digest starting FF 00 gives
// 11111, which is 31 or Z, then 11100, which is 28 or W. Bits past the end of a short digest count
// as zero.
std::string Fingerprint(std::string_view digest) {
  std::string letters;
  for (int i = 0; i < kFingerprintLetters; ++i) {
    int value = 0;
    for (int bit = i * 5; bit < i * 5 + 5; ++bit) {
      const auto byte =
          static_cast<unsigned char>(static_cast<std::size_t>(bit / 8) < digest.size() ? digest[bit / 8] : 0);
      value = value << 1 | ((byte >> (7 - bit % 8)) & 1);
    }
    letters += kLetters[value];
  }
  return Grouped(letters);
}

bool ReadJoinCode(std::string_view typed, std::string& seat, std::string& fingerprint) {
  std::string letters;
  for (char c : typed) {
    if (c == '-' || c == ' ') continue;
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if (std::string_view(kLetters).find(upper) == std::string_view::npos) return false;
    letters += upper;
  }
  // Both outputs are written only after this check, so a refused code leaves them unchanged. The
  // first 10 letters are the seat's, the other 15 the fingerprint.
  if (letters.size() != kSeatLetters + kFingerprintLetters) return false;
  seat = Grouped(std::string_view(letters).substr(0, kSeatLetters));
  fingerprint = Grouped(std::string_view(letters).substr(kSeatLetters));
  return true;
}

std::string NewJoinCode() {
  std::string letters;
  // The 32 must match the length of kLetters, or some letters would go unused or the index would
  // run past them.
  for (int i = 0; i < kSeatLetters; ++i) letters += kLetters[rt::net::SecretNumber(32)];
  return Grouped(letters);
}

std::optional<std::uint16_t> PortNumber(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Requiring the parse to reach the end refuses "80x"; signs and leading spaces fail in
  // from_chars itself, and 70000 parses but is out of range.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 65535)
    return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

bool SplitAddress(const std::string& address, std::string& host, std::uint16_t& port) {
  // Splitting at the last colon lets the host contain colons: "::1:5000" gives "::1" and 5000. An
  // empty host or port is refused, with both outputs left unchanged.
  const std::size_t colon = address.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  const std::optional<std::uint16_t> number = PortNumber(std::string_view(address).substr(colon + 1));
  if (!number || *number == 0) return false;
  host = address.substr(0, colon);
  port = *number;
  return true;
}

}  // namespace kavlor::link
