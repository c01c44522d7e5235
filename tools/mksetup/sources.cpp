#include "tools/mksetup/sources.h"

#include <fnmatch.h>

#include <algorithm>
#include <stdexcept>

namespace mksetup {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Refuse(const fs::path& path, const std::string& why) {
  throw std::runtime_error("\"" + path.string() + "\" " + why);
}

// A device or a pipe would block or never end; only plain files (or links
// to them) go on a medium.
void CheckRegular(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (!fs::exists(status)) {
    if (fs::is_symlink(fs::symlink_status(path, error))) Refuse(path, "is a link to nothing");
    throw std::runtime_error("the file \"" + path.string() + "\" does not exist");
  }
  if (!fs::is_regular_file(status)) Refuse(path, "is not a regular file");
}

void AddTree(const fs::path& top, std::vector<SourceMatch>& out) {
  std::error_code error;
  fs::recursive_directory_iterator it(top, error), end;
  if (error) Refuse(top, "cannot be read: " + error.message());
  for (; it != end; it.increment(error)) {
    if (error) Refuse(top, "cannot be read: " + error.message());
    const fs::path& path = it->path();
    // Links to folders are not followed: a loop or a tree outside the
    // packager's view would land on the medium.
    if (it->is_directory(error)) {
      if (it->is_symlink(error)) Refuse(path, "is a link to a folder, which mksetup does not follow");
      continue;
    }
    CheckRegular(path);
    out.push_back({path, path.lexically_relative(top).generic_string()});
  }
}

}  // namespace

bool IsSourcePattern(const std::string& text) { return text.find_first_of("*?[") != std::string::npos; }

std::vector<SourceMatch> ExpandSource(const fs::path& folder, const std::string& text) {
  std::vector<SourceMatch> out;
  if (IsSourcePattern(text)) {
    const fs::path pattern = folder / text;
    const fs::path parent = pattern.parent_path();
    const std::string name = pattern.filename().string();
    // Only the text's own parts count: the description's folder may have any name.
    if (name.empty() || IsSourcePattern(fs::path(text).parent_path().string()))
      Refuse(pattern, "has wildcards outside its last part; name a folder for its whole tree");
    std::error_code error;
    if (!fs::is_directory(parent, error)) Refuse(parent, "is not a folder");
    for (fs::directory_iterator it(parent, error), end; !error && it != end; it.increment(error)) {
      const std::string entry = it->path().filename().string();
      if (fnmatch(name.c_str(), entry.c_str(), FNM_PERIOD) != 0) continue;
      if (it->is_directory(error)) continue;  // a pattern names files; a tree is named by its folder
      CheckRegular(it->path());
      out.push_back({it->path(), entry});
    }
    if (error) Refuse(parent, "cannot be read: " + error.message());
    if (out.empty()) Refuse(pattern, "matches no file");
  } else {
    const fs::path path = folder / text;
    std::error_code error;
    if (fs::is_directory(path, error)) {
      AddTree(path, out);
      if (out.empty()) Refuse(path, "holds no file");
    } else {
      CheckRegular(path);
      return {{path, {}}};
    }
  }
  std::sort(out.begin(), out.end(),
            [](const SourceMatch& a, const SourceMatch& b) { return a.relative < b.relative; });
  return out;
}

}  // namespace mksetup
