#pragma once
// The network seam (runtime/net/transport.h) on Qt Network: TLS over TCP
// (Qt's OpenSSL backend; the war's certificate made with OpenSSL) in the
// program's own Qt event loop, which already runs its windows and timers, so
// a connection's events come in between the rest with no threads or locks.
// Also a clock for the link of a program whose own clock is moved by hand.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <map>
#include <memory>

#include "runtime/base/clock.h"
#include "runtime/net/transport.h"

class QSocketNotifier;

namespace rt {

class QtNetwork : public net::Network {
 public:
  QtNetwork();
  ~QtNetwork() override;
  bool MakeIdentity(net::Identity& identity, std::string& error) override;
  std::unique_ptr<net::Listener> Listen(std::uint16_t port, const net::Identity& identity,
                                        std::string& error) override;
  std::unique_ptr<net::Connection> Connect(const std::string& host, std::uint16_t port,
                                           net::Trust trust) override;
  std::vector<std::string> Addresses() override;
  void Post(std::function<void()> work) override;
  bool RunUntil(const std::function<bool()>& done, int ms) override;
  void WatchInput(int fd, std::function<void()> readable) override;
  void StopWatching(int fd) override;
  void Run() override;
  void Quit() override;

 private:
  QObject context_;  // work posted and sockets still closing go with the network
  std::map<int, std::unique_ptr<QSocketNotifier>> watched_;
};

// A Clock that follows real time: its timers fire when due, and Touch brings
// it up to the moment before news from the network is taken.
class RealTimeClock : public QObject {
 public:
  RealTimeClock();
  ~RealTimeClock() override;
  Clock& Time() { return clock_; }
  void Touch() { clock_.MoveTo(elapsed_.elapsed()); }

 private:
  void Reschedule();
  Clock clock_;
  QElapsedTimer elapsed_;
  QTimer timer_;
};

}  // namespace rt
