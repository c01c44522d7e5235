/*
 * Turns command lines into pointer moves, presses and calls on the game's form, on top of the
 * runtime's form console. That console hands a command to RunGameCommand through onCommand and
 * asks for the state through onState. RunGameCommand returns true for a command it has carried
 * out, throws ConsoleError for one it refuses, and offers an unfamiliar one to moreCommands. The
 * form is held by reference throughout, so it must outlive the console.
 */
#include "game/console/console.h"

#include <istream>

#include "game/war/commands.h"
#include "game/war/war_file.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

using rt::ConsoleError;
using rt::console::ExpectArgs;
using rt::console::ParseInteger;
using rt::console::Quoted;

}  // namespace

Console::Console(ZarvoForm1& form, ConsoleMessageBoxes& boxes, std::ostream& out)
    : form_(form), console_(form.Env(), boxes, out) {
  console_.AddForm(form);
  // The callback captures this, so it is tied to this very object: a copy of it would still call
  // the first Console.
  console_.onCommand = [this](const std::string& command, const rt::console::Args& args) {
    return RunGameCommand(command, args);
  };
  console_.onState = [this](const std::vector<ConsoleMessageBoxes::Shown>& messages) {
    return GameStateJson(form_, messages);
  };
}

int Console::Run(std::istream& in) {
  console_.Run(in);
  return form_.ExitCode();
}

// The map and the cards are pictures the game hit-tests itself: their
// commands' words (click, dblclick, cards) press them where the pointer is,
// or where the argument puts it; the buttons' commands are `press NAME`.
bool Console::RunGameCommand(const std::string& command, const rt::console::Args& args) {
  if (command == "mouse") {
    ExpectArgs(args, 2, 2, "mouse X Y");
    // The bounds are those of a 16-bit integer, so a point off the map, even a negative one,
    // reaches MouseMove.
    const double x = static_cast<double>(ParseInteger(args[0], -32768, 32767, "X"));
    const double y = static_cast<double>(ParseInteger(args[1], -32768, 32767, "Y"));
    form_.Map1.MouseMove({0, 0, x, y});
  } else if (const CommandRow* row = FindCommand(command); row && row->control == form_.Map1.Name()) {
    ExpectArgs(args, 0, 1, "click [C] or dblclick [C]");
    // The pointer moves before the check below, so a refused click still leaves it over the
    // country.
    if (!args.empty()) MoveToCountry(args[0]);
    if (!form_.Map1.Usable()) throw ConsoleError("the map cannot be clicked now");
    if (row->kind == CommandKind::ClickMap) {
      form_.Map1.Press();
    } else {
      form_.Map1.DblClick();
    }
  } else if (row && row->control == form_.pctCards.Name()) {
    ExpectArgs(args, 1, 1, "cards X");
    const double x = static_cast<double>(ParseInteger(args[0], row->least, row->most, "X"));
    // Checked before the move, so a refused press leaves the pointer where it was, unlike a
    // refused map click.
    if (!form_.pctCards.Usable()) throw ConsoleError("pctCards cannot be clicked now");
    form_.pctCards.MouseMove({0, 0, x, 0});
    form_.pctCards.Press();
  } else if (command == "undo") {
    ExpectArgs(args, 0, 0, "undo");
    if (!form_.war.MayUndo()) throw ConsoleError("there is nothing to undo");
    form_.mnuEditUndo_Click();
  } else if (command == "stats") {
    ExpectArgs(args, 0, 0, "stats");
    console_.Out() << rt::console::Dump(StatisticsJson(form_.war)) << '\n';
  } else if (command == "save" || command == "open") {
    ExpectArgs(args, 1, 1, "save FILE or open FILE");
    try {
      if (command == "save") {
        form_.SaveWarAs(args[0]);
      } else {
        form_.OpenWarFrom(args[0]);
      }
    } catch (const WarFileError& error) {
      // Rethrown as the console's own error, so a file that fails is refused like a bad argument.
      throw ConsoleError(error.what());
    }
  } else if (command == "zoom") {
    ExpectArgs(args, 1, 1, "zoom in|out|fit|actual|PERCENT");
    if (args[0] == "in") {
      form_.ZoomIn();
    } else if (args[0] == "out") {
      form_.ZoomOut();
    } else if (args[0] == "fit") {
      form_.SetZoom(ZarvoForm1::ZoomMode::Fit);
    } else if (args[0] == "actual") {
      form_.SetZoom(ZarvoForm1::ZoomMode::Fixed, 1.0);
    } else {
      // 150 becomes the factor 1.5. The cast comes before the division, so 75 gives 0.75 and not
      // 0.
      form_.SetZoom(ZarvoForm1::ZoomMode::Fixed,
                    static_cast<double>(ParseInteger(args[0], 50, 400, "PERCENT")) / 100);
    }
  } else if (command == "set" || command == "pick") {
    // The game's boxes are never typed into and it has no lists: as before,
    // these are not its commands.
    throw ConsoleError("unknown command " + Quoted(command));
  } else {
    // False when no hook is set; otherwise the hook decides whether the command was taken.
    return moreCommands && moreCommands(command, args);
  }
  return true;
}

void Console::MoveToCountry(const std::string& arg) {
  const auto country = static_cast<Int16>(ParseInteger(arg, 1, kCountries, "C"));
  const auto [x, y] = form_.board.InteriorPoint(country);
  // A negative x marks a country without a point to press; throwing here keeps the pointer from
  // moving.
  if (x < 0) throw ConsoleError("country " + Quoted(arg) + " has no interior on the mask");
  form_.Map1.MouseMove({0, 0, static_cast<double>(x), static_cast<double>(y)});
}

}  // namespace kavlor
