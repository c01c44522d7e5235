#pragma once
// game/net: a war played over the network. The host's program owns the war
// and is the only one that throws dice and runs the computer players; each
// joining program follows it and sends its player's commands.
//
// The protocol: one JSON object a line, each with a "type". A client says
// "hello" first, with the protocol version and its seat's join code; nothing
// else is read before that. Lines are bounded in length and in rate, and every
// message is checked (seat, turn, state) before it changes anything; a bad
// one is answered with an "error" and changes nothing.
//
// This file holds what both sides share: the limits, the framing of lines,
// the rate limit, and the messages as JSON. No sockets here: the transport
// hands lines in and takes lines out.
//
// May see: game/war and what it sees, nlohmann::json. Never: runtime/forms,
// runtime/qt, game/window, game/board, game/console.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/war/commands.h"

namespace kavlor::net {

inline constexpr int kProtocolVersion = 1;
inline constexpr std::size_t kLongestLine = 64 * 1024;  // what a client may send
// The longest line a host may send: a war's view grows with its statistics,
// some fifty bytes a turn, and a war of thousands of turns still fits. A host
// lets go of a client that leaves this much unread.
inline constexpr std::size_t kLongestHostLine = 8 * 1024 * 1024;
inline constexpr int kLinesPerSecond = 50;  // a player's clicks, with room to spare

// What the players hear of a seat: its player has joined (or come back), or
// has gone; a computer stands in for the player, or has given the army back.
enum class SeatNews { Joined, Left, ComputerPlays, PlayerPlays };

// A message that cannot be taken: its text answers the sender.
class ProtocolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Cuts a stream of bytes into lines (the end of line is LF; a CR before it is
// dropped). A line longer than `longest` is refused whole.
class LineSplitter {
 public:
  explicit LineSplitter(std::size_t longest = kLongestLine) : longest_(longest) {}
  void SetLongest(std::size_t longest) { longest_ = longest; }
  // Appends the lines `bytes` completes to `lines`; false when a line grew
  // too long, after which the stream is beyond repair.
  bool Feed(std::string_view bytes, std::vector<std::string>& lines);

 private:
  std::size_t longest_;
  std::string pending_;
};

// At most `perSecond` lines a second on average, twice that at once.
class RateLimit {
 public:
  explicit RateLimit(int perSecond = kLinesPerSecond) : perSecond_(perSecond), tokens_(2.0 * perSecond) {}
  bool Allow(std::int64_t nowMs);
  // Whether a line would be allowed now, without counting one.
  bool Available(std::int64_t nowMs);

 private:
  int perSecond_;
  double tokens_;
  std::int64_t last_ = 0;
  bool started_ = false;
};

// A line as a message: a JSON object with a string "type"; throws ProtocolError.
nlohmann::json ParseMessage(std::string_view line);
// A message as a line, ending with LF.
std::string Line(const nlohmann::json& message);
nlohmann::json ErrorMessage(const std::string& text);

// Field readers that throw ProtocolError naming the field.
std::int64_t IntegerField(const nlohmann::json& message, const char* name, std::int64_t least,
                          std::int64_t most);
std::string TextField(const nlohmann::json& message, const char* name, std::size_t longest);

// A player's command as a message, and back: the command table's name is the
// "type", its field the argument's. Reading throws ProtocolError for a
// missing argument or one the command does not take.
nlohmann::json CommandMessage(const Command& command);
Command ReadCommand(const CommandRow& row, const nlohmann::json& message);

std::string Base64(std::string_view bytes);
// Throws ProtocolError for text that is not base64.
std::string FromBase64(std::string_view text);

}  // namespace kavlor::net
