/*
 * Drives forms from lines of text and answers in JSON, one object a line. Run reads the lines;
 * Execute splits each one, offers it to the onCommand hook and otherwise hands it to RunGeneric,
 * turning exceptions into error lines. A modal form runs a nested loop on the same stream, so the
 * lines after the command that opened it go to the dialog. The modal_ stack decides which form is
 * active and reachable, and done_ stops all the loops at once.
 */
#include "runtime/forms/console.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "runtime/base/ascii.h"
#include "runtime/base/translation.h"
#include "runtime/forms/keys.h"
#include "runtime/forms/lists.h"
#include "runtime/forms/render.h"
#include "runtime/raster/png.h"

namespace rt {

namespace console {

using nlohmann::json;

// Shortens long words so that an error line stays readable. The cut counts bytes and may split a
// UTF-8 character, which Dump then copes with.
std::string Quoted(const std::string& word) {
  constexpr std::size_t kShown = 40;
  if (word.size() <= kShown) return "\"" + word + "\"";
  return "\"" + word.substr(0, kShown) + "...\" (" + std::to_string(word.size()) + " bytes)";
}

// The indent of -1 keeps the value on one line. Bytes that are not valid UTF-8 become the
// replacement character instead of making dump throw.
std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

long long ParseInteger(const std::string& text, long long min, long long max, const char* what) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12x" leaves end short of the text
  // and is refused. A number too large for long long comes back as an error, not as a wrapped
  // value.
  if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
    throw ConsoleError(std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                       std::to_string(max) + ", not " + Quoted(text));
  return value;
}

double ParseFraction(const std::string& text) {
  std::istringstream in(text);
  double value = 0;
  char rest = 0;
  // Reading one more character succeeds if anything but blanks follows the number, which refuses
  // "0.5x". The negated range test refuses NaN as well.
  if (!(in >> value) || (in >> rest) || !(value >= 0.0 && value < 1.0))
    throw ConsoleError("a random value must be a number from 0 up to but not including 1, not " +
                       Quoted(text));
  return value;
}

double ScreenshotScale(const Args& args) {
  if (args.size() < 2) return 1;
  std::istringstream in(args[1]);
  // Makes the point the decimal sign whatever the global locale says, so "1.5" reads the same
  // everywhere.
  in.imbue(std::locale::classic());
  double value = 0;
  char rest = 0;
  if (!(in >> value) || (in >> rest) || !(value >= 1.0 && value <= 3.0))
    throw ConsoleError("a screenshot's scale must be a number from 1 to 3, not " + Quoted(args[1]));
  return value;
}

// Joins with single blanks, so a run of blanks in the typed line comes back as one.
std::string Words(const Args& args) {
  std::string text;
  for (const std::string& word : args) text += (text.empty() ? "" : " ") + word;
  return text;
}

// Both bounds are inclusive; SIZE_MAX as the upper one means no limit.
void ExpectArgs(const Args& args, std::size_t min, std::size_t max, const char* usage) {
  if (args.size() < min || args.size() > max) throw ConsoleError(std::string("usage: ") + usage);
}

namespace {

const char* ButtonsName(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok:
      return "OK";
    case MsgButtons::OkCancel:
      return "OKCancel";
    case MsgButtons::AbortRetryIgnore:
      return "AbortRetryIgnore";
    case MsgButtons::YesNoCancel:
      return "YesNoCancel";
    case MsgButtons::YesNo:
      return "YesNo";
    case MsgButtons::RetryCancel:
      return "RetryCancel";
  }
  return "";
}

const char* IconName(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None:
      return "none";
    case MsgIcon::Critical:
      return "critical";
    case MsgIcon::Question:
      return "question";
    case MsgIcon::Exclamation:
      return "exclamation";
    case MsgIcon::Information:
      return "information";
  }
  return "";
}

}  // namespace

