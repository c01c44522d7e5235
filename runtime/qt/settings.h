#pragma once
// The user's settings file (an INI file through QSettings). A file that
// cannot be read as settings (not text, or not in the format) is set aside
// beside itself as NAME.damaged, never read, and written anew from the
// program's defaults; Problem() then says so for the user.

#include <memory>
#include <string>

#include "runtime/base/settings.h"

class QSettings;

namespace rt {

// $XDG_CONFIG_HOME/PROGRAM/PROGRAM.conf, else ~/.config/...; empty without a home.
std::string UserSettingsPath(const std::string& program);

class SettingsFile : public Settings {
 public:
  explicit SettingsFile(const std::string& path);
  ~SettingsFile() override;
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  std::optional<std::string> Get(const std::string& key) const override;
  void Set(const std::string& key, const std::string& value) override;
  // Writes what was set; false when the file could not be written.
  bool Save();
  // Empty, or why the file was not read.
  const std::string& Problem() const { return problem_; }

 private:
  std::string path_;
  std::string problem_;
  std::unique_ptr<QSettings> settings_;
};

}  // namespace rt
