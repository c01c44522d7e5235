#pragma once
// What a program keeps between runs: words under keys, such as "view/zoom".
// The program's window binds it to the user's settings file; the headless
// console and the tests keep nothing, or keep it in memory.

#include <map>
#include <optional>
#include <string>

namespace rt {

class Settings {
 public:
  virtual ~Settings() = default;
  virtual std::optional<std::string> Get(const std::string& key) const = 0;
  virtual void Set(const std::string& key, const std::string& value) = 0;
};

class MemorySettings : public Settings {
 public:
  std::optional<std::string> Get(const std::string& key) const override {
    const auto it = values.find(key);
    return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  void Set(const std::string& key, const std::string& value) override { values[key] = value; }
  std::map<std::string, std::string> values;
};

}  // namespace rt
