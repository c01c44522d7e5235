// The machine itself: its root, seeding, the version profile, drives and the
// mapping of paths between the two worlds.

#include "runtime/win32/machine.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "runtime/win32/file_trust.h"
#include "runtime/win32/folder_names.h"
#include "runtime/win32/ini_file.h"
#include "runtime/win32/machine_store.h"
#include "runtime/win32/win_path.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

// Written last in a seeding, so OpenOrSeed takes its presence as the sign of a complete machine.
constexpr const char* kProfileFile = "machine.ini";
constexpr const char* kDriveFile = "drives.ini";
constexpr const char* kRegistryFile = "registry.db";
constexpr const char* kFilesFile = "files.db";
// LoadProfile wants exactly this text; with another one, machines made before would no longer
// open.
constexpr const char* kFormat = "kavlor-machine 1";
// What a machine root may hold before its profile is written (a seeding cut short).
constexpr const char* kOwnNames[] = {"machine.ini", "drives.ini",       "registry.db", "registry.db-journal",
                                     "files.db",    "files.db-journal", "progman.ini", "drive_c"};

// A file that seeding can leave behind must be known here, or OpenOrSeed would refuse to finish a
// seeding that was cut short.
bool IsOwnName(const std::string& name) {
  for (const char* own : kOwnNames)
    if (name == own) return true;
  // Temporaries of atomic writes.
  return name.rfind("machine.ini.", 0) == 0 || name.rfind("drives.ini.", 0) == 0;
}

std::string HostName() {
  // Zeroed, and one byte longer than gethostname may fill, so a name cut to fit still ends in a
  // zero.
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0 || !*name) return "HOST";
  return name;
}

// A relative XDG_DATA_HOME is passed over. The result is empty when HOME gives nothing either,
// which ResolveRoot and IsDefault test for.
std::string DataHome() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return data;
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share";
  return {};
}

// Only the first entry counts: /usr/share:/opt/share gives /usr/share. Without a colon, find gives
// npos and min takes the full length. An empty or relative first entry leads to the default, not
// to the second entry.
std::string FirstDataDir() {
  if (const char* dirs = std::getenv("XDG_DATA_DIRS"); dirs && *dirs) {
    std::string first(dirs, std::min(std::strlen(dirs), std::string_view(dirs).find(':')));
    if (!first.empty() && first.front() == '/') return first;
  }
  return "/usr/local/share";
}

// Works on the text alone, without following links: /m/a/../b/ becomes /m/b. The slash at the end
// goes because ToWindowsPath compares folders as prefixes; a lone / stays.
std::string Lexical(const std::string& hostPath) {
  std::string normal = fs::path(hostPath).lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

// Ties a version to the name kept in the profile and to the value GetVersion answers. The first
// row of the table also serves GetVersion as fallback.
struct VersionInfo {
  WindowsVersion version;
  const char* name;
  DWORD value;
};
constexpr VersionInfo kVersions[] = {{WindowsVersion::nt4, "nt4", 0x05650004u},
                                     {WindowsVersion::win95, "win95", 0xC3B60004u},
                                     {WindowsVersion::nt351, "nt351", 0x04213303u}};

}  // namespace

const char* VersionName(WindowsVersion version) {
  for (const VersionInfo& info : kVersions)
    if (info.version == version) return info.name;
  return "nt4";
}

// An unknown name gives nothing, which LoadProfile turns into an error, whereas VersionName falls
// back to nt4.
std::optional<WindowsVersion> VersionFromName(std::string_view name) {
  for (const VersionInfo& info : kVersions)
    if (SameName(info.name, name)) return info.version;
  return std::nullopt;
}

