/*
 * Turns the drive table's INI text into a list of drives and back, and makes the table a new
 * machine starts with. ParseDriveTable checks one section at a time and returns at the first
 * fault, so a caller gets a whole table sorted by letter or just the error text.
 * SerializeDriveTable shortens paths inside the root and ParseDriveTable puts the root in front
 * again, so both need the same root to agree.
 */
#include "runtime/win32/drive_table.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "runtime/win32/ini_file.h"
#include "runtime/win32/win_path.h"

namespace rt {
namespace {

struct TypeName {
  DriveType type;
  const char* name;
};
// These words serve both directions: DriveTypeName writes them and ParseDriveTable takes nothing
// else. A type left out here, such as DRIVE_UNKNOWN, is written as "unknown", which does not read
// back.
constexpr std::array<TypeName, 5> kTypes = {{{DRIVE_REMOVABLE, "removable"},
                                             {DRIVE_FIXED, "fixed"},
                                             {DRIVE_REMOTE, "remote"},
                                             {DRIVE_CDROM, "cdrom"},
                                             {DRIVE_RAMDISK, "ramdisk"}}};

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

const Drive* DriveTable::Find(char letter) const {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  for (const Drive& drive : drives)
    if (drive.letter == letter) return &drive;
  return nullptr;
}

DWORD DriveTable::LogicalDriveMask() const {
  DWORD mask = 0;
  // Letters must already be upper case here: C: sets bit 2 and Z: bit 25, so a table with just
  // these two gives 0x2000004.
  for (const Drive& drive : drives) mask |= 1u << (drive.letter - 'A');
  return mask;
}

const char* DriveTypeName(DriveType type) {
  for (const TypeName& entry : kTypes)
    if (entry.type == type) return entry.name;
  return "unknown";
}

std::optional<DriveTable> ParseDriveTable(std::string_view text, const std::string& root,
                                          std::string& error) {
  const IniDocument document = IniDocument::Parse(text);
  DriveTable table;
  for (const std::string& section : document.Sections()) {
    const std::string name = "drive " + section;
    // The length is tested first because both characters are then read. isalpha follows the locale
    // and may accept bytes above 127, so those are shut out separately.
    if (section.size() != 2 || section[1] != ':' || !std::isalpha(static_cast<unsigned char>(section[0])) ||
        static_cast<unsigned char>(section[0]) > 127) {
      error = "the section [" + section + "] names no drive";
      return std::nullopt;
    }
    Drive drive;
    // Clearing bit 0x20 turns a lower-case ASCII letter into its capital (0x63 to 0x43) and leaves
    // a capital alone; it works only because the character is known to be a letter.
    drive.letter = static_cast<char>(section[0] & ~0x20);
    if (table.Find(drive.letter)) {
      error = name + " is listed twice";
      return std::nullopt;
    }
    const auto path = document.Get(section, "Path");
    if (!path || path->empty()) {
      error = name + " has no Path";
      return std::nullopt;
    }
    drive.hostPath = path->front() == '/' ? *path : (root + "/" + *path);
    if (drive.hostPath.front() != '/' || drive.hostPath.find('\0') != std::string::npos) {
      error = name + " has a relative Path but the machine has no root";
      return std::nullopt;
    }
    drive.hostPath = WithoutTrailingSlash(drive.hostPath);
    const std::string type = document.Get(section, "Type").value_or("fixed");
    const auto known = std::find_if(kTypes.begin(), kTypes.end(),
                                    [&](const TypeName& entry) { return SameName(entry.name, type); });
    if (known == kTypes.end()) {
      error = name + " has the unknown Type " + type;
      return std::nullopt;
    }
    drive.type = known->type;
    drive.label = document.Get(section, "Label").value_or("");
    if (drive.label.size() > 32) drive.label.resize(32);
    if (const auto serial = document.Get(section, "Serial"); serial && !serial->empty()) {
      unsigned int value = 0;
      int used = 0;
      // %n gives the number of characters read, which must be the whole value: "12G4" stops after
      // two of four and is refused. Eight hexadecimal digits are what 32 bits can hold.
      if (serial->size() > 8 || std::sscanf(serial->c_str(), "%x%n", &value, &used) != 1 ||
          used != static_cast<int>(serial->size())) {
        error = name + " has a bad Serial " + *serial;
        return std::nullopt;
      }
      drive.serial = value;
    }
    drive.network = document.Get(section, "Network").value_or("");
    table.drives.push_back(std::move(drive));
  }
  if (table.drives.empty()) {
    error = "it lists no drive";
    return std::nullopt;
  }
  // Sections come in the order the document gives them, while the table promises letter order.
  std::sort(table.drives.begin(), table.drives.end(),
            [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
  return table;
}

std::string SerializeDriveTable(const DriveTable& table, const std::string& root) {
  IniDocument document;
  for (const Drive& drive : table.drives) {
    const std::string section = std::string(1, drive.letter) + ":";
    // With the root /srv/m, /srv/m/drive_c becomes drive_c, while /srv/m2/x stays whole because
    // the character after the root's length is no slash.
    std::string path = drive.hostPath;
    // Folders inside the root are kept relative, so a moved root still works; not one whose rest
    // would read back as a path of its own ("root//x" is not "/x").
    if (!root.empty() && path.size() > root.size() + 1 && path.compare(0, root.size(), root) == 0 &&
        path[root.size()] == '/' && path[root.size() + 1] != '/')
      path = path.substr(root.size() + 1);
    document.Set(section, "Path", QuoteIniValue(path));
    document.Set(section, "Type", DriveTypeName(drive.type));
    document.Set(section, "Label", QuoteIniValue(drive.label));
    char serial[16];
    std::snprintf(serial, sizeof serial, "%08X", drive.serial);
    document.Set(section, "Serial", serial);
    if (!drive.network.empty()) document.Set(section, "Network", QuoteIniValue(drive.network));
  }
  return document.Serialize();
}

DriveTable DefaultDriveTable(const std::string& root, const std::string& hostName) {
  DriveTable table;
  table.drives.push_back(
      {'C', WithoutTrailingSlash(root) + "/drive_c", DRIVE_FIXED, "KAVLOR", 0x4B41564Cu, ""});
  // Cut to the length ParseDriveTable keeps, so reading the table back does not shorten the label.
  std::string label = FoldName(hostName);
  if (label.size() > 32) label.resize(32);
  table.drives.push_back({'Z', "/", DRIVE_FIXED, label, 0x484F5354u, ""});
  return table;
}

}  // namespace rt