std::optional<json> ControlJson(const Control& control, ConsoleNaming naming) {
  json entry{{"enabled", control.enabled}, {"visible", control.visible}};
  bool holds = false;
  // The table for the control's kind says what to report. A field has a key for each naming, and a
  // null key leaves the field out of that naming.
  for (const ConsoleField& field : KindInfo(control.Kind()).console) {
    const char* key = naming == ConsoleNaming::Values ? field.valuesKey : field.namedKey;
    if (!key) continue;
    entry[key] = field.read(control);
    holds = true;
  }
  // Enabled and visible alone do not earn an entry: a control without a field of its own in this
  // naming is dropped from the state.
  if (!holds) return std::nullopt;
  return entry;
}

json ControlsJson(const Form& form) {
  json controls = json::object();
  for (const Control* control : form.Controls())
    if (std::optional<json> entry = ControlJson(*control, ConsoleNaming::Values))
      controls[control->Name()] = std::move(*entry);
  for (MenuItem* item : form.Menus()) {
    if (item->IsSeparator()) continue;
    controls[item->Name()] = {{"enabled", item->enabled},
                              {"visible", item->visible},
                              {"checked", item->checked},
                              {"caption", Tr(item->caption)}};
  }
  return controls;
}

json MessagesJson(const std::vector<ConsoleMessageBoxes::Shown>& messages) {
  json shown = json::array();
  for (const ConsoleMessageBoxes::Shown& box : messages)
    shown.push_back({{"title", box.request.title},
                     {"text", box.request.text},
                     {"buttons", ButtonsName(box.request.buttons)},
                     {"icon", IconName(box.request.icon)},
                     {"answer", ResultName(box.answer)},
                     {"unexpected", box.unexpected}});
  return shown;
}

}  // namespace console

using console::Args;
using console::ExpectArgs;
using console::ParseInteger;
using console::Quoted;

MsgResult ConsoleMessageBoxes::Show(const MessageBoxRequest& asked) {
  const MessageBoxRequest request = Translated(asked);
  const std::vector<MsgResult> buttons = ButtonsOf(request.buttons);
  // Only the front answer is considered, and one that is not among the buttons stays queued. With
  // Yes queued, a box that has just OK takes its default and is marked unexpected, and the Yes
  // waits for a later box.
  const bool fits =
      !answers_.empty() && std::find(buttons.begin(), buttons.end(), answers_.front()) != buttons.end();
  // A box with one button has one possible answer, so it is not reported as a question. Whether
  // the answer fits was settled above, so one queued by this hook serves a later box.
  if (!fits && buttons.size() > 1 && onUnansweredQuestion) onUnansweredQuestion(request);
  MsgResult answer;
  if (fits) {
    answer = answers_.front();
    answers_.pop_front();
  } else {
    // defaultButton counts from 1. The clamp keeps odd values inside the list: 0 gives the first
    // button, and 5 on a two-button box gives index 1, the second.
    const int index = std::clamp(request.defaultButton, 1, static_cast<int>(buttons.size())) - 1;
    answer = buttons[index];
  }
  shown_.push_back({request, answer, !fits});
  return answer;
}

// Swapping empties the record, so a box is reported once, to whoever takes it first.
std::vector<ConsoleMessageBoxes::Shown> ConsoleMessageBoxes::TakeShown() {
  std::vector<Shown> shown;
  shown.swap(shown_);
  return shown;
}

FormConsole::FormConsole(Environment& env, ConsoleMessageBoxes& boxes, std::ostream& out)
    : env_(env), boxes_(boxes), out_(out) {}

// Keeps a pointer, so the form must outlive its use here. The first form added is special: it is
// the active one while no modal form is open, and closing it ends the console.
void FormConsole::AddForm(Form& form) { forms_.push_back(&form); }

// The first call wins and later ones are ignored. The message is not written here but by the
// Execute that is running, and an empty one ends the console without an error line.
void FormConsole::End(const std::string& error) {
  if (ended_) return;
  ended_ = true;
  done_ = true;
  endError_ = error;
}

