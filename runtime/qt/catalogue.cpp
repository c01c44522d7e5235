/*
 * Looks up translated texts in a compiled Qt catalogue and brings Qt's own texts into the same
 * language. UseLanguage makes the first preferred language whose file loads the current catalogue.
 * InstallQtTexts takes the language from there, so it has effect only after that and once the
 * application object exists.
 */
#include "runtime/qt/catalogue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

#include <cstdlib>

#include "runtime/base/language.h"

namespace rt {

QtCatalogue::~QtCatalogue() {
  // The current catalogue is a bare pointer to an object the caller owns, so it must not outlast
  // that object.
  if (CurrentCatalogue() == this) UseCatalogue(nullptr);
}

bool QtCatalogue::LoadFile(const std::string& path, const std::string& language) {
  if (!QFileInfo::exists(QString::fromStdString(path)) || !translator_.load(QString::fromStdString(path)))
    return false;
  language_ = language;
  return true;
}

bool QtCatalogue::Load(const std::string& program, const std::vector<std::string>& languages,
                       const std::string& folder) {
  for (const std::string& code : languages)
    if (LoadFile(folder + "/" + program + "_" + code + ".qm", code)) return true;
  return false;
}

std::optional<std::string> QtCatalogue::Find(std::string_view context, std::string_view source,
                                             int count) const {
  // The language is set only after a file has loaded, so an empty one means there is nothing to
  // search.
  if (language_.empty()) return std::nullopt;
  // Copied because a string_view need not end in a zero, which translate relies on.
  const std::string c(context), s(source);
  const QString found = translator_.translate(c.c_str(), s.c_str(), nullptr, count);
  if (found.isNull()) return std::nullopt;
  return found.toStdString();
}

std::unique_ptr<QtCatalogue> UseLanguage(const std::string& program, const std::string& asked) {
  auto catalogue = std::make_unique<QtCatalogue>();
  if (!catalogue->Load(program,
                       PreferredLanguages(asked, [](const char* name) { return std::getenv(name); })))
    return nullptr;
  UseCatalogue(catalogue.get());
  return catalogue;
}

void InstallQtTexts() {
  static QTranslator* installed = nullptr;
  const Catalogue* catalogue = CurrentCatalogue();
  // The pointer is set only on success, so a call that came too early or found no file can be
  // repeated.
  if (installed || !catalogue || !QCoreApplication::instance()) return;
  auto* qt = new QTranslator(QCoreApplication::instance());
  if (!qt->load(QString::fromStdString("qtbase_" + catalogue->Language()),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete qt;
    return;
  }
  QCoreApplication::installTranslator(qt);
  installed = qt;
}

}  // namespace rt
