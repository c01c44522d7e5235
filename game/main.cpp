// Kavlor: the game in its window, or headless on the console.

#include <CLI/CLI.hpp>
#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QIcon>
#include <QWidget>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/console/autoplay.h"
#include "game/console/console.h"
#include "game/console/network_console.h"
#include "game/shell/about.h"
#include "game/shell/help_commands.h"
#include "game/shell/splash.h"
#include "game/war/war_file.h"
#include "game/window/network_window.h"
#include "game/window/zarvo_form.h"
#include "runtime/base/clock.h"
#include "runtime/base/command_line.h"
#include "runtime/base/files.h"
#include "runtime/qt/attention.h"
#include "runtime/qt/catalogue.h"
#include "runtime/qt/help_window.h"
#include "runtime/qt/look.h"
#include "runtime/qt/network.h"
#include "runtime/qt/presenter.h"
#include "runtime/qt/services.h"
#include "runtime/qt/session_end.h"
#include "runtime/qt/settings.h"
#include "runtime/raster/png.h"
#include "runtime/win32/help_service.h"
#include "runtime/win32/machine.h"
#include "runtime/win32/registry.h"
#include "runtime/win32/shell.h"

#include "runtime/forbidden.h"

using namespace kavlor;

namespace {

// The look of the program's windows; the desktop knows the program by its
// entry and shows the theme's icon.
void DressApplication() {
  rt::DressApplication();
  QGuiApplication::setDesktopFileName("kavlor");
  // A theme without this icon leaves the default one in place.
  if (const QIcon icon = QIcon::fromTheme("kavlor"); !icon.isNull()) QApplication::setWindowIcon(icon);
}

// How the game plays: at one screen, hosting a war, or joining one.
struct Network {
  // With both host and join set, hosting wins in either kind of run. An empty join means no war is
  // to be joined.
  bool host = false;
  HostOptions hosting;
  std::string join, code;
};

// The war the program was started with (a file manager's double click).
std::string warFile;
// The war to replay (--replay), from which turn (-1: its first step).
std::string replayFile;
int replayTurn = -1;

// --replay FILE --png OUT: the map at a turn of a replayed war (its end
// without --turn), as a PNG, with no window.
int ReplayPicture(const std::string& png) {
  rt::Clock clock;
  rt::Random random(1);
  ConsoleMessageBoxes messages;
  rt::Environment env{clock, random, messages};
  ZarvoForm1 form(env);
  form.Show();
  if (form.ExitCode() != 0) return form.ExitCode();
  try {
    std::string bytes;
    int error = 0;
    if (!rt::ReadTextFile(replayFile, bytes, error) || error != 0)
      throw WarFileError(WarFileError::Kind::Unreadable, replayFile + " cannot be read.");
    form.replayWindow.Open(bytes, replayFile);
    WarReplay& replay = *form.replayWindow.Current();
    if (replayTurn < 0) {
      replay.ToEnd();
    } else {
      replay.SeekTurn(replayTurn);
    }
    form.replayWindow.Refresh();
    rt::SavePng(form.Map1.ScreenImage(), png);
  } catch (const std::exception& error) {
    std::cerr << "kavlor: " << error.what() << '\n';
    return 1;
  }
  return 0;
}

int RunHeadless(int argc, char** argv, std::optional<std::uint64_t> seed, const std::string& registryPath,
                const Network& network) {
  rt::Clock clock;
  rt::Random random(seed.value_or(rt::Random::SeedFromClock()));
  ConsoleMessageBoxes messages;
  rt::Environment env{clock, random, messages};
  // No desktop here: no browser is found and help records its calls.
  rt::ScriptedShell shell;
  rt::ScriptedHelp help;
  AboutBox about(env, {shell, registryPath});
  ZarvoForm1 form(env);
  form.helpServices = {&shell, &help, &about};
  Console console(form, messages, std::cout);
  env.windows = &console.Windows();
  form.Show();
  if (form.ExitCode() != 0) {
    // The start-up refused to go on; say why before ending.
    console.Execute("state");
    return form.ExitCode();
  }
  if (!warFile.empty()) {
    try {
      form.OpenWarFrom(warFile);
    } catch (const WarFileError& error) {
      std::cerr << "kavlor: " << error.what() << '\n';
      return 1;
    }
  }
  if (!network.host && network.join.empty()) return console.Run(std::cin);
  QCoreApplication app(argc, argv);
  rt::QtNetwork qtNetwork;
  rt::RealTimeClock linkTime;
  const NetworkConsole playing{qtNetwork, linkTime.Time(), [&linkTime] { linkTime.Touch(); }};
  if (network.host) return HostOnConsole(form, console, playing, network.hosting, std::cout);
  return JoinOnConsole(form, console, playing, network.join, network.code, std::cout);
}

int RunWindow(int argc, char** argv, const std::string& screenshot, const std::string& registryPath,
              const Network& flags) {
  QApplication app(argc, argv);
  rt::InstallQtTexts();
  DressApplication();
  rt::Clock clock;
  rt::Random random(rt::Random::SeedFromClock());
  rt::QtMessageBoxes messages;
  rt::QtWindows windows;
  rt::Environment env{clock, random, messages, rt::ProgramDirectory(), &windows};
  rt::QtClockDriver driver(clock);
  rt::DesktopShell shell;
  rt::QtHelpService help;
  AboutBox about(env, {shell, registryPath});
  about.present = [](rt::Form& box) -> std::shared_ptr<void> { return std::make_shared<rt::Presenter>(box); };

  ZarvoForm1 form(env);
  form.helpServices = {&shell, &help, &about};
  form.lastWarPath = ClaimLastWarPath();
  form.statisticsWindow.present = [](rt::Form& box) -> std::shared_ptr<void> {
    return std::make_shared<rt::Presenter>(box);
  };
  form.replayWindow.present = [](rt::Form& box) -> std::shared_ptr<void> {
    return std::make_shared<rt::Presenter>(box);
  };
  // Hosting or joining a war over the network, from the File menu or the command line.
  rt::QtNetwork qtNetwork;
  NetworkPlay network(form, qtNetwork);
  network.refresh = [] { rt::Presenter::SyncAll(); };
  network.touchClock = [&driver] { driver.Touch(); };
  std::unique_ptr<rt::Presenter> window;
  network.onYourTurn = [&window](const std::string& title, const std::string& text) {
    rt::AskAttention(window ? window->Window() : nullptr, title, text);
  };
  network.present = [](rt::Form& box) -> std::shared_ptr<void> {
    return std::make_shared<rt::Presenter>(box);
  };
  // For scripts and for the host to pass on, as the headless host prints them.
  network.onHosted = [](const std::string& invitation) { std::cout << invitation << std::endl; };
  if (flags.host) {
    std::string error;
    if (!network.Host(flags.hosting, error)) {
      std::cerr << "kavlor: cannot listen: " << error << '\n';
      return 1;
    }
  } else if (!flags.join.empty()) {
    std::string host;
    std::uint16_t port = 0;
    if (!link::SplitAddress(flags.join, host, port)) {
      std::cerr << "kavlor: --join takes HOST:PORT\n";
      return 2;
    }
    network.Join(host, port, flags.code);
  }
  help.owner = [&window]() -> QWidget* { return window ? window->Window() : nullptr; };
  // The user's settings, read once the window has loaded and written when the
  // game ends; a picture for a script (--screenshot) shows the defaults.
  std::unique_ptr<rt::SettingsFile> settings;
  if (const std::string path = rt::UserSettingsPath("kavlor"); screenshot.empty() && !path.empty())
    settings = std::make_unique<rt::SettingsFile>(path);
  bool settingsRestored = false;
  auto keepSettings = [&] {
    // A game that never came up (a damaged world) leaves the settings as they were.
    if (!settings || !window || !settingsRestored) return;
    form.KeepSettings(*settings);
    settings->Set("window/place", window->SavedPlace());
    if (!settings->Save()) std::cerr << "kavlor: could not write " << rt::UserSettingsPath("kavlor") << '\n';
  };
  bool showHosting = flags.host;
  bool refused = false;
  auto showMain = [&] {
    if (!window) {
      window = std::make_unique<rt::Presenter>(form);
      if (settings)
        if (const std::optional<std::string> place = settings->Get("window/place"))
          window->RestorePlace(*place);
    }
    window->Show();
    if (form.ExitCode() != 0) QApplication::exit(form.ExitCode());
    if (settings && form.ExitCode() == 0 && !std::exchange(settingsRestored, true)) {
      form.RestoreSettings(*settings);
      rt::Presenter::SyncAll();
      if (!settings->Problem().empty())
        QMetaObject::invokeMethod(
            &app,
            [&] {
              form.MsgBox(settings->Problem(), rt::MsgButtons::Ok, "Kavlor", rt::MsgIcon::Exclamation);
              keepSettings();
            },
            Qt::QueuedConnection);
    }
    if (form.ExitCode() == 0 && !replayFile.empty()) {
      QMetaObject::invokeMethod(
          &app, [&form, path = std::exchange(replayFile, {})] { form.ReplayOrSay(path, replayTurn); },
          Qt::QueuedConnection);
    }
    if (form.ExitCode() == 0 && !warFile.empty()) {
      if (screenshot.empty()) {
        // Once the splash has made way, so that a refusal is not hidden under it.
        QMetaObject::invokeMethod(
            &app, [&form, path = std::exchange(warFile, {})] { form.OpenWarOrSay(path); },
            Qt::QueuedConnection);
      } else {
        // No one is there to read a message box: the refusal goes to the caller.
        try {
          form.OpenWarFrom(std::exchange(warFile, {}));
        } catch (const WarFileError& error) {
          std::cerr << "kavlor: " << error.what() << '\n';
          refused = true;
        }
      }
    }
    // The host passes the address and the codes on to its players.
    if (std::exchange(showHosting, false)) network.HostDialog();
  };
  if (!screenshot.empty()) {
    showMain();
    if (form.ExitCode() != 0) return form.ExitCode();
    if (refused) return 1;
    if (window->SaveScreenshot(screenshot)) return 0;
    std::cerr << "kavlor: could not write " << screenshot << '\n';
    return 1;
  }

  // The splash comes first and shows the main window when its time is up.
  frmSplash splash(env);
  splash.showMainWindow = showMain;
  rt::Presenter splashWindow(splash);
  splashWindow.Show();
  // Ending the game ends the program, the about box and help window included;
  // the splash closing on its own ends nothing.
  form.onUnload = [&keepSettings] {
    keepSettings();
    QApplication::quit();
  };
  // Ended by the system or the session: no question, the war is kept.
  rt::SessionEnd ending;
  ending.onTerminate = [&form] { form.EndWithoutQuestion(); };
  ending.onCommitData = [&form] { form.KeepLastWarNow(); };
  ending.onAbruptExit = [&form] { form.KeepLastWarNow(); };
  app.setQuitOnLastWindowClosed(false);
  const int status = QApplication::exec();
  return form.ExitCode() != 0 ? form.ExitCode() : status;
}

// The help file alone, at its contents, for the menu's help entry; the
// program ends when its window closes.
int RunHelp(int argc, char** argv, const std::string& screenshot) {
  QApplication app(argc, argv);
  rt::InstallQtTexts();
  DressApplication();
  rt::QtHelpService help;
  ShowHelpContents(help, rt::ProgramDirectory());
  QWidget* window = help.Window();
  if (!window || !window->isVisible()) return 1;
  if (!screenshot.empty()) {
    // Written as the other screenshots are: never into a pipe or a device.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (window->grab().save(&buffer, "PNG") &&
        rt::WriteRegularFile(screenshot, {png.constData(), static_cast<std::size_t>(png.size())}) == 0)
      return 0;
    std::cerr << "kavlor: could not write " << screenshot << '\n';
    return 1;
  }
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  // A measurement switch, not a player's option: the rules run, nothing is drawn.
  if (const char* noDraw = std::getenv("KAVLOR_NODRAW"); noDraw && std::string(noDraw) == "1")
    rt::SetDrawingEnabled(false);
  CLI::App cli{"Kavlor, a game of world conquest"};
  bool version = false, headless = false;
  std::optional<std::uint64_t> seed;
  std::string screenshot;
  cli.add_flag("--version", version, "Print the version and end");
  cli.add_flag("--headless", headless, "Run without a window, reading commands from standard input");
  cli.add_option("--seed", seed, "Seed of the random generator (headless runs)");
  bool showHelp = false;
  cli.add_flag("--show-help", showHelp, "Open the help at its contents, without the game");
  cli.add_option("--screenshot", screenshot, "Open the window, write it as a PNG to this file and end");
  bool autoplay = false, missions = false, noSupplyLimit = false;
  std::string armies = "smart,smart,smart,smart,smart,smart", cards = "fixed", png;
  int maxCard = 50, turnLimit = 1000, wars = 1;
  cli.add_flag("--autoplay", autoplay,
               "Play wars of computer armies without a window and print their results");
  cli.add_option("--armies", armies, "Each army's strength: expert, smart, average or 0 (not in the war)");
  cli.add_option("--cards", cards, "Cards: none, fixed or increasing")
      ->check(CLI::IsMember({"none", "fixed", "increasing"}));
  cli.add_option("--max", maxCard, "Maximum card value with increasing cards")->check(CLI::Range(10, 200));
  cli.add_flag("--missions", missions, "Deal secret missions");
  cli.add_flag("--no-supply-limit", noSupplyLimit, "Move without the supply-line limit");
  cli.add_option("--turn-limit", turnLimit, "Stop a war after this many turns")->check(CLI::PositiveNumber);
  cli.add_option("--wars", wars, "Number of wars to play")->check(CLI::PositiveNumber);
  cli.add_option("--png", png, "Write the final map of the last war (or of the replay) to this PNG file");
  std::string machine;
  cli.add_option("--machine", machine, "The emulated machine whose registry the about box reads");
  Network network;
  cli.add_flag("--host", network.host, "Host a war over the network");
  cli.add_option("--port", network.hosting.port, "The port to host on (default: any free one)");
  cli.add_option("--remote", network.hosting.remote, "The armies played from elsewhere, as 2,3")
      ->delimiter(',')
      ->check(CLI::Range(1, 6));
  cli.add_option(
         "--rate-limit", network.hosting.rateLimit,
         "Lines a joined program may send a second (default 50; scripts on one machine may need more)")
      ->check(CLI::Range(1, 1000000));
  cli.add_option(
         "--stand-in", network.hosting.standInSeconds,
         "Seconds a seat whose player has gone waits before a computer plays it (default 120; 0: for ever)")
      ->check(CLI::Range(0, 86400));
  bool expertStandIn = false;
  cli.add_flag("--stand-in-expert", expertStandIn,
               "The computer that plays a seat left waiting is an expert");
  cli.add_option("--join", network.join, "Join a war hosted at HOST:PORT");
  cli.add_option("--code", network.code, "The join code of the seat to play");
  cli.add_option("war", warFile, "A war file to open, as File, Open War does");
  cli.add_option("--replay", replayFile, "Replay the war in this file, as File, Replay War does");
  cli.add_option("--turn", replayTurn, "With --replay: start at this turn (with --png: the map then)")
      ->check(CLI::NonNegativeNumber);
  std::unique_ptr<rt::QtCatalogue> catalogue;
  if (const std::optional<int> status = rt::ParseInLanguage(cli, argc, argv, "kavlor", catalogue))
    return *status;
  if (expertStandIn) network.hosting.standInKind = kExpertComputer;
  if (version) {
    std::cout << "Kavlor " << KAVLOR_VERSION << '\n';
    return 0;
  }
  if (autoplay) {
    AutoplayOptions options;
    try {
      ParseArmies(armies, options);
      options.cardMode = ParseCardMode(cards);
    } catch (const std::invalid_argument& error) {
      std::cerr << "kavlor: " << error.what() << '\n';
      return 2;
    }
    options.maxCardValue = static_cast<Int16>(maxCard);
    options.missions = missions;
    options.limitSupplyLines = !noSupplyLimit;
    options.turnLimit = turnLimit;
    const rt::Stopwatch stopwatch;
    const AutoplayClocks clocks{[&stopwatch] { return stopwatch.WallSeconds(); },
                                [] { return rt::Stopwatch::CpuSeconds(); }};
    try {
      return RunAutoplay(options, seed.value_or(rt::Random::SeedFromClock()), wars, png, clocks, std::cout);
    } catch (const std::exception& error) {
      std::cerr << "kavlor: " << error.what() << '\n';
      return 1;
    }
  }
  if (!replayFile.empty() && !png.empty()) return ReplayPicture(png);
  if (showHelp) return RunHelp(argc, argv, screenshot);
  const std::string registryPath = rt::Machine::ResolveRoot(machine) + "/registry.db";
  if (headless) return RunHeadless(argc, argv, seed, registryPath, network);
  return RunWindow(argc, argv, screenshot, registryPath, network);
}
