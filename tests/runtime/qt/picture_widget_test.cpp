// A picture box's widget shows exactly the model's screen image, and a small
// drawing repaints no more than the area it changed.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QWidget>

#include "runtime/qt/adapters.h"
#include "runtime/qt/presenter.h"
#include "runtime/qt/widgets.h"
#include "runtime/raster/scaled.h"

namespace rt {
namespace {

class MapForm : public Form {
 public:
  explicit MapForm(Environment& env) : Form(env) {
    DeclareForm("frmMap", "Map", 300, 220);
    Declare(pctMap, "pctMap", nullptr, {10, 10, 260, 180});
    pctMap.SetAutoRedraw(true);
    pctMap.backColor = Rgb(0, 0, 128);
    // Every channel takes many values, so a swapped or dropped byte shows.
    Bitmap picture(256, 176);
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) picture.SetPixel(x, y, Rgb(x, y, (x * 7 + y * 3) & 0xFF));
    pctMap.SetPicture(std::move(picture));
  }
  PictureBox pctMap;
};

// Records the area of every paint the widget gets.
class PaintLog : public QObject {
 public:
  QRegion painted;
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      painted += static_cast<QPaintEvent*>(event)->region();
      ++paints;
    }
    return false;
  }
};

class PictureWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    presenter.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(presenter.Window()));
    map = presenter.Window()->findChild<QWidget*>("pctMap");
    ASSERT_NE(map, nullptr);
  }

  // The widget's pixels inside its border equal the model's screen image.
  void ExpectShowsTheScreenImage() {
    const QImage shown = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Bitmap& screen = form.pctMap.ScreenImage();
    ASSERT_EQ(shown.size(), QSize(screen.Width() + 4, screen.Height() + 4));
    for (int y = 0; y < screen.Height(); ++y)
      for (int x = 0; x < screen.Width(); ++x) {
        const QRgb p = shown.pixel(x + 2, y + 2);
        const Color c = screen.GetPixel(x, y) & 0x00FFFFFF;
        ASSERT_EQ(Rgb(qRed(p), qGreen(p), qBlue(p)), c) << "at " << x << "," << y;
      }
  }

  Clock clock;
  Random random;
  ScriptedMessageBoxes messages;
  Environment env{clock, random, messages};
  MapForm form{env};
  Presenter presenter{form};
  QWidget* map = nullptr;
};

TEST_F(PictureWidgetTest, ShowsTheScreenImageByteForByteWhateverItsHighByte) {
  ExpectShowsTheScreenImage();
  form.pctMap.foreColor = Rgb(255, 255, 255);
  form.pctMap.currentX = 40;
  form.pctMap.currentY = 30;
  form.pctMap.Print("Kavlor 42");
  // Pixels written straight into the surface may carry a high byte; Qt must ignore it.
  form.pctMap.Surface().Row(5)[7] = 0xFF123456u;
  form.pctMap.Surface().Row(6)[7] = 0x7F654321u;
  presenter.Sync();
  ExpectShowsTheScreenImage();

  form.pctMap.Move(10, 10, 280, 200);  // a new size: the screen gets a new buffer
  form.pctMap.PSet(270, 190, Rgb(255, 0, 0));
  presenter.Sync();
  ExpectShowsTheScreenImage();
}

TEST_F(PictureWidgetTest, ADrawingRepaintsOnlyTheAreaItChanged) {
  QCoreApplication::processEvents();  // the text's repaint goes first
  PaintLog log;
  map->installEventFilter(&log);
  form.pctMap.PSet(100, 50, Rgb(1, 2, 3));
  form.pctMap.PSet(101, 50, Rgb(1, 2, 3));
  form.pctMap.PSet(200, 150, Rgb(1, 2, 3));
  presenter.Sync();
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.paints > 0; }));
  // In widget pixels: the 2-pixel border comes first.
  EXPECT_EQ(log.painted, QRegion(102, 52, 2, 1) + QRegion(202, 152, 1, 1));

  log.painted = {};
  log.paints = 0;
  presenter.Sync();  // nothing new
  form.pctMap.Cls();
  presenter.Sync();
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.paints > 0; }));
  EXPECT_EQ(log.painted, QRegion(map->rect().adjusted(2, 2, -2, -2)));
  map->removeEventFilter(&log);
}

