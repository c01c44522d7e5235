/*
 * Puts forms into real Qt windows and checks both directions of the link. Simulated mouse and key
 * input goes to the widgets and must arrive in the controls and their callbacks; changes made in
 * the form must show in the widgets after Sync(). Widgets are found by object name, which is the
 * name the control was declared with. Each presenter is built on an existing form and shown before
 * the test acts on it. A running QApplication is needed, as for any Qt widget.
 */
#include "runtime/qt/presenter.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/raster/png.h"

namespace rt {
namespace {

// A small form with one control of each common kind and a menu.
class DemoForm : public Form {
 public:
  explicit DemoForm(Environment& env) : Form(env) {
    DeclareForm("frmDemo", "Demo window", 320, 200);
    backColor = Rgb(192, 192, 192);
    Declare(pctMap, "pctMap", nullptr, {10, 10, 160, 120});
    Declare(cmdGo, "cmdGo", nullptr, {190, 10, 80, 28}, "&Go");
    Declare(optA, "optA", nullptr, {190, 50, 80, 20}, "Option &A");
    Declare(optB, "optB", nullptr, {190, 70, 80, 20}, "Option &B");
    Declare(chkFast, "chkFast", nullptr, {190, 100, 100, 20}, "&Fast");
    // The parent goes in first, and the place is counted from inside the parent's border, which
    // the screenshot test relies on.
    Declare(pctInner, "pctInner", &pctMap, {100, 80, 40, 20});
    DeclareMenu(mnuFile, "mnuFile", nullptr, "&File");
    DeclareMenu(mnuFileFast, "mnuFileFast", &mnuFile, "&Fast", "Ctrl+F");
    DeclareMenu(mnuFileExit, "mnuFileExit", &mnuFile, "E&xit");

    pctMap.SetAutoRedraw(true);
    pctMap.backColor = Rgb(0, 0, 255);
    // Cleared before anything is drawn, since clearing afterwards would wipe the red block and the
    // text.
    pctMap.Cls();
    // The block covers 20 to 59 across and 20 to 49 down, so the screenshot test finds red at 30,
    // 30 and the blue background at 5, 5.
    pctMap.Surface().FillRect({20, 20, 40, 30}, Rgb(255, 0, 0));
    pctMap.foreColor = Rgb(255, 255, 0);
    pctMap.currentX = 20;
    pctMap.currentY = 60;
    pctMap.Print("Kavlor 42");
    pctInner.backColor = Rgb(255, 255, 255);
    pctInner.SetBorderStyle(0);
    pctInner.Cls();
    optA.SetValue(true);

    // The handlers count instead of setting flags, so a test can tell one click from two.
    cmdGo.onClick = [this] { ++clicks; };
    pctMap.onClick = [this] { ++mapClicks; };
    pctMap.onDblClick = [this] { ++mapDoubleClicks; };
    pctMap.onMouseMove = [this](const MouseEvent& e) { lastMove = e; };
    onResize = [this] { ++resizes; };
  }

  PictureBox pctMap, pctInner;
  CommandButton cmdGo;
  OptionButton optA, optB;
  CheckBox chkFast;
  MenuItem mnuFile, mnuFileFast, mnuFileExit;
  int clicks = 0, mapClicks = 0, mapDoubleClicks = 0, resizes = 0;
  MouseEvent lastMove;
};

class PresenterTest : public ::testing::Test {
 protected:
  // The order of these members matters: env takes the three services, the form takes env and the
  // presenter takes the form. They are destroyed in reverse, so the presenter goes before the form
  // it shows.
  Clock clock;
  Random random;
  ScriptedMessageBoxes messages;
  Environment env{clock, random, messages};
  DemoForm form{env};
  Presenter presenter{form};

