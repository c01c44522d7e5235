#pragma once
// The readable description mksetup builds a medium from (see README.md):
// sections of "Key = value" settings and of records written as
// "Field: value; Field: value" lines.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "setup/script/records.h"

namespace mksetup {

// "file:line: what is wrong".
class DescriptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::uint64_t kUnlimitedDisk = 0x7FFFFFFF;  // data file offsets are int32
inline constexpr std::uint64_t kSmallestDisk = 32;

struct FileEntry {
  std::filesystem::path source;
  setup::TScriptFileRecord record;  // size, compressed size and checksum filled when written
  int line = 0;                     // in the description; 0 for a file mksetup adds itself
};

// Where each setting and record was written, for the messages of the checks.
struct DescriptionLines {
  int setupSection = 0;                 // the [Setup] line
  std::map<std::string, int> settings;  // by lower-case name
  std::vector<int> dirs, icons, inis, registry, uninstallDeletes, runs;
};

struct MediumDescription {
  std::filesystem::path path;   // of the description
  setup::TScriptHeader header;  // counts and text sizes filled when written
  std::optional<std::filesystem::path> licenseFile;
  std::optional<std::filesystem::path> infoBeforeFile;
  std::optional<std::filesystem::path> infoAfterFile;
  std::vector<setup::TScriptDirRecord> dirs;
  std::vector<FileEntry> files;
  std::vector<setup::TScriptIconRecord> icons;
  std::vector<setup::TScriptIniRecord> inis;
  std::vector<setup::TScriptRegRecord> registry;
  std::vector<setup::TScriptUninstallDeleteRecord> uninstallDeletes;
  std::vector<setup::TScriptRunRecord> runs;
  std::uint64_t diskSize = kUnlimitedDisk;
  int compressionLevel = 9;
  DescriptionLines lines;
};

// Reads a description, refusing the first line it cannot use (the medium as
// a whole is CompleteAndCheck's, medium_checks.h); source and text files are
// relative to its folder; a folder or pattern Source is one entry a file. A file's version comes from its
// version block and its time stamp from its last change unless the description gives them.
MediumDescription ReadDescription(const std::filesystem::path& path);

// "1.44MB" (a floppy: 1440 KB), "100MB", "64KB", "unlimited" or a number of
// bytes; nothing when the text is none of these.
std::optional<std::uint64_t> ParseDiskSize(const std::string& text);

// A FILETIME for a UTC time "YYYY-MM-DD HH:MM:SS", or nothing.
std::optional<std::uint64_t> ParseFileTime(const std::string& text);

}  // namespace mksetup
