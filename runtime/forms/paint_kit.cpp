/*
 * Draws the parts of controls onto a bitmap, from plain fills up to scroll bars and captions. A
 * Canvas adds its origin to local design coordinates, scales them and cuts the result to its clip
 * before pixels are touched; at scale 1 it works in whole pixels, at other scales blits and text
 * go to the scaling routines. Edges, arrows and scroll bars are built from Canvas calls and so
 * inherit its clip and scale. For captions, ParseCaption removes the marks, LayOutLines gives byte
 * ranges into the text, and CaptionText draws a line with the key's position counted from that
 * line's start.
 */
#include "runtime/forms/paint_kit.h"

#include "runtime/forms/fonts.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "runtime/raster/scaled.h"

namespace rt {

// A negative size counts as zero, and an empty overlap gives an empty Rect instead of a negative
// size. A clip from 0 to 100 and an area at -20 that is 50 wide give left 0, width 30. The casts
// to int cannot lose anything, since the result lies within the clip.
Rect Intersect(const Rect& clip, long long x, long long y, long long w, long long h) {
  const long long left = std::max<long long>(clip.left, x), top = std::max<long long>(clip.top, y);
  const long long right = std::min<long long>(clip.Right(), x + std::max(w, 0LL));
  const long long bottom = std::min<long long>(clip.Bottom(), y + std::max(h, 0LL));
  if (right <= left || bottom <= top) return {};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
}

namespace {

// Design coordinates far outside any bitmap stay far outside it on the device.
int ToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN / 4, INT_MAX / 4)); }

}  // namespace

Rect Canvas::Device(long long x, long long y, long long w, long long h) const {
  if (scale_ == 1) return Intersect(clip_, x_ + x, y_ + y, w, h);
  // Both edges are scaled, not the width, so an area ending at a coordinate and one starting there
  // share a device edge, with no gap or overlap from rounding.
  const long long left = DeviceEdge(x_ + x, scale_), top = DeviceEdge(y_ + y, scale_);
  const long long right = DeviceEdge(x_ + x + std::max(w, 0LL), scale_);
  const long long bottom = DeviceEdge(y_ + y + std::max(h, 0LL), scale_);
  return Intersect(clip_, left, top, right - left, bottom - top);
}

Canvas Canvas::Sub(long long x, long long y, long long w, long long h) const {
  Canvas sub(*this);
  sub.x_ = x_ + x;
  sub.y_ = y_ + y;
  // The clip is cut to the area but the origin is not, so a view partly outside its parent still
  // draws its contents at their true place. The origin stays in design pixels while the clip is in
  // device pixels.
  sub.clip_ = Device(x, y, w, h);
  return sub;
}

void Canvas::Fill(long long x, long long y, long long w, long long h, Color color) const {
  target_->FillRect(Device(x, y, w, h), color);
}

void Canvas::Checker(long long x, long long y, long long w, long long h, Color even, Color odd) const {
  const Rect r = Device(x, y, w, h);
  // The pattern alternates by design pixel.
  const auto design = [this](int device) {
    // Takes the design pixel under the device pixel's centre: at scale 2, device pixels 4 and 5
    // give 2.25 and 2.75, both design pixel 2. Subtracting the origin below ties the pattern to
    // the control, so it moves along with it.
    return scale_ == 1 ? device : static_cast<long long>(std::floor((device + 0.5) / scale_));
  };
  for (int ty = r.top; ty < r.Bottom(); ++ty)
    for (int tx = r.left; tx < r.Right(); ++tx)
      if (const Color color = ((design(tx) - x_ + design(ty) - y_) & 1) ? odd : even; color != kInvalidColor)
        target_->Row(ty)[tx] = color;
}

void Canvas::BlitDrawnAt(const Bitmap& src, double srcScale, long long x, long long y) const {
  if (srcScale == 1 && scale_ == 1) {
    Blit(src, x, y);
    return;
  }
  // Rounds up so a partly covered last design pixel is kept: 31 device pixels at 1.5 need 21
  // design pixels. The small subtraction stops a quotient that is a hair above a whole number from
  // adding an extra column.
  const int w = static_cast<int>(std::ceil(src.Width() / srcScale - 1e-9));
  const int h = static_cast<int>(std::ceil(src.Height() / srcScale - 1e-9));
  ScaledBlt(*target_, scale_, clip_, ToInt(x_ + x), ToInt(y_ + y), w, h, src, srcScale, 0, 0,
            RasterOp::SrcCopy);
}

void Canvas::Blit(const Bitmap& src, long long x, long long y) const {
  BlitPart(src, x, y, 0, 0, src.Width(), src.Height());
}