// The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
std::uint64_t FileTimeValue(const FILETIME& time) {
  return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

FILETIME MakeFileTime(std::uint64_t value) {
  return {static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
}

// 1601-01-01 to 1970-01-01 in 100-ns units.
constexpr std::int64_t kUnixEpoch = 116444736000000000LL;

std::uint64_t FileTimeFromUnix(std::int64_t seconds, std::int64_t nanoseconds) {
  // One second and 250 ns give 10000000 + 2 + kUnixEpoch = 116444736010000002; what is below 100
  // ns is dropped. Times before 1601 come out negative and become 0.
  const std::int64_t value = seconds * 10000000LL + nanoseconds / 100 + kUnixEpoch;
  return value < 0 ? 0 : static_cast<std::uint64_t>(value);
}

void UnixFromFileTime(std::uint64_t fileTime, std::int64_t& seconds, std::int64_t& nanoseconds) {
  // A medium's file time may be any 64 bits: the difference is taken unsigned,
  // and what lies past the host's range stops at its end.
  const auto epoch = static_cast<std::uint64_t>(kUnixEpoch);
  const std::int64_t since =
      fileTime >= epoch ? static_cast<std::int64_t>(std::min<std::uint64_t>(fileTime - epoch, INT64_MAX))
                        : -static_cast<std::int64_t>(epoch - fileTime);
  seconds = since / 10000000LL;
  std::int64_t rest = since % 10000000LL;
  // Division truncates toward zero, so a time before 1970 can leave a negative remainder. One unit
  // before the epoch gives seconds 0 and rest -1, which becomes second -1 and rest 9999999, that
  // is 999999900 ns. The nanoseconds are thus never negative.
  if (rest < 0) {
    rest += 10000000LL;
    --seconds;
  }
  nanoseconds = rest * 100;
}

// The option goes before KAVLOR_MACHINE, and that before the folder in the data home. The answer
// may be empty, which the constructor refuses.
std::string Machine::ResolveRoot(const std::string& option) {
  if (!option.empty()) return option;
  if (const char* env = std::getenv("KAVLOR_MACHINE"); env && *env) return env;
  const std::string data = DataHome();
  return data.empty() ? std::string() : data + "/kavlor-machine";
}

bool Machine::IsDefault() const {
  const std::string data = DataHome();
  if (data.empty()) return false;
  std::error_code error;
  // Compares the folders on disk and not their spelling, so a link to the default folder counts
  // too. A folder that is not there gives false; Seed therefore makes the root before it asks for
  // MenuFolderName.
  return fs::equivalent(data + "/kavlor-machine", root_, error);
}

std::string Machine::DriveTableHostPath() const { return root_ + "/" + kDriveFile; }

Machine::Machine(const std::string& root)
    : folderNames_(std::make_unique<FolderNames>()), trustedFolder_(std::make_unique<TrustedFolder>()) {
  if (root.empty()) throw MachineError("No machine folder is given and no home folder is known.");
  std::error_code error;
  // Made absolute once, so a later change of the process's working directory does not matter.
  // MenuFolderName also hashes this text.
  root_ = Lexical(fs::absolute(root, error).string());
  OpenOrSeed();
  // Comes after OpenOrSeed, which creates the registry it is set on; the separate registry object
  // used for seeding has no hook. Faulted has already stored the error in lastError_ when it is
  // passed on here.
  registry_->SetOperationHook([this]() -> RegResult {
    if (Faulted(opRegistry)) return static_cast<RegResult>(lastError_);
    return ERROR_SUCCESS;
  });
}

Machine::~Machine() {
  // An exception leaving a destructor would end the program. Caught here, it also lets the
  // descriptors below be closed.
  try {
    RefreshMenus();
  } catch (...) {  // the cache is the desktop's convenience, never worth a crash
  }
  for (auto& [handle, file] : files_open_) ::close(file->fd);
  for (auto& [name, fd] : journals_) ::close(fd);
  UnlockInstallations();
}

void Machine::OpenOrSeed() {
  std::error_code error;
  const bool exists = fs::exists(root_, error);
  if (exists && !fs::is_directory(root_, error))
    throw MachineError("The machine folder " + root_ + " is not a folder.");
  if (!exists || !fs::exists(root_ + "/" + kProfileFile, error)) {
    // An existing folder without a profile is seeded only when it holds nothing but names from
    // kOwnNames, so a mistyped path does not fill an ordinary folder with machine files.
    if (exists) {
      for (const auto& entry : fs::directory_iterator(root_, error))
        if (!IsOwnName(entry.path().filename().string()))
          throw MachineError("The folder " + root_ + " is not a machine folder: it holds " +
                             entry.path().filename().string() + ".");
      // When the folder cannot be opened the loop has no rounds, so without this test an
      // unreadable folder would pass for an empty one.
      if (error)
        throw MachineError("The machine folder " + root_ + " cannot be read: " + error.message() + ".");
    }
    Seed();
  }
  LoadProfile();
  std::string text;
  int readError = 0;
  const std::string drivePath = root_ + "/" + kDriveFile;
  // A missing table is an error here, not a reason to write the default: the profile has declared
  // the machine complete.
  if (!ReadTextFile(drivePath, text, readError) || readError == ENOENT)
    throw MachineError("The drive table " + drivePath + " cannot be read.");
  std::string fault;
  const auto table = ParseDriveTable(text, root_, fault);
  if (!table) throw MachineError("The drive table " + drivePath + " is damaged: " + fault + ".");
  drives_ = *table;
  try {
    registry_ = std::make_unique<Registry>(root_ + "/" + kRegistryFile);
    files_ = std::make_unique<FileStore>(root_ + "/" + kFilesFile);
  } catch (const RegistryError& e) {
    throw MachineError(std::string("The machine in ") + root_ + " cannot be used: " + e.what());
  } catch (const sqlite::SqliteError& e) {
    throw MachineError("The file store " + root_ + "/" + kFilesFile + " cannot be used: " + e.what() + ".");
  }
}

// Everything is made before the profile is written, and made so that doing
// it twice does no harm: a seeding cut short is simply done again.
void Machine::Seed() {
  std::error_code error;
  // Makes the root as well, in one step with the folder of drive C.
  fs::create_directories(root_ + "/drive_c", error);
  if (error) throw MachineError("The machine folder " + root_ + " cannot be made: " + error.message() + ".");
  for (const char* folder : {"/drive_c/WINDOWS/SYSTEM32", "/drive_c/Program Files"})
    fs::create_directories(root_ + folder, error);
  const std::string drivePath = root_ + "/" + kDriveFile;
  // A table left by an earlier attempt is kept.
  if (!fs::exists(drivePath, error))
    if (const int e =
            WriteFileAtomically(drivePath, SerializeDriveTable(DefaultDriveTable(root_, HostName()), root_)))
      throw MachineError("The drive table " + drivePath + " cannot be written: " + std::strerror(e) + ".");
  // SeedRegistry maps host paths through drives_, so it must be filled before. The table on disk
  // replaces the default when it can be parsed; if it is damaged, the default stands in and
  // OpenOrSeed reports the damage when it reads the table again.
  drives_ = DefaultDriveTable(root_, HostName());
  {
    std::string text;
    int readError = 0;
    std::string fault;
    if (ReadTextFile(drivePath, text, readError))
      if (const auto table = ParseDriveTable(text, root_, fault)) drives_ = *table;
  }
  try {
    // Open only while seeding; OpenOrSeed then opens the one that stays.
    registry_ = std::make_unique<Registry>(root_ + "/" + kRegistryFile);
    SeedRegistry();
    registry_.reset();
  } catch (const RegistryError& e) {
    throw MachineError(std::string("The machine in ") + root_ + " cannot be made: " + e.what());
  }
  // The desktop's menu folders, which the shell's Programs folders point at.
  // Another machine's folder in the system's menus is made only when an
  // installation is asked to write there.
  for (const std::string& folder :
       {DataHome() + "/applications" + MenuFolderName(), FirstDataDir() + "/applications"})
    if (folder.front() == '/') fs::create_directories(folder, error);
  SaveProfile();
}

void Machine::LoadProfile() {
  const std::string path = root_ + "/" + kProfileFile;
  std::string text;
  int error = 0;
  if (!ReadTextFile(path, text, error) || error)
    throw MachineError("The machine profile " + path + " cannot be read: " + std::strerror(error) + ".");
  const IniDocument profile = IniDocument::Parse(text);
  // A missing Format gives an empty optional, which is unequal to any text, so a profile without
  // the entry is refused too.
  if (profile.Get("Machine", "Format") != kFormat)
    throw MachineError("The machine profile " + path + " is not one of ours or is damaged.");
  // A missing entry means nt4, but an unknown name stops the load, so a typing mistake is not
  // taken for the default. Admin and SystemMenus below follow the same rule with auto.
  const auto version = VersionFromName(profile.Get("Machine", "Version").value_or("nt4"));
  if (!version)
    throw MachineError("The machine profile " + path + " names an unknown Windows version " +
                       profile.Get("Machine", "Version").value_or("") + ".");
  version_ = *version;
  const std::string admin = profile.Get("Machine", "Admin").value_or("auto");
  if (SameName(admin, "auto"))
    admin_ = AdminSetting::automatic;
  else if (SameName(admin, "yes"))
    admin_ = AdminSetting::yes;
  else if (SameName(admin, "no"))
    admin_ = AdminSetting::no;
  else
    throw MachineError("The machine profile " + path + " has the bad Admin setting " + admin + ".");
  // Only the exact text 1 turns this on; other values count as off without an error.
  restartFails_ = profile.Get("Machine", "RestartFails").value_or("0") == "1";
  const std::string menus = profile.Get("Machine", "SystemMenus").value_or("auto");
  if (SameName(menus, "auto"))
    systemMenus_ = AdminSetting::automatic;
  else if (SameName(menus, "yes"))
    systemMenus_ = AdminSetting::yes;
  else if (SameName(menus, "no"))
    systemMenus_ = AdminSetting::no;
  else
    throw MachineError("The machine profile " + path + " has the bad SystemMenus setting " + menus + ".");
}

void Machine::SaveProfile() {
  // Starts from an empty document and not from the file on disk, so comments and keys that are not
  // set here are gone after a save.
  IniDocument profile;
  profile.Set("Machine", "Format", kFormat);
  profile.Set("Machine", "Version", VersionName(version_));
  profile.Set("Machine", "Admin",
              admin_ == AdminSetting::automatic ? "auto"
              : admin_ == AdminSetting::yes     ? "yes"
                                                : "no");
  profile.Set("Machine", "RestartFails", restartFails_ ? "1" : "0");
  // Left out when automatic, which is how LoadProfile reads a missing key.
  if (systemMenus_ != AdminSetting::automatic)
    profile.Set("Machine", "SystemMenus", systemMenus_ == AdminSetting::yes ? "yes" : "no");
  const std::string path = root_ + "/" + kProfileFile;
  if (const int error = WriteFileAtomically(path, profile.Serialize()))
    throw MachineError("The machine profile " + path + " cannot be written: " + std::strerror(error) + ".");
}

// The default machine's entries lie in the desktop's menu folders; every
// other machine has a folder of its own in them, named after its root, so that
// two machines of one user never write over each other's entries.
std::string Machine::MenuFolderName() const {
  if (IsDefault()) return {};
  // The root /home/u/My Games! gives the tag MyGames and so /kavlor-machine-MyGames- with eight
  // hex digits. The tag is there to be read; the hash over the whole root keeps roots apart that
  // end in the same name. Another way of computing either would give a name that no longer matches
  // the Programs path already stored in a machine's registry.
  std::string name = fs::path(root_).filename().string(), tag;
  for (const char ch : name)
    if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '_') tag += ch;
  tag = tag.substr(0, 32);
  std::uint32_t hash = 2166136261u;
  for (const char ch : root_) hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619u;
  // Eight digits and the closing zero: a 32-bit value in hex is never longer.
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", hash);
  return "/kavlor-machine-" + (tag.empty() ? std::string() : tag + "-") + hex;
}

void Machine::SeedRegistry() {
  Registry& reg = *registry_;
  auto setString = [&](HKey root, const char* key, const char* name, const std::string& value) {
    HKey handle{};
    if (reg.CreateKey(root, key, KEY_ALL_ACCESS, handle) != ERROR_SUCCESS)
      throw MachineError("The registry of the machine in " + root_ + " cannot be seeded: " + reg.LastError());
    RegValue existing;
    // Written only when the value is not there yet, so seeding again leaves what an earlier run or
    // a program has set.
    if (reg.QueryValue(handle, name, existing) == ERROR_FILE_NOT_FOUND) reg.SetString(handle, name, value);
    reg.CloseKey(handle);
  };
  setString(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir",
            "C:\\Program Files");
  // Keys every installed system has, which installers add to and never remove.
  for (const char* key : {"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
                          "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs"}) {
    HKey handle{};
    if (reg.CreateKey(HKEY_LOCAL_MACHINE, key, KEY_ALL_ACCESS, handle) != ERROR_SUCCESS)
      throw MachineError("The registry of the machine in " + root_ + " cannot be seeded: " + reg.LastError());
    reg.CloseKey(handle);
  }
  const char* shellFolders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
  const std::string menu = MenuFolderName();
  // When no drive's folder holds the path, ToWindowsPath gives nothing and the value is left out;
  // the same goes for Common Programs.
  if (const auto user = ToWindowsPath(DataHome() + "/applications" + menu))
    setString(HKEY_CURRENT_USER, shellFolders, "Programs", *user);
  if (const auto common = ToWindowsPath(FirstDataDir() + "/applications" + menu))
    setString(HKEY_LOCAL_MACHINE, shellFolders, "Common Programs", *common);
  // A system information program of the desktop, for the game's about box.
  if (const char* path = std::getenv("PATH")) {
    // The outer loop runs over the tools, so hardinfo2 in the last folder of PATH still goes
    // before hardinfo in the first. Candidates that are not absolute are passed over.
    for (const char* tool : {"hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor"}) {
      std::string_view rest(path);
      std::optional<std::string> found;
      while (!rest.empty() && !found) {
        const std::size_t colon = std::min(rest.find(':'), rest.size());
        const std::string candidate = std::string(rest.substr(0, colon)) + "/" + tool;
        if (!candidate.empty() && candidate.front() == '/' && access(candidate.c_str(), X_OK) == 0)
          found = candidate;
        // The last entry has no colon, so colon + 1 would lie past the end; min then removes just
        // what is left, and the empty rest ends the loop.
        rest.remove_prefix(std::min(colon + 1, rest.size()));
      }
      if (!found) continue;
      if (const auto windowsPath = ToWindowsPath(*found))
        setString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", *windowsPath);
      // The first tool found ends the search, even when no drive can name it and nothing was
      // stored.
      break;
    }
  }
}

// ---- Version profile ----

DWORD Machine::GetVersion() const {
  for (const VersionInfo& info : kVersions)
    if (info.version == version_) return info.value;
  return kVersions[0].value;
}

std::string Machine::GetSystemDirectory() const {
  return IsWindowsNT() ? "C:\\WINDOWS\\SYSTEM32" : "C:\\WINDOWS\\SYSTEM";
}

void Machine::SetVersion(WindowsVersion version) {
  // Changed first because GetSystemDirectory reads it. Seed makes only SYSTEM32, so a change to a
  // version that is not NT needs its SYSTEM folder made here. A folder that cannot be made does
  // not stop the change.
  version_ = version;
  std::string host;
  if (ToHostPath(GetSystemDirectory(), host)) {
    std::error_code error;
    fs::create_directories(host, error);
  }
  SaveProfile();
}

void Machine::SetAdmin(AdminSetting admin) {
  admin_ = admin;
  SaveProfile();
}

void Machine::SetRestartFails(bool fails) {
  restartFails_ = fails;
  SaveProfile();
}

void Machine::SetSystemMenus(AdminSetting setting) {
  systemMenus_ = setting;
  SaveProfile();
}

bool Machine::SystemMenus() const {
  // systemMenusAsked wins even over a stored no. Left automatic, only the default machine answers
  // true.
  if (systemMenusAsked || systemMenus_ == AdminSetting::yes) return true;
  return systemMenus_ == AdminSetting::automatic && IsDefault();
}

bool Machine::IsAdmin() const {
  // Left automatic, the effective user decides: a process running as root counts as administrator.
  if (admin_ == AdminSetting::automatic) return geteuid() == 0;
  return admin_ == AdminSetting::yes;
}

// Opens nothing and ignores the access asked for; the answer depends on IsAdmin alone.
bool Machine::OpenServiceManager(DWORD) {
  if (!IsAdmin()) return Fail(ERROR_ACCESS_DENIED);
  lastError_ = ERROR_SUCCESS;
  return true;
}

// ---- Errors and the fault hook ----

bool Machine::Fail(DWORD error) {
  // The result is always false, so that callers can store the error and give up in one return
  // statement.
  lastError_ = error;
  return false;
}

bool Machine::FailErrno(int error) { return Fail(ErrorFromErrno(error)); }

// One fault is armed at a time, and a new call replaces it. n counts matching operations from 1:
// with n = 3 two pass and the third fails. With 0 or less nothing fails.
void Machine::InjectFault(unsigned kinds, int n, DWORD error) { fault_ = {kinds, n, error}; }

bool Machine::Faulted(unsigned kind) {
  // Runs on each call, whether or not a fault is armed or fits this kind.
  if (beforeOperation) beforeOperation();
  if (!(fault_.kinds & kind) || fault_.countdown <= 0) return false;
  if (--fault_.countdown > 0) return false;
  // Disarms the fault, so the operations after the failed one go through.
  fault_.kinds = 0;
  lastError_ = fault_.error;
  return true;
}

// ---- Drives ----

namespace {

// The drive letter of a root given as "C:\", "C:" or any path on the drive.
char DriveLetterOf(std::string_view rootPath, const std::string& current) {
  // An empty path stands for the drive of the current directory. Clearing bit 0x20 makes an ASCII
  // letter upper case: c, 0x63, becomes C, 0x43. A path that names no drive gives 0, even if a
  // current drive is known.
  if (rootPath.empty()) rootPath = current;
  if (rootPath.size() >= 2 && rootPath[1] == ':') return static_cast<char>(rootPath[0] & ~0x20);
  return 0;
}

}  // namespace

DriveType Machine::GetDriveType(std::string_view rootPath) const {
  // An unknown drive is an answer here and not a failure, so lastError_ stays as it was.
  const Drive* drive = drives_.Find(DriveLetterOf(rootPath, currentDirectory_));
  return drive ? drive->type : DRIVE_NO_ROOT_DIR;
}

bool Machine::GetVolumeInformation(std::string_view rootPath, std::string* label, DWORD* serial,
                                   std::string* fileSystem, DWORD* fileSystemFlags) {
  const Drive* drive = drives_.Find(DriveLetterOf(rootPath, currentDirectory_));
  if (!drive) return Fail(ERROR_PATH_NOT_FOUND);
  struct stat info {};
  // A removable drive or CD whose folder is missing has no disk in it.
  if (::stat(drive->hostPath.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return Fail(ERROR_NOT_READY);
  // Null means the caller does not want that item. All failures lie above, so the outputs are
  // untouched when the answer is false.
  if (label) *label = drive->label;
  if (serial) *serial = drive->serial;
  if (fileSystem) *fileSystem = drive->type == DRIVE_CDROM ? "CDFS" : IsWindowsNT() ? "NTFS" : "FAT";
  if (fileSystemFlags)
    *fileSystemFlags = drive->type == DRIVE_CDROM ? 0
                       : IsWindowsNT()            ? FS_CASE_SENSITIVE | FS_CASE_IS_PRESERVED
                                                  : FS_CASE_IS_PRESERVED;
  lastError_ = ERROR_SUCCESS;
  return true;
}

bool Machine::GetDiskFreeSpaceEx(std::string_view path, std::uint64_t* freeToCaller,
                                 std::uint64_t* totalBytes, std::uint64_t* freeBytes) {
  std::string normalized, host;
  if (!Resolve(path.empty() ? std::string_view(currentDirectory_) : path, normalized, host)) return false;
  const Drive* drive = drives_.Find(normalized[0]);
  struct statvfs info {};
  // Resolve accepts paths that do not exist yet; for those the drive's own folder is asked. drive
  // is not null, since Resolve fails for a letter without a drive.
  if (::statvfs(host.c_str(), &info) != 0 && ::statvfs(drive->hostPath.c_str(), &info) != 0)
    return FailErrno(errno);
  // The block counts are in units of f_frsize; f_bsize stands in where that is 0.
  const std::uint64_t unit = info.f_frsize ? info.f_frsize : info.f_bsize;
  // driveFreeBytes, when set, replaces both free figures but not the total. Otherwise the caller
  // gets f_bavail, which leaves out blocks reserved for privileged users, and freeBytes gets
  // f_bfree, which includes them.
  const std::uint64_t available = driveFreeBytes.value_or(static_cast<std::uint64_t>(info.f_bavail) * unit);
  if (freeToCaller) *freeToCaller = available;
  if (totalBytes) *totalBytes = static_cast<std::uint64_t>(info.f_blocks) * unit;
  if (freeBytes) *freeBytes = driveFreeBytes.value_or(static_cast<std::uint64_t>(info.f_bfree) * unit);
  lastError_ = ERROR_SUCCESS;
  return true;
}

bool Machine::GetDiskFreeSpace(std::string_view rootPath, DWORD* sectorsPerCluster, DWORD* bytesPerSector,
                               DWORD* freeClusters, DWORD* totalClusters) {
  const char letter = DriveLetterOf(rootPath, currentDirectory_);
  if (!drives_.Find(letter)) return Fail(ERROR_PATH_NOT_FOUND);
  std::uint64_t available = 0, total = 0;
  // Asks about the drive's root, whatever path on the drive was given. GetDiskFreeSpaceEx also
  // sets lastError_ for both outcomes.
  if (!GetDiskFreeSpaceEx(std::string(1, letter) + ":\\", &available, &total, nullptr)) return false;
  // 512-byte sectors, 8 to a cluster: 32-bit cluster counts reach 16 TiB.
  constexpr std::uint64_t kCluster = 4096;
  if (sectorsPerCluster) *sectorsPerCluster = kCluster / 512;
  if (bytesPerSector) *bytesPerSector = 512;
  // 10 GiB free give 10737418240 / 4096 = 2621440 clusters. Larger counts stop at 0xFFFFFFFF,
  // where a plain cast would wrap round to a small number.
  if (freeClusters)
    *freeClusters = static_cast<DWORD>(std::min<std::uint64_t>(available / kCluster, 0xFFFFFFFFu));
  if (totalClusters)
    *totalClusters = static_cast<DWORD>(std::min<std::uint64_t>(total / kCluster, 0xFFFFFFFFu));
  return true;
}

DWORD Machine::WNetGetConnection(std::string_view localName, std::string& remoteName) const {
  const Drive* drive = drives_.Find(DriveLetterOf(localName, currentDirectory_));
  // The error is the return value itself; lastError_ is not touched.
  if (!drive || drive->type != DRIVE_REMOTE || drive->network.empty()) return ERROR_NOT_CONNECTED;
  remoteName = drive->network;
  return ERROR_SUCCESS;
}

// ---- Paths ----

// Most paths exist as given, or all but their last name do: those cost one
// or two lookups. Only a path whose folders differ in case is walked name by
// name.
bool Machine::Resolve(std::string_view path, std::string& normalized, std::string& host, Lookup* lookup) {
  // A true result means that the path could be mapped, not that something is there. lastError_ is
  // set only on failure, so callers set it themselves when they succeed.
  if (const DWORD error = NormalizeWindowsPath(path, currentDirectory_, normalized)) return Fail(error);
  Lookup ignored;
  if (!lookup) lookup = &ignored;
  *lookup = {};
  const Drive* drive = drives_.Find(normalized[0]);
  if (!drive) return Fail(ERROR_PATH_NOT_FOUND);
  const std::vector<std::string> names = PathNames(normalized);
  // A drive whose folder is / would otherwise give paths beginning with two slashes.
  const std::string base = drive->hostPath == "/" ? std::string() : drive->hostPath;
  host = base;
  for (const std::string& name : names) host += "/" + name;
  if (names.empty()) {
    host = drive->hostPath;
    return true;
  }
  struct stat info {};
  // lstat takes a link as itself, so one that points nowhere still counts as present.
  if (::lstat(host.c_str(), &info) == 0) {
    *lookup = {Lookup::present, info.st_mode};
    return true;
  }
  const std::size_t slash = host.rfind('/');
  std::string match;
  // Only the last name is in question here. With name, the spelling on disk replaces the given
  // one. With noName, the folder is there without such an entry, and host keeps the name as given,
  // ready for making it. With noFolder, a folder further up is not there as written, and the walk
  // below has to find it.
  switch (folderNames_->Find(slash == 0 ? "/" : host.substr(0, slash), names.back(), match)) {
    case FolderNames::Found::name:
      host.replace(slash + 1, std::string::npos, match);
      return true;
    case FolderNames::Found::noName:
      lookup->state = Lookup::absent;
      return true;
    case FolderNames::Found::noFolder:
      break;
  }
  host = drive->hostPath;
  // With drive C at /m/drive_c, C:\windows\system32\New.txt is corrected to WINDOWS and then
  // SYSTEM32, each looked up in the folder corrected before it. New.txt is not found and stays as
  // written, giving /m/drive_c/WINDOWS/SYSTEM32/New.txt.
  bool looking = true;
  for (const std::string& name : names) {
    const std::string folder = host;
    host = (host == "/" ? std::string() : host) + "/" + name;
    if (looking && ::lstat(host.c_str(), &info) != 0) {
      switch (folderNames_->Find(folder, name, match)) {
        case FolderNames::Found::name:
          host.replace(host.rfind('/') + 1, std::string::npos, match);
          break;
        case FolderNames::Found::noName:
        case FolderNames::Found::noFolder:
          // Nothing can exist below a missing name, so the remaining names are added as written
          // without asking the disk.
          looking = false;
          break;
      }
    }
  }
  return true;
}

bool Machine::ToHostPath(std::string_view windowsPath, std::string& hostPath) {
  std::string normalized;
  if (!Resolve(windowsPath, normalized, hostPath)) return false;
  lastError_ = ERROR_SUCCESS;
  return true;
}

std::optional<std::string> Machine::ToWindowsPath(const std::string& hostPath) const {
  if (hostPath.empty() || hostPath.front() != '/') return std::nullopt;
  const std::string path = Lexical(hostPath);
  // The drive with the longest folder wins: with C at /m/drive_c and another drive at /, the path
  // /m/drive_c/GAME belongs to C. The slash tested after the prefix keeps /m/drive_c2 out of
  // /m/drive_c.
  const Drive* best = nullptr;
  for (const Drive& drive : drives_.drives) {
    const std::string& base = drive.hostPath;
    const bool inside =
        base == "/" || path == base ||
        (path.size() > base.size() && path.compare(0, base.size(), base) == 0 && path[base.size()] == '/');
    if (inside && (!best || base.size() > best->hostPath.size())) best = &drive;
  }
  if (!best) return std::nullopt;
  // For the drive's own folder, size + 1 lies past the end and substr would throw; min turns that
  // into an empty rest, which gives the bare root of the drive.
  std::string rest =
      best->hostPath == "/" ? path.substr(1) : path.substr(std::min(path.size(), best->hostPath.size() + 1));
  if (rest.find('\\') != std::string::npos) return std::nullopt;  // no Windows name can say it
  std::replace(rest.begin(), rest.end(), '/', '\\');
  return std::string(1, best->letter) + ":\\" + rest;
}

std::optional<std::string> Machine::CommandLinePath(const std::string& given) const {
  // A colon in second place marks a Windows path. Anything else is a host path, made absolute from
  // the process's working directory and not from currentDirectory_.
  if (given.size() >= 2 && given[1] == ':') {
    std::string normalized;
    if (NormalizeWindowsPath(given, currentDirectory_, normalized) != ERROR_SUCCESS) return std::nullopt;
    return normalized;
  }
  std::error_code error;
  return ToWindowsPath(fs::absolute(given, error).string());
}

std::optional<std::string> MapThroughDriveTable(const std::string& root, std::string_view windowsPath) {
  // Needs only the drive table on disk; no machine is opened or seeded. The names are not looked
  // up, so unlike with Resolve the result keeps the case it was given in.
  std::string text, fault, normalized;
  int error = 0;
  if (!ReadTextFile(root + "/" + kDriveFile, text, error) || error) return std::nullopt;
  const auto table = ParseDriveTable(text, root, fault);
  if (!table || NormalizeWindowsPath(windowsPath, "", normalized) != ERROR_SUCCESS) return std::nullopt;
  const Drive* drive = table->Find(normalized[0]);
  if (!drive) return std::nullopt;
  std::string host = drive->hostPath == "/" ? "" : drive->hostPath;
  for (const std::string& name : PathNames(normalized)) host += "/" + name;
  // Empty only for the root of a drive whose folder is /.
  return host.empty() ? "/" : host;
}

bool Machine::SetCurrentDirectory(std::string_view path) {
  std::string normalized, host;
  if (!Resolve(path, normalized, host)) return false;
  struct stat info {};
  // stat follows links, so a link to a folder will do. Only currentDirectory_ changes, and only
  // after both tests; the process's working directory stays.
  if (::stat(host.c_str(), &info) != 0) return FailErrno(errno);
  if (!S_ISDIR(info.st_mode)) return Fail(ERROR_DIRECTORY);
  currentDirectory_ = normalized;
  lastError_ = ERROR_SUCCESS;
  return true;
}

bool Machine::GetFullPathName(std::string_view path, std::string& fullPath) {
  // Works on the text alone, so the path need not exist.
  if (const DWORD error = NormalizeWindowsPath(path, currentDirectory_, fullPath, true)) return Fail(error);
  lastError_ = ERROR_SUCCESS;
  return true;
}

bool Machine::GetShortPathName(std::string_view longPath, std::string& shortPath) {
  std::string normalized, host;
  if (!Resolve(longPath, normalized, host)) return false;
  struct stat info {};
  if (::stat(host.c_str(), &info) != 0) return FailErrno(errno);
  // No separate short name is made: the answer is the normalized path, given only when something
  // exists there.
  shortPath = normalized;
  lastError_ = ERROR_SUCCESS;
  return true;
}

}  // namespace rt
