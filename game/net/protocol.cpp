/*
 * Turns raw bytes into checked messages and messages back into lines. LineSplitter cuts the
 * stream, ParseMessage makes a line a JSON object, and the field readers and ReadCommand take
 * checked values out of it; CommandMessage and Line go the other way. Refusals are thrown as
 * ProtocolError, except that Feed returns false for an overlong line. LineSplitter and RateLimit
 * keep state between calls, so each stream needs its own.
 */
#include "game/net/protocol.h"

#include <algorithm>
#include <array>

#include "runtime/forbidden.h"

namespace kavlor::net {

bool LineSplitter::Feed(std::string_view bytes, std::vector<std::string>& lines) {
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::string_view part = bytes.substr(0, end);
    // Checked before the append, so pending_ never outgrows longest_ even when no LF comes. A CR
    // counts here, although it is dropped later.
    if (pending_.size() + part.size() > longest_) {
      pending_.clear();
      return false;
    }
    pending_.append(part);
    // The unfinished rest waits in pending_: "ab" and then "c\n" give the one line "abc".
    if (end == std::string_view::npos) break;
    if (!pending_.empty() && pending_.back() == '\r') pending_.pop_back();
    lines.push_back(std::move(pending_));
    // A moved-from string has no specified content, so it is emptied before the next line starts.
    pending_.clear();
    bytes.remove_prefix(end + 1);
  }
  return true;
}

bool RateLimit::Allow(std::int64_t nowMs) {
  if (!Available(nowMs)) return false;
  tokens_ -= 1;
  return true;
}

bool RateLimit::Available(std::int64_t nowMs) {
  // The first call only sets the clock; otherwise the time since zero would count as elapsed.
  if (!started_) {
    started_ = true;
    last_ = nowMs;
  }
  // A clock that steps back earns nothing, and last_ stays at the latest time seen, so no interval
  // is credited twice.
  const double elapsed = static_cast<double>(std::max<std::int64_t>(0, nowMs - last_)) / 1000.0;
  last_ = std::max(last_, nowMs);
  // At 50 a second, 20 ms earn one token and the store stops at 100.
  tokens_ = std::min(2.0 * perSecond_, tokens_ + elapsed * perSecond_);
  return tokens_ >= 1;
}

nlohmann::json ParseMessage(std::string_view line) {
  // With exceptions off, bad JSON comes back as a discarded value.
  nlohmann::json message = nlohmann::json::parse(line, nullptr, false);
  if (message.is_discarded()) throw ProtocolError("not a JSON line");
  if (!message.is_object()) throw ProtocolError("a message is a JSON object");
  const auto type = message.find("type");
  if (type == message.end() || !type->is_string()) throw ProtocolError("a message has a \"type\"");
  return message;
}

std::string Line(const nlohmann::json& message) {
  // Indent -1 keeps the JSON on one line and line breaks inside texts are escaped, so the only LF
  // is the final one. Invalid UTF-8 is replaced rather than thrown on.
  return message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

nlohmann::json ErrorMessage(const std::string& text) { return {{"type", "error"}, {"message", text}}; }

std::int64_t IntegerField(const nlohmann::json& message, const char* name, std::int64_t least,
                          std::int64_t most) {
  const auto field = message.find(name);
  if (field == message.end() || !field->is_number_integer())
    throw ProtocolError(std::string("\"") + name + "\" must be a whole number");
  const auto value = field->get<std::int64_t>();
  if (value < least || value > most)
    throw ProtocolError(std::string("\"") + name + "\" must lie from " + std::to_string(least) + " to " +
                        std::to_string(most));
  return value;
}

std::string TextField(const nlohmann::json& message, const char* name, std::size_t longest) {
  const auto field = message.find(name);
  if (field == message.end() || !field->is_string())
    throw ProtocolError(std::string("\"") + name + "\" must be a text");
  std::string text = field->get<std::string>();
  if (text.size() > longest)
    throw ProtocolError(std::string("\"") + name + "\" is longer than " + std::to_string(longest) + " bytes");
  return text;
}

namespace {
constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}  // namespace

nlohmann::json CommandMessage(const Command& command) {
  const CommandRow& row = RowOf(command.kind);
  nlohmann::json message = {{"type", row.name}};
  if (!row.field.empty()) message[std::string(row.field)] = command.argument;
  return message;
}

Command ReadCommand(const CommandRow& row, const nlohmann::json& message) {
  Command command{row.kind};
  if (row.field.empty()) return command;
  const std::string field(row.field);
  const std::int64_t value = IntegerField(message, field.c_str(), row.least, row.most);
  if (row.takes != nullptr && !row.takes(value)) throw ProtocolError(std::string(row.refusal));
  // The narrowing keeps the value only while the row's range fits 32 bits.
  command.argument = static_cast<std::int32_t>(value);
  return command;
}

std::string Base64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Three bytes make 24 bits, cut into four digits. "M" (77) alone gives digits 19 and 16, then
    // two pads: "TQ==".
    std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<std::uint8_t>(bytes[i + 2]);
    text += kDigits[(group >> 18) & 63];
    text += kDigits[(group >> 12) & 63];
    text += i + 1 < bytes.size() ? kDigits[(group >> 6) & 63] : '=';
    text += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
  }
  return text;
}

std::string FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) throw ProtocolError("not base64");
  std::array<int, 256> value{};
  value.fill(-1);
  for (int d = 0; d < 64; ++d) value[static_cast<unsigned char>(kDigits[d])] = d;
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding counts only in the last group; an '=' elsewhere has the value -1 and is refused
    // below.
    const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
    // Refuses a pad followed by a digit, as in "TQ=A".
    if (pad == 1 && text[i + 2] == '=') throw ProtocolError("not base64");
    std::uint32_t group = 0;
    for (int k = 0; k < 4; ++k) {
      const unsigned char c = static_cast<unsigned char>(text[i + k]);
      // Pads stand for zero bits, and the missing bytes are left out below.
      const int digit = k >= 4 - pad ? 0 : value[c];
      if (digit < 0) throw ProtocolError("not base64");
      group = group << 6 | static_cast<std::uint32_t>(digit);
    }
    bytes += static_cast<char>(group >> 16);
    if (pad < 2) bytes += static_cast<char>(group >> 8 & 0xFF);
    if (pad < 1) bytes += static_cast<char>(group & 0xFF);
  }
  return bytes;
}

}  // namespace kavlor::net