void FormConsole::Run(std::istream& in) {
  // The outer stream is put back at the end, so a Run started from within a command does not cut
  // off the one around it. RunModal reads from in_ too.
  std::istream* outer = in_;
  in_ = &in;
  std::string line;
  while (!done_ && std::getline(in, line)) Execute(line);
  in_ = outer;
}

bool FormConsole::Execute(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  // Blank lines and comments return before the hooks, so afterCommand does not run for them.
  if (!(words >> command) || command[0] == '#') return !done_;
  Args args;
  for (std::string word; words >> word;) args.push_back(word);
  try {
    // The hook comes first and returns true for a command it has dealt with, so a program can
    // replace a generic command as well as add its own.
    if (!onCommand || !onCommand(command, args)) {
      // `set` keeps the text as typed, blanks included: the line after the name.
      std::string rest;
      if (command == "set" && !args.empty()) {
        // The search starts behind the command, or in "set e hello" the name would be found inside
        // "set".
        const std::size_t name = line.find(args[0], line.find(command) + command.size());
        rest = line.substr(name + args[0].size());
        // Just one separator goes; further blanks belong to the text, so two blanks after the name
        // put one in front of it.
        if (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.erase(0, 1);
      }
      RunGeneric(command, args, rest);
    }
  } catch (const std::exception& error) {
    // Once End has been called, errors thrown while the command unwinds are dropped, and its own
    // message below stands alone.
    if (!ended_) out_ << console::Dump(nlohmann::json{{"error", error.what()}}) << '\n';
  }
  // Runs after a failed command too, but not once End has been called.
  if (afterCommand && !ended_) {
    try {
      afterCommand();
    } catch (const std::exception& error) {
      if (!ended_) out_ << console::Dump(nlohmann::json{{"error", error.what()}}) << '\n';
    }
  }
  if (!endError_.empty()) {
    out_ << console::Dump(nlohmann::json{{"error", endError_}}) << '\n';
    // Cleared because Execute calls nest under modal forms: the innermost one writes the message,
    // and the outer ones must not write it again.
    endError_.clear();
  }
  if (!forms_.empty() && forms_.front()->Closed()) done_ = true;
  out_.flush();
  return !done_;
}

// Splits "Form.Control" at the first dot and searches that one form. A bare name gets the
// candidate forms in order of search, and an unknown form name gives an empty scope, in which
// nothing is found.
FormConsole::Scope FormConsole::ScopeOf(const std::string& name) const {
  const std::size_t dot = name.find('.');
  if (dot == std::string::npos) {
    // The active form first, so that a modal dialog's OK is the one pressed.
    std::vector<Form*> forms;
    if (Form* active = ActiveForm()) forms.push_back(active);
    // Then the windows on the screen before the hidden ones.
    for (bool shown : {true, false})
      for (Form* form : forms_)
        if (form != ActiveForm() && form->visible == shown) forms.push_back(form);
    return {forms, name};
  }
  const std::string formName = name.substr(0, dot);
  for (Form* form : forms_)
    if (form->Name() == formName) return {{form}, name.substr(dot + 1)};
  return {};
}

Control* FormConsole::FindControl(const std::string& name) const {
  const Scope scope = ScopeOf(name);
  for (Form* form : scope.forms)
    if (Control* control = form->FindControl(scope.name)) return control;
  return nullptr;
}

// The innermost modal form, else the first form added; null when there is neither.
Form* FormConsole::ActiveForm() const {
  if (!modal_.empty()) return modal_.back();
  return forms_.empty() ? nullptr : forms_.front();
}

bool FormConsole::Reachable(const Form& form) const { return modal_.empty() || modal_.back() == &form; }

// Checks name and kind, then state, then modality, and throws at the first failure. Callers
// static_cast the result, so the kinds they pass must match the type they cast to. The first
// control of that name decides: if it is of another kind, the search does not go on.
Control& FormConsole::Usable(const std::string& name, std::initializer_list<ControlKind> kinds,
                             const char* what) {
  Control* control = FindControl(name);
  if (!control || std::find(kinds.begin(), kinds.end(), control->Kind()) == kinds.end())
    throw ConsoleError(std::string("there is no ") + what + " named " + Quoted(name));
  if (!control->Usable()) throw ConsoleError(Quoted(name) + " is disabled or not visible");
  if (!Reachable(*control->Owner())) throw ConsoleError(Quoted(name) + " is behind a modal window");
  return *control;
}

namespace {

// ascii stays 0 for a key that types no character here, such as Tab or an arrow; shift holds the
// modifier mask bits.
struct Keystroke {
  int code = 0, shift = 0, ascii = 0;
};

// A key as xdotool names it: modifiers joined by "+" (shift+Tab, ctrl+Tab), a
// key name, or one printable character.
Keystroke ParseKeystroke(const std::string& text) {
  Keystroke key;
  std::string_view rest = text;
  // A single character left over is the key itself, even a plus: "ctrl++" loses "ctrl+" and leaves
  // "+". In "ctrl+" nothing is left, which is refused further down as an unknown key.
  for (std::size_t plus; rest.size() > 1 && (plus = rest.find('+')) != std::string_view::npos;) {
    const std::string modifier = AsciiLower(rest.substr(0, plus));
    if (modifier == "shift") {
      key.shift |= kShiftMask;
    } else if (modifier == "ctrl") {
      key.shift |= kCtrlMask;
    } else if (modifier == "alt") {
      key.shift |= kAltMask;
    } else {
      throw ConsoleError("unknown modifier " + console::Quoted(std::string(modifier)) + " in " +
                         console::Quoted(text));
    }
    rest.remove_prefix(plus + 1);
  }
  static const std::pair<const char*, int> names[] = {
      {"tab", kKeyTab},      {"return", kKeyReturn},  {"enter", kKeyReturn}, {"escape", kKeyEscape},
      {"space", kKeySpace},  {"backspace", kKeyBack}, {"left", kKeyLeft},    {"right", kKeyRight},
      {"up", kKeyUp},        {"down", kKeyDown},      {"home", kKeyHome},    {"end", kKeyEnd},
      {"prior", kKeyPageUp}, {"next", kKeyPageDown}};
  const std::string name = AsciiLower(rest);
  for (auto [keyName, code] : names)
    if (name == keyName) {
      key.code = code;
      if (code == kKeySpace) key.ascii = ' ';
      return key;
    }
  if (rest.size() != 1 || rest[0] < '!' || rest[0] > '~')
    throw ConsoleError("unknown key " + console::Quoted(text));
  const char c = rest[0];
  // A letter's key code is its capital, while ascii keeps the case: "a" gives code 65 and ascii
  // 97. A capital does not set the shift bit by itself; that takes "shift+".
  key.code = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
  key.ascii = c;
  return key;
}

}  // namespace

void FormConsole::RunGeneric(const std::string& command, const Args& args, const std::string& rest) {
  if (command == "seed") {
    ExpectArgs(args, 1, 1, "seed N");
    env_.random.Seed(
        static_cast<std::uint64_t>(ParseInteger(args[0], 0, std::numeric_limits<long long>::max(), "N")));
  } else if (command == "rnd") {
    ExpectArgs(args, 1, SIZE_MAX, "rnd R1 R2 ...");
    // All words are parsed before the first is queued, so one bad value leaves the queue
    // unchanged. The key and answer commands work the same way.
    std::vector<double> values;
    for (const std::string& arg : args) values.push_back(console::ParseFraction(arg));
    for (double r : values) env_.random.Queue(r);
  } else if (command == "press") {
    ExpectArgs(args, 1, 1, "press NAME");
    Press(args[0]);
  } else if (command == "key") {
    // Keys typed on the active form, to whatever holds its focus.
    ExpectArgs(args, 1, SIZE_MAX, "key NAME ...");
    std::vector<Keystroke> keys;
    for (const std::string& arg : args) keys.push_back(ParseKeystroke(arg));
    // The active form is asked for again at each key, since an earlier key may have opened or
    // closed a window.
    for (const Keystroke& key : keys)
      if (Form* form = ActiveForm()) form->TypeKey(key.code, key.shift, key.ascii);
  } else if (command == "set") {
    ExpectArgs(args, 1, SIZE_MAX, "set NAME TEXT");
    auto& box = static_cast<TextBox&>(Usable(args[0], {ControlKind::TextBox}, "edit box"));
    if (box.locked) throw ConsoleError(Quoted(args[0]) + " is read-only");
    // The text is the raw remainder of the line from Execute, not the split words; with a name
    // alone it is empty.
    box.Type(rest);
  } else if (command == "pick" || command == "dblclick") {
    ExpectArgs(args, 2, 2, command == "pick" ? "pick NAME ITEM" : "dblclick NAME ITEM");
    auto& control = static_cast<ItemList&>(
        command == "pick" ? Usable(args[0], {ControlKind::ListBox, ControlKind::ComboBox}, "list")
                          : Usable(args[0], {ControlKind::ListBox}, "list box"));
    // An item by its text first: a list of numbers is picked by what it shows.
    int index = control.FindItem(args[1]);
    // No text matched, so the word is tried as an index from 0: with the items "Red" and "Blue",
    // "1" picks "Blue". Words are split at blanks, so an index also reaches an item whose text
    // holds one.
    if (index < 0) {
      const auto [end, error] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), index);
      if (error != std::errc() || end != args[1].data() + args[1].size() || index < 0 ||
          index >= control.Count())
        throw ConsoleError(Quoted(args[0]) + " has no item " + Quoted(args[1]));
    }
    control.Pick(index);
    if (command == "dblclick") {
      // The cast holds because dblclick let nothing but a list box through above. The pick comes
      // first, so the handler finds the item already chosen.
      auto& listBox = static_cast<ListBox&>(control);
      if (listBox.onDblClick) listBox.onDblClick();
    }
  } else if (command == "updown") {
    ExpectArgs(args, 2, 2, "updown NAME up|down");
    auto& updown = static_cast<UpDown&>(Usable(args[0], {ControlKind::UpDown}, "up-down control"));
    if (args[1] == "up") {
      updown.Up();
    } else if (args[1] == "down") {
      updown.Down();
    } else {
      throw ConsoleError("usage: updown NAME up|down");
    }
  } else if (command == "tick") {
    ExpectArgs(args, 1, 1, "tick MS");
    // One command moves the clock by at most a day, 86,400,000 ms, and never backwards.
    env_.clock.Advance(ParseInteger(args[0], 0, 24LL * 3600 * 1000, "MS"));
  } else if (command == "answer") {
    ExpectArgs(args, 1, SIZE_MAX, "answer B1 B2 ...");
    std::vector<MsgResult> answers;
    for (const std::string& arg : args) {
      MsgResult answer{};
      if (!ParseResult(arg, answer))
        throw ConsoleError("unknown answer " + Quoted(arg) +
                           "; use OK, Cancel, Yes, No, Abort, Retry or Ignore");
      answers.push_back(answer);
    }
    for (MsgResult answer : answers) boxes_.Queue(answer);
  } else if (command == "file") {
    // The choice in the next file dialog; without a path the dialog is cancelled.
    ExpectArgs(args, 0, 1, "file [PATH]");
    files_.push_back(args.empty() ? std::nullopt : std::optional<std::string>(args[0]));
  } else if (command == "state") {
    ExpectArgs(args, 0, 0, "state");
    // Taking the boxes clears them, so the next state lists just those shown since this one.
    const std::vector<ConsoleMessageBoxes::Shown> shown = boxes_.TakeShown();
    out_ << console::Dump(onState ? onState(shown) : DefaultState(shown)) << '\n';
  } else if (command == "screenshot") {
    ExpectArgs(args, 1, 2, "screenshot FILE [SCALE]");
    const double scale = console::ScreenshotScale(args);
    Form* form = ActiveForm();
    if (!form) throw ConsoleError("there is no window to take");
    try {
      SavePng(RenderForm(*form, true, scale), args[0]);
    } catch (const RasterError& error) {
      throw ConsoleError(error.what());
    }
    out_ << console::Dump(nlohmann::json{{"screenshot", args[0]}}) << '\n';
  } else if (command == "echo") {
    // An answer at once: a script knows every command before it has run.
    out_ << console::Dump({{"echo", console::Words(args)}}) << '\n';
  } else if (command == "quit") {
    ExpectArgs(args, 0, 0, "quit");
    // Sets done_ without ended_, so afterCommand still runs for this line. Open modal loops stop
    // as well and close their forms on the way out.
    done_ = true;
  } else {
    throw ConsoleError("unknown command " + Quoted(command));
  }
}

