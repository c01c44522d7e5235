// Kavlor: starts the game window.

#include <QApplication>
#include <QStyleFactory>
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "game/model/zarvo_form.h"
#include "runtime/qt/presenter.h"
#include "runtime/qt/services.h"

int main(int argc, char** argv) {
  CLI::App cli{"Kavlor, a game of world conquest"};
  bool version = false;
  std::string screenshot;
  cli.add_flag("--version", version, "Print the version and end");
  cli.add_option("--screenshot", screenshot, "Open the window, write it as a PNG to this file and end");
  CLI11_PARSE(cli, argc, argv);
  if (version) {
    std::cout << "Kavlor " << KAVLOR_VERSION << '\n';
    return 0;
  }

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
  if (!screenshot.empty()) {
    if (window.SaveScreenshot(screenshot)) return 0;
    std::cerr << "kavlor: could not write " << screenshot << '\n';
    return 1;
  }
  return QApplication::exec();
}
