#pragma once
// The pieces every control painter draws with: a clipped canvas, 3-D edges,
// arrows, captions with access keys and text laid out in lines.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/forms/colors.h"
#include "runtime/raster/bitmap.h"
#include "runtime/raster/text.h"

namespace rt {

class Control;

inline constexpr Color kFace = kColorButtonFace;
inline constexpr Color kHighlight = kColorButtonHighlight;
inline constexpr Color kShadow = kColorButtonShadow;
inline constexpr Color kDarkShadow = Rgb(0, 0, 0);
inline constexpr Color kGrayText = kColorGrayText;
inline constexpr Color kSelection = kColorHighlight;  // a selected list row
inline constexpr Color kSelectionText = kColorHighlightText;

// The part of the clip that an area covers; areas are 64-bit so controls placed
// near the ends of the int range cannot overflow.
Rect Intersect(const Rect& clip, long long x, long long y, long long w, long long h);

// A view of a bitmap with its own origin, drawing only inside its clip (which
// always lies inside the bitmap). A control paints in its own coordinates, in
// design pixels; the bitmap holds `scale` device pixels a design pixel.
class Canvas {
 public:
  Canvas(Bitmap& target, long long x, long long y, double scale = 1)
      : target_(&target), x_(x), y_(y), scale_(scale), clip_{0, 0, target.Width(), target.Height()} {}
  double Scale() const { return scale_; }

  // The area (x, y, w, h) as a canvas of its own, clipped to this one.
  Canvas Sub(long long x, long long y, long long w, long long h) const;
  bool Empty() const { return clip_.width <= 0 || clip_.height <= 0; }

  void Fill(long long x, long long y, long long w, long long h, Color color) const;
  // Alternating pixels, as a scroll bar trough or a dotted line: `even` where
  // the local x + y is even, `odd` elsewhere (kInvalidColor leaves them alone).
  void Checker(long long x, long long y, long long w, long long h, Color even, Color odd) const;
  void Blit(const Bitmap& src, long long x, long long y) const;
  // A picture drawn at `srcScale` device pixels a design pixel.
  void BlitDrawnAt(const Bitmap& src, double srcScale, long long x, long long y) const;
  // `src` scaled to w x h at (x, y), nearest neighbour.
  void Stretch(const Bitmap& src, long long x, long long y, long long w, long long h) const;
  // The block (sx, sy, w, h) of `src` at (x, y).
  void BlitPart(const Bitmap& src, long long x, long long y, int sx, int sy, int w, int h) const;
  // The same from a picture drawn at `srcScale` device pixels a design pixel;
  // the block is in design pixels.
  void BlitPart(const Bitmap& src, double srcScale, long long x, long long y, int sx, int sy, int w,
                int h) const;
  void Text(long long x, long long y, const Font& font, std::string_view text, Color color) const;

 private:
  Rect Device(long long x, long long y, long long w, long long h) const;  // clipped

  Bitmap* target_;
  long long x_, y_;
  double scale_;
  Rect clip_;  // device pixels
};

// A one-pixel rectangle outline: `topLeft` along the top and left, `bottomRight`
// along the bottom and right (taking the top-right and bottom-left corners).
void Outline(const Canvas& c, long long x, long long y, long long w, long long h, Color topLeft,
             Color bottomRight);
void Raised(const Canvas& c, long long x, long long y, long long w, long long h);
void Sunken(const Canvas& c, long long x, long long y, long long w, long long h);
void ButtonFace(const Canvas& c, long long x, long long y, long long w, long long h);  // filled and raised
void FocusRect(const Canvas& c, long long x, long long y, long long w, long long h);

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
void Arrow(const Canvas& c, long long x, long long y, long long w, long long h, Direction d, bool enabled);

// A scroll bar of `length` x `thickness` along its direction, with its thumb
// placed for `value` in [min, max] and sized for `page`.
struct ScrollShape {
  bool horizontal = false;
  long long length = 0, thickness = 0;
  long long min = 0, max = 0, value = 0, page = 1;
  bool enabled = true;
};
void ScrollBarShape(const Canvas& c, const ScrollShape& bar);

// A caption as shown: '&' marks the next character as the access key, "&&" is
// a literal '&'. Only the first marked character is underlined.
struct Caption {
  std::string text;
  std::size_t key = std::string::npos;  // byte range of the access key in `text`
  std::size_t keyLength = 0;
};
Caption ParseCaption(std::string_view caption);

// Disabled captions are grey with a white shadow, as if etched into the face.
void CaptionText(const Canvas& c, long long x, long long y, const Font& font, std::string_view text,
                 std::size_t key, std::size_t keyLength, Color color, bool enabled);
void CaptionText(const Canvas& c, long long x, long long y, const Font& font, const Caption& caption,
                 Color color, bool enabled);

struct Line {
  std::size_t begin, end;
};
// Lines end at line breaks ("\n" or "\r\n") and, when wrapping, where the width is full.
std::vector<Line> LayOutLines(const Font& font, std::string_view text, bool wrap, int width);

}  // namespace rt
