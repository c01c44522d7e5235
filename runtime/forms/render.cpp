#include "runtime/forms/render.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
namespace {

constexpr Color kFace = kColorButtonFace;
constexpr Color kHighlight = kColorButtonHighlight;
constexpr Color kShadow = kColorButtonShadow;
constexpr Color kDarkShadow = Rgb(0, 0, 0);
constexpr Color kGrayText = kColorButtonShadow;

// The part of the clip that an area covers; areas are 64-bit so controls placed
// near the ends of the int range cannot overflow.
Rect Intersect(const Rect& clip, long long x, long long y, long long w, long long h) {
  const long long left = std::max<long long>(clip.left, x), top = std::max<long long>(clip.top, y);
  const long long right = std::min<long long>(clip.Right(), x + std::max(w, 0LL));
  const long long bottom = std::min<long long>(clip.Bottom(), y + std::max(h, 0LL));
  if (right <= left || bottom <= top) return {};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
}

// A view of a bitmap with its own origin, drawing only inside its clip (which
// always lies inside the bitmap). A control paints in its own coordinates.
class Canvas {
 public:
  Canvas(Bitmap& target, long long x, long long y)
      : target_(&target), x_(x), y_(y), clip_{0, 0, target.Width(), target.Height()} {}

  // The area (x, y, w, h) as a canvas of its own, clipped to this one.
  Canvas Sub(long long x, long long y, long long w, long long h) const {
    Canvas sub(*this);
    sub.x_ = x_ + x;
    sub.y_ = y_ + y;
    sub.clip_ = Intersect(clip_, sub.x_, sub.y_, w, h);
    return sub;
  }
  bool Empty() const { return clip_.width <= 0 || clip_.height <= 0; }

  void Fill(long long x, long long y, long long w, long long h, Color color) const {
    target_->FillRect(Intersect(clip_, x_ + x, y_ + y, w, h), color);
  }

  // Alternating pixels, as a scroll bar trough or a dotted line: `even` where
  // the local x + y is even, `odd` elsewhere (kInvalidColor leaves them alone).
  void Checker(long long x, long long y, long long w, long long h, Color even, Color odd) const {
    const Rect r = Intersect(clip_, x_ + x, y_ + y, w, h);
    for (int ty = r.top; ty < r.Bottom(); ++ty)
      for (int tx = r.left; tx < r.Right(); ++tx)
        if (const Color color = ((tx - x_ + ty - y_) & 1) ? odd : even; color != kInvalidColor)
          target_->Row(ty)[tx] = color;
  }

  void Blit(const Bitmap& src, long long x, long long y) const {
    const Rect r = Intersect(clip_, x_ + x, y_ + y, src.Width(), src.Height());
    if (r.width <= 0) return;
    BitBlt(*target_, r.left, r.top, r.width, r.height, src, static_cast<int>(r.left - x_ - x),
           static_cast<int>(r.top - y_ - y), RasterOp::SrcCopy);
  }

  // `src` scaled to w x h at (x, y), nearest neighbour.
  void Stretch(const Bitmap& src, long long x, long long y, long long w, long long h) const {
    if (src.Empty()) return;
    const Rect r = Intersect(clip_, x_ + x, y_ + y, w, h);
    for (int ty = r.top; ty < r.Bottom(); ++ty) {
      const int sy = static_cast<int>((ty - y_ - y) * src.Height() / h);
      for (int tx = r.left; tx < r.Right(); ++tx)
        target_->Row(ty)[tx] = src.Row(sy)[(tx - x_ - x) * src.Width() / w];
    }
  }

  // DrawText clips to a whole bitmap only, so the text is drawn on a copy of
  // the clipped area around it and copied back.
  void Text(long long x, long long y, const Font& font, std::string_view text, Color color) const {
    if (text.empty()) return;
    const long long height = TextHeight(font);
    const long long margin = height;  // room for glyphs that overhang their cell
    const Rect r = Intersect(clip_, x_ + x - margin, y_ + y - margin,
                             static_cast<long long>(TextWidth(font, text)) + 2 * margin, height + 2 * margin);
    if (r.width <= 0) return;
    Bitmap scratch(r.width, r.height);
    BitBlt(scratch, 0, 0, r.width, r.height, *target_, r.left, r.top, RasterOp::SrcCopy);
    DrawText(scratch, static_cast<int>(x_ + x - r.left), static_cast<int>(y_ + y - r.top), font, text, color);
    BitBlt(*target_, r.left, r.top, r.width, r.height, scratch, 0, 0, RasterOp::SrcCopy);
  }

