#pragma once
// The headless console of a program made of forms: commands read one a line,
// answers written as lines of JSON. The commands here know only forms (press a
// button, type into an edit box, pick a list item, advance the clock, answer
// message boxes); a program adds its own commands and its own state through
// two hooks. Tests, benchmarks and bug reports drive the programs through it.

#include <deque>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/forms/form.h"
#include "runtime/forms/kinds.h"
#include "runtime/forms/message_box.h"
#include "runtime/forms/window.h"

namespace rt {

// Message boxes of a headless run: answered from a queue; a box with no
// suitable queued answer gets its default button and is marked unexpected.
class ConsoleMessageBoxes : public MessageBoxService {
 public:
  struct Shown {
    MessageBoxRequest request;
    MsgResult answer;
    bool unexpected;
  };

  void Queue(MsgResult answer) { answers_.push_back(answer); }
  MsgResult Show(const MessageBoxRequest& request) override;
  // A question (a box of more than one button) that no queued answer fits
  // comes here first when a program sets it; the hook may raise to stop
  // whatever asked, else the default button answers.
  std::function<void(const MessageBoxRequest& request)> onUnansweredQuestion;
  // The boxes shown since the last call.
  std::vector<Shown> TakeShown();

 private:
  std::deque<MsgResult> answers_;
  std::vector<Shown> shown_;
};

// A command the console refuses; its text is the answer's "error".
class ConsoleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Pieces a program's own commands share with the generic ones.
namespace console {
using Args = std::vector<std::string>;
// A word of the command line as an answer quotes it, cut short when long so
// that a hostile line cannot make the answer as long as itself.
std::string Quoted(const std::string& word);
long long ParseInteger(const std::string& text, long long min, long long max, const char* what);
// A number from 0 up to but not including 1, as the random generator gives.
double ParseFraction(const std::string& text);
void ExpectArgs(const Args& args, std::size_t min, std::size_t max, const char* usage);
// The SCALE of `screenshot FILE [SCALE]`: 1 to 3, fractions allowed; 1 when absent.
double ScreenshotScale(const Args& args);
// The words of a command's text, one blank between each, such as a line of chat.
std::string Words(const Args& args);
// One answer line; bytes that are not UTF-8 (they come from the input) are replaced.
std::string Dump(const nlohmann::json& value);
// A control's entry: enabled, visible and what its kind holds, named as
// `naming` says; nullopt for a control that naming leaves out.
std::optional<nlohmann::json> ControlJson(const Control& control, ConsoleNaming naming);
// The controls (named as Values) and menu items of a form by name.
nlohmann::json ControlsJson(const Form& form);
nlohmann::json MessagesJson(const std::vector<ConsoleMessageBoxes::Shown>& messages);
}  // namespace console

// The console drives a list of forms; the first is the program's main form,
// and the console is done when it closes. A control is named by its name, or
// `Form.Control` where two forms share a name. While a form is shown modally
// the console itself is the window service: it reads on from its input until
// the form has a result, and only the modal form's controls can be used
// (a program opts in by making the console its environment's window service).
class FormConsole : public WindowService {
 public:
  FormConsole(Environment& env, ConsoleMessageBoxes& boxes, std::ostream& out);

  void AddForm(Form& form);
  const std::vector<Form*>& Forms() const { return forms_; }

  // A program's own commands, tried before the generic ones: true when the
  // hook took the command (throw ConsoleError to refuse it).
  std::function<bool(const std::string& command, const console::Args& args)> onCommand;
  // Runs after every command, inside modal showings too: where a program
  // handles the messages its handlers posted.
  std::function<void()> afterCommand;
  // The `state` answer; without it, every form's caption, visibility and
  // controls, and the message boxes shown since the last state.
  std::function<nlohmann::json(const std::vector<ConsoleMessageBoxes::Shown>& messages)> onState;

  // Runs one command line; false once the console is done (quit, or the main form closed).
  bool Execute(const std::string& line);
  // Runs every line of `in` until done.
  void Run(std::istream& in);
  bool Done() const { return done_; }

  // Ends the console, as `quit` does.
  void Quit() { done_ = true; }
  // Ends the console from inside a command that cannot go on (a program's
  // hook calls it): `error` is that command's answer, written once when the
  // command has returned; what the command raises on its way out is not
  // reported again, and nothing more runs.
  void End(const std::string& error);
  bool Ended() const { return ended_; }
  std::ostream& Out() { return out_; }

  // A control of the forms, by `Name` or `Form.Name`; nullptr when absent.
  Control* FindControl(const std::string& name) const;
  // The form the user acts on: the innermost modal one, else the main form.
  Form* ActiveForm() const;

  void RunModal(Form& form) override;
  // Answered by the `file` commands given before the dialog, in order; a
  // dialog with none queued is cancelled.
  std::optional<std::string> ChooseFile(const FileRequest& request) override;

 private:
  // The forms a name may be looked up in, in order, and the name within them.
  struct Scope {
    std::vector<Form*> forms;
    std::string name;
  };
  Scope ScopeOf(const std::string& name) const;
  void RunGeneric(const std::string& command, const console::Args& args, const std::string& rest);
  void Press(const std::string& name);
  Control& Usable(const std::string& name, std::initializer_list<ControlKind> kinds, const char* what);
  bool Reachable(const Form& form) const;
  nlohmann::json DefaultState(const std::vector<ConsoleMessageBoxes::Shown>& messages) const;

  Environment& env_;
  ConsoleMessageBoxes& boxes_;
  std::ostream& out_;
  std::vector<Form*> forms_;
  std::vector<Form*> modal_;  // the forms shown modally, innermost last
  std::istream* in_ = nullptr;
  bool done_ = false;
  bool ended_ = false;
  std::string endError_;  // until it is written
  std::deque<std::optional<std::string>> files_;
};

}  // namespace rt
