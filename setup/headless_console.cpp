#include "setup/headless_console.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "runtime/base/translation.h"
#include "runtime/forms/colors.h"
#include "runtime/forms/console.h"
#include "runtime/forms/display.h"
#include "runtime/forms/render.h"
#include "runtime/raster/png.h"
#include "runtime/raster/scaled.h"
#include "runtime/raster/text.h"
#include "setup/install/setup_state.h"
#include "setup/script/errors.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

using nlohmann::json;

json FormJson(const rt::Form& form) {
  json controls = json::object();
  for (const rt::Control* control : form.Controls())
    if (std::optional<json> entry = rt::console::ControlJson(*control, rt::ConsoleNaming::Named))
      controls[control->Name()] = std::move(*entry);
  return {{"visible", form.visible}, {"caption", rt::Tr(form.caption)}, {"controls", controls}};
}

// The changes recorded so far by a running installation (a modal dialog
// can ask in the middle of one), oldest first.
json UndoJson(const TInstallForm& form) {
  json records = json::array();
  if (const TInstaller* installer = form.Installer())
    for (const TUndoRecord& record : installer->UndoList().Records()) {
      // As the log holds it: the strings one after the other, each with a zero behind it.
      const TRawUndoRecord raw = RawUndoRecord(record);
      json strings = json::array();
      for (std::size_t start = 0; start < raw.strings.size();) {
        const std::size_t end = std::min(raw.strings.find('\0', start), raw.strings.size());
        strings.push_back(raw.strings.substr(start, end - start));
        start = end + 1;
      }
      records.push_back({{"type", raw.type}, {"data", raw.data}, {"strings", strings}});
    }
  return records;
}

json ShellCallsJson(const rt::ScriptedShell& shell) {
  json calls = json::array();
  for (const rt::ScriptedShell::Call& call : shell.calls)
    calls.push_back(
        {{"operation", call.operation}, {"program", call.program}, {"parameter", call.parameter}});
  return calls;
}

// "Title: text" (Buttons, ...) on one line, as an error names a question.
std::string QuestionText(const rt::MessageBoxRequest& request) {
  std::string text = "\"" + request.title + ": " + OneLine(request.text) + "\" (";
  for (const rt::MsgResult button : rt::ButtonsOf(request.buttons))
    text += std::string(text.back() == '(' ? "" : ", ") + rt::ResultName(button);
  return text + ")";
}

// A window's frame and caption bar as the screenshot draws them.
constexpr int kBorder = 3, kCaptionBar = 18;

// Everything in design pixels, drawn at `scale`.
void DrawFramed(rt::Bitmap& screen, double scale, rt::Form& form, int left, int top) {
  const rt::Bitmap client = rt::RenderForm(form, true, scale);
  const int clientWidth = std::max(form.ClientWidth(), 0);
  const int clientHeight = static_cast<int>(std::lround(client.Height() / scale));
  const int width = clientWidth + 2 * kBorder, height = clientHeight + 2 * kBorder + kCaptionBar;
  const auto fill = [&](const rt::Rect& r, rt::Color color) {
    screen.FillRect(rt::DeviceRect(r, scale), color);
  };
  fill({left, top, width, height}, rt::kColorButtonFace);
  fill({left, top, width, 1}, rt::kColorButtonHighlight);
  fill({left, top, 1, height}, rt::kColorButtonHighlight);
  fill({left, top + height - 1, width, 1}, rt::Rgb(0, 0, 0));
  fill({left + width - 1, top, 1, height}, rt::Rgb(0, 0, 0));
  fill({left + kBorder, top + kBorder, width - 2 * kBorder, kCaptionBar - 1}, rt::Rgb(0, 0, 128));
  const rt::Font title{"Arial", 8, true};
  rt::DrawTextAtScale(screen, scale, left + kBorder + 4,
                      top + kBorder + (kCaptionBar - 1 - rt::TextHeight(title)) / 2, title, rt::Tr(form.caption),
                      rt::Rgb(255, 255, 255));
  rt::ScaledBlt(screen, scale, {0, 0, screen.Width(), screen.Height()}, left + kBorder,
                top + kBorder + kCaptionBar, clientWidth, clientHeight, client, scale, 0, 0,
                rt::RasterOp::SrcCopy);
}

}  // namespace

