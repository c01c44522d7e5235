#pragma once
// Drawing at a device scale. The models count in design pixels; a screen of a
// higher density shows each design pixel as `scale` device pixels, and what is
// drawn for it is drawn at that density rather than enlarged afterwards.

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "runtime/raster/bitmap.h"
#include "runtime/raster/text.h"

namespace rt {

// Scales below and above these are taken as these.
inline constexpr double kMinScale = 0.25, kMaxScale = 16;
double ClampScale(double scale);

// The device pixel where design coordinate `v` begins: design pixel u covers
// the device pixels [DeviceEdge(u), DeviceEdge(u + 1)), those whose centres
// lie in it, so areas that meet in design pixels meet on the device too. At
// scale 1 it is `v`.
long long DeviceEdge(long long v, double scale);
// The device pixels of a design rectangle (coordinates kept within int).
Rect DeviceRect(const Rect& design, double scale);
int DeviceLength(int designLength, double scale);

// A picture and the same picture drawn for denser screens by its own
// generator: step k holds k device pixels a design pixel. Steps are made when
// first asked for and kept.
class ScaledPicture {
 public:
  using Steps = std::function<std::shared_ptr<const Bitmap>(int step)>;  // null: none at that step
  static constexpr int kSteps = 3;

  explicit ScaledPicture(std::shared_ptr<const Bitmap> base, Steps steps = {});
  const Bitmap& Base() const { return *base_; }
  const std::shared_ptr<const Bitmap>& SharedBase() const { return base_; }
  // The drawing that serves `scale` best and the scale it is drawn at: the
  // smallest step at or above the scale, else the largest there is.
  std::pair<const Bitmap*, double> For(double scale) const;

 private:
  std::shared_ptr<const Bitmap> base_;
  Steps steps_;
  mutable std::array<std::shared_ptr<const Bitmap>, kSteps + 1> made_;
  mutable std::array<bool, kSteps + 1> asked_{};
};

// BitBlt with `dst` drawn at `scale` and `src` at `srcScale`; the block and
// the offsets are design pixels. Each device pixel takes the source pixel
// under the same design point, so where both scales match and the design
// offsets are whole it is a plain copy of device pixels. Only the device
// pixels inside `clip` (device pixels of `dst`) change.
void ScaledBlt(Bitmap& dst, double scale, const Rect& clip, int dx, int dy, int w, int h, const Bitmap& src,
               double srcScale, int sx, int sy, RasterOp op, Color brush = 0);
// The whole of `src` (drawn at srcScale) enlarged or reduced onto `dst`, drawn
// at `scale`, with its design origin at the origin.
void ScaledCopy(Bitmap& dst, double scale, const Bitmap& src, double srcScale);

// DrawText at `scale`: the glyphs come from FreeType at the device's size and
// stand where the design layout puts them, so text measures in design pixels
// as before. At scale 1 it is DrawText.
void DrawTextAtScale(Bitmap& bitmap, double scale, int x, int y, const Font& font, std::string_view text,
                     Color color);
// The same, changing only the device pixels inside `clip`.
void DrawTextAtScale(Bitmap& bitmap, double scale, const Rect& clip, int x, int y, const Font& font,
                     std::string_view text, Color color);

}  // namespace rt
