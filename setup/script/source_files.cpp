/*
 * Gives access to the host's files by Windows path on drive Z:, and turns host paths back into
 * such paths. FileExists and OpenForReading both go through HostPath, so they agree on which file
 * a name means. An opened file is handed out as a TSourceFile that owns its stream.
 */
#include "setup/script/source_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "runtime/win32/win_path.h"
#include "setup/script/errors.h"

#include "runtime/forbidden.h"

namespace setup {
namespace {

// Owns the stream and closes it when destroyed, so a copy would close it twice. The size is the
// one found at opening and does not follow later growth.
class THostFile : public TSourceFile {
 public:
  THostFile(std::FILE* file, std::uint64_t size) : file_(file), size_(size) {}
  ~THostFile() override { std::fclose(file_); }
  THostFile(const THostFile&) = delete;
  THostFile& operator=(const THostFile&) = delete;

  std::size_t Read(void* buffer, std::size_t count) override {
    const std::size_t got = std::fread(buffer, 1, count, file_);
    // A short count alone just means the end of the file; ferror tells a real failure from it.
    if (got < count && std::ferror(file_)) throw ESetupError(std::strerror(errno));
    position_ += got;
    return got;
  }
  void Seek(std::uint64_t position) override {
    if (fseeko(file_, static_cast<off_t>(position), SEEK_SET) != 0) throw ESetupError(std::strerror(errno));
    position_ = position;
  }
  std::uint64_t Position() const override { return position_; }
  std::uint64_t Size() const override { return size_; }

 private:
  std::FILE* file_;
  std::uint64_t size_;
  std::uint64_t position_ = 0;
};

// The exact spelling wins, then the first entry that differs only in case. Without a match the
// name comes back as given, so the caller's open reports the missing file.
std::filesystem::path ChildIgnoringCase(const std::filesystem::path& folder, const std::string& name) {
  std::error_code error;
  if (std::filesystem::exists(folder / name, error)) return folder / name;
  // The error code covers only the opening of the folder; stepping to the next entry can still
  // throw, and that counts as no match.
  try {
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      if (rt::SameName(entry.path().filename().string(), name)) return entry.path();
    }
  } catch (const std::filesystem::filesystem_error&) {
  }
  return folder / name;
}

}  // namespace

std::optional<std::filesystem::path> THostSourceFiles::HostPath(const std::string& windowsPath) {
  // A host name Windows would refuse (one with a colon, "aux") is still the
  // host's: it is looked up as given.
  const std::string full = rt::FullPathOrAsGiven(windowsPath);
  // SameName lets "z:\" through as well. "Z:\" alone leaves no components and gives "/".
  if (full.size() < 3 || !rt::SameName(full.substr(0, 3), "Z:\\")) return {};
  std::filesystem::path host = "/";
  std::string_view rest = std::string_view(full).substr(3);
  while (!rest.empty()) {
    const std::size_t slash = rest.find('\\');
    // Each step searches the folder found by the one before: for "Z:\Media\SETUP.0", "/" may yield
    // "/media" and that in turn "/media/setup.0".
    host = ChildIgnoringCase(host, std::string(rest.substr(0, slash)));
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  return host;
}

bool THostSourceFiles::FileExists(const std::string& path) {
  const auto host = HostPath(path);
  std::error_code error;
  // With an error code the test answers false for an unreadable path instead of throwing.
  return host && std::filesystem::is_regular_file(*host, error);
}

std::unique_ptr<TSourceFile> THostSourceFiles::OpenForReading(const std::string& path) {
  const auto host = HostPath(path);
  if (!host) throw ESetupError("The system cannot find the path specified.");
  // Without waiting, and only a regular file (or a link to one): a named pipe
  // would block a plain open for ever, and a device may never end.
  const int fd = ::open(host->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    throw ESetupError(errno == ENOENT ? "The system cannot find the file specified." : std::strerror(errno));
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    // The struct starts zeroed, so after a failed fstat the mode is 0 and the second text is
    // chosen.
    throw ESetupError(S_ISDIR(info.st_mode) ? "Access is denied."
                                            : "The system cannot open the device or file specified.");
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = ::fdopen(fd, "rb");
  if (!file) {
    // The close may overwrite errno, so it is saved first. Once fdopen succeeds, the stream owns
    // the descriptor.
    const int error = errno;
    ::close(fd);
    throw ESetupError(std::strerror(error));
  }
  return std::make_unique<THostFile>(file, static_cast<std::uint64_t>(info.st_size));
}

// "/media/cd/" becomes "Z:\media\cd": normalising leaves an empty last part for the trailing
// slash, which is skipped. The root has no parts and gets its backslash at the end.
std::string HostToWindowsPath(const std::filesystem::path& hostPath) {
  const std::filesystem::path absolute = std::filesystem::absolute(hostPath).lexically_normal();
  std::string result = "Z:";
  for (const auto& part : absolute.relative_path()) {
    if (part.empty()) continue;
    result += '\\';
    result += part.string();
  }
  if (result == "Z:") result += '\\';
  return result;
}

}  // namespace setup
