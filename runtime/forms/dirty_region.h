#pragma once
// The parts of an image that changed: a few rectangles, merged as they come,
// so that a window repaints those and leaves the rest of the image alone.

#include <vector>

#include "runtime/raster/bitmap.h"

namespace rt {

class DirtyRegion {
 public:
  void Add(const Rect& rect);  // an empty rectangle adds nothing
  void Add(const DirtyRegion& other);
  void AddAll();  // the whole image, whatever its size by then
  bool Empty() const { return !all_ && rects_.empty(); }
  void Clear();
  // The rectangles clipped to a width x height image, none overlapping; the
  // region is empty afterwards.
  std::vector<Rect> Take(int width, int height);

 private:
  // Past this many separate rectangles their bounding box stands for them:
  // repainting a little more costs less than keeping a long list.
  static constexpr std::size_t kMaxRects = 8;

  bool all_ = false;
  std::vector<Rect> rects_;
};

}  // namespace rt