// Zoomed, the box is shown larger and scaled, and the mouse comes back in
// the model's own pixels, so a click lands on the same spot at every zoom.
TEST_F(PictureWidgetTest, AZoomedBoxIsShownLargerAndTheMouseComesBackInItsOwnPixels) {
  std::vector<MouseEvent> moves;
  form.pctMap.onMouseMove = [&moves](const MouseEvent& e) { moves.push_back(e); };
  for (const double zoom : {0.5, 2.0, 3.0}) {
    form.pctMap.zoom = zoom;
    presenter.Sync();
    EXPECT_EQ(map->geometry(), QRectF(10 * zoom, 10 * zoom, 260 * zoom, 180 * zoom).toRect()) << zoom;
    EXPECT_EQ(ZoomOf(map), zoom);
    const int border = form.pctMap.BorderWidth();
    QTest::mouseMove(map, QPointF((100 + border) * zoom, (50 + border) * zoom).toPoint());
    ASSERT_FALSE(moves.empty()) << zoom;
    EXPECT_NEAR(moves.back().x, 100, 1 / zoom) << zoom;
    EXPECT_NEAR(moves.back().y, 50, 1 / zoom) << zoom;
    // A pixel of the design shows at its zoomed place: red is x and green y
    // there (smoothing may mix in a neighbour).
    const QColor shown =
        map->grab().toImage().pixelColor(QPointF((120.5 + border) * zoom, (60.5 + border) * zoom).toPoint());
    EXPECT_NEAR(shown.red(), 120, 1) << zoom;
    EXPECT_NEAR(shown.green(), 60, 1) << zoom;
  }
  EXPECT_EQ(ZoomOf(presenter.Window()), 1.0);
}

// Run by the test qt.device_scale_2, on a screen of device pixel ratio 2.
TEST_F(PictureWidgetTest, AtADeviceScaleTheWidgetShowsTheBoxDrawnAtThatScale) {
  const double scale = DeviceScale(*map);
  if (scale == 1) GTEST_SKIP() << "needs QT_SCALE_FACTOR above 1";
  const auto expectShown = [&] {
    const QImage shown = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Bitmap& screen = form.pctMap.ScreenImageAt(scale);
    const int border = static_cast<int>(DeviceEdge(2, scale));
    ASSERT_EQ(shown.width(), DeviceLength(map->width(), scale));
    for (int y = 0; y < screen.Height(); ++y)
      for (int x = 0; x < screen.Width(); ++x) {
        const QRgb p = shown.pixel(x + border, y + border);
        ASSERT_EQ(Rgb(qRed(p), qGreen(p), qBlue(p)), screen.GetPixel(x, y)) << "at " << x << "," << y;
      }
  };
  form.pctMap.foreColor = Rgb(255, 255, 255);
  form.pctMap.currentX = 40;
  form.pctMap.currentY = 30;
  form.pctMap.Print("Kavlor 42");
  presenter.Sync();
  expectShown();
  EXPECT_FALSE(form.pctMap.ScreenImageAt(scale) == form.pctMap.ScreenImage());

  QCoreApplication::processEvents();  // the text's repaint goes first
  PaintLog log;
  map->installEventFilter(&log);
  form.pctMap.PSet(100, 50, Rgb(1, 2, 3));
  presenter.Sync();
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.paints > 0; }));
  // The pixel and the margin kept round every change at a scale.
  EXPECT_EQ(log.painted, QRegion(100, 50, 5, 5));
  map->removeEventFilter(&log);
  expectShown();
}

}  // namespace
}  // namespace rt