 private:
  Bitmap* target_;
  long long x_, y_;
  Rect clip_;
};

// ---- Edges ------------------------------------------------------------------

// A one-pixel rectangle outline: `topLeft` along the top and left, `bottomRight`
// along the bottom and right (taking the top-right and bottom-left corners).
void Outline(const Canvas& c, long long x, long long y, long long w, long long h, Color topLeft,
             Color bottomRight) {
  if (w <= 0 || h <= 0) return;
  c.Fill(x, y, w, 1, topLeft);
  c.Fill(x, y, 1, h, topLeft);
  c.Fill(x, y + h - 1, w, 1, bottomRight);
  c.Fill(x + w - 1, y, 1, h, bottomRight);
}

void Raised(const Canvas& c, long long x, long long y, long long w, long long h) {
  Outline(c, x, y, w, h, kHighlight, kDarkShadow);
  Outline(c, x + 1, y + 1, w - 2, h - 2, kFace, kShadow);
}

void Sunken(const Canvas& c, long long x, long long y, long long w, long long h) {
  Outline(c, x, y, w, h, kShadow, kHighlight);
  Outline(c, x + 1, y + 1, w - 2, h - 2, kDarkShadow, kFace);
}

// A raised button face filling the area.
void ButtonFace(const Canvas& c, long long x, long long y, long long w, long long h) {
  c.Fill(x, y, w, h, kFace);
  Raised(c, x, y, w, h);
}

void FocusRect(const Canvas& c, long long x, long long y, long long w, long long h) {
  if (w <= 0 || h <= 0) return;
  c.Checker(x, y, w, 1, kDarkShadow, kInvalidColor);
  c.Checker(x, y + h - 1, w, 1, kDarkShadow, kInvalidColor);
  c.Checker(x, y, 1, h, kDarkShadow, kInvalidColor);
  c.Checker(x + w - 1, y, 1, h, kDarkShadow, kInvalidColor);
}

// Draws a pattern of characters; `colorOf` gives each character's colour, or
// kInvalidColor to leave the pixel alone.
template <class ColorOf>
void Pattern(const Canvas& c, long long x, long long y, const std::vector<std::string_view>& rows,
             ColorOf colorOf) {
  for (std::size_t j = 0; j < rows.size(); ++j)
    for (std::size_t i = 0; i < rows[j].size(); ++i)
      if (const Color color = colorOf(rows[j][i], static_cast<int>(i), static_cast<int>(j));
          color != kInvalidColor)
        c.Fill(x + static_cast<long long>(i), y + static_cast<long long>(j), 1, 1, color);
}

enum class Direction { Up, Down, Left, Right };

// A solid triangle centred in the area, grey and embossed when disabled.
void Arrow(const Canvas& c, long long x, long long y, long long w, long long h, Direction d, bool enabled) {
  const long long rows = std::clamp((std::min(w, h) - 2) / 3, 1LL, 4LL);
  const bool vertical = d == Direction::Up || d == Direction::Down;
  const long long across = vertical ? w : h, along = vertical ? h : w;
  const long long mid = (across - 1) / 2, start = (along - rows) / 2;
  auto draw = [&](long long offset, Color color) {
    for (long long r = 0; r < rows; ++r) {
      const long long pos = start + (d == Direction::Up || d == Direction::Left ? r : rows - 1 - r);
      if (vertical) {
        c.Fill(x + mid - r + offset, y + pos + offset, 2 * r + 1, 1, color);
      } else {
        c.Fill(x + pos + offset, y + mid - r + offset, 1, 2 * r + 1, color);
      }
    }
  };
  if (!enabled) draw(1, kHighlight);
  draw(0, enabled ? kDarkShadow : kGrayText);
}

// ---- Captions -----------------------------------------------------------------

// A caption as shown: '&' marks the next character as the access key, "&&" is
// a literal '&'. Only the first marked character is underlined.
struct Caption {
  std::string text;
  std::size_t key = std::string::npos;  // byte range of the access key in `text`
  std::size_t keyLength = 0;
};

std::size_t Utf8Length(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

Caption ParseCaption(std::string_view caption) {
  Caption out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != '&' && out.key == std::string::npos) {
        out.key = out.text.size();
        out.keyLength = std::min(Utf8Length(static_cast<unsigned char>(caption[i])), caption.size() - i);
      }
    }
    out.text += caption[i];
  }
  return out;
}

