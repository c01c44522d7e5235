#pragma once
// A label that shows a path shortened with "...\" so that it fits its width,
// keeping the drive and the file name as long as it can.

#include <functional>
#include <string>
#include <string_view>

#include "runtime/forms/control.h"

namespace setup {

// The path cut down until `width(text)` is at most `maxWidth`: leading
// folders give way to "...\" first, then the drive. A path that cannot get
// narrower comes back as short as it got (the file name alone).
std::string ShortenPath(std::string_view path, const std::function<int(std::string_view)>& width,
                        int maxWidth);

// The same, measured with `font` as the labels draw it.
std::string ShortenPath(std::string_view path, const rt::Font& font, int maxWidth);

class TNewPathLabel : public rt::Label {
 public:
  const std::string& Path() const { return path_; }
  // Shows `path` shortened to the label's width with its font.
  void SetPath(std::string path);

 protected:
  void Resized() override { Update(); }

 private:
  void Update();
  std::string path_;
};

}  // namespace setup
