#include "game/net/follower.h"

#include <utility>

#include "game/war/war_file.h"

#include "runtime/forbidden.h"

namespace kavlor::net {

Follower::Follower(War& war, Send send) : war_(war), send_(std::move(send)) {}

void Follower::Hello(const std::string& code) {
  ++unanswered_;  // by the welcome, or an error
  send_(Line({{"type", "hello"}, {"version", kProtocolVersion}, {"code", code}}));
}

bool Follower::MyTurn() const {
  return Joined() && !ended_ && war_.State().currentArmy == army_ && war_.State().gameState != stSetup &&
         !war_.Over();
}

void Follower::Command(const nlohmann::json& command) {
  if (ended_) return;
  // Chat is not answered; every other message is.
  if (command.value("type", "") != "chat") ++unanswered_;
  send_(Line(command));
}

void Follower::Chat(const std::string& text) { Command({{"type", "chat"}, {"text", text}}); }

void Follower::Give(const kavlor::Command& command) {
  if (!MyTurn()) return;
  if (command.kind == CommandKind::Exchange && war_.State().gameState != stMustExchange)
    if (const Int16 value = war_.PickedSetValue();
        value > 0 && !war_.Shown().Confirm(War::TradeQuestion(value), "Kavlor"))
      return;
  Command(CommandMessage(command));
}

void Follower::Ping() { Command({{"type", "ping"}, {"n", ++pings_}}); }

void Follower::Receive(std::string_view bytes) {
  if (ended_) return;
  std::vector<std::string> lines;
  if (!lines_.Feed(bytes, lines)) {
    End("The host sent a line too long to be read.");
    return;
  }
  for (const std::string& line : lines) {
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
    army_ = static_cast<Int16>(IntegerField(message, "army", 1, kArmies));
    if (unanswered_ > 0) --unanswered_;
  } else if (type == "war") {
    const bool victoryShown = war_.State().victoryShown;
    try {
      OpenWar(war_, FromBase64(TextField(message, "war", kLongestHostLine)), "The host's war",
              Taking::Follow);
    } catch (const WarFileError& error) {
      throw ProtocolError(error.what());
    }
    if (onWar) {
      onWar();
    } else {
      war_.ShowAll();
    }
    dice_.See(war_);
    // The victory comes up here as at the host, once, when it is won while followed.
    if (!victoryShown && war_.State().victoryShown) war_.Shown().VictoryShown();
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
  } else if (type == "done" || type == "pong") {
    if (unanswered_ > 0) --unanswered_;
  } else if (type == "error") {
    if (unanswered_ > 0) --unanswered_;
    const std::string text = TextField(message, "message", kLongestLine);
    if (onError) onError(text);
  } else if (type == "bye") {
    End(TextField(message, "reason", kLongestLine));
  }
  // Messages of later versions are passed over.
}

void Follower::Lost() {
  if (!ended_) End("The host has gone: the war has ended.");
}

void Follower::End(const std::string& why) {
  ended_ = true;
  endReason_ = why;
  if (onEnd) onEnd(why);
}

}  // namespace kavlor::net
