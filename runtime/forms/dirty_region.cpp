#include "runtime/forms/dirty_region.h"

#include <algorithm>

namespace rt {
namespace {

Rect Union(const Rect& a, const Rect& b) {
  const int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
  return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

// Overlapping or edge to edge: one rectangle holds both with nothing to spare
// along the shared side, so they are kept as one.
bool Touch(const Rect& a, const Rect& b) {
  return a.left <= b.Right() && b.left <= a.Right() && a.top <= b.Bottom() && b.top <= a.Bottom();
}

}  // namespace

void DirtyRegion::Add(const Rect& rect) {
  if (all_ || rect.width <= 0 || rect.height <= 0) return;
  Rect merged = rect;
  // A merge can grow the rectangle into others, so go round until none touches.
  for (auto it = rects_.begin(); it != rects_.end();) {
    if (Touch(*it, merged)) {
      merged = Union(merged, *it);
      rects_.erase(it);
      it = rects_.begin();
    } else {
      ++it;
    }
  }
  rects_.push_back(merged);
  if (rects_.size() > kMaxRects) {
    Rect box = rects_.front();
    for (const Rect& r : rects_) box = Union(box, r);
    rects_.assign(1, box);
  }
}

void DirtyRegion::Add(const DirtyRegion& other) {
  if (other.all_) AddAll();
  for (const Rect& r : other.rects_) Add(r);
}

void DirtyRegion::AddAll() {
  all_ = true;
  rects_.clear();
}

void DirtyRegion::Clear() {
  all_ = false;
  rects_.clear();
}

std::vector<Rect> DirtyRegion::Take(int width, int height) {
  std::vector<Rect> taken;
  if (all_) {
    if (width > 0 && height > 0) taken.push_back({0, 0, width, height});
  } else {
    for (const Rect& r : rects_) {
      const int left = std::max(r.left, 0), top = std::max(r.top, 0);
      const int right = std::min(r.Right(), width), bottom = std::min(r.Bottom(), height);
      if (left < right && top < bottom) taken.push_back({left, top, right - left, bottom - top});
    }
  }
  Clear();
  return taken;
}

}  // namespace rt
