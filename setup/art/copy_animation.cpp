// The file-copy clip: a sheet flies in an arc from one folder into the other.
// As it sinks into the right folder the next one rises out of the left, so the
// clip loops without a jump. It starts with the sheet high in its arc, so that
// a window showing only the first frame still shows a copy.

#include <cmath>
#include <numbers>

#include "setup/art/motifs.h"
#include "setup/art/pictures.h"

#include "runtime/forbidden.h"

namespace setup::art {

namespace {

constexpr double kFolderWidth = 56, kFolderHeight = 36, kFolderTop = 20;
constexpr double kLeftFolder = 16, kRightFolder = 272 - 16 - kFolderWidth;

rt::Bitmap Frame(int index, int step) {
  rt::Bitmap frame(kCopyFrameWidth * step, kCopyFrameHeight * step, kButtonFace);
  Canvas canvas(frame, step);
  const double t = static_cast<double>((index + kCopyFrames / 2) % kCopyFrames) / kCopyFrames;
  // Slow out of one folder and into the other, quick across the gap.
  const double along = t * t * (3 - 2 * t);
  const double x0 = kLeftFolder + kFolderWidth * 0.5, x1 = kRightFolder + kFolderWidth * 0.5;
  const double cx = x0 + (x1 - x0) * along;
  const double cy = 46 - 34 * std::sin(std::numbers::pi * t);
  const double angle = 0.35 * std::sin(2 * std::numbers::pi * t);

  DrawFolderBack(canvas, kLeftFolder + 0.5, kFolderTop + 0.5, kFolderWidth, kFolderHeight);
  DrawFolderBack(canvas, kRightFolder + 0.5, kFolderTop + 0.5, kFolderWidth, kFolderHeight);
  DrawSheet(canvas, cx, cy, 16, 20, angle);
  DrawFolderFront(canvas, kLeftFolder + 0.5, kFolderTop + 0.5, kFolderWidth, kFolderHeight);
  DrawFolderFront(canvas, kRightFolder + 0.5, kFolderTop + 0.5, kFolderWidth, kFolderHeight);
  return frame;
}

}  // namespace

rt::Bitmap CopyAnimationStrip(int step) {
  const int w = kCopyFrameWidth * step, h = kCopyFrameHeight * step;
  rt::Bitmap strip(kCopyFrames * w, h);
  for (int i = 0; i < kCopyFrames; ++i) {
    const rt::Bitmap frame = Frame(i, step);
    rt::BitBlt(strip, i * w, 0, w, h, frame, 0, 0, rt::RasterOp::SrcCopy);
  }
  return strip;
}

}  // namespace setup::art