void Canvas::BlitPart(const Bitmap& src, long long x, long long y, int sx, int sy, int w, int h) const {
  if (scale_ != 1) {
    ScaledBlt(*target_, scale_, clip_, ToInt(x_ + x), ToInt(y_ + y), w, h, src, 1, sx, sy, RasterOp::SrcCopy);
    return;
  }
  const Rect r = Intersect(clip_, x_ + x, y_ + y, w, h);
  if (r.width <= 0) return;
  // What the clip cut off at the left or top is skipped in the source too: a block placed at -3
  // with sx 10 and the clip starting at 0 is read from column 13.
  BitBlt(*target_, r.left, r.top, r.width, r.height, src, static_cast<int>(r.left - x_ - x) + sx,
         static_cast<int>(r.top - y_ - y) + sy, RasterOp::SrcCopy);
}

void Canvas::BlitPart(const Bitmap& src, double srcScale, long long x, long long y, int sx, int sy, int w,
                      int h) const {
  if (srcScale == 1) {
    BlitPart(src, x, y, sx, sy, w, h);
    return;
  }
  ScaledBlt(*target_, scale_, clip_, ToInt(x_ + x), ToInt(y_ + y), w, h, src, srcScale, sx, sy,
            RasterOp::SrcCopy);
}

void Canvas::Stretch(const Bitmap& src, long long x, long long y, long long w, long long h) const {
  if (src.Empty()) return;
  // A width or height of zero or less makes this empty, so the loops do not run and the divisions
  // by w and h never meet a zero.
  const Rect r = Device(x, y, w, h);
  if (scale_ != 1) {
    // Each device pixel takes the source pixel under its design point.
    const auto at = [&](int device, long long origin, long long length, int size) {
      const double design = (device + 0.5) / scale_ - static_cast<double>(origin);
      // Edges are rounded to device pixels, so a border pixel's centre can fall just outside the
      // design area; the clamp keeps the sample inside the picture.
      return std::clamp(static_cast<int>(std::floor(design * size / static_cast<double>(length))), 0,
                        size - 1);
    };
    for (int ty = r.top; ty < r.Bottom(); ++ty) {
      const Color* row = src.Row(at(ty, y_ + y, h, src.Height()));
      for (int tx = r.left; tx < r.Right(); ++tx) target_->Row(ty)[tx] = row[at(tx, x_ + x, w, src.Width())];
    }
    return;
  }
  for (int ty = r.top; ty < r.Bottom(); ++ty) {
    // Multiplying before dividing keeps the fraction: row 3 of a 4-row picture stretched to 8 rows
    // reads 3 * 4 / 8 = row 1.
    const int sy = static_cast<int>((ty - y_ - y) * src.Height() / h);
    for (int tx = r.left; tx < r.Right(); ++tx)
      target_->Row(ty)[tx] = src.Row(sy)[(tx - x_ - x) * src.Width() / w];
  }
}

// DrawText clips to a whole bitmap only, so the text is drawn on a copy of
// the clipped area around it and copied back.
void Canvas::Text(long long x, long long y, const Font& font, std::string_view text, Color color) const {
  if (text.empty()) return;
  if (scale_ != 1) {
    DrawTextAtScale(*target_, scale_, clip_, ToInt(x_ + x), ToInt(y_ + y), CarriedFont(font), text, color);
    return;
  }
  const long long height = TextHeight(font);
  const long long margin = height;  // room for glyphs that overhang their cell
  const Rect r = Intersect(clip_, x_ + x - margin, y_ + y - margin,
                           static_cast<long long>(TextWidth(font, text)) + 2 * margin, height + 2 * margin);
  if (r.width <= 0) return;
  Bitmap scratch(r.width, r.height);
  // The background is copied first so that pixels the text leaves alone come back unchanged.
  BitBlt(scratch, 0, 0, r.width, r.height, *target_, r.left, r.top, RasterOp::SrcCopy);
  // The offset equals the margin when nothing is clipped, and turns negative when the clip starts
  // to the right of or below the text's origin.
  DrawText(scratch, static_cast<int>(x_ + x - r.left), static_cast<int>(y_ + y - r.top), CarriedFont(font),
           text, color);
  BitBlt(*target_, r.left, r.top, r.width, r.height, scratch, 0, 0, RasterOp::SrcCopy);
}

// ---- Edges ------------------------------------------------------------------

