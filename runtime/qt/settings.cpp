/*
 * Works out where a program's settings file lies and keeps string settings in it through
 * QSettings. The constructor looks at the file before anything else uses it: one that fails the
 * checks is moved aside, and settings_ then starts out cleared. Get and Set work on that object,
 * and Save brings it to disk and reports how that went.
 */
#include "runtime/qt/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "runtime/base/translation.h"

namespace rt {

namespace {

// Text is all QSettings should ever be asked to read.
bool LooksLikeText(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return true;  // nothing there, or unreadable: QSettings says
  const QByteArray bytes = file.readAll();
  if (bytes.contains('\0')) return false;
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8.decode(bytes);
  return !utf8.hasError();
}

}  // namespace

std::string UserSettingsPath(const std::string& program) {
  std::string config;
  // Only absolute folders count. With XDG_CONFIG_HOME unset or relative and HOME=/home/u, the
  // program "demo" gets /home/u/.config/demo/demo.conf.
  if (const char* folder = std::getenv("XDG_CONFIG_HOME"); folder && *folder == '/') {
    config = folder;
  } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
    config = std::string(home) + "/.config";
  } else {
    return "";
  }
  return config + "/" + program + "/" + program + ".conf";
}

SettingsFile::SettingsFile(const std::string& path) : path_(path) {
  const QString file = QString::fromStdString(path);
  // A missing file is no damage. Anything but a regular file is, and the short circuit below then
  // keeps it from being opened.
  const bool regular = !QFileInfo::exists(file) || QFileInfo(file).isFile();
  bool damaged = !regular || !LooksLikeText(path);
  if (!damaged) {
    settings_ = std::make_unique<QSettings>(file, QSettings::IniFormat);
    damaged = settings_->status() == QSettings::FormatError;
  }
  if (!damaged) return;
  settings_.reset();
  const std::string aside = path + ".damaged";
  std::error_code error;
  std::filesystem::remove(aside, error);
  // The rename overwrites the error of the removal, so only its own failure is reported below.
  std::filesystem::rename(path, aside, error);
  problem_ = rt::Tr(
      "The settings file %1 is damaged and was not read.\r\nThe defaults are used and the settings written "
      "anew; the damaged file is kept as %2.",
      {path, aside});
  if (error)
    problem_ = rt::Tr("The settings file %1 is damaged and was not read: %2", {path, error.message()});
  settings_ = std::make_unique<QSettings>(file, QSettings::IniFormat);
  // After a failed rename the old file is still at `path`; clear() drops whatever was read from
  // it.
  settings_->clear();
}

SettingsFile::~SettingsFile() = default;

std::optional<std::string> SettingsFile::Get(const std::string& key) const {
  const QVariant value = settings_->value(QString::fromStdString(key));
  if (!value.isValid() || !value.canConvert<QString>()) return std::nullopt;
  return value.toString().toStdString();
}

void SettingsFile::Set(const std::string& key, const std::string& value) {
  settings_->setValue(QString::fromStdString(key), QString::fromStdString(value));
}

bool SettingsFile::Save() {
  QDir().mkpath(QFileInfo(QString::fromStdString(path_)).absolutePath());
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

}  // namespace rt
