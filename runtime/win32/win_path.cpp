/*
 * Rewrites Windows path text into one canonical spelling and takes such text apart, working on
 * strings alone. NormalizeWindowsPath builds a list of names, seeded from the current folder when
 * the path is relative, passes each trimmed name through CheckName, and joins the list behind the
 * drive letter. The splitting helpers look for backslashes and colons but not for "/", so they
 * suit text that has already been normalised. No function keeps state between calls.
 */
#include "runtime/win32/win_path.h"

namespace rt {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A name the system keeps for a device, whatever extension follows it:
// "nul.txt" opens the null device there, so no file or folder may be named so.
bool IsDeviceName(std::string_view name) {
  // The base ends at the first dot, not the last, and loses its trailing blanks: "nul .tar.gz" is
  // cut to "nul " and then to "nul".
  std::string_view base = name.substr(0, name.find('.'));
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  for (const char* device : {"CON", "PRN", "AUX", "NUL"})
    if (SameName(base, device)) return true;
  // The size test lets longer names through: "com1.txt" has the base "com1" and is refused, while
  // "COM10" has five characters and passes.
  return base.size() == 4 && base[3] >= '1' && base[3] <= '9' &&
         (SameName(base.substr(0, 3), "COM") || SameName(base.substr(0, 3), "LPT"));
}

// Expects a name already split at both separators and trimmed, so it tests for neither. The limit
// counts bytes, not characters.
DWORD CheckName(std::string_view name, bool wildcards) {
  if (name.size() > 255) return ERROR_FILENAME_EXCED_RANGE;
  if (IsDeviceName(name)) return ERROR_INVALID_NAME;
  for (const char c : name) {
    // Where char is signed, bytes from 0x80 up would be negative and be refused as control
    // characters without this cast.
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || c == '<' || c == '>' || c == ':' || c == '"' || c == '|') return ERROR_INVALID_NAME;
    if ((c == '*' || c == '?') && !wildcards) return ERROR_INVALID_NAME;
  }
  return ERROR_SUCCESS;
}

std::size_t NameStart(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\:");
  return slash == std::string_view::npos ? 0 : slash + 1;
}

}  // namespace

std::string FoldName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return folded;
}

// Agrees with comparing two FoldName results, but allocates nothing.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

std::string WithoutTrailingDotsAndBlanks(std::string_view name) {
  const std::size_t last = name.find_last_not_of(". ");
  return std::string(name.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

DWORD NormalizeWindowsPath(std::string_view path, std::string_view current, std::string& out,
                           bool wildcards) {
  if (path.empty()) return ERROR_PATH_NOT_FOUND;
  // Must come before the loop, which collapses repeated separators and would turn "\\server\share"
  // into folders on the current drive.
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) return ERROR_BAD_PATHNAME;
  char drive = 0;
  std::vector<std::string> names;
  std::string_view rest = path;
  if (path.size() >= 2 && path[1] == ':') {
    if (!IsLetter(path[0])) return ERROR_INVALID_NAME;
    // Clearing bit 0x20 upper-cases an ASCII letter ('c' 0x63 becomes 'C' 0x43); the letter test
    // above makes that valid.
    drive = static_cast<char>(path[0] & ~0x20);
    rest = path.substr(2);
    if (rest.empty() || !IsSeparator(rest.front())) {
      // "C:name" continues from the current folder when that is on the same drive.
      if (!current.empty() && (current[0] & ~0x20) == drive) names = PathNames(current);
    }
  } else {
    // The shortest normalised folder is a root such as "C:\", three characters; anything less
    // supplies no drive.
    if (current.size() < 3) return ERROR_BAD_PATHNAME;
    drive = static_cast<char>(current[0] & ~0x20);
    if (!IsSeparator(rest.front())) names = PathNames(current);
  }
  std::size_t start = 0;
  // At start == rest.size() the name is empty and skipped, which covers a bare "C:" and a trailing
  // separator.
  while (start <= rest.size()) {
    std::size_t end = start;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    std::string name(rest.substr(start, end - start));
    start = end + 1;
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (!names.empty()) names.pop_back();
      continue;
    }
    // Trimming has to follow the "." and ".." tests, because it would reduce ".." to nothing and
    // the path would no longer climb.
    name = WithoutTrailingDotsAndBlanks(name);
    if (name.empty()) continue;
    // A separator after the name makes this false, so "C:\a\*\" is refused even with wildcards
    // allowed.
    const bool last = end >= rest.size();
    if (const DWORD error = CheckName(name, wildcards && last); error != ERROR_SUCCESS) return error;
    names.push_back(std::move(name));
  }
  // Written after the last check, so a refused path leaves the caller's string as it was.
  out.assign(1, drive);
  out += ":\\";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) out += '\\';
    out += names[i];
  }
  return ERROR_SUCCESS;
}

std::vector<std::string> PathNames(std::string_view normalized) {
  std::vector<std::string> names;
  if (normalized.size() <= 3) return names;
  std::size_t start = 3;
  while (start <= normalized.size()) {
    // When no backslash is left, find gives npos; the clamp to the size takes the final name and
    // then ends the loop.
    const std::size_t end = std::min(normalized.find('\\', start), normalized.size());
    if (end > start) names.emplace_back(normalized.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

std::string FullPathOrAsGiven(std::string_view path) {
  std::string normalized;
  // With no current folder "a\b" is refused and comes back unchanged, but "C:a" names its drive
  // and becomes "C:\a".
  return NormalizeWindowsPath(path, "", normalized) == ERROR_SUCCESS ? normalized : std::string(path);
}

std::string WithTrailingBackslash(std::string_view path) {
  std::string result(path);
  if (!result.empty() && result.back() != '\\') result += '\\';
  return result;
}

std::string WithoutTrailingBackslash(std::string_view path) {
  std::string result(path);
  if (!result.empty() && result.back() == '\\') result.pop_back();
  return result;
}

std::string WithoutBackslashUnlessRoot(std::string_view path) {
  std::string result(path);
  if (result.size() >= 2 && result.back() == '\\' && result[result.size() - 2] != ':') result.pop_back();
  return result;
}

std::string ExtractFileDir(std::string_view path) {
  return WithoutBackslashUnlessRoot(path.substr(0, NameStart(path)));
}

std::string ExtractFileName(std::string_view path) { return std::string(path.substr(NameStart(path))); }

std::string JoinPath(std::string_view folder, std::string_view name) {
  // An empty folder adds no backslash, so the result is the name alone.
  return WithTrailingBackslash(folder) + std::string(name);
}

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*") pattern = "*";
  // Greedy match with one back-up point for the last star: linear enough for file names.
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || SameName(pattern.substr(p, 1), name.substr(n, 1)))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last star takes one more character and matching resumes behind it: "*ab"
      // on "aab" fails at the second "a", restarts there and succeeds. Earlier stars need no
      // retry, as the last one can absorb any surplus.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace rt
