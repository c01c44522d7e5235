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
// "error"; a "ping" by a "pong" after everything sent before. An answer
// carries the "n" of the message it answers, when that had one.
//
// The host faces whoever can reach its port: a connection must say hello
// within a few seconds, only a few may wait for that at once (fewer from one
// address), an address that keeps trying wrong codes must wait longer and
// longer, and chat is bounded apart from commands. A client may be let go at
// any moment (the transport does so when it leaves too much unread), even
// while the host is sending to every player: the host carries on with the
// others.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/net/protocol.h"
#include "game/war/commands.h"
#include "game/war/war.h"
#include "runtime/base/clock.h"

namespace kavlor::net {

enum class SeatKind { Local, Computer, Remote };

struct Seat {
  SeatKind kind = SeatKind::Local;
  std::string code;          // a remote seat's join code
  int client = 0;            // the connection that plays it; 0 while it waits
  std::int64_t leftAt = -1;  // when its player went; -1: none has come yet
  bool standIn = false;      // a computer plays it while its player is away
};

inline constexpr std::int64_t kStandInMs = 2 * 60 * 1000;  // how long a seat waits for its player
inline constexpr int kMostWatchers = 20;

// The war as `army` may see it, as the bytes of a war file: cards of other
// armies' hands hidden (unless the war shows cards open), other armies'
// missions and the deck's make-up left out, the generator not the war's.
std::string WarSeenBy(const War& war, Int16 army);
// The same from a war saved already (SaveWar) on `world`.
std::string WarSeenBy(const WorldTable& world, std::string_view saved, Int16 army);

// What the host lets strangers do before they have joined.
inline constexpr std::int64_t kHelloMs = 10000;  // to say hello
// Connections yet to say hello, from everywhere; when they are all taken, the
// oldest makes way for a new one.
inline constexpr int kMostWaiting = 32;
inline constexpr int kMostWaitingPerAddress = 4;    // the same from one address
inline constexpr int kMostConnections = 64;         // joined and waiting together
inline constexpr std::size_t kLongestHello = 1024;  // a line before hello
inline constexpr int kFreeGuesses = 3;              // wrong codes from an address before it must wait
inline constexpr std::int64_t kLongestBackOffMs = 5 * 60 * 1000;
inline constexpr int kChatLinesPerSecond = 2;  // twice that at once

class Host {
 public:
  using Send = std::function<void(int client, const std::string& line)>;
  using Close = std::function<void(int client)>;
  // `send` takes a line for a client, `close` ends its connection; the
  // link's time (time-outs, limits) goes by `clock`.
  Host(War& war, rt::Clock& clock, Send send, Close close);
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
  // A seat whose player has gone waits `afterMs` (0: for ever), then a
  // computer of strength `kind` (smart or expert) plays it until the player
  // comes back, who takes it over as soon as the computer's turn is done.
  void SetStandIn(std::int64_t afterMs, Int16 kind) {
    standInMs_ = afterMs;
    standInKind_ = kind;
  }
  // The code that lets up to kMostWatchers watch the war without a seat:
  // they see what every army may see and never act.
  void SetWatchCode(std::string code) { watchCode_ = std::move(code); }
  const std::string& WatchCode() const { return watchCode_; }
  int Watchers() const;

  // A new connection from `peer` (its address), known from now on by the
  // number returned; 0 when it is refused, with the lines to send it before
  // closing it in `refusal`.
  int Connect(const std::string& peer, std::string& refusal);
  int Connect(const std::string& peer = "local") {
    std::string refusal;
    return Connect(peer, refusal);
  }
  // The connection has gone: its seat waits. Safe at any moment, also from
  // inside `send`.
  void Disconnect(int client);
  // Bytes from a client, as they came: lines are cut from them here.
  void Receive(int client, std::string_view bytes);
  // Connections open now, joined or not.
  int Connections() const;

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
  // A seat's player has joined (or come back), has gone and left it waiting,
  // or a computer stands in for it, or has given it back.
  std::function<void(Int16 army, SeatNews news)> onSeat;

 private:
  struct Client {
    Client(int perSecond, std::string from, std::int64_t now)
        : lines(kLongestHello),
          rate(perSecond),
          chat(kChatLinesPerSecond),
          peer(std::move(from)),
          since(now) {}
    LineSplitter lines;
    RateLimit rate, chat;
    std::string peer;
    std::int64_t since;     // when it connected
    Int16 army = 0;         // 0 until its hello is taken
    bool watching = false;  // joined to watch, without a seat
    bool throttled = false, chatThrottled = false;
    bool gone = false;      // let go while the host was busy with it: forgotten right after
    std::string lastWhole;  // the whole war when it was last looked at for this client
    std::string lastWar;    // the war last sent
    std::string diceCommitment;  // the commitment to the dice last sent (dice_check.h)
    bool diceRevealed = false;
  };
  // The wrong codes from one address, and until when it must wait.
  struct Guesses {
    int wrong = 0;
    std::int64_t waitUntil = 0;
    std::int64_t last = 0;
  };
  // Held by every entry from outside: a client let go inside one is
  // forgotten only when the outermost ends, so no loop loses its place.
  class Busy;
  void RevealDice();
  void Take(int client, const std::string& line);
  void Hello(int client, Client& c, const nlohmann::json& message);
  void Command(int client, Client& c, const std::string& type, const nlohmann::json& message);
  void Refuse(int client, const std::string& text, bool close);
  void SendTo(int client, const std::string& line);
  void ToJoined(const std::string& line);  // to every client that has joined
  void Sweep();                            // lets go of connections that never said hello
  void Forget();                           // the clients let go while busy
  void WrongCode(const std::string& peer);
  void SeatChanged(Int16 army, SeatNews news);
  void StandIns();  // computers for seats that waited too long, and players back in theirs
  static bool Joined(const Client& c) { return c.army != 0 || c.watching; }
  class Relay;

  War& war_;
  rt::Clock& clock_;
  Send send_;
  Close close_;
  OneBased<Seat, kArmies> seats_;
  std::map<int, Client> clients_;
  std::map<std::string, Guesses> guesses_;
  RateLimit wrongCodes_{5};  // from every address together
  rt::Timer sweep_;
  int nextClient_ = 1;
  int rateLimit_ = kLinesPerSecond;
  int busy_ = 0;
  std::int64_t standInMs_ = kStandInMs;
  Int16 standInKind_ = kSmartComputer;
  std::string watchCode_;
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
