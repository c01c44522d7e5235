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

// Who a listening end is to those who connect: a certificate of its own
// (made for the occasion, signed by itself) and its key, and the SHA-256
// digest of the certificate, which those invited learn beforehand.
struct Identity {
  std::string certificate;  // PEM
  std::string key;          // PEM, never shown or written anywhere
  std::string digest;       // 32 bytes
};

// Whether the other end's certificate, by its SHA-256 digest, is the one expected.
using Trust = std::function<bool(const std::string& digest)>;

class Network {
 public:
  virtual ~Network() = default;
  // A fresh identity; false with `error` set when none can be made.
  virtual bool MakeIdentity(Identity& identity, std::string& error) = 0;
  // Listens on `port` (0: any free one) on every address, every connection
  // encrypted (TLS) as `identity`; null with `error` set. A connection is
  // handed on as soon as it comes, before its handshake, so that limits on
  // connections count it from the start.
  virtual std::unique_ptr<Listener> Listen(std::uint16_t port, const Identity& identity,
                                           std::string& error) = 0;
  // Starts connecting, encrypted; onConnected comes once the other end has
  // shown a certificate that `trust` accepts, and nothing is sent before.
  // Otherwise onClosed tells why.
  virtual std::unique_ptr<Connection> Connect(const std::string& host, std::uint16_t port, Trust trust) = 0;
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
