#pragma once
// Motifs that several of Setup's pictures share, and the pictures built from
// them. Sizes are in pixels of the bitmap the canvas paints into.

#include "runtime/raster/bitmap.h"
#include "setup/art/canvas.h"

namespace setup::art {

inline constexpr rt::Color kButtonFace = rt::Rgb(192, 192, 192);

// A mix of the pixel already there with `color`: a see-through paint.
Paint Glaze(const Canvas& canvas, rt::Color color, double strength);

// The earth, lit from the top left; `grid` adds its meridians and parallels.
void DrawGlobe(Canvas& canvas, double cx, double cy, double r, bool grid);

// A 3.5-inch diskette in the box [x, x+size) x [y, y+size).
void DrawDiskette(Canvas& canvas, double x, double y, double size, rt::Color body);

// An open folder seen from the front in the box [x, x+w) x [y, y+h): its back
// (with the tab) and its front flap, painted apart so that something can be
// put between them.
void DrawFolderBack(Canvas& canvas, double x, double y, double w, double h);
void DrawFolderFront(Canvas& canvas, double x, double y, double w, double h);

// A sheet of paper with lines of writing, centred at (cx, cy), turned by
// `angle` (radians, clockwise).
void DrawSheet(Canvas& canvas, double cx, double cy, double w, double h, double angle);

// A green tick with a light rim, its box's top-left corner at (x, y).
void DrawTick(Canvas& canvas, double x, double y, double size);

// At `step` pixels a design pixel.
rt::Bitmap WizardPicture(int step = 1);
rt::Bitmap FolderPagePicture(int step = 1);
rt::Bitmap GroupPagePicture(int step = 1);
rt::Bitmap ReadyPagePicture(int step = 1);
rt::Bitmap SetupIconPicture(int step = 1);
rt::Bitmap NewDiskPicture(int step = 1);
rt::Bitmap CopyAnimationStrip(int step = 1);

}  // namespace setup::art
