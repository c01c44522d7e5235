/*
 * Gives script readers their files through the machine's own handle calls. The check for existence
 * and the opening go by path; an opened file is an object that owns its handle until destroyed and
 * keeps its own size and offset. Failed opens, reads and seeks raise ESetupError with the system's
 * reason. The objects refer to the machine, so it must outlive them.
 */
#include "setup/install/machine_files.h"

#include <algorithm>

#include "setup/script/errors.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

class MachineFile : public TSourceFile {
 public:
  MachineFile(rt::Machine& machine, rt::HANDLE handle) : machine_(machine), handle_(handle) {
    rt::DWORD high = 0;
    const rt::DWORD low = machine_.GetFileSize(handle_, &high);
    size_ = (std::uint64_t(high) << 32) | low;
  }
  ~MachineFile() override { machine_.CloseHandle(handle_); }

  std::size_t Read(void* buffer, std::size_t count) override {
    auto* out = static_cast<std::uint8_t*>(buffer);
    std::size_t total = 0;
    while (total < count) {
      // ReadFile counts in a DWORD, so a larger request is cut into pieces of at most 1 GiB. A
      // read of 0 bytes is the end of the file: the caller then gets fewer bytes than it asked
      // for, without an error.
      const auto chunk = static_cast<rt::DWORD>(std::min<std::size_t>(count - total, 1u << 30));
      rt::DWORD read = 0;
      if (!machine_.ReadFile(handle_, out + total, chunk, &read)) Fail();
      if (read == 0) break;
      total += read;
    }
    position_ += total;
    return total;
  }

  void Seek(std::uint64_t position) override {
    // The offset goes over in two halves: 0x100000005 becomes high 1 and low 5.
    // INVALID_SET_FILE_POINTER can also be a valid low half, so only the last error tells a
    // failure from success.
    std::int32_t high = static_cast<std::int32_t>(position >> 32);
    if (machine_.SetFilePointer(handle_, static_cast<std::int32_t>(position & 0xFFFFFFFFu), &high,
                                rt::FILE_BEGIN) == rt::INVALID_SET_FILE_POINTER &&
        machine_.GetLastError() != rt::ERROR_SUCCESS)
      Fail();
    position_ = position;
  }

  std::uint64_t Position() const override { return position_; }
  std::uint64_t Size() const override { return size_; }

 private:
  [[noreturn]] void Fail() { throw ESetupError(rt::SystemErrorText(machine_.GetLastError())); }

  rt::Machine& machine_;
  rt::HANDLE handle_;
  std::uint64_t size_ = 0;
  std::uint64_t position_ = 0;
};

}  // namespace

bool TMachineSourceFiles::FileExists(const std::string& path) {
  const rt::DWORD attributes = machine_.GetFileAttributes(path);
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
