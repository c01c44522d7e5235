#pragma once
// Setup's file access over files held in memory, by Windows path (compared
// without regard to case), recording every file opened; and a new-disk
// dialog answered from a queue that fails the test when nobody expected it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "setup/script/errors.h"
#include "setup/script/paths.h"
#include "setup/script/source_files.h"

namespace setup::testing {

class TMemoryFile : public TSourceFile {
 public:
  explicit TMemoryFile(std::string data) : data_(std::move(data)) {}
  std::size_t Read(void* buffer, std::size_t count) override {
    const std::size_t got = position_ >= data_.size() ? 0 : std::min<std::size_t>(count, data_.size() - position_);
    std::memcpy(buffer, data_.data() + position_, got);
    position_ += got;
    return got;
  }
  void Seek(std::uint64_t position) override { position_ = position; }
  std::uint64_t Position() const override { return position_; }
  std::uint64_t Size() const override { return data_.size(); }

 private:
  std::string data_;
  std::uint64_t position_ = 0;
};

class TMemoryFiles : public TSourceFiles {
 public:
  std::map<std::string, std::string> files;  // by upper-case full path
  std::vector<std::string> opened;

  void Add(const std::string& path, std::string data) { files[Key(path)] = std::move(data); }
  bool FileExists(const std::string& path) override { return files.contains(Key(path)); }
  std::unique_ptr<TSourceFile> OpenForReading(const std::string& path) override {
    const auto it = files.find(Key(path));
    if (it == files.end()) throw ESetupError("The system cannot find the file specified.");
    opened.push_back(ExpandFullPath(path));
    return std::make_unique<TMemoryFile>(it->second);
  }

 private:
  static std::string Key(const std::string& path) {
    std::string key = ExpandFullPath(path);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
    return key;
  }
};

struct TAskedDisk {
  int disk;
  std::string fileName;
  std::string folder;
  bool operator==(const TAskedDisk&) const = default;
};

class TScriptedDiskPrompt : public TDiskPrompt {
 public:
  std::deque<std::optional<std::string>> answers;
  std::vector<TAskedDisk> asked;

  std::optional<std::string> AskForDisk(int disk, const std::string& fileName, const std::string& folder) override {
    asked.push_back({disk, fileName, folder});
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected new-disk dialog for disk " << disk;
      return std::nullopt;
    }
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

inline std::string AsString(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace setup::testing
