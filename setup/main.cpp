// kavlor-setup: the installer. For now it lists and checks install media.

#include <CLI/CLI.hpp>

#include <iostream>

#include "setup/list_medium.h"

int main(int argc, char** argv) {
  CLI::App app{"kavlor-setup: installs Kavlor from its install media"};
  app.set_version_flag("--version", std::string("kavlor-setup ") + KAVLOR_VERSION);
  std::string medium;
  app.add_option("--list", medium,
                 "print what the medium in this folder (or single file) holds and check all its data")
      ->required();
  CLI11_PARSE(app, argc, argv);
  return setup::ListMedium(medium, std::cout, std::cerr);
}
