// The desktop's palette: kept for Qt's dialogs and the forms that ask for it,
// while the other forms stay in their classic colours and the painted
// pictures keep theirs.

#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QTest>

#include "runtime/qt/look.h"
#include "runtime/qt/presenter.h"
#include "runtime/qt/widgets.h"

namespace rt {
namespace {

// The same form with or without the desktop's look, which is chosen before a presenter is built on
// it. The label is much wider than its word, leaving bare background to sample.
class PanelForm : public Form {
 public:
  PanelForm(Environment& env, bool desktop) : Form(env) {
    DeclareForm("frmPanel", "Panel", 200, 120);
    desktopLook = desktop;
    Declare(lblText, "lblText", nullptr, {8, 8, 120, 20}, "Words");
    Declare(pctPicture, "pctPicture", nullptr, {8, 40, 40, 40});
    pctPicture.SetBorderStyle(0);
    pctPicture.SetAutoRedraw(true);
    pctPicture.SetBackColor(Rgb(0, 0, 255));
  }
  Label lblText;
  PictureBox pctPicture;
};

class DesktopLookTest : public ::testing::Test {
 protected:
  // A theme that gives its own palette, as a dark desktop's does.
  void SetUp() override {
    // Starts from the style's own palette and changes two colours, so the other roles keep their
    // standard values.
    QPalette dark = QApplication::style()->standardPalette();
    dark.setColor(QPalette::Window, kDark);
    dark.setColor(QPalette::WindowText, kLight);
    QApplication::setPalette(dark);
    // Has to follow setPalette, since it is the application's palette of that moment that decides
    // the look.
    DressApplication();
  }
  // The palette belongs to the whole process, so it is put back for the tests that run after this
  // one.
  void TearDown() override {
    QApplication::setPalette(QApplication::style()->standardPalette());
    DressApplication();
  }
  // Shows the window, waits until it is exposed, then reads one pixel of the named widget, counted
  // from that widget's own corner.
  QColor Shown(Presenter& presenter, const char* name, QPoint at) {
    presenter.Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(presenter.Window()));
    return presenter.Window()->findChild<QWidget*>(name)->grab().toImage().pixelColor(at);
  }

  static inline const QColor kDark{30, 32, 36}, kLight{230, 230, 230};
  Clock clock;
  Random random{1};
  ScriptedMessageBoxes messages;
  Environment env{clock, random, messages};
};

TEST_F(DesktopLookTest, DialogsAndTheFormsThatAskFollowTheDesktopAndPicturesKeepTheirColours) {
  // The rest means nothing unless the palette from SetUp was recognised as the desktop's own.
  ASSERT_TRUE(DesktopGivesLook());
  QMessageBox box;
  EXPECT_EQ(box.palette().color(QPalette::Window), kDark) << "Qt's own dialogs";

  PanelForm classic(env, false), desktop(env, true);
  Presenter classicWindow(classic), desktopWindow(desktop);
  EXPECT_EQ(classicWindow.Window()->palette().color(QPalette::Highlight), ToQColor(kColorHighlight));
  // At x = 100 the point lies right of the short caption, so it gives the label's background and
  // not its text.
  EXPECT_EQ(Shown(classicWindow, "lblText", {100, 2}), ToQColor(kColorButtonFace));
  EXPECT_EQ(Shown(desktopWindow, "lblText", {100, 2}), kDark);
  EXPECT_EQ(desktopWindow.Window()->palette().color(QPalette::WindowText), kLight);
  for (Presenter* window : {&classicWindow, &desktopWindow})
    EXPECT_EQ(Shown(*window, "pctPicture", {20, 20}), QColor(0, 0, 255)) << "the painted picture";
}

TEST_F(DesktopLookTest, WithoutTheDesktopsPaletteEverythingIsClassic) {
  // Undoes SetUp by hand to reach the classic state. The framework calls TearDown again
  // afterwards, which sets the same palette once more.
  TearDown();
  EXPECT_FALSE(DesktopGivesLook());
  EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), ToQColor(kColorHighlight));
  QMessageBox box;
  EXPECT_EQ(box.palette().color(QPalette::Highlight), ToQColor(kColorHighlight));
}

}  // namespace
}  // namespace rt
