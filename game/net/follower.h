#pragma once
// A program that joined a war hosted elsewhere: it shows the war the host
// sends (into a war of its own that runs no timers and throws no dice) and
// sends its player's commands. What it may send is only what its own army may
// do; the host checks again.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/dice_check.h"
#include "game/net/protocol.h"
#include "game/war/commands.h"
#include "game/war/war.h"

namespace kavlor::net {

class Follower : public Commands {
 public:
  using Send = std::function<void(const std::string& line)>;
  // `war` is shown by whatever view it was given; `send` takes a line to the host.
  Follower(War& war, Send send);

  void Hello(const std::string& code);
  // Bytes from the host, as they came.
  void Receive(std::string_view bytes);
  // The connection to the host has gone (or never came, for `why`).
  void Lost(const std::string& why = "");

  Int16 Army() const { return army_; }  // 0 for a watcher
  bool Joined() const { return army_ != 0 || watching_; }
  bool Watching() const { return watching_; }
  bool Ended() const { return ended_; }
  const std::string& EndReason() const { return endReason_; }
  bool MyTurn() const;

  // The player's commands, sent as they are (the host answers a bad one).
  void Command(const nlohmann::json& command);
  void Chat(const std::string& text);
  // Asks the host to answer after everything it has sent so far.
  void Ping();
  // Messages sent whose answer (a command's "done" or "error", a "pong") has
  // not come, nor that of any later one: an answer lost on the way counts no
  // more once a later message is answered.
  int Unanswered() const { return static_cast<int>(sent_ - answered_); }
  // The screen's clicks and presses, sent to the host in the player's own
  // turn; the player is asked here, as at the host's screen, before a trade
  // is sent.
  void Give(const kavlor::Command& command) override;
  bool PlaysHere(Int16 army) const override { return army_ != 0 && army == army_; }

  std::function<void()> onWar;  // the war changed: show it (unset: the war's ShowAll)
  std::function<void(Int16 army, const std::string&)> onChat;  // a line of chat (army 0: the host)
  std::function<void(const std::string& text, const std::string& title)> onMessage;  // the war says something
  std::function<void(const std::string&)> onError;  // the host refused something
  std::function<void(const std::string&)> onEnd;    // the war is over for this program
  // A seat's player has joined or come back, or has gone (its seat waits),
  // or a computer plays the seat for its player, or has given it back.
  std::function<void(Int16 army, SeatNews news)> onSeat;
  // The dice checked against the host's commitment at the war's end (dice_check.h).
  std::function<void(const std::string&)> onDiceChecked;
  const std::string& DiceResult() const { return diceResult_; }
  // The war's record as the host revealed it at the end (EncodeRecord); empty before.
  const std::string& RevealedRecord() const { return revealed_; }

 private:
  void Take(const nlohmann::json& message);
  void End(const std::string& why);
  void Answered(const nlohmann::json& answer);
  void TakeWar(std::string bytes);

  War& war_;
  Send send_;
  LineSplitter lines_{kLongestHostLine};
  std::string seen_;        // the war as last received, which patches apply to
  bool resending_ = false;  // the whole war was asked for: patches wait for it
  Int16 army_ = 0;
  bool watching_ = false;
  bool ended_ = false;
  DiceCheck dice_;
  std::string diceResult_, revealed_;
  std::string endReason_;
  std::int64_t sent_ = 0;      // the "n" of the last message that wants an answer
  std::int64_t answered_ = 0;  // the "n" of the last one answered
};

}  // namespace kavlor::net
