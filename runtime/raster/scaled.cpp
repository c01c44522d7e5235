/*
 * Turns design coordinates into device pixels and copies pictures between scales by nearest
 * sample. DeviceEdge is the single rounding rule: DeviceRect and DeviceLength build on it, and
 * ScaledBlt takes its target area from DeviceRect, so blocks that touch in the design touch on the
 * device. ScaledPicture hands out a drawing together with the scale it was made at, the pair
 * ScaledBlt and ScaledCopy expect as source and srcScale.
 */
#include "runtime/raster/scaled.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace rt {

double ClampScale(double scale) {
  if (!(scale >= kMinScale)) return kMinScale;  // NaN too
  return std::min(scale, kMaxScale);
}

// At scale 1.5 the edges of 0, 1, 2 and 3 are 0, 1, 3 and 4, so design pixel 1 gets two device
// pixels and pixel 2 gets one.
long long DeviceEdge(long long v, double scale) {
  if (scale == 1) return v;
  // The first device pixel whose centre lies at or past v.
  return static_cast<long long>(std::ceil(static_cast<double>(v) * scale - 0.5));
}

// Both far edges go through DeviceEdge instead of scaling the width, which would leave gaps or
// overlaps between neighbours. Halving the int range keeps right minus left within int.
Rect DeviceRect(const Rect& design, double scale) {
  if (scale == 1) return design;
  const auto clamp = [](long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN / 2, INT_MAX / 2));
  };
  const long long left = DeviceEdge(design.left, scale), top = DeviceEdge(design.top, scale);
  const long long right = DeviceEdge(static_cast<long long>(design.left) + std::max(design.width, 0), scale);
  const long long bottom = DeviceEdge(static_cast<long long>(design.top) + std::max(design.height, 0), scale);
  return {clamp(left), clamp(top), clamp(right) - clamp(left), clamp(bottom) - clamp(top)};
}

int DeviceLength(int designLength, double scale) {
  return static_cast<int>(
      std::clamp<long long>(DeviceEdge(std::max(designLength, 0), scale), 0, INT_MAX / 2));
}

ScaledPicture::ScaledPicture(std::shared_ptr<const Bitmap> base, Steps steps)
    : base_(base ? std::move(base) : std::make_shared<const Bitmap>()), steps_(std::move(steps)) {
  made_[1] = base_;
  asked_[1] = true;
}

// Climbs until a step reaches the scale: 1.5 stops at step 2, 5 ends at step 3. A step that gave
// null is passed over and, through asked_, not requested again. The picture keeps ownership of the
// bitmap.
std::pair<const Bitmap*, double> ScaledPicture::For(double scale) const {
  int best = 1;
  for (int k = 2; steps_ && k <= kSteps && best < scale; ++k) {
    if (!asked_[k]) {
      asked_[k] = true;
      made_[k] = steps_(k);
    }
    if (made_[k]) best = k;
  }
  return {made_[best].get(), static_cast<double>(best)};
}

namespace {

// For every device column (or row) of [from, to), the source index under the
// same design point, or -1 outside the source.
void SourceIndices(long long from, long long to, double scale, int d, int s, double srcScale, int srcLength,
                   std::vector<int>& out) {
  out.resize(static_cast<std::size_t>(std::max(to - from, 0LL)));
  for (long long x = from; x < to; ++x) {
    // Samples at the pixel's centre: with scale 2, d 10, s 0 and srcScale 1, device column 21
    // gives 10.75 - 10 = 0.75, source column 0.
    const double design = (static_cast<double>(x) + 0.5) / scale - d + s;
    const double at = std::floor(design * srcScale);
    out[static_cast<std::size_t>(x - from)] = at >= 0 && at < srcLength ? static_cast<int>(at) : -1;
  }
}

}  // namespace

void ScaledBlt(Bitmap& dst, double scale, const Rect& clip, int dx, int dy, int w, int h, const Bitmap& src,
               double srcScale, int sx, int sy, RasterOp op, Color brush) {
  if (w <= 0 || h <= 0 || src.Empty()) return;
  const Rect area = DeviceRect({dx, dy, w, h}, scale);
  const long long x0 = std::max<long long>({area.left, clip.left, 0});
  const long long x1 = std::min<long long>({area.Right(), clip.Right(), dst.Width()});
  const long long y0 = std::max<long long>({area.top, clip.top, 0});
  const long long y1 = std::min<long long>({area.Bottom(), clip.Bottom(), dst.Height()});
  if (x0 >= x1 || y0 >= y1) return;
  // A blit within one bitmap reads from a copy of it.
  Bitmap copy;
  const Bitmap& from = &src == &dst ? (copy = src) : src;
  std::vector<int> cols, rows;
  SourceIndices(x0, x1, scale, dx, sx, srcScale, from.Width(), cols);
  SourceIndices(y0, y1, scale, dy, sy, srcScale, from.Height(), rows);
  constexpr Color kMask = 0x00FFFFFFu;
  for (long long y = y0; y < y1; ++y) {
    const int r = rows[static_cast<std::size_t>(y - y0)];
    if (r < 0) continue;
    const Color* s = from.Row(r);
    Color* d = dst.Row(static_cast<int>(y)) + x0;
    const int count = static_cast<int>(x1 - x0);
    for (int i = 0; i < count; ++i) {
      const int c = cols[static_cast<std::size_t>(i)];
      if (c < 0) continue;
      const Color v = s[c];
      switch (op) {
        case RasterOp::SrcCopy:
          d[i] = v & kMask;
          break;
        case RasterOp::SrcPaint:
          d[i] = (d[i] | v) & kMask;
          break;
        // Bit by bit: where the source is 1 the destination is ANDed with the brush, where it is 0
        // the destination stays.
        case RasterOp::MaskBrush:
          d[i] = d[i] & (brush | ~v) & kMask;
          break;
        case RasterOp::BrushThroughMask:
          d[i] = ((brush & v) | (d[i] & ~v)) & kMask;
          break;
      }
    }
  }
}

void ScaledCopy(Bitmap& dst, double scale, const Bitmap& src, double srcScale) {
  // Rounded up so a partly filled last design pixel is still copied: 5 pixels at srcScale 2 make
  // 3.
  const int w = static_cast<int>(std::ceil(src.Width() / srcScale));
  const int h = static_cast<int>(std::ceil(src.Height() / srcScale));
  ScaledBlt(dst, scale, {0, 0, dst.Width(), dst.Height()}, 0, 0, w, h, src, srcScale, 0, 0,
            RasterOp::SrcCopy);
}

}  // namespace rt
