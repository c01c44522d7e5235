/*
 * Feeds command lines to a FormConsole and checks both its JSON answers and what the lines did to
 * real forms. The fixture registers a main form and a dialog; Run passes its lines to the console
 * and collects what that wrote to the shared stream. The forms keep their state from one Run to
 * the next within a test. A driving command that succeeds writes nothing, so the number of answers
 * is a check in itself: one too many is a refusal. ControlJson is tested apart, on controls that
 * belong to no form.
 */
#include "runtime/forms/console.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/forms/containers.h"
#include "runtime/forms/display.h"
#include "tests/kit/console_answers.h"
#include "tests/kit/headless.h"
#include "tests/runtime/forms/console_forms.h"

namespace rt {
namespace {

using nlohmann::json;

// Headless is a base class, so env and messages exist before the members below are built from
// them.
class FormConsoleTest : public ::testing::Test, protected kit::Headless<ConsoleMessageBoxes> {
 protected:
  FormConsoleTest() {
    // Comes before main.Show(), so the console is already the environment's window system when the
    // first form appears.
    env.windows = &console;
    console.AddForm(main);
    console.AddForm(dialog);
    main.Show();
  }
  // Runs the lines and returns the answers, one JSON value each.
  std::vector<json> Run(const std::string& lines) { return kit::ConsoleAnswers(console, out, lines); }