// One line of a caption, `key` relative to the line.
void KeyedText(const Canvas& c, long long x, long long y, const Font& font, std::string_view text,
               std::size_t key, std::size_t keyLength, Color color) {
  if (key >= text.size()) {
    c.Text(x, y, font, text, color);
    return;
  }
  const std::string_view before = text.substr(0, key), mark = text.substr(key, keyLength),
                         after = text.substr(key + mark.size());
  Font underlined = font;
  underlined.underline = true;
  c.Text(x, y, font, before, color);
  x += TextWidth(font, before);
  c.Text(x, y, underlined, mark, color);
  c.Text(x + TextWidth(font, mark), y, font, after, color);
}

// Disabled captions are grey with a white shadow, as if etched into the face.
void CaptionText(const Canvas& c, long long x, long long y, const Font& font, std::string_view text,
                 std::size_t key, std::size_t keyLength, Color color, bool enabled) {
  if (!enabled) {
    KeyedText(c, x + 1, y + 1, font, text, key, keyLength, kHighlight);
    color = kGrayText;
  }
  KeyedText(c, x, y, font, text, key, keyLength, color);
}

void CaptionText(const Canvas& c, long long x, long long y, const Font& font, const Caption& caption,
                 Color color, bool enabled) {
  CaptionText(c, x, y, font, caption.text, caption.key, caption.keyLength, color, enabled);
}

struct Line {
  std::size_t begin, end;
};

// Breaks [begin, end) at blanks so each line fits `width`; a word wider than
// that keeps a line of its own.
void WrapParagraph(const Font& font, std::string_view text, std::size_t begin, std::size_t end, int width,
                   std::vector<Line>& lines) {
  std::size_t lineBegin = begin, lineEnd = begin;
  for (std::size_t pos = begin; pos < end;) {
    std::size_t wordBegin = pos;
    while (wordBegin < end && text[wordBegin] == ' ') ++wordBegin;
    std::size_t wordEnd = wordBegin;
    while (wordEnd < end && text[wordEnd] != ' ') ++wordEnd;
    if (wordBegin == wordEnd) break;
    if (lineEnd > lineBegin && TextWidth(font, text.substr(lineBegin, wordEnd - lineBegin)) > width) {
      lines.push_back({lineBegin, lineEnd});
      lineBegin = wordBegin;
    }
    lineEnd = pos = wordEnd;
  }
  lines.push_back({lineBegin, lineEnd});
}

// Lines end at line breaks ("\n" or "\r\n") and, when wrapping, where the width is full.
std::vector<Line> LayOutLines(const Font& font, std::string_view text, bool wrap, int width) {
  std::vector<Line> lines;
  for (std::size_t start = 0;;) {
    const std::size_t newline = text.find('\n', start);
    std::size_t end = newline == std::string_view::npos ? text.size() : newline;
    if (end > start && text[end - 1] == '\r') --end;
    if (wrap) {
      WrapParagraph(font, text, start, end, width, lines);
    } else {
      lines.push_back({start, end});
    }
    if (newline == std::string_view::npos) return lines;
    start = newline + 1;
  }
}

// ---- Controls -----------------------------------------------------------------

void PaintPictureBox(PictureBox& box, const Canvas& c) {
  const int border = box.BorderWidth();
  if (border) Sunken(c, 0, 0, box.Width(), box.Height());
  const Canvas inside = c.Sub(border, border, box.ScaleWidth(), box.ScaleHeight());
  inside.Fill(0, 0, box.ScaleWidth(), box.ScaleHeight(), box.backColor);
  inside.Blit(box.ScreenImage(), 0, 0);
}