  // Searches the whole window below its top and gives null when no child has both this name and
  // this type.
  template <typename W>
  W* Widget(const char* name) {
    return presenter.Window()->findChild<W*>(name);
  }
};

TEST_F(PresenterTest, ScreenshotShowsTheWindowWithItsPictures) {
  presenter.Show();
  const std::string path = std::string(KAVLOR_TEST_OUTPUT_DIR) + "/presenter_window.png";
  ASSERT_TRUE(presenter.SaveScreenshot(path));
  ASSERT_GT(std::filesystem::file_size(path), 1000u);

  const Bitmap shot = LoadPng(path);
  QWidget* map = Widget<QWidget>("pctMap");
  ASSERT_NE(map, nullptr);
  // Turns the map's inner corner into window coordinates, since the screenshot covers the window
  // and so includes the menu bar above the form.
  const QPoint origin = map->mapTo(presenter.Window(), QPoint(2, 2));  // inside the 2-pixel border
  EXPECT_EQ(shot.GetPixel(origin.x() + 30, origin.y() + 30), Rgb(255, 0, 0));
  EXPECT_EQ(shot.GetPixel(origin.x() + 5, origin.y() + 5), Rgb(0, 0, 255));
  // The inner box sits inside the map's border, at its design place.
  const QPoint inner = Widget<QWidget>("pctInner")->mapTo(map, QPoint(0, 0));
  // The design place 100, 80 plus the map's border of 2 on each axis.
  EXPECT_EQ(inner, QPoint(102, 82));
}

TEST_F(PresenterTest, UserActionsReachTheModelAndModelChangesReachTheWidgets) {
  presenter.Show();
  QTest::mouseClick(Widget<QPushButton>("cmdGo"), Qt::LeftButton);
  EXPECT_EQ(form.clicks, 1);

  // A check box takes clicks on its indicator and label alone, and this label is short for a width
  // of 100, so the click goes to the left end instead of the centre.
  QTest::mouseClick(Widget<QCheckBox>("chkFast"), Qt::LeftButton, {}, QPoint(6, 10));
  EXPECT_EQ(form.chkFast.Value(), kChecked);

  QWidget* map = Widget<QWidget>("pctMap");
  QTest::mouseMove(map, QPoint(52, 42));
  // The widget counts from its outer corner and the form from inside the border: 52, 42 becomes
  // 50, 40.
  EXPECT_EQ(form.lastMove.x, 50);
  EXPECT_EQ(form.lastMove.y, 40);

  form.cmdGo.enabled = false;
  form.mnuFileFast.checked = true;
  form.chkFast.SetValue(kUnchecked);
  // Carries the three changes above to the widgets; the checks below depend on it.
  presenter.Sync();
  EXPECT_FALSE(Widget<QPushButton>("cmdGo")->isEnabled());
  EXPECT_TRUE(Widget<QAction>("mnuFileFast")->isChecked());
  EXPECT_EQ(Widget<QAction>("mnuFileFast")->shortcut(), QKeySequence("Ctrl+F"));
  EXPECT_FALSE(Widget<QCheckBox>("chkFast")->isChecked());
}

TEST_F(PresenterTest, DoubleClickArrivesAsOneClickThenDblClick) {
  presenter.Show();
  QWidget* map = Widget<QWidget>("pctMap");
  // What a real double-click delivers to a widget: press, release, double-click, release.
  QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(30, 30));
  QTest::mouseDClick(map, Qt::LeftButton, {}, QPoint(30, 30));
  QTest::mouseRelease(map, Qt::LeftButton, {}, QPoint(30, 30));
  // The press and release that belong to the double-click must not count as another click.
  EXPECT_EQ(form.mapClicks, 1);
  EXPECT_EQ(form.mapDoubleClicks, 1);
}

TEST_F(PresenterTest, TheWindowOpensWithTheFormsClientSizeBelowItsMenuBar) {
  presenter.Show();
  // The menu bar takes its height from the main window, so the form's size has to be that of the
  // central widget. The cast is unchecked and relies on the presenter's window being a
  // QMainWindow.
  EXPECT_EQ(static_cast<QMainWindow*>(presenter.Window())->centralWidget()->size(), QSize(320, 200));
  EXPECT_EQ(form.ClientHeight(), 200);
}

TEST_F(PresenterTest, AWindowLargerThanTheScreenStartsInsideIt) {
  Form big(env);
  // On a screen larger than this the form would fit as it is, and the test would show nothing
  // about shrinking.
  big.DeclareForm("frmBig", "Big", 5000, 4000);
  Presenter window(big);
  window.Show();
  const QRect free = window.Window()->screen()->availableGeometry();
  EXPECT_TRUE(free.contains(window.Window()->geometry()));
  EXPECT_LT(big.ClientWidth(), free.width()) << "the form hears of its smaller size";
}

// Tab goes by the form's order, which leaves out what is no stop (pictures,
// a control taken out of the order) and comes round; Shift+Tab goes back.
TEST_F(PresenterTest, TabFollowsTheFormsOrder) {
  presenter.Show();
  // Qt reports a focus widget just for the active window; without this focusWidget() could be
  // null.
  QApplication::setActiveWindow(presenter.Window());
  form.chkFast.tabStop = false;
  form.cmdGo.SetFocus();
  // The focus was set in the form, and this hands it to the widget.
  presenter.Sync();
  auto focused = [] {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "";
  };
  // Stops here on failure, because the loop sends its keys to the focus widget and needs one to
  // exist.
  ASSERT_EQ(focused(), "cmdGo");
  std::vector<std::string> visited;
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(focused());
  }
  // After optB would come chkFast, which is no stop now, so the third Tab comes round to cmdGo.
  // The form's own focus must have followed the widgets.
  EXPECT_EQ(visited, (std::vector<std::string>{"optA", "optB", "cmdGo"}));
  EXPECT_EQ(form.Focused(), &form.cmdGo);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(focused(), "optB");
}