  // The order matters: console refers to out, and main keeps a reference to dialog for its cmdOpen
  // handler.
  std::ostringstream out;
  FormConsole console{env, messages, out};
  demo::Dialog dialog{env};
  demo::MainForm main{env, dialog};
};

// Ten lines, one answer: the nine driving commands are silent and state alone replies. The dialog
// is shown without being modal, so the main form's button can still be pressed.
TEST_F(FormConsoleTest, GenericCommandsDriveEveryKindOfControl) {
  dialog.Show();
  const std::vector<json> answers =
      Run("set txtPath C:\\Program Files\\Kavlor\n"
          "pick lstItems beta\n"
          "pick cboDrive 1\n"
          "updown udCount up\n"
          "updown udCount up\n"
          "dblclick lstItems 10\n"  // the item showing 10, not the eleventh
          "pick lstItems 3\n"
          "press frmMain.cmdOK\n"
          "tick 250\n"
          "state\n");
  // A refused line would add an answer, and its error would be the first one printed here.
  ASSERT_EQ(answers.size(), 1u) << answers[0];
  EXPECT_EQ(dialog.path.Text(), "C:\\Program Files\\Kavlor");
  EXPECT_EQ(dialog.drive.Text(), "d:");
  EXPECT_EQ(dialog.count.Value(), 2);
  EXPECT_EQ(dialog.opened, std::vector<std::string>{"10"});
  // No item shows "3", so it was read as an index from 0: alpha, beta, 10, gamma. In the dblclick
  // line "10" matched an item's text, and the text goes before the index.
  EXPECT_EQ(dialog.items.Text(), "gamma");
  EXPECT_EQ(main.okPressed, 1);
  const json& state = answers[0];
  EXPECT_EQ(state["clock"], 250);
  // The press on frmMain.cmdOK leaves frmMain active, although the dialog was shown last.
  EXPECT_EQ(state["active"], "frmMain");
  EXPECT_EQ(state["forms"]["frmDialog"]["controls"]["lstItems"]["value"], 3);
  EXPECT_EQ(state["forms"]["frmDialog"]["controls"]["txtPath"]["value"], "C:\\Program Files\\Kavlor");
  EXPECT_EQ(state["forms"]["frmMain"]["controls"]["mnuExit"]["caption"], "E&xit");
}

// Scripts read these keys: the forms' console lists only what holds a value,
// mostly as "value"; the named one lists every control, each value by name.
TEST(ControlJsonTest, EachNamingKeepsTheKeysItsScriptsRead) {
  CommandButton button;
  button.caption = "OK";
  button.enabled = false;
  OptionButton option;
  option.caption = "Typical";
  option.SetValue(true);
  CheckBox check;
  check.caption = "Icons";
  check.SetValue(kGrayed);
  TextBox edit;
  edit.SetText("C:\\APP");
  UpDown updown;
  updown.SetValue(3);
  ComboBox combo;
  for (const char* item : {"c:", "d:"}) combo.AddItem(item);
  combo.SetItemIndex(1);
  Memo memo;
  memo.SetText("Read me");
  ProgressBar bar;
  bar.max = 200;
  bar.SetPosition(40);
  Notebook book;
  Label label;
  label.caption = "&Path:";
  label.visible = false;

  const json on{{"enabled", true}, {"visible", true}};
  // Takes its first argument by value, so the shared "on" stays as it is. A field that is already
  // there would be overwritten.
  const auto with = [](json entry, const json& fields) {
    entry.update(fields);
    return entry;
  };
  const struct {
    const Control& control;
    // An empty optional means the control is left out of the listing under that naming, as the
    // memo is under Values. The namings also differ in content: a grayed check box keeps kGrayed
    // as its value but is "checked": false by name, and the up-down shows its 3 under Values
    // alone.
    std::optional<json> values, named;
  } cases[] = {
      {button, json{{"enabled", false}, {"visible", true}, {"caption", "OK"}},
       json{{"enabled", false}, {"visible", true}, {"caption", "OK"}}},
      {option, with(on, {{"caption", "Typical"}, {"value", true}}),
       with(on, {{"caption", "Typical"}, {"checked", true}})},
      {check, with(on, {{"caption", "Icons"}, {"value", kGrayed}}),
       with(on, {{"caption", "Icons"}, {"checked", false}})},
      {edit, with(on, {{"value", "C:\\APP"}}), with(on, {{"text", "C:\\APP"}})},
      {updown, with(on, {{"value", 3}}), with(on, {{"caption", ""}})},
      {combo, with(on, {{"items", {"c:", "d:"}}, {"value", 1}}),
       with(on, {{"items", {"c:", "d:"}}, {"selected", 1}})},
      {memo, std::nullopt, with(on, {{"text", "Read me"}})},
      {bar, std::nullopt, with(on, {{"position", 40}, {"max", 200}})},
      {book, std::nullopt, with(on, {{"page", 0}})},
      {label, std::nullopt, json{{"enabled", true}, {"visible", false}, {"caption", "&Path:"}}},
  };
  for (const auto& c : cases) {
    const char* kind = KindName(c.control.Kind());
    EXPECT_EQ(console::ControlJson(c.control, ConsoleNaming::Values), c.values) << kind;
    EXPECT_EQ(console::ControlJson(c.control, ConsoleNaming::Named), c.named) << kind;
  }
}

// Each line must give exactly one answer, and that an error. A name with a form in front is looked
// up in that form alone, so frmDialog.mnuExit isn't found although frmMain has it. The list holds
// items 0 to 3, so 4 and -1 both miss.
TEST_F(FormConsoleTest, RefusedCommandsAnswerWithAClearError) {
  dialog.Show();
  const struct {
    std::string line, error;
  } cases[] = {
      {"press cmdNothing", "there is no control or menu item named \"cmdNothing\""},
      {"press cmdOff", "cmdOff is disabled"},
      {"press cmdHidden", "cmdHidden is not visible"},
      {"press mnuFile", "mnuFile is not a command"},
      {"press frmDialog.mnuExit", "there is no control or menu item named \"frmDialog.mnuExit\""},
      {"press frmNone.cmdOK", "there is no control or menu item named \"frmNone.cmdOK\""},
      {"set cmdOpen text", "there is no edit box named \"cmdOpen\""},
      {"set txtShown text", "\"txtShown\" is read-only"},
      {"pick lstItems delta", "\"lstItems\" has no item \"delta\""},
      {"pick lstItems 4", "\"lstItems\" has no item \"4\""},
      {"pick lstItems -1", "\"lstItems\" has no item \"-1\""},
      {"dblclick cboDrive c:", "there is no list box named \"cboDrive\""},
      {"pick txtPath 1", "there is no list named \"txtPath\""},
      {"updown udCount sideways", "usage: updown NAME up|down"},
      {"pick lstItems", "usage: pick NAME ITEM"},
      {"rnd 1", "a random value must be a number from 0 up to but not including 1, not \"1\""},
      {"answer Perhaps", "unknown answer \"Perhaps\"; use OK, Cancel, Yes, No, Abort, Retry or Ignore"},
      {"screenshot /no/such/folder/x.png", ""},
      {"screenshot x.png 4", "a screenshot's scale must be a number from 1 to 3, not \"4\""},
      {"screenshot x.png 0.5", "a screenshot's scale must be a number from 1 to 3, not \"0.5\""},
      {"screenshot x.png 2x", "a screenshot's scale must be a number from 1 to 3, not \"2x\""},
      {"screenshot x.png nan", "a screenshot's scale must be a number from 1 to 3, not \"nan\""},
      {"screenshot x.png 2 3", "usage: screenshot FILE [SCALE]"},
      {"fly \xff\xfe", "unknown command \"fly\""},
  };
  for (const auto& c : cases) {
    const std::vector<json> answers = Run(c.line + "\n");
    ASSERT_EQ(answers.size(), 1u) << c.line;
    ASSERT_TRUE(answers[0].contains("error")) << c.line << ": " << answers[0];
    // An empty expected text asks for an error of whatever wording, as for the screenshot that
    // can't be written. The "fly" line carries bytes that are not UTF-8, and its answer must still
    // parse as JSON.
    if (!c.error.empty()) {
      EXPECT_EQ(answers[0]["error"], c.error) << c.line;
    }
  }
  EXPECT_FALSE(console.Done());
  EXPECT_EQ(dialog.items.ItemIndex(), -1);  // nothing refused changed a thing
}

// Pressing cmdOpen calls ShowModal inside the button's handler, and that call reads the next lines
// itself. It returns once cmdOK gives the dialog its result, and the last state is then read with
// the main form in front again. The three answers are the two states and the refusal between them.
TEST_F(FormConsoleTest, AModalDialogTakesTheFollowingLinesUntilItHasAResult) {
  const std::vector<json> answers =
      Run("press cmdOpen\n"
          "state\n"
          "press frmMain.cmdOpen\n"
          "pick lstItems alpha\n"
          "press cmdOK\n"  // the dialog's, the form in front
          "state\n");
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0]["active"], "frmDialog");
  EXPECT_EQ(answers[0]["forms"]["frmDialog"]["modal"], true);
  EXPECT_EQ(answers[1]["error"], "frmMain.cmdOpen is behind a modal window");
  EXPECT_EQ(answers[2]["active"], "frmMain");
  EXPECT_EQ(main.results, std::vector<int>{static_cast<int>(MsgResult::Ok)});
  // Both forms have a cmdOK. Without a form's name the press went to the dialog's, so the main
  // form's counter stays at 0.
  EXPECT_EQ(main.okPressed, 0);
  EXPECT_EQ(dialog.items.Text(), "alpha");

