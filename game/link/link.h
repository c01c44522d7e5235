#pragma once
// game/link: the network under a war played over it, on Qt Network (TCP in
// the program's own Qt event loop, which already runs its windows and
// timers). The host's end listens and hands every connection's bytes to the
// Host; the joining end connects and hands the host's bytes to its Follower.
//
// May see: game/net and Qt Core and Network. Knows no window.

#include <QElapsedTimer>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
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

namespace kavlor::link {

// A client that leaves more than this unread lags too far behind and is let
// go: room for the longest war the host sends, and another.
inline constexpr qint64 kMostUnsent = 2 * static_cast<qint64>(net::kLongestHostLine);

class HostLink : public QObject {
 public:
  // The link's time (flood limits, time-outs) goes by `clock`.
  HostLink(War& war, rt::Clock& clock);
  ~HostLink() override;

  net::Host& Host() { return host_; }
  const net::Host& Host() const { return host_; }
  // Listens on `port` (0: any free one) on every address; false with `error` set.
  bool Listen(std::uint16_t port, std::string& error);
  // The `remote` armies (1 to 6) are played from elsewhere, each with a fresh
  // join code; the others at this screen.
  void SeatRemote(const std::vector<Int16>& remote);
  std::uint16_t Port() const { return server_.serverPort(); }
  // The addresses other machines may reach this one at (loopback when none).
  static std::vector<std::string> Addresses();
  // After a client's bytes were taken: the war may have changed.
  std::function<void()> onReceived;
  // Brings the link's clock up to real time before a connection's news is taken.
  std::function<void()> touch;

 private:
  void Accept();
  void Send(int client, const std::string& line);
  void Close(int client);

  net::Host host_;
  QTcpServer server_;
  std::map<int, QTcpSocket*> sockets_;
};

// A clock that follows real time, for the link of a program whose own clock
// is the console's (moved by hand): a flood or a silent stranger is real,
// whatever the war's clock says.
class RealTimeClock : public QObject {
 public:
  RealTimeClock();
  ~RealTimeClock() override;
  rt::Clock& Clock() { return clock_; }
  void Touch() { clock_.MoveTo(elapsed_.elapsed()); }

 private:
  void Reschedule();
  rt::Clock clock_;
  QElapsedTimer elapsed_;
  QTimer timer_;
};

class JoinLink : public QObject {
 public:
  explicit JoinLink(War& war);
  ~JoinLink() override;

  net::Follower& Follower() { return follower_; }
  // Connects and says hello with `code`; the follower hears the rest.
  void Join(const std::string& host, std::uint16_t port, const std::string& code);
  bool Connected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
  // After the host's bytes were taken: the war may have changed.
  std::function<void()> onReceived;

 private:
  net::Follower follower_;
  QTcpSocket socket_;
  std::string code_;
};

// A fresh join code from the system's random source, never from a war's
// generator: ten letters and digits that are hard to mistake, as XXXXX-XXXXX.
std::string NewJoinCode();

// A port as typed: a whole number from 0 to 65535, or nothing.
std::optional<std::uint16_t> PortNumber(std::string_view text);

// "HOST:PORT" as a host and a port (not 0); false for anything else.
bool SplitAddress(const std::string& address, std::string& host, std::uint16_t& port);

}  // namespace kavlor::link
