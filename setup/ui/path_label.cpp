#include "setup/ui/path_label.h"

#include "runtime/raster/text.h"

#include "runtime/forbidden.h"

namespace setup {
namespace {

// Drops the first folder of a folder part such as "\a\b\" or "...\b\".
void CutFirstDirectory(std::string& dir) {
  if (dir == "\\") {
    dir.clear();
    return;
  }
  const bool root = !dir.empty() && dir.front() == '\\';
  if (root) dir.erase(0, 1);
  if (dir.starts_with("...\\")) dir.erase(0, 4);
  const std::size_t slash = dir.find('\\');
  dir = slash == std::string::npos ? std::string() : "...\\" + dir.substr(slash + 1);
  if (root) dir.insert(0, "\\");
}

// A label's caption marks its access key with '&'; a path shows every one.
std::string LiteralCaption(const std::string& text) {
  std::string caption;
  for (const char ch : text) {
    caption += ch;
    if (ch == '&') caption += '&';
  }
  return caption;
}

}  // namespace

std::string ShortenPath(std::string_view path, const std::function<int(std::string_view)>& width,
                        int maxWidth) {
  const std::size_t split = path.find_last_of("\\:");
  std::string dir(split == std::string_view::npos ? std::string_view() : path.substr(0, split + 1));
  const std::string name(split == std::string_view::npos ? path : path.substr(split + 1));
  std::string drive;
  if (dir.size() >= 2 && dir[1] == ':') {
    drive = dir.substr(0, 2);
    dir.erase(0, 2);
  }
  std::string result(path);
  // Stops once nothing is left to cut, however narrow the label.
  while ((!dir.empty() || !drive.empty()) && width(result) > maxWidth) {
    if (dir == "\\...\\") {
      drive.clear();
      dir = "...\\";
    } else if (dir.empty()) {
      drive.clear();
    } else {
      CutFirstDirectory(dir);
    }
    result = drive + dir + name;
  }
  return result;
}

std::string ShortenPath(std::string_view path, const rt::Font& font, int maxWidth) {
  return ShortenPath(
      path, [&font](std::string_view text) { return rt::TextWidth(font, text); }, maxWidth);
}

void TNewPathLabel::SetPath(std::string path) {
  path_ = std::move(path);
  Update();
}

void TNewPathLabel::Update() { caption = LiteralCaption(ShortenPath(path_, font, Width())); }

}  // namespace setup
