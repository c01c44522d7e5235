#pragma once
// Reading a program's command line with CLI11, ending as the manual pages
// say: --help and --version print and end with 0, any other fault of the
// command line prints CLI11's message and ends with the usage status 2
// (CLI11's own codes, 100 and up, are documented nowhere).

#include <CLI/CLI.hpp>

#include <optional>

namespace rt {

inline constexpr int kUsageStatus = 2;

// Nothing when the program goes on; else the status it ends with.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : kUsageStatus;
  }
  return std::nullopt;
}

}  // namespace rt