  // Input that runs out while the dialog is up closes it, as the user would.
  Run("press cmdOpen\n");
  EXPECT_EQ(main.results.back(), static_cast<int>(MsgResult::Cancel));
  EXPECT_FALSE(dialog.visible);
}

TEST_F(FormConsoleTest, AProgramAddsItsCommandsAndStateAndTheMainFormEndsTheRun) {
  int beeps = 0;
  // Returning false leaves a command to the console, which is how answer and state keep working.
  // What the helpers throw for a bad argument becomes the error answer, so "beep 0" adds nothing
  // to the count.
  console.onCommand = [&](const std::string& command, const console::Args& args) {
    if (command != "beep") return false;
    console::ExpectArgs(args, 1, 1, "beep N");
    beeps += static_cast<int>(console::ParseInteger(args[0], 1, 9, "N"));
    return true;
  };
  // Takes the place of the console's own state: the answer below equals these two fields exactly,
  // with no clock and no forms.
  console.onState = [&](const std::vector<ConsoleMessageBoxes::Shown>& shown) {
    return json{{"beeps", beeps}, {"messages", console::MessagesJson(shown)}};
  };
  const std::vector<json> answers = Run("beep 3\nbeep 0\nanswer No\nstate\npress frmMain.mnuExit\nstate\n");
  // Six lines, two answers: the error of "beep 0" and the first state. The second state comes
  // after mnuExit and gets none.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["error"], "N must be a whole number from 1 to 9, not \"0\"");
  EXPECT_EQ(answers[1], (json{{"beeps", 3}, {"messages", json::array()}}));
  EXPECT_TRUE(console.Done());  // the lines after the main form closed were not read
  EXPECT_TRUE(main.Closed());
}

}  // namespace
}  // namespace rt
