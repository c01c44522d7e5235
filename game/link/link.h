#pragma once
// game/link: the network under a war played over it, on the network seam
// (runtime/net/transport.h). The host's end listens and hands every
// connection's bytes to the Host; the joining end connects and hands the
// host's bytes to its Follower.
//
// Nothing of a war goes in the clear: the host makes a certificate for each
// war it hosts, and a seat's join code carries the certificate's
// fingerprint after the seat's own code, as XXXXX-XXXXX-FFFFF-FFFFF-FFFFF
// (25 letters and digits that are hard to mistake, read out in groups of
// five). The joining end trusts exactly that certificate, and says hello
// only to it; the seat's code goes to the host inside the encryption.
//
// May see: game/net and runtime/net. Knows no window and no binding.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/follower.h"
#include "game/net/host.h"
#include "runtime/net/transport.h"

namespace kavlor::link {

// A client that leaves more than this unread lags too far behind and is let
// go: room for the longest war the host sends, and another.
inline constexpr std::int64_t kMostUnsent = 2 * static_cast<std::int64_t>(net::kLongestHostLine);

class HostLink {
 public:
  // The link's time (flood limits, time-outs) goes by `clock`.
  HostLink(rt::net::Network& network, War& war, rt::Clock& clock);
  ~HostLink();
  HostLink(const HostLink&) = delete;
  HostLink& operator=(const HostLink&) = delete;

  net::Host& Host() { return host_; }
  const net::Host& Host() const { return host_; }
  // Listens on `port` (0: any free one) on every address; false with `error` set.
  bool Listen(std::uint16_t port, std::string& error);
  // The `remote` armies (1 to 6) are played from elsewhere, each with a fresh
  // join code; the others at this screen.
  void SeatRemote(const std::vector<Int16>& remote);
  std::uint16_t Port() const { return listener_ ? listener_->Port() : 0; }
  // What the player of a remote seat types to join it, once listening; and
  // what watchers type.
  std::string JoinCode(Int16 army) const;
  std::string WatchCode() const;
  std::vector<std::string> Addresses() const { return network_.Addresses(); }
  // After a client's bytes were taken: the war may have changed.
  std::function<void()> onReceived;
  // Brings the link's clock up to real time before a connection's news is taken.
  std::function<void()> touch;

 private:
  void Accept(std::unique_ptr<rt::net::Connection> connection);
  void Send(int client, const std::string& line);
  void Close(int client);
  void Drop(int client);

  rt::net::Network& network_;
  net::Host host_;
  rt::net::Identity identity_;
  std::unique_ptr<rt::net::Listener> listener_;
  std::map<int, std::unique_ptr<rt::net::Connection>> connections_;
  std::vector<std::unique_ptr<rt::net::Connection>> ended_;  // gone, to be freed outside their own events
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class JoinLink {
 public:
  JoinLink(rt::net::Network& network, War& war);
  ~JoinLink();
  JoinLink(const JoinLink&) = delete;
  JoinLink& operator=(const JoinLink&) = delete;

  net::Follower& Follower() { return follower_; }
  // Connects and says hello with the seat's code of `joinCode`, to the host
  // whose certificate it names; the follower hears the rest.
  void Join(const std::string& host, std::uint16_t port, const std::string& joinCode);
  // After the host's bytes were taken: the war may have changed.
  std::function<void()> onReceived;

 private:
  rt::net::Network& network_;
  net::Follower follower_;
  std::unique_ptr<rt::net::Connection> connection_;
  std::string code_;
  bool untrusted_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A fresh join code from the system's random source, never from a war's
// generator: ten letters and digits that are hard to mistake, as XXXXX-XXXXX.
std::string NewJoinCode();

// The first 75 bits of a certificate's SHA-256 digest, as FFFFF-FFFFF-FFFFF.
std::string Fingerprint(std::string_view digest);
// A join code as typed (any case; dashes and spaces anywhere) as the seat's
// code (XXXXX-XXXXX) and the fingerprint; false when it cannot be one.
bool ReadJoinCode(std::string_view typed, std::string& seat, std::string& fingerprint);

// A port as typed: a whole number from 0 to 65535, or nothing.
std::optional<std::uint16_t> PortNumber(std::string_view text);

// "HOST:PORT" as a host and a port (not 0); false for anything else.
bool SplitAddress(const std::string& address, std::string& host, std::uint16_t& port);

}  // namespace kavlor::link