void PaintCommandButton(CommandButton& button, const Canvas& c) {
  const long long w = button.Width(), h = button.Height();
  c.Fill(0, 0, w, h, button.backColor);
  // The default button wears an extra black frame.
  const int inset = button.isDefault ? 1 : 0;
  if (inset) Outline(c, 0, 0, w, h, kDarkShadow, kDarkShadow);
  Raised(c, inset, inset, w - 2 * inset, h - 2 * inset);

  const Caption caption = ParseCaption(button.caption);
  const Canvas inside = c.Sub(inset + 2, inset + 2, w - 2 * inset - 4, h - 2 * inset - 4);
  const long long textWidth = TextWidth(button.font, caption.text), textHeight = TextHeight(button.font);
  const long long x = (w - textWidth) / 2 - inset - 2, y = (h - textHeight) / 2 - inset - 2;
  CaptionText(inside, x, y, button.font, caption, button.foreColor, button.Usable());
  if (button.HasFocus()) FocusRect(c, inset + 3, inset + 3, w - 2 * inset - 6, h - 2 * inset - 6);
}

// Where the caption of an option button or check box starts.
constexpr int kMarkCaptionLeft = 17;

// The caption right of a check mark or radio mark, vertically centred.
void MarkCaption(Control& control, const Canvas& c) {
  const Caption caption = ParseCaption(control.caption);
  const long long textHeight = TextHeight(control.font), y = (control.Height() - textHeight) / 2;
  CaptionText(c, kMarkCaptionLeft, y, control.font, caption, control.foreColor, control.Usable());
  if (control.HasFocus() && !caption.text.empty())
    FocusRect(c, kMarkCaptionLeft - 1, y, TextWidth(control.font, caption.text) + 2, textHeight);
}

void PaintOptionButton(OptionButton& option, const Canvas& c) {
  // '#' outer ring, '*' inner ring, 'o' the dot; each ring is in shadow on its upper-left half.
  static const std::vector<std::string_view> kMark = {
      "....####....", "..##****##..", ".#**    **#.", ".#*      *#.", "#*   oo   *#", "#*  oooo  *#",
      "#*  oooo  *#", "#*   oo   *#", ".#*      *#.", ".#**    **#.", "..##****##..", "....####....",
  };
  c.Fill(0, 0, option.Width(), option.Height(), option.backColor);
  const bool enabled = option.Usable();
  Pattern(c, 0, (option.Height() - 12) / 2, kMark, [&](char ch, int x, int y) {
    const bool upperLeft = x + y < 11;
    switch (ch) {
      case '#':
        return upperLeft ? kShadow : kHighlight;
      case '*':
        return upperLeft ? kDarkShadow : kFace;
      case ' ':
        return enabled ? kColorWindow : kFace;
      case 'o':
        return option.Value() ? (enabled ? kDarkShadow : kGrayText) : (enabled ? kColorWindow : kFace);
      default:
        return kInvalidColor;
    }
  });
  MarkCaption(option, c);
}

void PaintCheckBox(CheckBox& box, const Canvas& c) {
  static const std::vector<std::string_view> kCheck = {
      "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
  };
  c.Fill(0, 0, box.Width(), box.Height(), box.backColor);
  const long long top = (box.Height() - 13) / 2;
  const bool enabled = box.Usable(), grayed = box.Value() == kGrayed;
  Sunken(c, 0, top, 13, 13);
  c.Fill(2, top + 2, 9, 9, enabled && !grayed ? kColorWindow : kFace);
  if (box.Value() != kUnchecked) {
    const Color mark = enabled && !grayed ? kDarkShadow : kGrayText;
    Pattern(c, 3, top + 3, kCheck, [&](char ch, int, int) { return ch == '#' ? mark : kInvalidColor; });
  }
  MarkCaption(box, c);
}

void PaintTextBox(TextBox& box, const Canvas& c) {
  const long long w = box.Width(), h = box.Height();
  const bool enabled = box.Usable();
  Sunken(c, 0, 0, w, h);
  const Canvas inside = c.Sub(2, 2, w - 4, h - 4);
  inside.Fill(0, 0, w - 4, h - 4, enabled ? box.backColor : kFace);
  const long long y = (h - 4 - TextHeight(box.font)) / 2;
  inside.Text(1, y, box.font, box.Text(), enabled ? box.foreColor : kGrayText);
}

