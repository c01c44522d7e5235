/*
 * Lays out and scrolls a memo's text, keeps progress and animation frames in range, and renders a
 * paint box to a bitmap. Memo lines are not cached: TextArea gives the width, Lines breaks the
 * text to it, and each MaxTopLine call lays everything out again.
 */
#include "runtime/forms/display.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/forms/form.h"
#include "runtime/forms/paint_kit.h"
#include "runtime/raster/scaled.h"

namespace rt {
namespace {
constexpr int kBorder = 2;
constexpr int kScrollWidth = 16;
}  // namespace

void Memo::SetText(std::string text) {
  // Reset before the comparison, so setting the same text still scrolls to the top, without a
  // Change.
  topLine_ = 0;
  if (text == text_) return;
  text_ = std::move(text);
  if (onChange) onChange();
}

Rect Memo::TextArea() const {
  const int scroll = verticalScrollBar ? kScrollWidth : 0;
  // One pixel stays free on each side of the text: a width of 100 with the scroll bar leaves 100 -
  // 4 - 16 - 2 = 78.
  return {kBorder + 1, kBorder, std::max(0, Width() - 2 * kBorder - scroll - 2),
          std::max(0, Height() - 2 * kBorder)};
}

std::vector<std::string> Memo::Lines() const {
  std::vector<std::string> lines;
  for (const Line& line : LayOutLines(font, text_, wordWrap, TextArea().width))
    lines.emplace_back(text_.substr(line.begin, line.end - line.begin));
  return lines;
}

int Memo::VisibleLines() const { return std::max(1, TextArea().height / std::max(1, TextHeight(font))); }

int Memo::MaxTopLine() const { return std::max(0, static_cast<int>(Lines().size()) - VisibleLines()); }

void Memo::SetTopLine(int line) { topLine_ = std::clamp(line, 0, MaxTopLine()); }

void ProgressBar::SetPosition(int position) {
  position_ = std::clamp(position, std::min(min, max), std::max(min, max));
}

void Animation::SetCurrentFrame(int frame) {
  const int count = std::max(frameCount, 1);
  // The second remainder handles negative frames: -1 of 4 gives -1, then 3.
  frame_ = ((frame % count) + count) % count;
}

void Animation::SetActive(bool active) {
  if (active) {
    if (!Owner()) throw std::logic_error("animation " + Name() + " is not declared on a form");
    timer_.SetClock(&Owner()->Env().clock);
    timer_.onTimer = [this] { SetCurrentFrame(frame_ + 1); };
    // Read only when starting, so a new frameInterval needs another SetActive(true).
    timer_.SetInterval(std::max(frameInterval, 1));
  }
  timer_.SetEnabled(active);
}

Bitmap PaintBox::Paint(double scale) const {
  if (!onPaintAtScale) scale = 1;
  Bitmap surface(DeviceLength(Width(), scale), DeviceLength(Height(), scale), backColor);
  if (onPaintAtScale) {
    onPaintAtScale(surface, scale);
  } else if (onPaint) {
    onPaint(surface);
  }
  return surface;
}

}  // namespace rt
