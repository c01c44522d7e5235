#include "game/link/link.h"

#include <charconv>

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

void HostLink::SeatRemote(const std::vector<Int16>& remote) {
  OneBased<net::SeatKind, kArmies> seats{};
  seats.fill(net::SeatKind::Local);
  for (Int16 army : remote)
    if (army >= 1 && army <= kArmies) seats[army] = net::SeatKind::Remote;
  host_.SetSeats(seats, NewJoinCode);
}

bool HostLink::Listen(std::uint16_t port, std::string& error) {
  listener_ = network_.Listen(port, error);
  if (!listener_) return false;
  listener_->onAccepted = [this](std::unique_ptr<rt::net::Connection> connection) {
    Accept(std::move(connection));
  };
  return true;
}

void HostLink::Accept(std::unique_ptr<rt::net::Connection> connection) {
  if (touch) touch();
  std::string refusal;
  const int client = host_.Connect(connection->Peer(), refusal);
  if (client == 0) {
    // Refused at the door: told why, and closed at once.
    connection->Send(refusal);
    connection->Close();
    ended_.push_back(std::move(connection));
    Drop(0);
    return;
  }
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
  if (const auto found = connections_.find(client); found != connections_.end()) {
    ended_.push_back(std::move(found->second));
    connections_.erase(found);
  }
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

void JoinLink::Join(const std::string& host, std::uint16_t port, const std::string& code) {
  code_ = code;
  connection_ = network_.Connect(host, port);
  connection_->onConnected = [this] { follower_.Hello(code_); };
  connection_->onReceived = [this](std::string_view bytes) {
    follower_.Receive(bytes);
    if (onReceived) onReceived();
  };
  connection_->onClosed = [this](const std::string&) { follower_.Lost(); };
}

std::string NewJoinCode() {
  constexpr char kLetters[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
  std::string code;
  for (int i = 0; i < 10; ++i) {
    if (i == 5) code += '-';
    code += kLetters[rt::net::SecretNumber(32)];
  }
  return code;
}

std::optional<std::uint16_t> PortNumber(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 65535)
    return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

bool SplitAddress(const std::string& address, std::string& host, std::uint16_t& port) {
  const std::size_t colon = address.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  const std::optional<std::uint16_t> number = PortNumber(std::string_view(address).substr(colon + 1));
  if (!number || *number == 0) return false;
  host = address.substr(0, colon);
  port = *number;
  return true;
}

}  // namespace kavlor::link
