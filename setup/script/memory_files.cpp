/*
 * Serves files from a map of path keys to shared strings. An opened file shares the string and has
 * its own position, so replacing an entry by Add leaves files already open on the old contents.
 */
#include "setup/script/memory_files.h"

#include <algorithm>
#include <cstring>

#include "runtime/win32/win_path.h"
#include "setup/script/errors.h"

#include "runtime/forbidden.h"

namespace setup {

// Seek accepts positions beyond the end; reading there gives 0 bytes, and the test also keeps the
// subtraction from wrapping.
std::size_t TMemorySourceFile::Read(void* buffer, std::size_t count) {
  const std::size_t got =
      position_ >= data_->size() ? 0 : std::min<std::size_t>(count, data_->size() - position_);
  if (got > 0) std::memcpy(buffer, data_->data() + position_, got);
  position_ += got;
  return got;
}

// Resolved first, then folded, so that different spellings of one path meet in one entry.
std::string TMemorySourceFiles::Key(const std::string& path) {
  return rt::FoldName(rt::FullPathOrAsGiven(path));
}

void TMemorySourceFiles::Add(const std::string& path, std::string data) {
  files_[Key(path)] = std::make_shared<const std::string>(std::move(data));
}

bool TMemorySourceFiles::FileExists(const std::string& path) { return files_.contains(Key(path)); }

std::unique_ptr<TSourceFile> TMemorySourceFiles::OpenForReading(const std::string& path) {
  const auto it = files_.find(Key(path));
  if (it == files_.end()) throw ESetupError("The system cannot find the file specified.");
  // Noted only after the lookup succeeds, so a failed open leaves no entry.
  opened.push_back(rt::FullPathOrAsGiven(path));
  return std::make_unique<TMemorySourceFile>(it->second);
}

}  // namespace setup
