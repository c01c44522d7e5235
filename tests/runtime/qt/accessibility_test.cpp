// What a screen reader hears of the presenter's windows, read through Qt's
// accessibility interfaces as the AT-SPI bridge reads them. (The offscreen
// platform carries no events: tests/desktop/screen_reader.sh hears those.)

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QToolButton>
#include <QWidget>
#include <vector>

#include "runtime/forms/form.h"
#include "runtime/qt/presenter.h"

namespace rt {
namespace {

// A form with two options in one group, an up-down bound to a text box, and a picture box. The
// accessible name is set only on the text box, so a test can tell that the up-down borrows it.
class ReaderForm : public Form {
 public:
  explicit ReaderForm(Environment& env) : Form(env) {
    DeclareForm("frmReader", "Reader", 320, 200);
    Declare(optA, "optA", nullptr, {10, 10, 80, 20}, "Option &A");
    Declare(optB, "optB", nullptr, {10, 30, 80, 20}, "Option &B");
    Declare(txtCount, "txtCount", nullptr, {10, 60, 30, 21});
    txtCount.accessibleName = "Countries";
    Declare(udCount, "udCount", nullptr, {40, 60, 16, 21});
    udCount.max = 20;
    udCount.Bind(&txtCount);
    udCount.SetValue(7);
    Declare(pctShown, "pctShown", nullptr, {100, 10, 100, 100});
    // Gives the option group its starting choice, which the first test then moves to B.
    optA.SetValue(true);
  }
  OptionButton optA, optB;
  TextBox txtCount;
  UpDown udCount;
  PictureBox pctShown;
};

// Member order matters: env refers to the three services, form to env and presenter to form, so
// each is built after what it uses and destroyed before it.
class AccessibilityTest : public ::testing::Test {
 protected:
  AccessibilityTest() { presenter.Show(); }

  // Widgets carry the name given to Declare as their Qt object name; an unknown name gives null.
  QWidget* Widget(const char* name) { return presenter.Window()->findChild<QWidget*>(name); }
  // Qt owns the interface it returns, so callers must not delete it. A null object gives null, so
  // asserting on the result also catches a widget that was not found.
  static QAccessibleInterface* Reader(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }

  Clock clock;
  Random random;
  ScriptedMessageBoxes messages;
  Environment env{clock, random, messages};
  ReaderForm form{env};
  Presenter presenter{form};
};

TEST_F(AccessibilityTest, OptionButtonsAreRadioButtonsInTheModelsGroups) {
  QAccessibleInterface* a = Reader(Widget("optA"));
  QAccessibleInterface* b = Reader(Widget("optB"));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->role(), QAccessible::RadioButton);
  // The "&" in the caption marks the access key and must not be read out.
  EXPECT_EQ(a->text(QAccessible::Name), "Option A");
  EXPECT_TRUE(a->state().checked);
  EXPECT_FALSE(b->state().checked);

  // Pressed from the reader, the model's group rule picks B and drops A.
  b->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(form.optB.Value());
  EXPECT_FALSE(form.optA.Value());
  EXPECT_TRUE(b->state().checked);
  EXPECT_FALSE(a->state().checked);

  // A group with nothing chosen shows so, which Qt's own exclusion refuses.
  form.optB.SetValue(false);
  // The value was set straight on the model, so Sync has to carry it to the widgets before the
  // reader can hear it.
  presenter.Sync();
  EXPECT_FALSE(a->state().checked);
  EXPECT_FALSE(b->state().checked);
}

TEST_F(AccessibilityTest, AnUpDownIsASpinButtonWithNamedArrows) {
  QWidget* upDown = Widget("udCount");
  QAccessibleInterface* spin = Reader(upDown);
  ASSERT_TRUE(spin);
  EXPECT_EQ(spin->role(), QAccessible::SpinBox);
  EXPECT_EQ(spin->text(QAccessible::Name), "Countries");  // its buddy's name
  ASSERT_TRUE(spin->valueInterface());
  EXPECT_EQ(spin->valueInterface()->currentValue().toInt(), 7);
  EXPECT_EQ(spin->valueInterface()->maximumValue().toInt(), 20);

  // Collected in child order and compared as a whole, so a missing, extra or swapped arrow fails
  // even though the loop's own checks would pass with no children.
  std::vector<QString> arrows;
  for (int i = 0; i < spin->childCount(); ++i) {
    QAccessibleInterface* arrow = spin->child(i);
    EXPECT_EQ(arrow->role(), QAccessible::Button);
    // "Up" alone would not say what it changes, so the buddy's name comes as the description.
    EXPECT_EQ(arrow->text(QAccessible::Description), "Countries");
    arrows.push_back(arrow->text(QAccessible::Name));
  }
  EXPECT_EQ(arrows, (std::vector<QString>{"Up", "Down"}));

  // Changes the model as an event would. The test makes no Sync call of its own, yet the reader
  // hears 7 + 1 = 8 straight after.
  Presenter::Deliver([this] { form.udCount.Up(); });
  EXPECT_EQ(spin->valueInterface()->currentValue().toInt(), 8);
}

TEST_F(AccessibilityTest, APictureBoxIsWhatTheFormSaysAndTellsWhatItShows) {
  const struct {
    AccessibleRole role;
    QAccessible::Role heard;
  } cases[] = {
      {AccessibleRole::ByKind, QAccessible::Graphic},
      {AccessibleRole::Text, QAccessible::StaticText},
      {AccessibleRole::Button, QAccessible::Button},
  };
  // Each case builds its own form and presenter, hiding the fixture's, because the role is set
  // before the presenter makes the widget.
  for (const auto& c : cases) {
    Clock clock;
    Random random;
    ScriptedMessageBoxes messages;
    Environment env{clock, random, messages};
    ReaderForm form{env};
    form.pctShown.accessibleName = "Dice";
    form.pctShown.accessibleRole = c.role;
    int presses = 0;
    // Set in every case, so a box that offers no press lacks it because of its role and not for
    // want of a handler.
    form.pctShown.onClick = [&presses] { ++presses; };
    Presenter presenter{form};
    QWidget* widget = presenter.Window()->findChild<QWidget*>("pctShown");
    QAccessibleInterface* picture = Reader(widget);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->role(), c.heard);
    EXPECT_EQ(picture->text(QAccessible::Name), "Dice");

    // Changed after the window exists, unlike name and role, to show that Sync passes on a new
    // description.
    form.pctShown.accessibleDescription = "Attacker 6, 4, 1";
    presenter.Sync();
    EXPECT_EQ(picture->text(QAccessible::Description), "Attacker 6, 4, 1");

    const bool pressable =
        picture->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
    // Only the button role offers a press; as a graphic or as text the box is just read, and its
    // click count stays 0.
    EXPECT_EQ(pressable, c.role == AccessibleRole::Button);
    if (pressable) picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(presses, pressable ? 1 : 0);
  }
}

}  // namespace
}  // namespace rt