// Controls come before menu items, in all the forms of the scope. The checks run from hidden to
// disabled to blocked, so the message names the first obstacle.
void FormConsole::Press(const std::string& name) {
  if (Control* control = FindControl(name)) {
    if (!control->Shown()) throw ConsoleError(name + " is not visible");
    if (!control->Usable()) throw ConsoleError(name + " is disabled");
    if (!Reachable(*control->Owner())) throw ConsoleError(name + " is behind a modal window");
    control->Press();
    return;
  }
  const Scope scope = ScopeOf(name);
  for (Form* form : scope.forms) {
    MenuItem* item = form->FindMenu(scope.name);
    if (!item) continue;
    // The parents count too: an item in a hidden or disabled menu cannot be pressed, whatever its
    // own flags say.
    for (const MenuItem* i = item; i; i = i->Parent()) {
      if (!i->visible) throw ConsoleError(name + " is not visible");
      if (!i->enabled) throw ConsoleError(name + " is disabled");
    }
    // An item with items below it opens a submenu and has no action to press.
    if (!item->Items().empty() || item->IsSeparator()) throw ConsoleError(name + " is not a command");
    if (!Reachable(*form)) throw ConsoleError(name + " is behind a modal window");
    item->Press();
    return;
  }
  throw ConsoleError("there is no control or menu item named " + Quoted(name));
}

