#pragma once
// The network under the programs, as a seam: connections that carry a stream
// of lines both ways, a listener that takes them in, and the loop their events
// come from. The game sees only this; a binding (Qt Network in the programs,
// runtime/qt/network.h) stands behind it, as the presenter stands behind the
// forms. Lines are cut by whoever reads them, with its own bounds; a binding
// that carries messages instead of a stream (a chat server's) hands each one
// on as a line.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt::net {

class Connection {
 public:
  virtual ~Connection() = default;
  // Queues bytes to send; they go as the network takes them.
  virtual void Send(std::string_view bytes) = 0;
  // Bytes queued and not yet taken by the network.
  virtual std::int64_t Unsent() const = 0;
  // Sends what is queued, then ends the connection; no event comes after.
  virtual void Close() = 0;
  // The other end's address, for limits by address.
  virtual std::string Peer() const = 0;

  std::function<void()> onConnected;                       // a connection made by Connect is up
  std::function<void(std::string_view bytes)> onReceived;  // bytes as they came
  // The other end went, or the connection failed (then with the reason).
  std::function<void(const std::string& why)> onClosed;
};

class Listener {
 public:
  virtual ~Listener() = default;
  virtual std::uint16_t Port() const = 0;
  std::function<void(std::unique_ptr<Connection>)> onAccepted;
};

class Network {
 public:
  virtual ~Network() = default;
  // Listens on `port` (0: any free one) on every address; null with `error` set.
  virtual std::unique_ptr<Listener> Listen(std::uint16_t port, std::string& error) = 0;
  // Starts connecting; onConnected or onClosed tell how it went.
  virtual std::unique_ptr<Connection> Connect(const std::string& host, std::uint16_t port) = 0;
  // The addresses other machines may reach this one at (loopback when none).
  virtual std::vector<std::string> Addresses() = 0;

  // The loop. `work` runs from it soon, never inside the caller.
  virtual void Post(std::function<void()> work) = 0;
  // Takes events until `done` holds (true) or `ms` of real time have passed (false).
  virtual bool RunUntil(const std::function<bool()>& done, int ms) = 0;
  // Calls `readable` whenever the file `fd` (standard input) has something to read.
  virtual void WatchInput(int fd, std::function<void()> readable) = 0;
  virtual void StopWatching(int fd) = 0;
  // Takes events until Quit.
  virtual void Run() = 0;
  virtual void Quit() = 0;
};

// A number below `bound` from the system's random source, for secrets
// (join codes): never from a war's generator.
std::uint32_t SecretNumber(std::uint32_t bound);

}  // namespace rt::net
