/*
 * Checks printing, drawing, pictures and blits on a picture box, which keeps two images. With
 * AutoRedraw on, drawing goes to the persistent Image and shows in ScreenImage at the next
 * repaint; with it off, drawing touches the screen alone and is lost at the next Refresh. The
 * tests draw through the box and compare single pixels or whole bitmaps with what is expected.
 */
#include "runtime/forms/picture_box.h"

#include <gtest/gtest.h>

#include <set>

#include "runtime/forms/form.h"

namespace rt {
namespace {

class PictureBoxTest : public ::testing::Test {
 protected:
  PictureBoxTest() {
    form.DeclareForm("frmTest", "Test", 300, 200);
    form.Declare(box, "pctBox", nullptr, {10, 10, 120, 80});
    // Without a border the drawing area is the full 120 by 80, and its blue is the background that
    // the tests expect.
    box.SetBorderStyle(0);
    box.SetBackColor(Rgb(0, 0, 255));
  }
  Clock clock;
  Random random;
  ScriptedMessageBoxes messages;
  Environment env{clock, random, messages};
  Form form{env};
  PictureBox box;
};

TEST_F(PictureBoxTest, PrintAdvancesThePositionLikeTheOldRuntime) {
  box.SetAutoRedraw(true);
  const int line = box.TextHeight();
  box.Print("Red Army ", PrintEnd::Continue);
  EXPECT_EQ(box.currentX, box.TextWidth("Red Army "));
  EXPECT_EQ(box.currentY, 0);
  box.Print("attacks");
  EXPECT_EQ(box.currentX, 0);
  EXPECT_EQ(box.currentY, line);
  box.Print("");  // an empty print only moves down
  EXPECT_EQ(box.currentY, 2 * line);
  box.Print("one\r\ntwo\nthree", PrintEnd::Continue);
  EXPECT_EQ(box.currentY, 4 * line);
  EXPECT_EQ(box.currentX, box.TextWidth("three"));
  EXPECT_EQ(box.TextHeight("a\r\nb"), 2 * line);

  box.Cls();
  EXPECT_EQ(box.currentX, 0);
  EXPECT_EQ(box.currentY, 0);
}

// NumberText puts a space where a minus sign would stand, and PrintedNumber adds one more space
// behind the digits.
TEST(PrintedNumberTest, NumbersCarryTheSignPlace) {
  EXPECT_EQ(PrintedNumber(5), " 5 ");
  EXPECT_EQ(PrintedNumber(-12), "-12 ");
  EXPECT_EQ(PrintedNumber(0), " 0 ");
  EXPECT_EQ(NumberText(42), " 42");
  EXPECT_EQ(NumberText(-1), "-1");
}

TEST_F(PictureBoxTest, TextPrintedAgainInTheColourUnderneathDisappears) {
  box.SetAutoRedraw(true);
  const Bitmap clean = box.Image();
  box.foreColor = Rgb(255, 255, 255);
  box.currentX = 5;
  box.currentY = 5;
  box.PrintNumber(17);
  ASSERT_NE(box.Image(), clean);
  // Only the background and the text colour may occur. Blended pixels at the edges of the letters
  // would stay behind when the text is printed over in blue.
  std::set<Color> colours(box.Image().Pixels().begin(), box.Image().Pixels().end());
  EXPECT_EQ(colours, (std::set<Color>{Rgb(0, 0, 255), Rgb(255, 255, 255)}));

  box.foreColor = Rgb(0, 0, 255);
  // Printing moved the position, so it is set back to cover exactly the same pixels.
  box.currentX = 5;
  box.currentY = 5;
  box.PrintNumber(17);
  EXPECT_EQ(box.Image(), clean);
}

TEST_F(PictureBoxTest, PersistentDrawingReachesTheScreenAtRefreshAndScreenDrawingIsWipedByIt) {
  box.SetAutoRedraw(true);
  box.PSet(1, 1, Rgb(1, 2, 3));
  EXPECT_EQ(box.Image().GetPixel(1, 1), Rgb(1, 2, 3));
  EXPECT_EQ(box.ScreenImage().GetPixel(1, 1), Rgb(1, 2, 3));  // the next repaint shows it

  box.SetAutoRedraw(false);
  box.PSet(2, 2, Rgb(9, 9, 9));  // on the screen only
  EXPECT_EQ(box.ScreenImage().GetPixel(2, 2), Rgb(9, 9, 9));
  EXPECT_EQ(box.Image().GetPixel(2, 2), Rgb(0, 0, 255));
  box.SetAutoRedraw(true);
  EXPECT_EQ(box.ScreenImage().GetPixel(2, 2), Rgb(9, 9, 9));  // still there until a refresh
  // Refresh puts the persistent image on the screen, and that one never received the point at (2,
  // 2).
  box.Refresh();
  EXPECT_EQ(box.ScreenImage().GetPixel(2, 2), Rgb(0, 0, 255));
}

TEST_F(PictureBoxTest, ClsBringsBackThePictureAndAutoSizeFitsIt) {
  Bitmap picture(40, 30, Rgb(10, 20, 30));
  picture.SetPixel(39, 29, Rgb(200, 0, 0));
  box.SetAutoRedraw(true);
  box.SetBorderStyle(1);
  box.SetPicture(picture);
  box.SetAutoSize(true);
  // The border takes two pixels on each side: 40 + 2 * 2 = 44.
  EXPECT_EQ(box.Width(), 44);
  EXPECT_EQ(box.ScaleWidth(), 40);
  EXPECT_EQ(box.Image(), picture);

  box.PSet(0, 0, 0);
  box.Cls();
  EXPECT_EQ(box.Image(), picture);
  EXPECT_EQ(box.Point(39, 29), Rgb(200, 0, 0));
  // The columns run from 0 to 39, so 40 is the first one outside.
  EXPECT_EQ(box.Point(40, 0), kInvalidColor);
}

TEST_F(PictureBoxTest, APictureMadeWhenNeededIsMadeOnceAndOnlyWhenDrawnOrRead) {
  int made = 0;
  const auto picture = std::make_shared<const Bitmap>(40, 30, Rgb(10, 20, 30));
  box.SetAutoRedraw(true);
  box.SetBorderStyle(0);
  // The size is given up front so that AutoSize can work without calling the function. The first
  // Point calls it, and Image then uses the same bitmap.
  box.SetPicture(40, 30, [&] {
    ++made;
    return picture;
  });
  box.SetAutoSize(true);
  EXPECT_EQ(box.Width(), 40) << "sized from the size given";
  EXPECT_EQ(box.PictureHeight(), 30);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(box.Point(39, 29), Rgb(10, 20, 30));
  EXPECT_EQ(box.Image(), *picture);
  EXPECT_EQ(made, 1);
  box.SetPicture(Bitmap(5, 5, Rgb(1, 2, 3)));
  EXPECT_EQ(box.Point(4, 4), Rgb(1, 2, 3)) << "a picture given later replaces one never made";
  EXPECT_EQ(made, 1);
}

TEST_F(PictureBoxTest, MaskBlitBetweenBoxesUsesTheDestinationFillColour) {
  PictureBox mask;
  form.Declare(mask, "pctMask", nullptr, {0, 0, 4, 1});
  mask.SetBorderStyle(0);
  mask.SetAutoRedraw(true);
  mask.SetBackColor(0);
  mask.PSet(1, 0, Rgb(255, 255, 255));
  box.SetAutoRedraw(true);
  box.fillColor = Rgb(0, 255, 0);
  // SrcPaint combines by OR: the white mask pixel turns (1, 0) white and the black ones leave the
  // blue alone. MaskBrush then gives that pixel the green fill of box, the destination, and again
  // leaves the rest.
  BitBlt(box, 0, 0, 4, 1, mask, 0, 0, RasterOp::SrcPaint);
  BitBlt(box, 0, 0, 4, 1, mask, 0, 0, RasterOp::MaskBrush);
  EXPECT_EQ(box.Point(0, 0), Rgb(0, 0, 255));
  EXPECT_EQ(box.Point(1, 0), Rgb(0, 255, 0));
  EXPECT_EQ(box.Point(2, 0), Rgb(0, 0, 255));
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

// Drawing on the persistent image is held back until it is read; whatever is
// read must be exactly what drawing at once gives, through clears, a change of
// size and a box whose picture has been drawn on since.
TEST_F(PictureBoxTest, DrawingHeldBackReadsTheSameAsDrawingAtOnce) {
  PictureBox source;
  form.Declare(source, "pctSource", nullptr, {0, 0, 30, 20});
  source.SetBorderStyle(0);
  source.SetAutoRedraw(true);
  Bitmap picture(30, 20, Rgb(200, 10, 10));
  picture.FillRect({5, 5, 10, 10}, Rgb(255, 255, 255));
  source.SetPicture(std::move(picture));

  // A plain bitmap that draws at once serves as the reference, so each operation on the box needs
  // its twin here.
  Bitmap expected(120, 80, Rgb(0, 0, 255));
  box.SetAutoRedraw(true);
  box.fillColor = Rgb(0, 128, 0);
  // The reference has no fill colour of its own and is handed the box's.
  auto blit = [&](int x, int y, RasterOp op) {
    BitBlt(box, x, y, 30, 20, source, 0, 0, op);
    BitBlt(expected, x, y, 30, 20, source.Image(), 0, 0, op, box.fillColor);
  };
  blit(10, 10, RasterOp::SrcCopy);
  // This clears a blit that has not been read yet; it must not turn up later.
  box.Cls();
  expected.Fill(Rgb(0, 0, 255));
  blit(50, 40, RasterOp::SrcPaint);
  // Of the 30 by 20 pixels, 20 by 10 fit into the box at this position.
  blit(100, 70, RasterOp::BrushThroughMask);  // partly outside: clipped
  box.PSet(3, 3, Rgb(1, 2, 3));
  expected.SetPixel(3, 3, Rgb(1, 2, 3));
  EXPECT_EQ(box.Point(3, 3), Rgb(1, 2, 3));
  ASSERT_TRUE(box.Image() == expected);

  source.PSet(0, 0, Rgb(9, 9, 9));  // the source no longer shows just its picture
  blit(0, 60, RasterOp::SrcCopy);
  box.Move(box.Left(), box.Top(), 60, 50);  // smaller: what fits is kept
  Bitmap smaller(60, 50);
  BitBlt(smaller, 0, 0, 60, 50, expected, 0, 0, RasterOp::SrcCopy);
  EXPECT_TRUE(box.Image() == smaller);
  EXPECT_TRUE(box.ScreenImage() == smaller);
}

TEST_F(PictureBoxTest, WithDrawingSwitchedOffNothingIsDrawnButPrintingStillMoves) {
  box.SetAutoRedraw(true);
  const Bitmap before = box.Image();
  // The switch is not tied to one box, so it must be turned on again before the test ends, or
  // later tests would draw nothing.
  SetDrawingEnabled(false);
  box.Print("Kavlor", PrintEnd::Continue);
  box.PSet(1, 1, Rgb(1, 1, 1));
  const double x = box.currentX;
  SetDrawingEnabled(true);
  EXPECT_GT(x, 0);
  EXPECT_TRUE(box.Image() == before);
}

}  // namespace
}  // namespace rt
