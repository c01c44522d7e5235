#pragma once
// Reading a program's command line with CLI11, ending as the manual pages
// say: --help and --version print and end with 0, any other fault of the
// command line prints CLI11's message and ends with the usage status 2
// (CLI11's own codes, 100 and up, are documented nowhere).

#include <CLI/CLI.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/base/language.h"
#include "runtime/base/translation.h"

namespace rt {

inline constexpr int kUsageStatus = 2;

// --help in the program's language: the descriptions are the English keys.
class TranslatedHelp : public CLI::Formatter {
 public:
  std::string make_option_desc(const CLI::Option* option) const override {
    return Tr(CLI::Formatter::make_option_desc(option));
  }
  // The description comes with the line break that follows it.
  std::string make_description(const CLI::App* app) const override {
    std::string text = CLI::Formatter::make_description(app);
    const std::size_t end = text.find_last_not_of('\n') + 1;
    return Tr(std::string_view(text).substr(0, end)) + text.substr(end);
  }
};

// The option every program takes: the language it speaks, else the desktop's.
inline CLI::Option* AddLanguageOption(CLI::App& app, std::string& language) {
  app.formatter(std::make_shared<TranslatedHelp>());
  return app
      .add_option("--language", language, "The language to speak (de, fr, pt_BR, ...); else the desktop's")
      ->check([](const std::string& code) {
        return PlausibleLanguageCode(code) ? std::string() : "not a language code: " + code;
      });
}

// Nothing when the program goes on; else the status it ends with. `beforeHelp`
// runs before --help prints, once the whole line (and --language) is read.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv,
                                           const std::function<void()>& beforeHelp = {}) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    if (beforeHelp) beforeHelp();
    return app.exit(help) == 0 ? 0 : kUsageStatus;
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : kUsageStatus;
  }
  return std::nullopt;
}

}  // namespace rt
