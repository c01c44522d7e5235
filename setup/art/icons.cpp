// The wizard pages' small pictures, Setup's icon and the new-disk picture, all
// on the dialogs' button face.

#include <vector>

#include "setup/art/motifs.h"

#include "runtime/forbidden.h"

namespace setup::art {

namespace {

constexpr rt::Color kBlack = rt::Rgb(0, 0, 0);
constexpr rt::Color kWhite = rt::Rgb(255, 255, 255);
constexpr rt::Color kShadow = rt::Rgb(128, 128, 128);

// An arrow pointing down, its tip at (x, bottom).
void DrawDownArrow(Canvas& canvas, double x, double top, double bottom, double width, rt::Color color) {
  const double head = width * 1.1;
  const std::vector<Pt> arrow = {
      {x - width / 4, top},           {x + width / 4, top}, {x + width / 4, bottom - head},
      {x + width / 2, bottom - head}, {x, bottom},          {x - width / 2, bottom - head},
      {x - width / 4, bottom - head}};
  canvas.Polygon(arrow, color);
  canvas.Outline(arrow, 1, Mix(color, kBlack, 0.55));
}

}  // namespace

rt::Bitmap FolderPagePicture(int step) {
  rt::Bitmap bitmap(32 * step, 32 * step, kButtonFace);
  Canvas canvas(bitmap, step);
  DrawFolderBack(canvas, 2.5, 11.5, 27, 18);
  DrawFolderFront(canvas, 2.5, 11.5, 27, 18);
  DrawDownArrow(canvas, 20, 1, 21, 12, rt::Rgb(40, 176, 64));
  return bitmap;
}

rt::Bitmap GroupPagePicture(int step) {
  rt::Bitmap bitmap(32 * step, 32 * step, kButtonFace);
  Canvas canvas(bitmap, step);
  // A program group: a small window with four program pictures in it.
  canvas.Box(1, 3, 29, 26, kButtonFace);
  canvas.Bevel(1, 3, 29, 26, kWhite, kBlack);
  canvas.Bevel(2, 4, 27, 24, rt::Rgb(224, 224, 224), kShadow);
  for (int x = 3; x < 28; ++x)
    canvas.Box(x, 5, 1, 5, Mix(rt::Rgb(0, 0, 128), rt::Rgb(24, 120, 216), (x - 3) / 24.0));
  canvas.Box(24, 6, 3, 3, kButtonFace);
  canvas.Box(4, 11, 23, 15, kWhite);
  canvas.Frame(4, 11, 23, 15, kShadow);
  canvas.Box(7, 13, 6, 5, rt::Rgb(210, 40, 40));
  canvas.Frame(7, 13, 6, 5, rt::Rgb(110, 0, 0));
  DrawGlobe(canvas, 20.5, 15.5, 3.2, false);
  canvas.Box(7, 20, 6, 5, rt::Rgb(40, 160, 60));
  canvas.Frame(7, 20, 6, 5, rt::Rgb(0, 80, 20));
  canvas.Box(18, 20, 6, 5, rt::Rgb(240, 200, 60));
  canvas.Frame(18, 20, 6, 5, rt::Rgb(130, 96, 0));
  // Its shadow on the page.
  canvas.Box(30, 5, 1, 25, kShadow);
  canvas.Box(3, 29, 28, 1, kShadow);
  return bitmap;
}

rt::Bitmap ReadyPagePicture(int step) {
  rt::Bitmap bitmap(32 * step, 32 * step, kButtonFace);
  Canvas canvas(bitmap, step);
  DrawDiskette(canvas, 2.5, 2.5, 24, rt::Rgb(40, 72, 170));
  DrawTick(canvas, 14, 13, 18);
  return bitmap;
}

rt::Bitmap SetupIconPicture(int step) {
  rt::Bitmap bitmap(32 * step, 32 * step, kButtonFace);
  Canvas canvas(bitmap, step);
  const rt::Color cardboard = rt::Rgb(206, 156, 92), darkCardboard = rt::Rgb(150, 100, 46);
  const rt::Color edge = rt::Rgb(96, 60, 20);
  // The box's inside and back flap, then the world rising out of it, then the front.
  const std::vector<Pt> back = {{5.5, 15.5}, {26.5, 15.5}, {29.5, 11.5}, {8.5, 11.5}};
  canvas.Polygon(back, darkCardboard);
  canvas.Outline(back, 1, edge);
  DrawGlobe(canvas, 16, 11, 9.5, false);
  const std::vector<Pt> front = {{5.5, 15.5}, {26.5, 15.5}, {26.5, 30.5}, {5.5, 30.5}};
  canvas.Polygon(front, [=](double, double y) { return Mix(cardboard, darkCardboard, (y - 15.5) / 18); });
  canvas.Outline(front, 1, edge);
  const std::vector<Pt> side = {{26.5, 15.5}, {29.5, 11.5}, {29.5, 26.5}, {26.5, 30.5}};
  canvas.Polygon(side, darkCardboard);
  canvas.Outline(side, 1, edge);
  const std::vector<Pt> flap = {{5.5, 15.5}, {1.5, 21.5}, {20.5, 21.5}, {24.5, 15.5}};
  canvas.Polygon(flap, Mix(cardboard, kWhite, 0.25));
  canvas.Outline(flap, 1, edge);
  canvas.Box(12, 24, 8, 2, rt::Rgb(180, 40, 40));
  return bitmap;
}

rt::Bitmap NewDiskPicture(int step) {
  rt::Bitmap bitmap(48 * step, 48 * step, kButtonFace);
  Canvas canvas(bitmap, step);
  const rt::Color face = rt::Rgb(214, 212, 204);
  canvas.Box(3, 20, 42, 24, face);
  canvas.Bevel(3, 20, 42, 24, kWhite, kBlack);
  canvas.Bevel(4, 21, 40, 22, rt::Rgb(236, 234, 228), kShadow);
  canvas.Box(3, 44, 43, 1, kShadow);
  canvas.Box(45, 21, 1, 24, kShadow);
  // The slot, its button and its light.
  canvas.Box(9, 27, 30, 4, rt::Rgb(40, 40, 44));
  canvas.Box(9, 31, 30, 1, kWhite);
  canvas.Box(30, 35, 7, 4, rt::Rgb(180, 178, 170));
  canvas.Bevel(30, 35, 7, 4, kWhite, kShadow);
  canvas.Box(9, 36, 4, 2, rt::Rgb(40, 200, 80));
  // The diskette half way in, shutter first: what is already inside the slot is hidden.
  const int k = step;
  rt::Bitmap disk(24 * k, 24 * k, kButtonFace);
  Canvas diskCanvas(disk, k);
  DrawDiskette(diskCanvas, 0.5, 0.5, 23, rt::Rgb(40, 72, 170));
  for (int y = 0; y + 5 * k < 27 * k; ++y)
    for (int x = 0; x < 24 * k; ++x) {
      const rt::Color pixel = disk.GetPixel(24 * k - 1 - x, 24 * k - 1 - y);
      // Above the drive the diskette's soft edge blends into the dialog; on the drive it must not.
      if (y / k + 5 < 20 || (x / k > 0 && x / k < 23)) bitmap.SetPixel(12 * k + x, 5 * k + y, pixel);
    }
  DrawDownArrow(canvas, 41, 1, 17, 8, rt::Rgb(40, 176, 64));
  return bitmap;
}

}  // namespace setup::art