// Blocks its caller until the form is done, reading commands from the current stream meanwhile.
// With no stream to read from, the loop is skipped and the form closes at once.
void FormConsole::RunModal(Form& form) {
  modal_.push_back(&form);
  std::string line;
  while (!done_ && !form.ModalDone() && in_ && std::getline(*in_, line)) Execute(line);
  // Popped before the Close below, so anything that closing sets off already sees the window
  // underneath as the active one.
  modal_.pop_back();
  // Input that ran out leaves the form the way a closed window would.
  if (!form.ModalDone()) form.Close();
}

// Choices are used up in the order given, and an empty queue cancels the dialog just as a queued
// empty choice does. The request is not looked at.
std::optional<std::string> FormConsole::ChooseFile(const FileRequest&) {
  if (files_.empty()) return std::nullopt;
  std::optional<std::string> file = std::move(files_.front());
  files_.pop_front();
  return file;
}

// Covers the forms given to AddForm; a modal form that was not added shows up by name under
// "active" alone.
nlohmann::json FormConsole::DefaultState(const std::vector<ConsoleMessageBoxes::Shown>& messages) const {
  nlohmann::json forms = nlohmann::json::object();
  for (const Form* form : forms_)
    forms[form->Name()] = {{"caption", Tr(form->caption)},
                           {"visible", form->visible},
                           {"modal", form->Modal()},
                           {"controls", console::ControlsJson(*form)}};
  return {{"clock", env_.clock.Now()},
          {"active", ActiveForm() ? ActiveForm()->Name() : std::string()},
          {"forms", forms},
          {"messages", console::MessagesJson(messages)}};
}

}  // namespace rt
