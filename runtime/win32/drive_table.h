#pragma once
// The machine's drive table: which host folder each drive letter stands for,
// and what kind of drive it is. Kept in the machine root as an INI file, one
// section per drive:
//
//   [C:]
//   Path=drive_c          (a host folder; relative paths start at the root)
//   Type=fixed            (removable, fixed, remote, cdrom or ramdisk)
//   Label=KAVLOR
//   Serial=4B41564C       (hexadecimal)
//   Network=\\server\share  (remote drives: the connection's name)
//
// Reading refuses a damaged table outright with the first fault, so a machine
// never runs on half a table.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/win32/win_error.h"

namespace rt {

// The classic drive type codes.
enum DriveType : std::uint32_t {
  DRIVE_UNKNOWN = 0,
  DRIVE_NO_ROOT_DIR = 1,
  DRIVE_REMOVABLE = 2,
  DRIVE_FIXED = 3,
  DRIVE_REMOTE = 4,
  DRIVE_CDROM = 5,
  DRIVE_RAMDISK = 6,
};

struct Drive {
  char letter = 'C';     // upper case
  std::string hostPath;  // absolute, without a trailing slash except for "/"
  DriveType type = DRIVE_FIXED;
  std::string label;
  std::uint32_t serial = 0;
  std::string network;  // remote drives only
  bool operator==(const Drive&) const = default;
};

struct DriveTable {
  std::vector<Drive> drives;  // in letter order, each letter once

  const Drive* Find(char letter) const;
  DWORD LogicalDriveMask() const;  // bit 0 = A:
};

// Reads the table's text; relative host paths are taken from `root`. Nothing,
// with `error` set to a sentence naming the first fault, when the text is no
// good table (no drives, a bad letter, a letter twice, a missing or relative
// path, an unknown type, a bad serial).
std::optional<DriveTable> ParseDriveTable(std::string_view text, const std::string& root, std::string& error);
std::string SerializeDriveTable(const DriveTable& table, const std::string& root);

const char* DriveTypeName(DriveType type);

// The table a new machine gets: C: at root/drive_c, Z: at the host's "/".
DriveTable DefaultDriveTable(const std::string& root, const std::string& hostName);

}  // namespace rt
