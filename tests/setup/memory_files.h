#pragma once
// A new-disk dialog answered from a queue that fails the test when nobody
// expected it, and the in-memory files under the names the tests use.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "setup/script/memory_files.h"

namespace setup::testing {

using TMemoryFile = TMemorySourceFile;
using TMemoryFiles = TMemorySourceFiles;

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

  std::optional<std::string> AskForDisk(int disk, const std::string& fileName,
                                        const std::string& folder) override {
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
