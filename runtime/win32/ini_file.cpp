/*
 * Keeps an INI text as a list of lines, so comments, blank lines and order survive an edit. Parse
 * splits the text and Serialize joins it again; in between, each lookup reads the lines anew
 * through IniSectionName and IniKeyLine and compares names with SameName. Where a section occurs
 * more than once, Get, Set, Keys and DeleteKey see only the first. The two Copy functions put
 * results into a caller's buffer, cut to its size.
 */
#include "runtime/win32/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/win32/win_path.h"

namespace rt {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

// Text after the "]" is ignored: "[ Options ] x" names "Options". "[]" is a section with an empty
// name, not a failure.
std::optional<std::string> IniSectionName(std::string_view line) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return std::string(Trim(line.substr(1, close - 1)));
}

std::optional<std::pair<std::string, std::string>> IniKeyLine(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
  // The first "=" divides, so "path = a=b" gives "path" and "a=b". A value may be empty, a key may
  // not, and quotes stay for Get to remove.
  const std::size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view key = Trim(trimmed.substr(0, equals));
  if (key.empty()) return std::nullopt;
  return std::make_pair(std::string(key), std::string(Trim(trimmed.substr(equals + 1))));
}

// The counterpart of Get, which takes off one matching outer pair: a value with blanks or quotes
// at its ends needs an extra pair to come back unchanged. Set stores what it is given, so quoting
// has to happen before it.
std::string QuoteIniValue(std::string_view value) {
  auto special = [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\''; };
  if (!value.empty() && (special(value.front()) || special(value.back())))
    return "\"" + std::string(value) + "\"";
  return std::string(value);
}

IniDocument IniDocument::Parse(std::string_view text) {
  IniDocument document;
  std::size_t start = 0;
  // A final line end adds no empty line. The kind of line end is not kept: Serialize writes CRLF
  // after every line.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A zero byte ends the text as far as the profile functions are concerned.
    if (const std::size_t zero = line.find('\0'); zero != std::string_view::npos) {
      document.lines_.emplace_back(line.substr(0, zero));
      break;
    }
    document.lines_.emplace_back(line);
    start = end + 1;
  }
  return document;
}

std::string IniDocument::Serialize() const {
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::optional<IniDocument::Range> IniDocument::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = IniSectionName(lines_[i]);
    if (!name || !SameName(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines_.size() && !IniSectionName(lines_[end])) ++end;
    // `end` is the next header's index or the number of lines; the range holds only until lines_
    // changes.
    return Range{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniDocument::FindKey(const Range& range, std::string_view key) const {
  for (std::size_t i = range.header + 1; i < range.end; ++i)
    if (const auto entry = IniKeyLine(lines_[i]); entry && SameName(entry->first, key)) return i;
  return std::nullopt;
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
  const auto range = FindSection(section);
  if (!range) return std::nullopt;
  const auto line = FindKey(*range, key);
  if (!line) return std::nullopt;
  std::string value = IniKeyLine(lines_[*line])->second;
  // Both ends must be the same quote; a lone quote character is too short for a pair and stays.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  auto range = FindSection(section);
  if (!range) {
    lines_.push_back("[" + std::string(section) + "]");
    range = Range{lines_.size() - 1, lines_.size()};
  }
  if (const auto line = FindKey(*range, key)) {
    lines_[*line] = IniKeyLine(lines_[*line])->first + "=" + std::string(value);
    return;
  }
  // After the section's last entry, before the blank lines that part it from the next.
  std::size_t at = range->end;
  while (at > range->header + 1 && Trim(lines_[at - 1]).empty()) --at;
  // With the header at 0, "a=1" at 1, a blank at 2 and the next header at 3, `at` goes from 3 to 2
  // and the entry lands above the blank.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                std::string(key) + "=" + std::string(value));
}

bool IniDocument::DeleteKey(std::string_view section, std::string_view key) {
  const auto range = FindSection(section);
  if (!range) return false;
  const auto line = FindKey(*range, key);
  if (!line) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*line));
  return true;
}

bool IniDocument::DeleteSection(std::string_view section) {
  bool deleted = false;
  // Searched again after each erase, as the indexes have shifted, until no section of that name is
  // left.
  while (const auto range = FindSection(section)) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
    deleted = true;
  }
  return deleted;
}

bool IniDocument::HasSection(std::string_view section) const { return FindSection(section).has_value(); }

std::vector<std::string> IniDocument::Sections() const {
  std::vector<std::string> names;
  for (const std::string& line : lines_) {
    const auto name = IniSectionName(line);
    if (!name) continue;
    bool seen = false;
    for (const std::string& known : names) seen = seen || SameName(known, *name);
    if (!seen) names.push_back(*name);
  }
  return names;
}

std::vector<std::string> IniDocument::Keys(std::string_view section) const {
  std::vector<std::string> names;
  const auto range = FindSection(section);
  if (!range) return names;
  for (std::size_t i = range->header + 1; i < range->end; ++i) {
    const auto entry = IniKeyLine(lines_[i]);
    if (!entry) continue;
    bool seen = false;
    for (const std::string& known : names) seen = seen || SameName(known, entry->first);
    if (!seen) names.push_back(entry->first);
  }
  return names;
}

DWORD CopyProfileText(std::string_view text, char* buffer, DWORD size) {
  // Checked first, as `size - 1` would wrap for 0. The result leaves out the closing zero: "hello"
  // with size 4 gives "hel" and 3.
  if (!buffer || size == 0) return 0;
  const DWORD count = static_cast<DWORD>(std::min<std::size_t>(text.size(), size - 1));
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return count;
}

// The result counts each name with its zero but not the list's final one. "ab" and "cd" with size
// 10 give 6; with size 6 "ab" fits, `room` is 6 - 2 - 3 = 1, only "c" follows and the result is 4.
DWORD CopyProfileList(const std::vector<std::string>& names, char* buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  if (size == 1) {
    buffer[0] = '\0';
    return 0;
  }
  DWORD at = 0;
  for (const std::string& name : names) {
    if (at + name.size() + 2 > size) {
      // Cut: as much of this name as fits, its zero and the list's final zero.
      const DWORD room = at < size - 2 ? size - 2 - at : 0;
      std::memcpy(buffer + at, name.data(), room);
      buffer[size - 2] = '\0';
      buffer[size - 1] = '\0';
      return size - 2;
    }
    std::memcpy(buffer + at, name.data(), name.size());
    at += static_cast<DWORD>(name.size());
    buffer[at++] = '\0';
  }
  // The test in the loop leaves space for a final zero after each name copied, so `at` is at most
  // `size - 1` here. An empty list gets two zeros.
  buffer[at] = '\0';
  if (names.empty() && size >= 2) buffer[1] = '\0';
  return at;
}

}  // namespace rt
