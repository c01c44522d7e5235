#include "runtime/forms/shown_text.h"

#include <algorithm>

#include "runtime/base/translation.h"
#include "runtime/forms/paint_kit.h"

namespace rt {

namespace {
// The smallest a translation is shrunk to, as a share of the design's size.
constexpr double kSmallestShare = 0.7;
// A picture's printed lines have no room to wrap into, so they go smaller still.
constexpr double kSmallestPrintShare = 0.6;
constexpr double kStep = 0.25;  // points
// Where an option button's or check box's caption starts, and a frame's.
constexpr int kMarkCaptionLeft = 17, kFrameCaptionLeft = 8;
}  // namespace

std::string ShownCaption(const Control& control) { return Tr(control.caption); }

CaptionRoom RoomOf(const Control& control) {
  const int w = control.Width(), h = control.Height();
  switch (control.Kind()) {
    case ControlKind::CommandButton: {
      const int inset = static_cast<const CommandButton&>(control).isDefault ? 1 : 0;
      return {w - 2 * inset - 4, h - 2 * inset - 4, false};
    }
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
      return {w - kMarkCaptionLeft, h, false};
    case ControlKind::Label: {
      const auto& label = static_cast<const Label&>(control);
      const int border = label.border ? 2 : 0;
      return {w - 2 * border, h - 2 * border, label.wordWrap};
    }
    case ControlKind::Frame:
      return {w - 2 * kFrameCaptionLeft, h, false};
    default:
      return {};
  }
}

bool Fits(const Font& font, const std::string& text, const CaptionRoom& room) {
  const Caption caption = ParseCaption(text);
  const std::vector<Line> lines = LayOutLines(font, caption.text, room.wraps, room.width);
  for (const Line& line : lines)
    if (TextWidth(font, std::string_view(caption.text).substr(line.begin, line.end - line.begin)) >
        room.width)
      return false;
  return !room.wraps || static_cast<long long>(lines.size()) * TextHeight(font) <= room.height;
}

Font FittingFont(const Font& font, std::string_view text, int width) {
  const auto widest = [text](const Font& f) {
    int most = 0;
    for (const Line& line : LayOutLines(f, text, false, 0))
      most = std::max(most, TextWidth(f, text.substr(line.begin, line.end - line.begin)));
    return most;
  };
  Font fitted = font;
  const double smallest = font.size * kSmallestPrintShare;
  while (widest(fitted) > width && fitted.size - kStep >= smallest) fitted.size -= kStep;
  return fitted;
}

Font ShownFont(const Control& control) {
  const CaptionRoom room = RoomOf(control);
  if (room.width <= 0 || control.caption.empty()) return control.font;
  // Without a catalogue the design's English stays as it was drawn; with
  // one, a caption may also have been composed from translated parts.
  if (!CurrentCatalogue()) return control.font;
  const std::string shown = ShownCaption(control);
  if (Fits(control.font, shown, room)) return control.font;
  Font font = control.font;
  const double smallest = control.font.size * kSmallestShare;
  while (font.size - kStep >= smallest) {
    font.size -= kStep;
    if (Fits(font, shown, room)) return font;
  }
  return font;
}

}  // namespace rt
