/*
 * Checks the pictures of Setup by name: their sizes, their use of the key colour, that no two are
 * alike, and that the copy animation runs in a loop. The last test compares Picture and
 * CopyAnimation with what DrawPicture and DrawCopyAnimation make. kLarge and SmallNames are the
 * names the tests walk through, so a new picture has to be entered there as well. ContactSheet
 * also lays everything out on one PNG.
 */
#include "setup/art/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/raster/png.h"
#include "runtime/raster/text.h"
#include "setup/art/drawing.h"

namespace setup::art {
namespace {

struct Named {
  std::string name;
  int width;
  int height;
};

// These pictures must not contain kKeyColor at all, while those of SmallNames need it in their
// corners.
const std::vector<Named> kLarge = {{"WIZARD", 119, 246},   {"PAGE_FOLDER", 32, 32}, {"PAGE_GROUP", 32, 32},
                                   {"PAGE_READY", 32, 32}, {"SETUP_ICON", 32, 32},  {"NEW_DISK", 48, 48}};

// Gives 16 names: eight kinds as they are, then the same eight ending in 95. ContactSheet relies
// on this order for its rows.
std::vector<std::string> SmallNames() {
  std::vector<std::string> names;
  for (const char* suffix : {"", "95"})
    for (const char* kind :
         {"FLOPPY", "HARD", "NETWORK", "CDROM", "RAM", "CLOSEDFOLDER", "OPENFOLDER", "CURRENTFOLDER"})
      names.push_back(std::string("NFC_") + kind + suffix);
  return names;
}

// Walks the pixels of a by index, so b needs as many. A difference in shape alone would not show
// in the count, which is why sizes are compared separately.
int CountDifferent(const rt::Bitmap& a, const rt::Bitmap& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) count += a.Pixels()[i] != b.Pixels()[i];
  return count;
}

// The frames lie side by side in one row, so frame 2 begins at x = 2 * kCopyFrameWidth.
rt::Bitmap FrameOf(const rt::Bitmap& strip, int index) {
  rt::Bitmap frame(kCopyFrameWidth, kCopyFrameHeight);
  rt::BitBlt(frame, 0, 0, kCopyFrameWidth, kCopyFrameHeight, strip, index * kCopyFrameWidth, 0,
             rt::RasterOp::SrcCopy);
  return frame;
}

TEST(SetupPictures, EveryNameHasItsSizeAndNoKeyColourOutsideTheLists) {
  for (const auto& [name, width, height] : kLarge) {
    SCOPED_TRACE(name);
    const rt::Bitmap picture = Picture(name);
    EXPECT_EQ(picture.Width(), width);
    EXPECT_EQ(picture.Height(), height);
    EXPECT_EQ(std::count(picture.Pixels().begin(), picture.Pixels().end(), kKeyColor), 0);
    EXPECT_EQ(picture, Picture(name)) << "drawn differently a second time";
  }
}

TEST(SetupPictures, DriveAndFolderPicturesShowTheKeyColourAroundASolidMiddle) {
  for (const std::string& name : SmallNames()) {
    SCOPED_TRACE(name);
    const rt::Bitmap picture = Picture(name);
    ASSERT_EQ(picture.Width(), 16);
    ASSERT_EQ(picture.Height(), 16);
    for (auto [x, y] : {std::pair{0, 0}, {15, 0}, {0, 15}, {15, 15}})
      EXPECT_EQ(picture.GetPixel(x, y), kKeyColor);
    // Looks at columns and rows 5 to 10, which is 36 pixels, and asks for half of them to be
    // drawn.
    int solid = 0;
    for (int y = 5; y < 11; ++y)
      for (int x = 5; x < 11; ++x) solid += picture.GetPixel(x, y) != kKeyColor;
    EXPECT_GE(solid, 18) << "the middle of the picture is mostly background";
  }
}

TEST(SetupPictures, NoTwoNamesShareAPicture) {
  std::map<std::string, rt::Bitmap> pictures;
  for (const auto& named : kLarge) pictures[named.name] = Picture(named.name);
  for (const std::string& name : SmallNames()) pictures[name] = Picture(name);
  // b starts behind a, so each pair is compared once and no picture with itself: 231 pairs for 22
  // names.
  for (auto a = pictures.begin(); a != pictures.end(); ++a)
    for (auto b = std::next(a); b != pictures.end(); ++b)
      EXPECT_NE(a->second, b->second) << a->first << " " << b->first;
}

TEST(SetupPictures, UnknownNamesThrow) {
  // Near misses in case, blanks and suffix: a name has to match exactly, and 95 is not accepted
  // after the name of a large picture.
  for (const char* name : {"", "wizard", "NFC_FLOPPY96", "NFC_", "WIZARD ", "NFC_HARD 95", "NEW_DISK95"})
    EXPECT_THROW(Picture(name), std::invalid_argument) << '"' << name << '"';
}

// Each step, the wrap from the last frame to the first included, moves only the
// sheet: a frame drawn elsewhere or a jump in the loop changes far more.
TEST(SetupPictures, TheCopyClipIsASmoothLoopOfDistinctFrames) {
  const rt::Bitmap strip = CopyAnimation();
  // Stops on a wrong size, because FrameOf cuts at fixed positions.
  ASSERT_EQ(strip.Width(), kCopyFrames * kCopyFrameWidth);
  ASSERT_EQ(strip.Height(), kCopyFrameHeight);
  std::vector<rt::Bitmap> frames;
  for (int i = 0; i < kCopyFrames; ++i) frames.push_back(FrameOf(strip, i));
  const int area = kCopyFrameWidth * kCopyFrameHeight;
  for (int i = 0; i < kCopyFrames; ++i) {
    SCOPED_TRACE(i);
    // Two opposite corners keep the same grey in every frame, so the moving parts stay clear of
    // them.
    EXPECT_EQ(frames[i].GetPixel(0, 0), rt::Rgb(192, 192, 192));
    EXPECT_EQ(frames[i].GetPixel(kCopyFrameWidth - 1, kCopyFrameHeight - 1), rt::Rgb(192, 192, 192));
    for (int j = i + 1; j < kCopyFrames; ++j) EXPECT_NE(frames[i], frames[j]) << "frame " << j;
    // The remainder brings the last frame back to the first. Frames are also required to differ,
    // so a step may change from one pixel to just under a fifteenth of the area.
    const int changed = CountDifferent(frames[i], frames[(i + 1) % kCopyFrames]);
    EXPECT_LT(changed, area / 15) << "a jump to the next frame";
  }
}

// Scales by `factor` with nearest neighbour and copies to (x, y) of `sheet`.
void Paste(rt::Bitmap& sheet, const rt::Bitmap& picture, int x, int y, int factor) {
  // Runs over the enlarged pixels and divides back: with a factor of 4, columns 0 to 3 all read
  // column 0 of the picture.
  for (int py = 0; py < picture.Height() * factor; ++py)
    for (int px = 0; px < picture.Width() * factor; ++px)
      sheet.SetPixel(x + px, y + py, picture.GetPixel(px / factor, py / factor));
}

// Works on its own copy, so the caller can lay the same picture on a second background.
rt::Bitmap OnBackground(rt::Bitmap picture, rt::Color background) {
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (picture.GetPixel(x, y) == kKeyColor) picture.SetPixel(x, y, background);
  return picture;
}

// Every picture enlarged four times (the clip's frames twice), to be looked at.
TEST(SetupPictures, ContactSheet) {
  const rt::Font font{"Arial", 9};
  const rt::Color ink = rt::Rgb(0, 0, 0);
  rt::Bitmap sheet(1120, 2960, rt::Rgb(236, 236, 236));
  // Enlarged, this covers x 10 to 486 and y 30 to 1014, which is why the other pictures start at x
  // = 510 and the frames at y = 1040.
  Paste(sheet, Picture("WIZARD"), 10, 30, 4);
  rt::DrawText(sheet, 10, 8, font, "WIZARD", ink);
  int x = 510, y = 30;
  for (const auto& named : kLarge) {
    if (named.name == "WIZARD") continue;
    const rt::Bitmap picture = Picture(named.name);
    // Starts a new row before a picture that would cross the right edge. Four pictures of 128
    // pixels fit, the last ending at 1094, and NEW_DISK with 192 moves down to y = 270.
    if (x + picture.Width() * 4 > sheet.Width()) x = 510, y += 240;
    rt::DrawText(sheet, x, y - 22, font, named.name, ink);
    Paste(sheet, picture, x, y, 4);
    x += picture.Width() * 4 + 24;
  }
  // The drive and folder pictures as the lists show them: on the window and on the highlight.
  y = 560;
  x = 510;
  for (const std::string& name : SmallNames()) {
    const rt::Bitmap picture = Picture(name);
    Paste(sheet, OnBackground(picture, rt::Rgb(255, 255, 255)), x, y, 4);
    // The upper copy is 64 high, so this one starts 2 pixels below it and ends at y + 130, just
    // above its label.
    Paste(sheet, OnBackground(picture, rt::Rgb(0, 0, 128)), x, y + 66, 4);
    rt::DrawText(sheet, x, y + 134, rt::Font{"Arial", 6}, name.substr(4), ink);
    x += 76;
    // x already stands at the next cell. Eight cells fit, the last ending at 1106, so the names
    // ending in 95 fill the second row.
    if (x + 64 > sheet.Width()) x = 510, y += 160;
  }
  const rt::Bitmap strip = CopyAnimation();
  for (int i = 0; i < kCopyFrames; ++i) {
    // Two frames to a row: i % 2 picks the column and i / 2 the row, each frame at twice its size
    // with room for its label.
    const int fx = 10 + (i % 2) * (kCopyFrameWidth * 2 + 16),
              fy = 1040 + (i / 2) * (kCopyFrameHeight * 2 + 24);
    rt::DrawText(sheet, fx, fy - 20, font, "frame " + std::to_string(i), ink);
    Paste(sheet, FrameOf(strip, i), fx, fy, 2);
  }
  const std::string path = KAVLOR_TEST_OUTPUT_DIR "/setup_pictures.png";
  // Reading the file back also shows that saving and loading a PNG loses no pixel.
  rt::SavePng(sheet, path);
  EXPECT_EQ(rt::LoadPng(path), sheet);
}

// What Setup carries is what the drawing makes, pixel for pixel, for every
// name the drawing knows.
TEST(PicturesTest, TheCarriedPicturesAreTheDrawnOnes) {
  const std::vector<std::string> names = PictureNames();
  // 6 and 16 names make 22. A name known to the drawing but absent from the lists above fails
  // here.
  EXPECT_EQ(names.size(), kLarge.size() + SmallNames().size());
  for (const std::string& name : names) {
    const rt::Bitmap drawn = DrawPicture(name);
    const rt::Bitmap carried = Picture(name);
    // Ends the test on a wrong size, since CountDifferent needs bitmaps of the same shape.
    ASSERT_EQ(carried.Width(), drawn.Width()) << name;
    ASSERT_EQ(carried.Height(), drawn.Height()) << name;
    EXPECT_EQ(CountDifferent(carried, drawn), 0) << name;
  }
  EXPECT_EQ(CountDifferent(CopyAnimation(), DrawCopyAnimation()), 0);
}

}  // namespace
}  // namespace setup::art
