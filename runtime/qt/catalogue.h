#pragma once
// The Qt binding of the runtime's text lookup: a catalogue compiled by
// lrelease from a program's .ts file, and Qt's own texts (the standard
// buttons and dialogs) in the same language.

#include <QTranslator>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/command_line.h"
#include "runtime/base/translation.h"

namespace rt {

class QtCatalogue : public Catalogue {
 public:
  QtCatalogue() = default;
  ~QtCatalogue() override;
  // The first of `languages` the program has a catalogue for, from
  // `folder`/`program`_CODE.qm (the programs carry theirs at ":/i18n").
  // False, and English, when it has none of them.
  bool Load(const std::string& program, const std::vector<std::string>& languages,
            const std::string& folder = ":/i18n");
  bool LoadFile(const std::string& path, const std::string& language);

  std::optional<std::string> Find(std::string_view context, std::string_view source,
                                  int count) const override;
  std::string Language() const override { return language_; }

 private:
  QTranslator translator_;
  std::string language_;
};

// The program's language chosen by its command line and the desktop,
// installed as the lookup's catalogue for the rest of the run. Returns the
// catalogue, which stays installed while it lives.
std::unique_ptr<QtCatalogue> UseLanguage(const std::string& program, const std::string& asked);

// Adds --language to `app` and reads the command line, speaking the language
// it asks for (else the desktop's) in --help too; `catalogue` keeps that
// language installed. Nothing when the program goes on; else the status it
// ends with, as ParseCommandLine gives it.
inline std::optional<int> ParseInLanguage(CLI::App& app, int argc, char** argv, const std::string& program,
                                          std::unique_ptr<QtCatalogue>& catalogue) {
  std::string language;
  AddLanguageOption(app, language);
  const auto speak = [&] { catalogue = UseLanguage(program, language); };
  if (const std::optional<int> status = ParseCommandLine(app, argc, argv, speak)) return status;
  speak();
  return std::nullopt;
}

// Qt's own catalogue (the standard buttons and dialogs) in the current
// catalogue's language, if the system has it; once the application exists.
void InstallQtTexts();

}  // namespace rt
