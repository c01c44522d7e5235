// Kavlor: the game in its window, or headless on the console.

#include <CLI/CLI.hpp>
#include <QApplication>
#include <QStyleFactory>
#include <iostream>
#include <optional>
#include <string>

#include "game/console/console.h"
#include "game/model/zarvo_form.h"
#include "runtime/qt/presenter.h"
#include "runtime/qt/services.h"

namespace {

int RunHeadless(std::optional<std::uint64_t> seed) {
  rt::Clock clock;
  rt::Random random(seed.value_or(rt::Random::SeedFromClock()));
  ConsoleMessageBoxes messages;
  rt::Environment env{clock, random, messages};
  ZarvoForm1 form(env);
  Console console(form, messages, std::cout);
  form.Show();
  if (form.ExitCode() != 0) {
    // The start-up refused to go on; say why before ending.
    console.Execute("state");
    return form.ExitCode();
  }
  return console.Run(std::cin);
}

int RunWindow(int argc, char** argv, const std::string& screenshot) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  rt::Clock clock;
  rt::Random random(rt::Random::SeedFromClock());
  rt::QtMessageBoxes messages;
  rt::Environment env{clock, random, messages};
  rt::QtClockDriver driver(clock);

  ZarvoForm1 form(env);
  rt::Presenter window(form);
  window.Show();
  if (form.ExitCode() != 0) return form.ExitCode();
  if (!screenshot.empty()) {
    if (window.SaveScreenshot(screenshot)) return 0;
    std::cerr << "kavlor: could not write " << screenshot << '\n';
    return 1;
  }
  QApplication::exec();
  return form.ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Kavlor, a game of world conquest"};
  bool version = false, headless = false;
  std::optional<std::uint64_t> seed;
  std::string screenshot;
  cli.add_flag("--version", version, "Print the version and end");
  cli.add_flag("--headless", headless, "Run without a window, reading commands from standard input");
  cli.add_option("--seed", seed, "Seed of the random generator (headless runs)");
  cli.add_option("--screenshot", screenshot, "Open the window, write it as a PNG to this file and end");
  CLI11_PARSE(cli, argc, argv);
  if (version) {
    std::cout << "Kavlor " << KAVLOR_VERSION << '\n';
    return 0;
  }
  if (headless) return RunHeadless(seed);
  return RunWindow(argc, argv, screenshot);
}