void Outline(const Canvas& c, long long x, long long y, long long w, long long h, Color topLeft,
             Color bottomRight) {
  if (w <= 0 || h <= 0) return;
  c.Fill(x, y, w, 1, topLeft);
  c.Fill(x, y, 1, h, topLeft);
  // Drawn after the top and left, since the later fills win the shared corners.
  c.Fill(x, y + h - 1, w, 1, bottomRight);
  c.Fill(x + w - 1, y, 1, h, bottomRight);
}

void Raised(const Canvas& c, long long x, long long y, long long w, long long h) {
  Outline(c, x, y, w, h, kHighlight, kDarkShadow);
  // The inner ring is two pixels smaller each way; in an area too small for it, Outline draws
  // nothing.
  Outline(c, x + 1, y + 1, w - 2, h - 2, kFace, kShadow);
}

void Sunken(const Canvas& c, long long x, long long y, long long w, long long h) {
  Outline(c, x, y, w, h, kShadow, kHighlight);
  Outline(c, x + 1, y + 1, w - 2, h - 2, kDarkShadow, kFace);
}

void ButtonFace(const Canvas& c, long long x, long long y, long long w, long long h) {
  c.Fill(x, y, w, h, kFace);
  Raised(c, x, y, w, h);
}

void FocusRect(const Canvas& c, long long x, long long y, long long w, long long h) {
  if (w <= 0 || h <= 0) return;
  // The dots follow the canvas's own x + y, so the four sides agree at the corners, and the odd
  // pixels keep what was there.
  c.Checker(x, y, w, 1, kDarkShadow, kInvalidColor);
  c.Checker(x, y + h - 1, w, 1, kDarkShadow, kInvalidColor);
  c.Checker(x, y, 1, h, kDarkShadow, kInvalidColor);
  c.Checker(x + w - 1, y, 1, h, kDarkShadow, kInvalidColor);
}

void Arrow(const Canvas& c, long long x, long long y, long long w, long long h, Direction d, bool enabled) {
  // The triangle's depth, from 1 to 4 rows: a 16 x 16 area gives 14 / 3 = 4, a 10 x 10 one gives
  // 2.
  const long long rows = std::clamp((std::min(w, h) - 2) / 3, 1LL, 4LL);
  const bool vertical = d == Direction::Up || d == Direction::Down;
  const long long across = vertical ? w : h, along = vertical ? h : w;
  const long long mid = (across - 1) / 2, start = (along - rows) / 2;
  auto draw = [&](long long offset, Color color) {
    for (long long r = 0; r < rows; ++r) {
      // Row r is 2r + 1 pixels wide, with the tip at r = 0. In a 16 x 16 area start is 6 and mid
      // 7: an Up arrow has its tip at y 6 and its 7-pixel base at y 9, x 4 to 10. Down and Right
      // count backwards to put the tip last.
      const long long pos = start + (d == Direction::Up || d == Direction::Left ? r : rows - 1 - r);
      if (vertical) {
        c.Fill(x + mid - r + offset, y + pos + offset, 2 * r + 1, 1, color);
      } else {
        c.Fill(x + pos + offset, y + mid - r + offset, 1, 2 * r + 1, color);
      }
    }
  };
  // The highlight copy goes first, one pixel right and down, so the grey arrow covers it except
  // along its lower right edges.
  if (!enabled) draw(1, kHighlight);
  draw(0, enabled ? kDarkShadow : kGrayText);
}

void ScrollBarShape(const Canvas& c, const ScrollShape& bar) {
  const bool horizontal = bar.horizontal;
  const long long length = bar.length, thickness = bar.thickness;
  // On a short bar the two buttons share the length: length 20 and thickness 16 give buttons of 10
  // and no track.
  const long long button = std::min(thickness, length / 2);
  const long long track = length - 2 * button;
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
    Arrow(c, x, y, w, h, back, bar.enabled);
  });
  fill(length - button, button, [&](long long x, long long y, long long w, long long h) {
    ButtonFace(c, x, y, w, h);
    Arrow(c, x, y, w, h, forward, bar.enabled);
  });

  constexpr long long kMinThumb = 8;
  // Too short a track shows no thumb; this also keeps the clamp below valid, as its lower bound
  // must not exceed the track.
  if (!bar.enabled || track < kMinThumb) return;
  // The thumb's share of the track is the page's share of the whole range.
  const long long range = bar.max - bar.min;
  // At least 1, so an empty range with no page does not divide by zero; the thumb then fills the
  // track.
  const long long page = std::max(bar.page, 1LL);
  // A track of 100, a range of 0 to 90 and a page of 10 give a thumb of 100 * 10 / 100 = 10. At
  // value 45 its offset is 90 * 45 / 90 = 45. The absolute value allows max below min, where the
  // signs in the offset cancel and the thumb runs the other way.
  const long long thumb = std::clamp(track * page / (std::abs(range) + page), kMinThumb, track);
  // In double: the product of a long track and a wide range overflows 64 bits.
  const long long offset =
      range == 0 ? 0
                 : static_cast<long long>(static_cast<double>(track - thumb) * (bar.value - bar.min) / range);
  fill(button + offset, thumb,
       [&](long long x, long long y, long long w, long long h) { ButtonFace(c, x, y, w, h); });
}

