#pragma once
// A 32-bit bitmap and the three block transfers the game paints with.

#include <cstdint>
#include <vector>

namespace rt {

// Colour values are 0x00BBGGRR everywhere: red in the low byte.
using Color = std::uint32_t;
inline constexpr Color kInvalidColor = 0xFFFFFFFFu;  // what a read outside a bitmap gives

constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  int Right() const { return left + width; }    // one past the last column
  int Bottom() const { return top + height; }   // one past the last row
  bool Contains(int x, int y) const { return x >= left && x < Right() && y >= top && y < Bottom(); }
  bool operator==(const Rect&) const = default;
};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = 0);  // negative sizes count as 0

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Color GetPixel(int x, int y) const;         // kInvalidColor outside
  void SetPixel(int x, int y, Color color);   // ignored outside; the high byte is dropped
  void Fill(Color color);
  void FillRect(const Rect& rect, Color color);  // clipped to the bitmap
  // New size; what lies in both the old and the new area is kept, the rest is `fill`.
  void Resize(int width, int height, Color fill);

  Color* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Color* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::vector<Color>& Pixels() const { return pixels_; }

  bool operator==(const Bitmap&) const = default;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Color> pixels_;
};

// The raster operations of BitBlt, with their classic codes.
enum class RasterOp : std::uint32_t {
  SrcCopy = 0x00CC0020,    // destination = source
  SrcPaint = 0x00EE0086,   // destination = destination OR source
  MaskBrush = 0x00A20E09,  // destination = destination AND (brush OR NOT source)
  // destination = (brush AND source) OR (destination AND NOT source): the brush
  // through a mask in one pass, the same bits as SrcPaint followed by MaskBrush.
  BrushThroughMask = 0x00E20746,
};

// Combines the w x h block of `src` at (sx, sy) into `dst` at (dx, dy). A pixel
// is written only where both its source and its destination lie inside their
// bitmaps. `brush` is the solid brush colour that MaskBrush uses. `src` and
// `dst` may be the same bitmap, even with overlapping blocks.
void BitBlt(Bitmap& dst, int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy,
            RasterOp op, Color brush = 0);

}  // namespace rt
