#pragma once
// INI files as the system's profile functions see them: sections in brackets,
// "key=value" lines, names compared without regard to case. The document keeps
// every line it was read with, so comments, blank lines and the order of
// untouched entries survive a write; it is written back with CR LF endings.
//
// Reading never fails: any text is some document (a line that is neither a
// section nor a key is kept and skipped), so a damaged file costs only the
// entries it garbled.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/files.h"  // ReadTextFile and WriteFileAtomically, which profiles use
#include "runtime/win32/win_error.h"

namespace rt {

class IniDocument {
 public:
  IniDocument() = default;
  static IniDocument Parse(std::string_view text);
  std::string Serialize() const;  // every line ended with CR LF

  // The first key of that name in the first section of that name. The value
  // is trimmed of blanks, and of one pair of enclosing quotes (' or ").
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  // Replaces the key's value (the key keeps its written name) or appends the
  // key to the section, making the section at the end when it is missing.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view section, std::string_view key);
  bool DeleteSection(std::string_view section);  // every section of that name

  bool HasSection(std::string_view section) const;
  std::vector<std::string> Sections() const;  // in file order, each name once
  std::vector<std::string> Keys(std::string_view section) const;

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  struct Range {
    std::size_t header;  // the section's line
    std::size_t end;     // one past its last line
  };
  std::optional<Range> FindSection(std::string_view section) const;
  std::optional<std::size_t> FindKey(const Range& range, std::string_view key) const;

  std::vector<std::string> lines_;
};

// A value as written so that Get gives it back unchanged: enclosed in quotes
// when it begins or ends with a blank or a quote (Get trims and strips one pair).
std::string QuoteIniValue(std::string_view value);

// The section name of a "[name]" line (blanks around it allowed), or nothing.
std::optional<std::string> IniSectionName(std::string_view line);
// The key and raw value of a "key=value" line, trimmed, or nothing.
std::optional<std::pair<std::string, std::string>> IniKeyLine(std::string_view line);

// The classic buffer results of the profile functions. A text is copied cut
// to size - 1 with its zero, and the count copied is returned; a list of names
// is copied each with its zero and one more zero after the last, cut to fit
// (a cut list returns size - 2, as the system does). Null or zero-size buffers
// take nothing and return 0.
DWORD CopyProfileText(std::string_view text, char* buffer, DWORD size);
DWORD CopyProfileList(const std::vector<std::string>& names, char* buffer, DWORD size);

}  // namespace rt
