#include "game/console/console.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "runtime/forms/render.h"
#include "runtime/raster/png.h"

#include "runtime/forbidden.h"

namespace {

class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A word of the command line as an answer quotes it: a long one is cut short,
// so that a hostile line cannot make the answer as long as itself.
std::string Quoted(const std::string& word) {
  constexpr std::size_t kShown = 40;
  if (word.size() <= kShown) return "\"" + word + "\"";
  return "\"" + word.substr(0, kShown) + "...\" (" + std::to_string(word.size()) + " bytes)";
}

// Bytes that are not UTF-8 come from the input line; they are replaced, never
// allowed to stop the console.
std::string Dump(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

long long ParseInteger(const std::string& text, long long min, long long max, const char* what) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
    throw CommandError(std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                       std::to_string(max) + ", not " + Quoted(text));
  return value;
}

double ParseFraction(const std::string& text) {
  std::istringstream in(text);
  double value = 0;
  char rest = 0;
  if (!(in >> value) || (in >> rest) || !(value >= 0.0 && value < 1.0))
    throw CommandError("a random value must be a number from 0 up to but not including 1, not " +
                       Quoted(text));
  return value;
}

void ExpectArgs(const std::vector<std::string>& args, std::size_t min, std::size_t max, const char* usage) {
  if (args.size() < min || args.size() > max) throw CommandError(std::string("usage: ") + usage);
}

// Where a click on the country lands: the silhouette pixel nearest the
// middle of the silhouette, which the hit test gives to that country.
std::pair<int, int> InteriorPoint(const ZarvoForm1& form, Int16 country) {
  const CountryRecord& c = form.world[country];
  const rt::Bitmap& mask = form.mask4.pctMsk.Image();
  const double cx = c.mapWidth / 2.0, cy = c.mapHeight / 2.0;
  double best = -1;
  std::pair<int, int> point{-1, -1};
  for (int y = 0; y < c.mapHeight; ++y)
    for (int x = 0; x < c.mapWidth; ++x) {
      if (mask.GetPixel(c.maskLeft + x, c.maskTop + y) != kWhite) continue;
      const double d = std::hypot(x - cx, y - cy);
      if (best < 0 || d < best) {
        best = d;
        point = {c.mapLeft + x, c.mapTop + y};
      }
    }
  return point;
}

}  // namespace

rt::MsgResult ConsoleMessageBoxes::Show(const rt::MessageBoxRequest& request) {
  const std::vector<rt::MsgResult> buttons = rt::ButtonsOf(request.buttons);
  const bool fits =
      !answers_.empty() && std::find(buttons.begin(), buttons.end(), answers_.front()) != buttons.end();
  rt::MsgResult answer;
  if (fits) {
    answer = answers_.front();
    answers_.pop_front();
  } else {
    const int index = std::clamp(request.defaultButton, 1, static_cast<int>(buttons.size())) - 1;
    answer = buttons[index];
  }
  shown_.push_back({request, answer, !fits});
  return answer;
}

std::vector<ConsoleMessageBoxes::Shown> ConsoleMessageBoxes::TakeShown() {
  std::vector<Shown> shown;
  shown.swap(shown_);
  return shown;
}

Console::Console(ZarvoForm1& form, ConsoleMessageBoxes& boxes, std::ostream& out)
    : form_(form), boxes_(boxes), out_(out) {}

int Console::Run(std::istream& in) {
  std::string line;
  while (!done_ && std::getline(in, line)) Execute(line);
  return form_.ExitCode();
}

bool Console::Execute(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  if (!(words >> command) || command[0] == '#') return !done_;
  std::vector<std::string> args;
  for (std::string word; words >> word;) args.push_back(word);
  try {
    Run(command, args);
  } catch (const std::exception& error) {
    out_ << Dump(nlohmann::json{{"error", error.what()}}) << '\n';
  }
  if (form_.Closed()) done_ = true;
  out_.flush();
  return !done_;
}

