#pragma once
// The host of a war played over the network: it owns the war, and takes the
// commands of the players who join from elsewhere, each for its own seat.
//
// Each army of the war is played at the host's screen, by a computer, or
// from a remote seat. A remote seat has a join code; a connection that says
// hello with that code plays the seat until it goes, and the seat then waits
// for it to come back with the same code (or for the host to hand it to a
// computer). A joined client receives the war as its army may see it after
// every change: other armies' hidden cards and every mission but its own are
// not in it, nor the random generator; what the war says in a message box
// (the reshuffle of the cards) is said to every client. A command is answered
// by "done" once it is done and the war it left has been sent, or by an
// "error"; a "ping" by a "pong" after everything sent before.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/net/protocol.h"
#include "game/war/commands.h"
#include "game/war/war.h"

namespace kavlor::net {

enum class SeatKind { Local, Computer, Remote };

struct Seat {
  SeatKind kind = SeatKind::Local;
  std::string code;  // a remote seat's join code
  int client = 0;    // the connection that plays it; 0 while it waits
};

// The war as `army` may see it, as the bytes of a war file: cards of other
// armies' hands hidden (unless the war shows cards open), other armies'
// missions and the deck's make-up left out, the generator not the war's.
std::string WarSeenBy(const War& war, Int16 army);
// The same from a war saved already (SaveWar) on `world`.
std::string WarSeenBy(const WorldTable& world, std::string_view saved, Int16 army);

class Host {
 public:
  using Send = std::function<void(int client, const std::string& line)>;
  using Close = std::function<void(int client)>;
  // `send` takes a line for a client, `close` ends its connection.
  Host(War& war, Send send, Close close);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The seats of the war about to be declared; a remote seat gets a code
  // from `newCode`, which must not draw from the war's generator.
  void SetSeats(const OneBased<SeatKind, kArmies>& kinds, const std::function<std::string()>& newCode);
  const Seat& SeatOf(Int16 army) const { return seats_[army]; }
  // Whether the host's own screen may act for the army on turn.
  bool LocalTurn() const;
  // Whether `army` is played at the host's screen (or by its computer).
  bool Local(Int16 army) const { return army < 1 || army > kArmies || seats_[army].kind != SeatKind::Remote; }

  // Lines a client may send a second (twice that at once); more are dropped.
  void SetRateLimit(int perSecond) { rateLimit_ = perSecond; }

  // A new connection, known from now on by the number returned.
  int Connect();
  // The connection has gone: its seat waits.
  void Disconnect(int client);
  // Bytes from a client, as they came: lines are cut from them here.
  void Receive(int client, std::string_view bytes, std::int64_t nowMs);

  // A waiting remote seat is played by a computer from now on: a smart one,
  // or an expert when `kind` says so.
  void HandToComputer(Int16 army, Int16 kind = kSmartComputer);
  // Sends each joined client the war as it may see it, when that changed.
  void Publish();
  // A line of chat from `army` (0: the host) to every player.
  void Chat(Int16 army, const std::string& text);
  // The host goes away: every client is told why and closed.
  void End(const std::string& why);

  std::function<void(Int16 army, const std::string& text)> onChat;  // for the host's own screen

 private:
  struct Client {
    explicit Client(int perSecond) : rate(perSecond) {}
    LineSplitter lines;
    RateLimit rate;
    Int16 army = 0;  // 0 until its hello is taken
    bool throttled = false;
    std::string lastWhole;       // the whole war when it was last looked at for this client
    std::string lastWar;         // the war last sent
    std::string diceCommitment;  // the commitment to the dice last sent (dice_check.h)
    bool diceRevealed = false;
  };
  void RevealDice();
  void Take(int client, const std::string& line);
  void Hello(int client, Client& c, const nlohmann::json& message);
  void Command(int client, Client& c, const std::string& type, const nlohmann::json& message);
  void Refuse(int client, const std::string& text, bool close);
  void ToJoined(const std::string& line);  // to every client that has joined
  class Relay;

  War& war_;
  Send send_;
  Close close_;
  OneBased<Seat, kArmies> seats_;
  std::map<int, Client> clients_;
  int nextClient_ = 1;
  int rateLimit_ = kLinesPerSecond;
  std::unique_ptr<Relay> relay_;  // in front of the war's view while the host lives
};

// The host's own screen: its clicks and presses reach the war only in the
// turns of the armies played there.
class HostCommands : public WarCommands {
 public:
  HostCommands(War& war, const Host& host) : WarCommands(war), host_(host) {}
  bool PlaysHere(Int16 army) const override { return host_.Local(army); }

 protected:
  bool MayAct() const override { return host_.LocalTurn(); }

 private:
  const Host& host_;
};

}  // namespace kavlor::net