rt::Bitmap RenderSetupScreen(TSetupWindows& windows, double scale) {
  rt::Bitmap screen = rt::RenderForm(windows.main, false, scale);
  const int screenWidth = std::max(windows.main.ClientWidth(), 0);
  const int screenHeight = std::max(windows.main.ClientHeight(), 0);
  for (rt::Form* form : windows.Forms()) {
    if (form == &windows.main || !form->visible) continue;
    const int width = form->ClientWidth() + 2 * kBorder;
    const int height = form->ClientHeight() + 2 * kBorder + kCaptionBar;
    const int left = std::max(0, (screenWidth - width) / 2);
    const int top = std::max(0, (screenHeight - height) / 2);
    DrawFramed(screen, scale, *form, left, top);
  }
  return screen;
}

int RunSetupHeadless(rt::Machine& machine, const TSetupProgramOptions& options, std::uint64_t seed,
                     std::istream& in, std::ostream& out) {
  rt::Clock clock;
  rt::Random random(seed);
  rt::ConsoleMessageBoxes boxes;
  rt::Environment env{clock, random, boxes};
  rt::FormConsole console(env, boxes, out);
  env.windows = &console;
  // No desktop here: a readme "opened" is recorded and shown in the state.
  rt::ScriptedShell shell;
  shell.associatedProgram = "xdg-open";

  TSetupProgram program(env, machine, shell, options);
  const bool started = program.Start();
  auto state = [&](const std::vector<rt::ConsoleMessageBoxes::Shown>& shown) {
    json result{{"messages", rt::console::MessagesJson(shown)}};
    if (!started) return result;
    TSetupWindows& windows = program.Windows();
    json forms = json::object();
    for (const rt::Form* form : console.Forms()) forms[form->Name()] = FormJson(*form);
    result["installStep"] = windows.main.installStep;
    result["pageNumber"] = windows.wizard.pageNumber;
    result["progress"] = {{"position", windows.installForm.ProgressGauge.Position()},
                          {"max", windows.installForm.ProgressGauge.max}};
    result["forms"] = forms;
    result["undo"] = UndoJson(windows.installForm);
    result["appDir"] = program.State().appDir;
    result["restartNeeded"] = program.State().restartNeeded;
    result["restartChosen"] = program.State().restartChosen;
    result["shell"] = ShellCallsJson(shell);
    result["clock"] = clock.Now();
    return result;
  };
  if (!started) {
    // The stop box was shown; say so and end as Setup does.
    out << rt::console::Dump(state(boxes.TakeShown())) << '\n';
    return 1;
  }
  TSetupWindows& windows = program.Windows();
  // A question nobody queued an answer for ends the run: its default would
  // answer for the user, and a Retry would meet a lasting fault for ever.
  // Raised as a cancel, it leaves what asked as Cancel or Abort would, an
  // installation under way taken back.
  boxes.onUnansweredQuestion = [&console](const rt::MessageBoxRequest& request) {
    console.End("no answer was queued for the question " + QuestionText(request) + "; Setup ends");
    throw EAbort();
  };
  for (rt::Form* form : windows.Forms()) console.AddForm(*form);
  console.onState = state;
  console.afterCommand = [&windows] { windows.main.ProcessPostedMessages(); };
  console.onCommand = [&](const std::string& command, const rt::console::Args& args) {
    if (command != "screenshot") return false;
    rt::console::ExpectArgs(args, 1, 2, "screenshot FILE [SCALE]");
    const double scale = rt::console::ScreenshotScale(args);
    try {
      rt::SavePng(RenderSetupScreen(windows, scale), args[0]);
    } catch (const rt::RasterError& error) {
      throw rt::ConsoleError(error.what());
    }
    out << rt::console::Dump(json{{"screenshot", args[0]}}) << '\n';
    return true;
  };
  program.Run();
  windows.main.ProcessPostedMessages();
  console.Run(in);
  const int status = program.Finish();
  return console.Ended() ? 1 : status;
}

}  // namespace setup
