/*
 * Keeps a local war in step with a host's and sends the player's commands there. Bytes enter
 * through Receive, which cuts them into lines and hands each parsed message to Take; war states go
 * on to TakeWar, which opens them into the local war and notes their dice. Commands change nothing
 * locally: their effect shows when the host sends the next state. Messages that want an answer
 * carry a rising number, which Answered uses to tell what is still open. Once ended_ is set,
 * nothing more is taken in and Command sends nothing.
 */
#include "game/net/follower.h"

#include <algorithm>
#include <utility>

#include "game/net/patch.h"
#include "game/war/war_file.h"

#include "runtime/forbidden.h"

namespace kavlor::net {

Follower::Follower(War& war, Send send) : war_(war), send_(std::move(send)) {}

void Follower::Hello(const std::string& code) {
  // Answered by the welcome, or an error.
  send_(Line({{"type", "hello"}, {"version", kProtocolVersion}, {"code", code}, {"n", ++sent_}}));
}

bool Follower::MyTurn() const {
  return Joined() && !ended_ && war_.State().currentArmy == army_ && war_.State().gameState != stSetup &&
         !war_.Over();
}

void Follower::Command(const nlohmann::json& command) {
  if (ended_) return;
  nlohmann::json message = command;
  // Chat is answered only when refused; every other message is.
  if (command.value("type", "") != "chat") message["n"] = ++sent_;
  send_(Line(message));
}

// The clamp keeps answered_ from falling back or passing sent_, so Unanswered cannot go negative.
// With 3 answered and 5 sent, an answer to 2 leaves 3, and an answer to 9 gives 5.
void Follower::Answered(const nlohmann::json& answer) {
  const auto n = answer.find("n");
  if (n == answer.end() || !n->is_number_integer()) return;  // said unasked
  answered_ = std::clamp(n->get<std::int64_t>(), answered_, sent_);
}

void Follower::Chat(const std::string& text) { Command({{"type", "chat"}, {"text", text}}); }

void Follower::Give(const kavlor::Command& command) {
  if (!MyTurn()) return;
  // A forced exchange is sent without asking, as is a pick worth nothing. If the player says no,
  // nothing is sent and the war stays as it is.
  if (command.kind == CommandKind::Exchange && war_.State().gameState != stMustExchange)
    if (const Int16 value = war_.PickedSetValue();
        value > 0 && !war_.Shown().Confirm(War::TradeQuestion(value), "Kavlor"))
      return;
  Command(CommandMessage(command));
}

void Follower::Ping() { Command({{"type", "ping"}}); }

void Follower::Receive(std::string_view bytes) {
  if (ended_) return;
  std::vector<std::string> lines;
  // Lines completed in the same batch are dropped along with the one that is too long.
  if (!lines_.Feed(bytes, lines)) {
    End("The host sent a line too long to be read.");
    return;
  }
  for (const std::string& line : lines) {
    // An earlier line of this batch, such as a "bye", may have ended the war.
    if (ended_) return;
    try {
      Take(ParseMessage(line));
    } catch (const ProtocolError& error) {
      End(std::string("The host sent something this program cannot read: ") + error.what());
    }
  }
}

void Follower::Take(const nlohmann::json& message) {
  const std::string type = message["type"].get<std::string>();
  if (type == "welcome") {
    watching_ = message.value("watching", false);
    // A watcher must be given army 0 and a player 1 to kArmies; another number is a ProtocolError,
    // which ends the war in Receive. watching_ has to be set first, as it picks the range.
    army_ = static_cast<Int16>(IntegerField(message, "army", watching_ ? 0 : 1, watching_ ? 0 : kArmies));
    Answered(message);
  } else if (type == "war") {
    resending_ = false;
    TakeWar(FromBase64(TextField(message, "war", kLongestHostLine)));
  } else if (type == "warpatch") {
    // Patches sent before the host heard the request build on a state this side does not hold.
    if (resending_) return;
    // A ProtocolError from reading the field is outside the try below and ends the war; a patch
    // that does not fit, or gives a war that cannot be opened, only leads to a resend.
    std::optional<std::string> bytes =
        ApplyPatch(seen_, FromBase64(TextField(message, "patch", kLongestHostLine)), kLongestHostLine);
    try {
      if (!bytes) throw ProtocolError("the patch does not fit");
      TakeWar(std::move(*bytes));
    } catch (const ProtocolError&) {
      // Out of step with the host: the whole war, please, and nothing until it comes.
      resending_ = true;
      // Sent without an "n", because the host replies with a whole war and no numbered answer; a
      // number here would leave Unanswered counting it.
      send_(Line({{"type", "resend"}}));
    }
  } else if (type == "dice-commitment") {
    dice_.Commit(TextField(message, "hash", 64));
  } else if (type == "dice-reveal") {
    revealed_ = FromBase64(TextField(message, "record", kLongestHostLine));
    diceResult_ = dice_.Check(war_.State().world, revealed_, war_.Computers());
    if (onDiceChecked) onDiceChecked(diceResult_);
  } else if (type == "chat") {
    const auto army = static_cast<Int16>(IntegerField(message, "army", 0, kArmies));
    const std::string text = TextField(message, "text", kLongestLine);
    if (onChat) onChat(army, text);
  } else if (type == "message") {
    const std::string text = TextField(message, "text", kLongestLine);
    const std::string title = TextField(message, "title", kLongestLine);
    if (onMessage) onMessage(text, title);
  } else if (type == "done") {
    Answered(message);
  } else if (type == "pong") {
    Answered(message);
  } else if (type == "seat") {
    const auto army = static_cast<Int16>(IntegerField(message, "army", 1, kArmies));
    const auto joined = message.find("joined");
    if (joined == message.end() || !joined->is_boolean())
      throw ProtocolError("\"joined\" must be true or false");
    if (onSeat) onSeat(army, joined->get<bool>() ? SeatNews::Joined : SeatNews::Left);
  } else if (type == "standin") {
    const auto army = static_cast<Int16>(IntegerField(message, "army", 1, kArmies));
    const auto computer = message.find("computer");
    if (computer == message.end() || !computer->is_boolean())
      throw ProtocolError("\"computer\" must be true or false");
    if (onSeat) onSeat(army, computer->get<bool>() ? SeatNews::ComputerPlays : SeatNews::PlayerPlays);
  } else if (type == "error") {
    Answered(message);
    const std::string text = TextField(message, "message", kLongestLine);
    if (onError) onError(text);
  } else if (type == "bye") {
    End(TextField(message, "reason", kLongestLine));
  }
  // Messages of later versions are passed over.
}

void Follower::TakeWar(std::string bytes) {
  // Read before OpenWar overwrites the state, to tell a new victory from one already shown.
  const bool victoryShown = war_.State().victoryShown;
  try {
    OpenWar(war_, bytes, "The host's war", Taking::Follow);
  } catch (const WarFileError& error) {
    // As a ProtocolError, this makes a patch ask for a resend, while a whole war that cannot be
    // opened ends the connection in Receive.
    throw ProtocolError(error.what());
  }
  // Stored only once the war has opened, so a failed patch does not replace the bytes that patches
  // apply to.
  seen_ = std::move(bytes);
  if (onWar) {
    onWar();
  } else {
    war_.ShowAll();
  }
  dice_.See(war_);
  // The victory comes up here as at the host, once, when it is won while followed.
  if (!victoryShown && war_.State().victoryShown) war_.Shown().VictoryShown();
}

// After a "bye" the connection usually closes too; the host's reason is kept and onEnd is not
// called twice.
void Follower::Lost(const std::string& why) {
  if (!ended_) End(why.empty() ? "The host has gone: the war has ended." : why);
}

void Follower::End(const std::string& why) {
  // Set before onEnd runs, so a command given from that callback is not sent.
  ended_ = true;
  endReason_ = why;
  if (onEnd) onEnd(why);
}

}  // namespace kavlor::net