void PaintUpDown(UpDown& upDown, const Canvas& c) {
  const long long w = upDown.Width(), h = upDown.Height(), half = h / 2;
  const bool enabled = upDown.Usable();
  ButtonFace(c, 0, 0, w, half);
  Arrow(c, 0, 0, w, half, Direction::Up, enabled);
  ButtonFace(c, 0, half, w, h - half);
  Arrow(c, 0, half, w, h - half, Direction::Down, enabled);
}

void PaintScrollBar(ScrollBar& bar, const Canvas& c) {
  const bool horizontal = bar.orientation == Orientation::Horizontal;
  const long long length = horizontal ? bar.Width() : bar.Height();
  const long long thickness = horizontal ? bar.Height() : bar.Width();
  const long long button = std::min(thickness, length / 2);
  const long long track = length - 2 * button;
  const bool enabled = bar.Usable();
  // Paints a part of the bar given by its place along the bar.
  auto fill = [&](long long at, long long size, auto paint) {
    if (horizontal) {
      paint(at, 0LL, size, thickness);
    } else {
      paint(0LL, at, thickness, size);
    }
  };
  fill(button, track,
       [&](long long x, long long y, long long w, long long h) { c.Checker(x, y, w, h, kHighlight, kFace); });
  const Direction back = horizontal ? Direction::Left : Direction::Up;
  const Direction forward = horizontal ? Direction::Right : Direction::Down;
  fill(0, button, [&](long long x, long long y, long long w, long long h) {
    ButtonFace(c, x, y, w, h);
    Arrow(c, x, y, w, h, back, enabled);
  });
  fill(length - button, button, [&](long long x, long long y, long long w, long long h) {
    ButtonFace(c, x, y, w, h);
    Arrow(c, x, y, w, h, forward, enabled);
  });

  constexpr long long kMinThumb = 8;
  if (!enabled || track < kMinThumb) return;
  // The thumb's share of the track is the page's share of the whole range.
  const long long min = bar.Min(), range = static_cast<long long>(bar.Max()) - min;
  const long long page = std::max(bar.largeChange, 1);
  const long long thumb = std::clamp(track * page / (std::abs(range) + page), kMinThumb, track);
  // In double: the product of a long track and a wide range overflows 64 bits.
  const long long offset =
      range == 0 ? 0
                 : static_cast<long long>(static_cast<double>(track - thumb) * (bar.Value() - min) / range);
  fill(button + offset, thumb,
       [&](long long x, long long y, long long w, long long h) { ButtonFace(c, x, y, w, h); });
}

void PaintLabel(Label& label, const Canvas& c) {
  const long long w = label.Width(), h = label.Height();
  if (!label.transparent) c.Fill(0, 0, w, h, label.backColor);
  const int border = label.border ? 2 : 0;
  if (border) Sunken(c, 0, 0, w, h);
  const long long innerWidth = w - 2 * border, innerHeight = h - 2 * border;
  const Canvas inside = c.Sub(border, border, innerWidth, innerHeight);

  const Caption caption = ParseCaption(label.caption);
  const std::string_view text = caption.text;
  const long long lineHeight = TextHeight(label.font);
  long long y = 0;
  for (const Line& line : LayOutLines(label.font, text, label.wordWrap, static_cast<int>(innerWidth))) {
    if (y >= innerHeight) break;
    const std::string_view part = text.substr(line.begin, line.end - line.begin);
    const long long width = TextWidth(label.font, part);
    const long long x = label.alignment == Alignment::Left    ? 0
                        : label.alignment == Alignment::Right ? innerWidth - width
                                                              : (innerWidth - width) / 2;
    const std::size_t key =
        caption.key >= line.begin && caption.key < line.end ? caption.key - line.begin : std::string::npos;
    CaptionText(inside, x, y, label.font, part, key, caption.keyLength, label.foreColor, label.Usable());
    y += lineHeight;
  }
}

void PaintFrame(Frame& frame, const Canvas& c) {
  const long long w = frame.Width(), h = frame.Height();
  c.Fill(0, 0, w, h, frame.backColor);
  const long long textHeight = TextHeight(frame.font), top = textHeight / 2;
  // An etched line: a grey groove with a white edge.
  Outline(c, 0, top, w - 1, h - top - 1, kShadow, kShadow);
  Outline(c, 1, top + 1, w - 1, h - top - 1, kHighlight, kHighlight);
  const Caption caption = ParseCaption(frame.caption);
  if (caption.text.empty()) return;
  constexpr long long kCaptionLeft = 8;
  c.Fill(kCaptionLeft - 2, 0, TextWidth(frame.font, caption.text) + 4, textHeight, frame.backColor);
  CaptionText(c, kCaptionLeft, 0, frame.font, caption, frame.foreColor, frame.Usable());
}

