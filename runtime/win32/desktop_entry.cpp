/*
 * Turns a desktop entry id into the argument list that starts its program. ApplicationDirs gives
 * the folders in search order, FindDesktopEntry picks the file, DesktopEntryExec pulls out its
 * Exec value and ExecArguments splits that value. Escapes are undone in two layers, the file's own
 * first and the Exec quoting second, so the two steps must run in that order. Nothing is kept
 * between calls, and an empty optional reports failure at each stage.
 */
#include "runtime/win32/desktop_entry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace rt {
namespace {

// Larger files are refused as a whole, not cut short.
constexpr std::size_t kMaxEntrySize = 1 << 20;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Empty parts are dropped: "/a::/b" gives "/a" and "/b". After the last part, start becomes size +
// 1, which ends the loop.
std::vector<std::string> SplitList(const std::string& list) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(':', start), list.size());
    if (end > start) parts.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The result is a view into the caller's text, so it must not outlive it. A carriage return is
// stripped only at the end, which lets files with CR LF line ends match.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// Undoes only the first layer of escapes. Four backslashes in the file become two here and one
// after ExecArguments.
std::string UnescapeValue(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash that ends the value has nothing to escape and is kept as it is.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    switch (const char next = value[++i]) {
      case 's':
        out += ' ';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        // Not an escape of the file format: the Exec quoting will read it.
        out += '\\';
        out += next;
    }
  }
  return out;
}

bool IsFileFieldCode(char code) { return code == 'u' || code == 'U' || code == 'f' || code == 'F'; }

}  // namespace

std::vector<std::string> ApplicationDirs() {
  std::string home = Env("XDG_DATA_HOME");
  if (!home.empty() && home.front() != '/') home.clear();  // relative paths are to be ignored
  // With no usable XDG_DATA_HOME and no HOME, only the system folders are searched.
  if (home.empty() && !Env("HOME").empty()) home = Env("HOME") + "/.local/share";
  std::string system = Env("XDG_DATA_DIRS");
  if (system.empty()) system = "/usr/local/share:/usr/share";
  std::vector<std::string> dirs;
  if (!home.empty()) dirs.push_back(home + "/applications");
  for (const std::string& dir : SplitList(system)) dirs.push_back(dir + "/applications");
  return dirs;
}

std::optional<std::string> FindDesktopEntry(std::string_view id, const std::vector<std::string>& dirs) {
  if (id.empty() || id.find('/') != id.npos || id == "." || id == "..") return std::nullopt;
  for (const std::string& dir : dirs) {
    // "a-b-c.desktop" may be a-b-c.desktop, a/b-c.desktop or a/b/c.desktop.
    std::string relative(id);
    // One dash, the leftmost, becomes a slash per round, so an id with two dashes gets three
    // tries. All spellings are tried in one folder before the next, which keeps the order of the
    // folders decisive.
    for (;;) {
      std::error_code error;
      const std::string path = dir + "/" + relative;
      // The error_code overload keeps a missing or unreadable path from throwing; it simply counts
      // as not found.
      if (std::filesystem::is_regular_file(path, error)) return path;
      const std::size_t dash = relative.find('-');
      if (dash == std::string::npos) break;
      relative[dash] = '/';
    }
  }
  return std::nullopt;
}

std::optional<std::string> DesktopEntryExec(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The one byte beyond the limit tells a file of exactly 1048576 bytes, which passes, from a
  // longer one.
  std::string text(kMaxEntrySize + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  const auto size = static_cast<std::size_t>(in.gcount());
  if (size > kMaxEntrySize) return std::nullopt;
  text.resize(size);
  return DesktopEntryExecFromText(text);
}

std::optional<std::string> DesktopEntryExecFromText(std::string_view text) {
  bool inEntry = false;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      // Any other header ends the group, so an Exec key that belongs to a later group is not
      // taken.
      inEntry = line == "[Desktop Entry]";
      continue;
    }
    const std::size_t equals = line.find('=');
    // The whole key is compared, so TryExec does not match. The first Exec in the group wins.
    if (!inEntry || equals == std::string_view::npos || Trim(line.substr(0, equals)) != "Exec") continue;
    // Trimming comes before unescaping, so a blank written as \s at either end survives.
    return UnescapeValue(Trim(line.substr(equals + 1)));
  }
  return std::nullopt;
}

// Builds one argument per round of the outer loop. With the parameter "x", the line "view
// --name=%c %u" gives "view", "--name=" and "x": %c adds nothing, %u adds the parameter, and since
// it was substituted nothing is appended.
std::optional<std::vector<std::string>> ExecArguments(std::string_view exec, const std::string& parameter) {
  std::vector<std::string> args;
  bool substituted = false;
  std::size_t i = 0;
  while (i < exec.size()) {
    if (exec[i] == ' ' || exec[i] == '\t') {
      ++i;
      continue;
    }
    std::string arg;
    bool keep = false;  // a quoted empty argument stays, a dropped field code does not
    while (i < exec.size() && exec[i] != ' ' && exec[i] != '\t') {
      const char c = exec[i];
      if (c == '"') {
        keep = true;
        for (++i;; ++i) {
          if (i >= exec.size()) return std::nullopt;
          if (exec[i] == '"') break;
          if (exec[i] == '\\') {
            // The character after the backslash is taken literally, so an escaped quote does not
            // close the quoted part.
            if (++i >= exec.size()) return std::nullopt;
          } else if (exec[i] == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
            ++i;  // desktops undo %% before the quoting, inside quotes too
          }
          arg += exec[i];
        }
        // Past the closing quote the same argument goes on: a"b c"d is the single argument "ab
        // cd".
        ++i;
      } else if (c == '%' && i + 1 < exec.size()) {
        const char code = exec[i + 1];
        if (code == '%') {
          arg += '%';
          keep = true;
        } else if (IsFileFieldCode(code)) {
          arg += parameter;
          // Setting keep here makes an empty parameter an empty argument instead of losing it.
          keep = substituted = true;
        }
        // Other codes are skipped without setting keep, so a word made only of them disappears.
        i += 2;
      } else if (c == '\\') {
        if (++i >= exec.size()) return std::nullopt;
        arg += exec[i++];
        keep = true;
      } else {
        arg += c;
        keep = true;
        ++i;
      }
    }
    if (keep) args.push_back(std::move(arg));
  }
  if (args.empty() || args.front().empty()) return std::nullopt;
  if (!substituted) args.push_back(parameter);
  return args;
}

}  // namespace rt
