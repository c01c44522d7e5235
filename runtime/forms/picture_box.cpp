#include "runtime/forms/picture_box.h"

#include <algorithm>
#include <cmath>

namespace rt {

std::string NumberText(long value) { return value < 0 ? std::to_string(value) : " " + std::to_string(value); }

std::string PrintedNumber(long value) { return NumberText(value) + " "; }

PictureBox::PictureBox() { font = Font{}; }

int PictureBox::ScaleWidth() const { return std::max(0, Width() - 2 * BorderWidth()); }
int PictureBox::ScaleHeight() const { return std::max(0, Height() - 2 * BorderWidth()); }

void PictureBox::SetBorderStyle(int style) {
  borderStyle_ = style ? 1 : 0;
  Resized();
}

Bitmap PictureBox::Background() const {
  Bitmap image(ScaleWidth(), ScaleHeight(), backColor);
  if (!picture_.Empty())
    BitBlt(image, 0, 0, picture_.Width(), picture_.Height(), picture_, 0, 0, RasterOp::SrcCopy);
  return image;
}

void PictureBox::Resized() {
  // A new size keeps what was drawn where it still fits; new area shows the background.
  auto keep = [this](const Bitmap& old) {
    Bitmap image = Background();
    BitBlt(image, 0, 0, old.Width(), old.Height(), old, 0, 0, RasterOp::SrcCopy);
    return image;
  };
  persistent_ = keep(persistent_);
  screen_ = keep(screen_);
  ScreenChanged();
}

void PictureBox::SetPicture(Bitmap picture) {
  picture_ = std::move(picture);
  if (autoSize_) {
    Move(Left(), Top(), picture_.Width() + 2 * BorderWidth(), picture_.Height() + 2 * BorderWidth());
  }
  persistent_ = Background();
  screen_ = persistent_;
  persistentDrawn_ = false;
  textLines_.clear();
  ScreenChanged();
}

void PictureBox::SetAutoSize(bool on) {
  autoSize_ = on;
  if (on && !picture_.Empty())
    Move(Left(), Top(), picture_.Width() + 2 * BorderWidth(), picture_.Height() + 2 * BorderWidth());
}

void PictureBox::SetBackColor(Color color) {
  backColor = color & 0x00FFFFFF;
  textLines_.clear();
  persistent_ = Background();
  screen_ = persistent_;
  persistentDrawn_ = false;
  ScreenChanged();
}

void PictureBox::SetAutoRedraw(bool on) {
  if (on == autoRedraw_) return;
  // The screen keeps what it shows; drawing from now on lands on top of it.
  if (!on) ScreenImage();
  autoRedraw_ = on;
}

void PictureBox::Cls() {
  Surface() = Background();
  textLines_.clear();
  currentX = 0;
  currentY = 0;
}

void PictureBox::Refresh() {
  screen_ = persistent_;
  persistentDrawn_ = false;
  ScreenChanged();
}

const Bitmap& PictureBox::ScreenImage() {
  if (persistentDrawn_) Refresh();
  return screen_;
}

std::uint64_t PictureBox::ScreenVersion() {
  ScreenImage();
  return screenVersion_;
}

Bitmap& PictureBox::Surface() {
  if (autoRedraw_) {
    persistentDrawn_ = true;
    return persistent_;
  }
  ScreenChanged();
  return screen_;
}

void PictureBox::Print(std::string_view text, PrintEnd end) {
  Bitmap& surface = Surface();
  for (;;) {
    const std::size_t lineEnd = text.find('\n');
    std::string_view line = text.substr(0, lineEnd);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const int x = static_cast<int>(std::floor(currentX));
    const int y = static_cast<int>(std::floor(currentY));
    DrawText(surface, x, y, font, line, foreColor);
    if (keepText) RememberText(y, line);
    if (lineEnd == std::string_view::npos) {
      if (end == PrintEnd::Continue) {
        currentX += rt::TextWidth(font, line);
      } else {
        currentX = 0;
        currentY += rt::TextHeight(font);
      }
      return;
    }
    currentX = 0;
    currentY += rt::TextHeight(font);
    text.remove_prefix(lineEnd + 1);
  }
}

void PictureBox::RememberText(int y, std::string_view text) {
  auto line = std::find_if(textLines_.begin(), textLines_.end(), [y](const auto& l) { return l.first == y; });
  if (line == textLines_.end()) {
    line = std::upper_bound(textLines_.begin(), textLines_.end(), y,
                            [](int top, const auto& l) { return top < l.first; });
    line = textLines_.insert(line, {y, std::string()});
  }
  line->second += text;
}

std::vector<std::string> PictureBox::TextLines() const {
  std::vector<std::string> lines;
  for (const auto& line : textLines_) lines.push_back(line.second);
  return lines;
}

int PictureBox::TextWidth(std::string_view text) const {
  int widest = 0;
  for (;;) {
    const std::size_t lineEnd = text.find('\n');
    std::string_view line = text.substr(0, lineEnd);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    widest = std::max(widest, rt::TextWidth(font, line));
    if (lineEnd == std::string_view::npos) return widest;
    text.remove_prefix(lineEnd + 1);
  }
}

int PictureBox::TextHeight(std::string_view text) const {
  const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  return lines * rt::TextHeight(font);
}

Color PictureBox::Point(int x, int y) { return (autoRedraw_ ? persistent_ : ScreenImage()).GetPixel(x, y); }

void PictureBox::PSet(int x, int y, Color color) { Surface().SetPixel(x, y, color); }

void BitBlt(PictureBox& dst, int dx, int dy, int w, int h, PictureBox& src, int sx, int sy, RasterOp op) {
  const Bitmap& source = src.AutoRedraw() ? src.Image() : src.ScreenImage();
  if (&src == &dst) {
    // The same surface on both sides: the raster layer handles the overlap.
    Bitmap& surface = dst.Surface();
    BitBlt(surface, dx, dy, w, h, surface, sx, sy, op, dst.fillColor);
    return;
  }
  BitBlt(dst.Surface(), dx, dy, w, h, source, sx, sy, op, dst.fillColor);
}

}  // namespace rt