// A path box under its label, as in a folder dialog.
class PathForm : public Form {
 public:
  explicit PathForm(Environment& env) : Form(env) {
    DeclareForm("frmPath", "Path", 200, 80);
    Declare(lblPath, "lblPath", nullptr, {8, 8, 100, 14}, "&Path:");
    // Nothing names this box as the label's; it is simply declared right after it, so a control
    // put between the two could take the access key.
    Declare(txtPath, "txtPath", nullptr, {8, 24, 180, 21});
    Declare(cmdOK, "cmdOK", nullptr, {8, 50, 60, 23}, "OK");
    // The limit leaves room for the path set next, which has 23 characters.
    txtPath.maxLength = 63;
    txtPath.SetText("C:\\Program Files\\Kavlor");
  }
  Label lblPath;
  TextBox txtPath;
  CommandButton cmdOK;
};

TEST_F(PresenterTest, ALabelsAccessKeyFocusesItsBoxAndTheBoxKeepsTheUsersSelection) {
  PathForm path{env};
  Presenter window{path};
  window.Show();
  QApplication::setActiveWindow(window.Window());
  auto* edit = window.Window()->findChild<QLineEdit*>("txtPath");
  // The focus starts elsewhere, since a box that already had it would make the check after Alt+P
  // prove nothing.
  window.Window()->findChild<QPushButton*>("cmdOK")->setFocus();
  QTest::keyClick(window.Window(), Qt::Key_P, Qt::AltModifier);
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->text().toStdString(), "C:\\Program Files\\Kavlor");  // no "p" typed
  edit->selectAll();
  // Setting a QLineEdit's text drops its selection, so Sync() must leave a box alone when its text
  // already matches, or the user's selection would vanish at each tick.
  for (int i = 0; i < 3; ++i) window.Sync();  // as a copy's clock ticks do
  EXPECT_EQ(edit->selectedText().toStdString(), edit->text().toStdString());
}

TEST_F(PresenterTest, ResizingTheWindowResizesTheForm) {
  presenter.Show();
  // Resizes the central widget and not the window, so the menu bar does not enter into the
  // expected 500 by 400.
  static_cast<QMainWindow*>(presenter.Window())->centralWidget()->resize(500, 400);
  EXPECT_EQ(form.ClientWidth(), 500);
  EXPECT_EQ(form.ClientHeight(), 400);
  // At least one, because opening the window may have raised a resize before this one.
  EXPECT_GE(form.resizes, 1);
}

}  // namespace
}  // namespace rt
