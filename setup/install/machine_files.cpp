/*
 * Gives the script and data readers files that are read through the machine's own file calls.
 * Opening hands out a reader that owns its handle and closes it when destroyed. Small reads are
 * served from a 64 KB buffer, and the reader's position is kept apart from the handle's, so the
 * handle is moved only when the two differ. A failed open, seek or read raises ESetupError with
 * the system's text.
 */
#include "setup/install/machine_files.h"

#include <algorithm>
#include <vector>

#include "setup/script/errors.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

class MachineFile : public TSourceFile {
 public:
  MachineFile(rt::Machine& machine, rt::HANDLE handle) : machine_(machine), handle_(handle) {
    rt::DWORD high = 0;
    // The size comes in two 32-bit halves: high 1 and low 5 make 4294967301.
    const rt::DWORD low = machine_.GetFileSize(handle_, &high);
    size_ = (std::uint64_t(high) << 32) | low;
  }
  ~MachineFile() override { machine_.CloseHandle(handle_); }

  // The files of a medium are read one after the other, a few kilobytes
  // each: through a buffer, so that most reads and seeks ask the system
  // nothing.
  std::size_t Read(void* buffer, std::size_t count) override {
    auto* out = static_cast<std::uint8_t*>(buffer);
    std::size_t total = 0;
    while (total < count) {
      // With bufferAt_ 1000 and buffered_ 500, a read of 200 at 1400 takes 100 bytes here, then
      // goes round again for the rest.
      if (position_ >= bufferAt_ && position_ < bufferAt_ + buffered_) {
        const std::size_t at = static_cast<std::size_t>(position_ - bufferAt_);
        const std::size_t take = std::min(count - total, buffered_ - at);
        std::copy_n(buffer_.data() + at, take, out + total);
        total += take;
        position_ += take;
        continue;
      }
      // A remainder of a whole buffer or more goes straight to the caller's memory. ReadAt comes
      // back short only at the end of the file, so there is nothing to go round for.
      if (count - total >= buffer_.size()) {
        const std::size_t got = ReadAt(position_, out + total, count - total);
        total += got;
        position_ += got;
        break;
      }
      bufferAt_ = position_;
      buffered_ = ReadAt(position_, buffer_.data(), buffer_.size());
      if (buffered_ == 0) break;
    }
    return total;
  }

  void Seek(std::uint64_t position) override { position_ = position; }
  std::uint64_t Position() const override { return position_; }
  std::uint64_t Size() const override { return size_; }

 private:
  [[noreturn]] void Fail() { throw ESetupError(rt::SystemErrorText(machine_.GetLastError())); }

  std::size_t ReadAt(std::uint64_t position, std::uint8_t* out, std::size_t count) {
    if (position != filePosition_) {
      std::int32_t high = static_cast<std::int32_t>(position >> 32);
      // INVALID_SET_FILE_POINTER is also the low half of some valid positions, 0xFFFFFFFF for one,
      // so only the last error tells a failure.
      if (machine_.SetFilePointer(handle_, static_cast<std::int32_t>(position & 0xFFFFFFFFu), &high,
                                  rt::FILE_BEGIN) == rt::INVALID_SET_FILE_POINTER &&
          machine_.GetLastError() != rt::ERROR_SUCCESS)
        Fail();
      filePosition_ = position;
    }
    std::size_t total = 0;
    while (total < count) {
      // ReadFile counts in a DWORD, which a 64-bit size_t can exceed, hence pieces of at most 1
      // GB.
      const auto chunk = static_cast<rt::DWORD>(std::min<std::size_t>(count - total, 1u << 30));
      rt::DWORD read = 0;
      if (!machine_.ReadFile(handle_, out + total, chunk, &read)) Fail();
      if (read == 0) break;
      total += read;
    }
    filePosition_ += total;
    return total;
  }

  rt::Machine& machine_;
  rt::HANDLE handle_;
  std::uint64_t size_ = 0;
  std::uint64_t position_ = 0;      // where the reader is
  std::uint64_t filePosition_ = 0;  // where the handle is
  std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(64 * 1024);
  std::uint64_t bufferAt_ = 0;
  std::size_t buffered_ = 0;
};

}  // namespace

bool TMachineSourceFiles::FileExists(const std::string& path) {
  const rt::DWORD attributes = machine_.GetFileAttributes(path);
  // A folder of that name does not count as a file.
  return attributes != rt::INVALID_FILE_ATTRIBUTES && !(attributes & rt::FILE_ATTRIBUTE_DIRECTORY);
}

std::unique_ptr<TSourceFile> TMachineSourceFiles::OpenForReading(const std::string& path) {
  const rt::HANDLE handle =
      machine_.CreateFile(path, rt::GENERIC_READ, rt::FILE_SHARE_READ, rt::OPEN_EXISTING);
  // The file's name first: a medium has several, and the reason alone does not say which.
  if (handle == rt::INVALID_HANDLE_VALUE)
    throw ESetupError(path + "\r\n" + rt::SystemErrorText(machine_.GetLastError()));
  return std::make_unique<MachineFile>(machine_, handle);
}

}  // namespace setup