void PaintImage(ImageBox& image, const Canvas& c) {
  if (image.stretch) {
    c.Stretch(image.picture, 0, 0, image.Width(), image.Height());
  } else {
    c.Blit(image.picture, 0, 0);
  }
}

void PaintControl(Control& control, const Canvas& c) {
  switch (control.Kind()) {
    case ControlKind::PictureBox:
      return PaintPictureBox(static_cast<PictureBox&>(control), c);
    case ControlKind::CommandButton:
      return PaintCommandButton(static_cast<CommandButton&>(control), c);
    case ControlKind::OptionButton:
      return PaintOptionButton(static_cast<OptionButton&>(control), c);
    case ControlKind::CheckBox:
      return PaintCheckBox(static_cast<CheckBox&>(control), c);
    case ControlKind::TextBox:
      return PaintTextBox(static_cast<TextBox&>(control), c);
    case ControlKind::UpDown:
      return PaintUpDown(static_cast<UpDown&>(control), c);
    case ControlKind::ScrollBar:
      return PaintScrollBar(static_cast<ScrollBar&>(control), c);
    case ControlKind::Label:
      return PaintLabel(static_cast<Label&>(control), c);
    case ControlKind::Frame:
      return PaintFrame(static_cast<Frame&>(control), c);
    case ControlKind::Image:
      return PaintImage(static_cast<ImageBox&>(control), c);
  }
}

// `area` is the control's own rectangle; its children are clipped to its
// client area, which only a bordered picture box makes smaller.
void PaintTree(Control& control, const Canvas& area) {
  if (area.Empty()) return;
  PaintControl(control, area);
  const Form* form = control.Owner();
  if (!form) return;
  const int inset =
      control.Kind() == ControlKind::PictureBox ? static_cast<PictureBox&>(control).BorderWidth() : 0;
  const Canvas client = area.Sub(inset, inset, control.Width() - 2LL * inset, control.Height() - 2LL * inset);
  for (Control* child : form->ChildrenOf(&control))
    if (child->visible)
      PaintTree(*child, client.Sub(child->Left(), child->Top(), child->Width(), child->Height()));
}

void PaintMenuBar(const Form& form, const Canvas& c, long long width) {
  c.Fill(0, 0, width, kMenuBarHeight, kFace);
  const Font font;  // menus use the system font, whatever the form's
  constexpr long long kPadding = 6;
  const long long y = (kMenuBarHeight - TextHeight(font)) / 2;
  long long x = 1;
  for (const MenuItem* item : form.MenuBar()) {
    if (!item->visible || item->IsSeparator()) continue;
    const Caption caption = ParseCaption(item->caption);
    CaptionText(c, x + kPadding, y, font, caption, kColorWindowText, item->enabled);
    x += TextWidth(font, caption.text) + 2 * kPadding;
  }
}

}  // namespace

void RenderControl(Control& control, Bitmap& target, int x, int y) {
  if (!control.Shown()) return;
  PaintTree(control, Canvas(target, x, y).Sub(0, 0, control.Width(), control.Height()));
}

Bitmap RenderForm(Form& form, bool withMenuBar) {
  const int width = std::max(form.ClientWidth(), 0), height = std::max(form.ClientHeight(), 0);
  const int top = withMenuBar && !form.MenuBar().empty() ? kMenuBarHeight : 0;
  Bitmap image(width, static_cast<int>(std::min<long long>(static_cast<long long>(height) + top, INT_MAX)),
               form.backColor);
  const Canvas whole(image, 0, 0);
  if (top) PaintMenuBar(form, whole.Sub(0, 0, width, top), width);
  const Canvas client = whole.Sub(0, top, width, height);
  for (Control* control : form.ChildrenOf(nullptr))
    if (control->visible)
      PaintTree(*control, client.Sub(control->Left(), control->Top(), control->Width(), control->Height()));
  return image;
}

}  // namespace rt