void Console::Run(const std::string& command, const std::vector<std::string>& args) {
  rt::Environment& env = form_.Env();
  if (command == "seed") {
    ExpectArgs(args, 1, 1, "seed N");
    env.random.Seed(
        static_cast<std::uint64_t>(ParseInteger(args[0], 0, std::numeric_limits<long long>::max(), "N")));
  } else if (command == "rnd") {
    ExpectArgs(args, 1, SIZE_MAX, "rnd R1 R2 ...");
    std::vector<double> values;
    for (const std::string& arg : args) values.push_back(ParseFraction(arg));
    for (double r : values) env.random.Queue(r);
  } else if (command == "mouse") {
    ExpectArgs(args, 2, 2, "mouse X Y");
    const double x = static_cast<double>(ParseInteger(args[0], -32768, 32767, "X"));
    const double y = static_cast<double>(ParseInteger(args[1], -32768, 32767, "Y"));
    form_.Map1.MouseMove({0, 0, x, y});
  } else if (command == "click" || command == "dblclick") {
    ExpectArgs(args, 0, 1, "click [C] or dblclick [C]");
    if (!args.empty()) MoveToCountry(args[0]);
    if (!form_.Map1.Usable()) throw CommandError("the map cannot be clicked now");
    if (command == "click") {
      form_.Map1.Press();
    } else {
      form_.Map1.DblClick();
    }
  } else if (command == "press") {
    ExpectArgs(args, 1, 1, "press NAME");
    Press(args[0]);
  } else if (command == "cards") {
    ExpectArgs(args, 1, 1, "cards X");
    const double x = static_cast<double>(ParseInteger(args[0], -32768, 32767, "X"));
    if (!form_.pctCards.Usable()) throw CommandError("pctCards cannot be clicked now");
    form_.pctCards.MouseMove({0, 0, x, 0});
    form_.pctCards.Press();
  } else if (command == "updown") {
    ExpectArgs(args, 2, 2, "updown NAME up|down");
    rt::Control* control = form_.FindControl(args[0]);
    if (!control || control->Kind() != rt::ControlKind::UpDown)
      throw CommandError("there is no up-down control named " + Quoted(args[0]));
    if (!control->Usable()) throw CommandError(Quoted(args[0]) + " is disabled or not visible");
    auto& updown = static_cast<rt::UpDown&>(*control);
    if (args[1] == "up") {
      updown.Up();
    } else if (args[1] == "down") {
      updown.Down();
    } else {
      throw CommandError("usage: updown NAME up|down");
    }
  } else if (command == "tick") {
    ExpectArgs(args, 1, 1, "tick MS");
    env.clock.Advance(ParseInteger(args[0], 0, 24LL * 3600 * 1000, "MS"));
  } else if (command == "answer") {
    ExpectArgs(args, 1, SIZE_MAX, "answer B1 B2 ...");
    std::vector<rt::MsgResult> answers;
    for (const std::string& arg : args) {
      rt::MsgResult answer{};
      if (!rt::ParseResult(arg, answer))
        throw CommandError("unknown answer " + Quoted(arg) +
                           "; use OK, Cancel, Yes, No, Abort, Retry or Ignore");
      answers.push_back(answer);
    }
    for (rt::MsgResult answer : answers) boxes_.Queue(answer);
  } else if (command == "state") {
    ExpectArgs(args, 0, 0, "state");
    out_ << StateJson(form_, boxes_.TakeShown()) << '\n';
  } else if (command == "screenshot") {
    ExpectArgs(args, 1, 1, "screenshot FILE");
    try {
      rt::SavePng(rt::RenderForm(form_), args[0]);
    } catch (const rt::RasterError& error) {
      throw CommandError(error.what());
    }
    out_ << Dump(nlohmann::json{{"screenshot", args[0]}}) << '\n';
  } else if (command == "quit") {
    ExpectArgs(args, 0, 0, "quit");
    done_ = true;
  } else {
    throw CommandError("unknown command " + Quoted(command));
  }
}

void Console::MoveToCountry(const std::string& arg) {
  const auto country = static_cast<Int16>(ParseInteger(arg, 1, kCountries, "C"));
  const auto [x, y] = InteriorPoint(form_, country);
  if (x < 0) throw CommandError("country " + Quoted(arg) + " has no interior on the mask");
  form_.Map1.MouseMove({0, 0, static_cast<double>(x), static_cast<double>(y)});
}

void Console::Press(const std::string& name) {
  if (rt::Control* control = form_.FindControl(name)) {
    if (!control->Shown()) throw CommandError(name + " is not visible");
    if (!control->Usable()) throw CommandError(name + " is disabled");
    control->Press();
    return;
  }
  if (rt::MenuItem* item = form_.FindMenu(name)) {
    for (const rt::MenuItem* i = item; i; i = i->Parent()) {
      if (!i->visible) throw CommandError(name + " is not visible");
      if (!i->enabled) throw CommandError(name + " is disabled");
    }
    if (!item->Items().empty() || item->IsSeparator()) throw CommandError(name + " is not a command");
    item->Press();
    return;
  }
  throw CommandError("there is no control or menu item named " + Quoted(name));
}
