/*
 * Stores pixels row by row in one vector and fills, resizes and combines rectangular blocks of
 * them. Areas are clipped first, as half-open spans, so the loops that follow can use raw row
 * pointers without checking each pixel. Row itself checks nothing; its callers must pass a row
 * that exists.
 */
#include "runtime/raster/bitmap.h"

#include <algorithm>
#include <cstring>

namespace rt {

namespace {

// Clearing the high byte on writes means a colour stored through these functions can't equal
// kInvalidColor.
constexpr Color kColorMask = 0x00FFFFFFu;

// A half-open interval of 64-bit ints, so offsets near INT_MAX cannot overflow.
struct Span {
  long long begin, end;
  bool Empty() const { return begin >= end; }
};

Span Intersect(Span a, Span b) { return {std::max(a.begin, b.begin), std::min(a.end, b.end)}; }

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // The cast comes before the multiplication, so the pixel count is worked out in size_t and not
  // in int.
  pixels_.assign(static_cast<std::size_t>(width_) * height_, fill & kColorMask);
}

Color Bitmap::GetPixel(int x, int y) const {
  if (!Contains(x, y)) return kInvalidColor;
  return Row(y)[x];
}

void Bitmap::SetPixel(int x, int y, Color color) {
  if (Contains(x, y)) Row(y)[x] = color & kColorMask;
}

void Bitmap::Fill(Color color) { std::fill(pixels_.begin(), pixels_.end(), color & kColorMask); }

void Bitmap::FillRect(const Rect& rect, Color color) {
  // The cast widens before the addition. For example, left -3 and width 10 on a bitmap 8 wide give
  // -3 to 7, clipped to 0 to 7.
  const Span xs = Intersect({rect.left, static_cast<long long>(rect.left) + rect.width}, {0, width_});
  const Span ys = Intersect({rect.top, static_cast<long long>(rect.top) + rect.height}, {0, height_});
  if (xs.Empty() || ys.Empty()) return;
  for (long long y = ys.begin; y < ys.end; ++y) {
    Color* row = Row(static_cast<int>(y));
    std::fill(row + xs.begin, row + xs.end, color & kColorMask);
  }
}

void Bitmap::Resize(int width, int height, Color fill) {
  // The new bitmap starts out filled, and the shared top left part is copied over it. The pixel
  // storage is replaced, so pointers from Row are invalid afterwards.
  Bitmap resized(width, height, fill);
  const int keepW = std::min(width_, resized.width_);
  const int keepH = std::min(height_, resized.height_);
  for (int y = 0; y < keepH; ++y) std::copy_n(Row(y), keepW, resized.Row(y));
  *this = std::move(resized);
}

void BitBlt(Bitmap& dst, int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy, RasterOp op,
            Color brush) {
  // Block offsets (i, j) for which both the source and the destination pixel exist.
  Span is = {0, std::max(w, 0)};
  is = Intersect(is, {-static_cast<long long>(sx), static_cast<long long>(src.Width()) - sx});
  is = Intersect(is, {-static_cast<long long>(dx), static_cast<long long>(dst.Width()) - dx});
  Span js = {0, std::max(h, 0)};
  js = Intersect(js, {-static_cast<long long>(sy), static_cast<long long>(src.Height()) - sy});
  js = Intersect(js, {-static_cast<long long>(dy), static_cast<long long>(dst.Height()) - dy});
  // Must come before the narrowing below: only a non-empty overlap guarantees that the offsets fit
  // the bitmaps.
  if (is.Empty() || js.Empty()) return;

  // With w 10, sx -2, dx 5 and a destination 12 wide, offsets 2 to 7 remain: count is 5, srcX 0
  // and dstX 7.
  const int count = static_cast<int>(is.end - is.begin);
  const int srcX = static_cast<int>(sx + is.begin);
  const int dstX = static_cast<int>(dx + is.begin);
  const bool same = &src == &dst;
  // Within one bitmap, rows go in the order that reads every source row before
  // it is overwritten, and each row is staged so overlap inside a row is safe.
  const bool bottomUp = same && dy > sy;
  std::vector<Color> staged(same ? count : 0);

  for (long long n = 0; n < js.end - js.begin; ++n) {
    // Moving a block down one row from the top would overwrite row sy + 1 before it was read, so
    // three rows go as 2, 1, 0.
    const long long j = bottomUp ? js.end - 1 - n : js.begin + n;
    const Color* s = src.Row(static_cast<int>(sy + j)) + srcX;
    Color* d = dst.Row(static_cast<int>(dy + j)) + dstX;
    if (same) {
      std::memcpy(staged.data(), s, sizeof(Color) * count);
      s = staged.data();
    }
    switch (op) {
      case RasterOp::SrcCopy:
        for (int i = 0; i < count; ++i) d[i] = s[i] & kColorMask;
        break;
      case RasterOp::SrcPaint:
        for (int i = 0; i < count; ++i) d[i] = (d[i] | s[i]) & kColorMask;
        break;
      case RasterOp::MaskBrush:
        // Where a source bit is 0 the destination bit stays; where it is 1 the destination is
        // ANDed with the brush.
        for (int i = 0; i < count; ++i) d[i] = d[i] & (brush | ~s[i]) & kColorMask;
        break;
      case RasterOp::BrushThroughMask:
        // The choice is made bit by bit: source 0x0000FF, brush 0x102030 and destination 0x405060
        // give 0x405030.
        for (int i = 0; i < count; ++i) d[i] = ((brush & s[i]) | (d[i] & ~s[i])) & kColorMask;
        break;
    }
  }
}

}  // namespace rt