// ---- Captions -----------------------------------------------------------------

namespace {

std::size_t Utf8Length(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// One line of a caption, `key` relative to the line.
void KeyedText(const Canvas& c, long long x, long long y, const Font& font, std::string_view text,
               std::size_t key, std::size_t keyLength, Color color) {
  // A key beyond this line, npos included, means nothing to underline here.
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

// Breaks [begin, end) at blanks so each line fits `width`; a word wider than
// that keeps a line of its own.
void WrapParagraph(const Font& font, std::string_view text, std::size_t begin, std::size_t end, int width,
                   std::vector<Line>& lines) {
  // The line so far is [lineBegin, lineEnd), extended a word at a time. If five characters fit,
  // "aa bb cc" grows to [0, 5), then "cc" would make it too wide, so [0, 5) is stored and the next
  // line starts at 6. Blanks at a break belong to neither line.
  std::size_t lineBegin = begin, lineEnd = begin;
  for (std::size_t pos = begin; pos < end;) {
    std::size_t wordBegin = pos;
    while (wordBegin < end && text[wordBegin] == ' ') ++wordBegin;
    std::size_t wordEnd = wordBegin;
    while (wordEnd < end && text[wordEnd] != ' ') ++wordEnd;
    // Only blanks are left, and they are dropped from the last line.
    if (wordBegin == wordEnd) break;
    // Without the first test, a word too wide for any line would push an empty line before itself.
    if (lineEnd > lineBegin && TextWidth(font, text.substr(lineBegin, wordEnd - lineBegin)) > width) {
      lines.push_back({lineBegin, lineEnd});
      lineBegin = wordBegin;
    }
    lineEnd = pos = wordEnd;
  }
  // Runs for an empty paragraph as well, so a blank line keeps its place in the layout.
  lines.push_back({lineBegin, lineEnd});
}

}  // namespace

Caption ParseCaption(std::string_view caption) {
  Caption out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // A lone '&' at the very end has nothing to mark and stays as text. "&Save && E&xit" becomes
    // "Save & Exit" with the key at 0: the second mark is removed but not recorded.
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != '&' && out.key == std::string::npos) {
        out.key = out.text.size();
        // The key may be a character of several bytes; only its first is appended in this pass and
        // the loop copies the rest. The minimum keeps a cut-off character within the text.
        out.keyLength = std::min(Utf8Length(static_cast<unsigned char>(caption[i])), caption.size() - i);
      }
    }
    out.text += caption[i];
  }
  return out;
}

void CaptionText(const Canvas& c, long long x, long long y, const Font& font, std::string_view text,
                 std::size_t key, std::size_t keyLength, Color color, bool enabled) {
  if (!enabled) {
    KeyedText(c, x + 1, y + 1, font, text, key, keyLength, kHighlight);
    // The caller's colour is ignored when disabled. The shadow is drawn before the text so that
    // the grey stays on top.
    color = kGrayText;
  }
  KeyedText(c, x, y, font, text, key, keyLength, color);
}

void CaptionText(const Canvas& c, long long x, long long y, const Font& font, const Caption& caption,
                 Color color, bool enabled) {
  CaptionText(c, x, y, font, caption.text, caption.key, caption.keyLength, color, enabled);
}

std::vector<Line> LayOutLines(const Font& font, std::string_view text, bool wrap, int width) {
  std::vector<Line> lines;
  for (std::size_t start = 0;;) {
    const std::size_t newline = text.find('\n', start);
    std::size_t end = newline == std::string_view::npos ? text.size() : newline;
    // The test for a non-empty line keeps this from looking at the byte before the line.
    if (end > start && text[end - 1] == '\r') --end;
    if (wrap) {
      WrapParagraph(font, text, start, end, width, lines);
    } else {
      lines.push_back({start, end});
    }
    // Returning only after a line is stored gives an empty text one line, and a final line break
    // an empty last one: "a\r\nb\n" yields [0, 1), [3, 4) and [5, 5).
    if (newline == std::string_view::npos) return lines;
    start = newline + 1;
  }
}

}  // namespace rt
