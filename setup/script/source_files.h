#pragma once
// What the script and data readers need of the machine: whether a file exists
// and opening it for reading, both by Windows path ("Z:\media\SETUP.0",
// "C:\Kavlor\..\DISK2\SETUP.2"), and the new-disk question. The installation
// engine binds these to its emulated machine (drive table, C: and Z:); the
// host binding below is enough for tools and tests: it knows only drive Z:,
// which is the host's "/", so a host path "/media/cd" is "Z:\media\cd".

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace setup {

// A file opened for reading. Read returns fewer bytes than asked only at the
// end of the file; errors raise ESetupError.
class TSourceFile {
 public:
  virtual ~TSourceFile() = default;
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  virtual void Seek(std::uint64_t position) = 0;
  virtual std::uint64_t Position() const = 0;
  virtual std::uint64_t Size() const = 0;
};

class TSourceFiles {
 public:
  virtual ~TSourceFiles() = default;
  virtual bool FileExists(const std::string& path) = 0;
  // Raises ESetupError with the system's text when the file cannot be opened
  // (the machine's binding puts the file's name on a line before it). Only a
  // regular file (or a link to one) opens, without waiting: a named pipe,
  // device, socket or folder is refused at once.
  virtual std::unique_ptr<TSourceFile> OpenForReading(const std::string& path) = 0;
};

// The new-disk dialog: asks for disk `disk`, whose data file is `fileName`,
// proposing `folder`. Returns the folder the user confirmed (the file exists
// there), or nothing when the user cancelled.
class TDiskPrompt {
 public:
  virtual ~TDiskPrompt() = default;
  virtual std::optional<std::string> AskForDisk(int disk, const std::string& fileName,
                                                const std::string& folder) = 0;
};

// Z:\ is the host's root; names match case-insensitively per component when
// the exact spelling does not exist, as on a Windows drive.
class THostSourceFiles : public TSourceFiles {
 public:
  bool FileExists(const std::string& path) override;
  std::unique_ptr<TSourceFile> OpenForReading(const std::string& path) override;

  // The host path of a Z: path, or nothing for any other drive.
  static std::optional<std::filesystem::path> HostPath(const std::string& windowsPath);
};

// "Z:\..." for an absolute host path (made absolute from the current folder).
std::string HostToWindowsPath(const std::filesystem::path& hostPath);

}  // namespace setup
