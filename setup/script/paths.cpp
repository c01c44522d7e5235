/*
 * Cuts, joins and normalizes Windows paths purely as text, without asking the file system whether
 * anything exists.
 */
#include "setup/script/paths.h"

#include <vector>

#include "runtime/forbidden.h"

namespace setup {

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
  // A lone "\" is too short to be cut, and a colon before the backslash marks a drive root, so
  // both stay whole.
  if (result.size() >= 2 && result.back() == '\\' && result[result.size() - 2] != ':') result.pop_back();
  return result;
}

namespace {
std::size_t NameStart(std::string_view path) {
  // The colon counts as a separator, so "C:SETUP.1" splits into "C:" and "SETUP.1".
  const std::size_t slash = path.find_last_of("\\:");
  return slash == std::string_view::npos ? 0 : slash + 1;
}
}  // namespace

std::string ExtractFileDir(std::string_view path) {
  return WithoutBackslashUnlessRoot(path.substr(0, NameStart(path)));
}

std::string ExtractFileName(std::string_view path) { return std::string(path.substr(NameStart(path))); }

std::string ExpandFullPath(std::string_view path) {
  std::string prefix;
  if (path.size() >= 2 && path[1] == ':') {
    // The root backslash is added even when the text has none: "C:KIT" becomes "C:\KIT".
    prefix = std::string(path.substr(0, 2)) + "\\";
    path.remove_prefix(2);
  } else if (path.starts_with("\\")) {
    prefix = "\\";
  }
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('\\');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // In "C:\KIT\DISK1\..\DISK2" the ".." removes "DISK1". With nothing left to remove, a rooted
      // path drops it, while the relative "..\..\A" keeps both, which is why a kept ".." must not
      // be popped by the next.
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
      } else if (prefix.empty()) {
        parts.push_back(part);  // a relative path keeps what it cannot resolve
      }
      continue;
    }
    parts.push_back(part);
  }
  std::string result = prefix;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) result += '\\';
    result += parts[i];
  }
  return result;
}

}  // namespace setup
