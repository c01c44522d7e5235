#pragma once
// Setup's file access over files held in memory, by Windows path (compared
// without regard to case, "." and ".." resolved): for tests, fuzzing and
// anything that has a medium in memory. Records every file opened.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "setup/script/source_files.h"

namespace setup {

class TMemorySourceFile : public TSourceFile {
 public:
  explicit TMemorySourceFile(std::string data)
      : data_(std::make_shared<const std::string>(std::move(data))) {}
  explicit TMemorySourceFile(std::shared_ptr<const std::string> data) : data_(std::move(data)) {}
  std::size_t Read(void* buffer, std::size_t count) override;
  void Seek(std::uint64_t position) override { position_ = position; }
  std::uint64_t Position() const override { return position_; }
  std::uint64_t Size() const override { return data_->size(); }

 private:
  std::shared_ptr<const std::string> data_;
  std::uint64_t position_ = 0;
};

class TMemorySourceFiles : public TSourceFiles {
 public:
  void Add(const std::string& path, std::string data);
  bool FileExists(const std::string& path) override;
  std::unique_ptr<TSourceFile> OpenForReading(const std::string& path) override;

  std::vector<std::string> opened;  // full paths, in order

 private:
  static std::string Key(const std::string& path);
  std::map<std::string, std::shared_ptr<const std::string>> files_;  // shared with the files opened
};

}  // namespace setup
