#pragma once
// The emulated machine Setup runs on: one folder on the host (the machine
// root) holding its drive table, its registry store, its version profile and
// the folder of drive C:. Its operations have the shape of the classic system
// calls (paths with drive letters, handles, a last-error code per machine), so
// the installer can be written as its design says; what they do is real: the
// files land in real host folders, shortcuts become desktop entries.
//
// Root layout:
//   machine.ini   the profile: [Machine] Version=nt4|win95|nt351, Admin=auto|yes|no,
//                 RestartFails=0|1, SystemMenus=auto|yes|no
//   drives.ini    the drive table (see drive_table.h)
//   registry.db   the registry store
//   files.db      what the host cannot keep: hidden, system and archive bits and
//                 creation times, by host path
//   progman.ini   the Program Manager's groups and items
//   drive_c/      drive C:, with WINDOWS, its system folder and Program Files

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/win32/drive_table.h"
#include "runtime/win32/registry.h"
#include "runtime/win32/win_error.h"

namespace rt {

class FolderNames;

// A machine root that cannot be used: the message names the folder and the fault.
class MachineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using HANDLE = std::int64_t;
inline constexpr HANDLE INVALID_HANDLE_VALUE = -1;

// 100-ns units since 1 January 1601, UTC.
struct FILETIME {
  std::uint32_t dwLowDateTime = 0;
  std::uint32_t dwHighDateTime = 0;
  bool operator==(const FILETIME&) const = default;
};
std::uint64_t FileTimeValue(const FILETIME& time);
FILETIME MakeFileTime(std::uint64_t value);

struct WIN32_FIND_DATA {
  DWORD dwFileAttributes = 0;
  FILETIME ftCreationTime, ftLastAccessTime, ftLastWriteTime;
  DWORD nFileSizeHigh = 0, nFileSizeLow = 0;
  std::string cFileName;
  std::string cAlternateFileName;  // always empty: no short names here
};

inline constexpr DWORD GENERIC_READ = 0x80000000u;
inline constexpr DWORD GENERIC_WRITE = 0x40000000u;
inline constexpr DWORD GENERIC_EXECUTE = 0x20000000u;
inline constexpr DWORD FILE_SHARE_READ = 1, FILE_SHARE_WRITE = 2, FILE_SHARE_DELETE = 4;
inline constexpr DWORD CREATE_NEW = 1, CREATE_ALWAYS = 2, OPEN_EXISTING = 3, OPEN_ALWAYS = 4,
                       TRUNCATE_EXISTING = 5;
inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01, FILE_ATTRIBUTE_HIDDEN = 0x02,
                       FILE_ATTRIBUTE_SYSTEM = 0x04, FILE_ATTRIBUTE_DIRECTORY = 0x10,
                       FILE_ATTRIBUTE_ARCHIVE = 0x20, FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;
inline constexpr DWORD FILE_BEGIN = 0, FILE_CURRENT = 1, FILE_END = 2;
inline constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFFu;
inline constexpr DWORD MOVEFILE_REPLACE_EXISTING = 1, MOVEFILE_COPY_ALLOWED = 2,
                       MOVEFILE_DELAY_UNTIL_REBOOT = 4;
inline constexpr DWORD EWX_LOGOFF = 0, EWX_SHUTDOWN = 1, EWX_REBOOT = 2;
// Volume flags: names compare by case, names keep their case.
inline constexpr DWORD FS_CASE_SENSITIVE = 1, FS_CASE_IS_PRESERVED = 2;

// Shell change events and flags, with the classic numbers.
inline constexpr std::int32_t SHCNE_RENAMEITEM = 0x1, SHCNE_CREATE = 0x2, SHCNE_DELETE = 0x4,
                              SHCNE_MKDIR = 0x8, SHCNE_RMDIR = 0x10, SHCNE_UPDATEDIR = 0x1000;
inline constexpr DWORD SHCNF_PATH = 0x1, SHCNF_FLUSH = 0x1000;

enum class WindowsVersion { nt4, win95, nt351 };
const char* VersionName(WindowsVersion version);
std::optional<WindowsVersion> VersionFromName(std::string_view name);

enum class AdminSetting { automatic, yes, no };

// What the fault hook can make fail; a bit set.
enum OperationKind : unsigned {
  opFile = 1,      // creating, opening, writing, deleting, moving, copying files; attributes and times
  opFolder = 2,    // creating and removing folders
  opIni = 4,       // profile writes
  opRegistry = 8,  // registry calls
  opShell = 16,    // shortcuts and Program Manager commands
  opAll = 31,
};

// A move that waits for the next restart: `to` empty means delete `from`.
struct PendingMove {
  std::string from, to;  // Windows paths
  bool replace = true;
  bool operator==(const PendingMove&) const = default;
};

struct ShellNotification {
  std::int32_t event;
  std::string path;  // as given (a Windows path)
  bool operator==(const ShellNotification&) const = default;
};

// What a shortcut holds; the paths are Windows paths.
struct ShellLink {
  std::string name;  // the entry's Name (the icon's name)
  std::string target;
  std::string arguments;  // a Windows command-line tail
  std::string workingDirectory;
  std::string iconFile;
  int iconIndex = 0;  // no meaning for a picture file; kept out of the entry
  std::string description;
  std::string categories = {};  // the desktop menu's, "Game;StrategyGame;"; no place in a Windows link
};

struct TrustedFolder;

class Machine {
 public:
  // The machine root a program uses: `option` (its --machine) when not
  // empty, else $KAVLOR_MACHINE, else $XDG_DATA_HOME/kavlor-machine (with
  // ~/.local/share for an unset XDG_DATA_HOME).
  static std::string ResolveRoot(const std::string& option = "");

  // Opens the machine in `root`, creating and seeding it when the folder is
  // missing or empty. Throws MachineError for a folder that holds something
  // else, a damaged drive table or profile, or a registry store that cannot
  // be opened; a machine is never half used.
  explicit Machine(const std::string& root);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  const std::string& Root() const { return root_; }
  // Whether a program told nothing finds this machine as the desktop starts
  // it, without KAVLOR_MACHINE: the folder $XDG_DATA_HOME/kavlor-machine is
  // this one. The entries and commands that start programs for any other
  // machine must name it.
  bool IsDefault() const;
  // The drive table's file, which says where on the host each drive lies.
  std::string DriveTableHostPath() const;
  Registry& registry() { return *registry_; }

  DWORD GetLastError() const { return lastError_; }
  void SetLastError(DWORD error) { lastError_ = error; }

  // ---- Version profile and system folders ----
  WindowsVersion Version() const { return version_; }
  void SetVersion(WindowsVersion version);  // stored in the profile; makes the system folder
  bool IsWindowsNT() const { return version_ != WindowsVersion::win95; }
  // Low byte major, next byte minor, build in the high word; the top bit is
  // set on the 95 family.
  DWORD GetVersion() const;
  std::string GetWindowsDirectory() const { return "C:\\WINDOWS"; }
  std::string GetSystemDirectory() const;
  AdminSetting Admin() const { return admin_; }
  void SetAdmin(AdminSetting admin);
  bool IsAdmin() const;
  // The service control manager test: succeeds (true) only for an
  // administrator, else ERROR_ACCESS_DENIED.
  bool OpenServiceManager(DWORD access);
  bool RestartFails() const { return restartFails_; }
  void SetRestartFails(bool fails);
  // Whether an administrator's menu entries for all users go into the
  // system's menus (the desktop's first data folder): on the default machine
  // unless its profile says no; on another only when its profile or
  // `systemMenusAsked` (this run's --system-menus) says so. Else they go to
  // the menu of the user running Setup.
  AdminSetting SystemMenusSetting() const { return systemMenus_; }
  void SetSystemMenus(AdminSetting setting);
  bool SystemMenus() const;
  bool systemMenusAsked = false;

  // ---- Drives ----
  const DriveTable& Drives() const { return drives_; }
  DWORD GetLogicalDrives() const { return drives_.LogicalDriveMask(); }
  DriveType GetDriveType(std::string_view rootPath) const;
  // The flags follow the file system: NTFS keeps case and reports itself
  // case-sensitive, FAT (95 family) keeps case, CDFS keeps none.
  bool GetVolumeInformation(std::string_view rootPath, std::string* label, DWORD* serial,
                            std::string* fileSystem, DWORD* fileSystemFlags = nullptr);
  // The classic form in 32-bit fields (clamped, as the system does for big
  // disks); the Ex form gives the bytes in 64 bits.
  bool GetDiskFreeSpace(std::string_view rootPath, DWORD* sectorsPerCluster, DWORD* bytesPerSector,
                        DWORD* freeClusters, DWORD* totalClusters);
  bool GetDiskFreeSpaceEx(std::string_view path, std::uint64_t* freeToCaller, std::uint64_t* totalBytes,
                          std::uint64_t* freeBytes);
  // The network name of a remote drive ("Z:"); ERROR_NOT_CONNECTED otherwise.
  DWORD WNetGetConnection(std::string_view localName, std::string& remoteName) const;

  // ---- Paths ----
  // The host path of a Windows path: normalised, then mapped through the
  // drive table, each existing name found without regard to case (the exact
  // name first, else the first match in sorted order); names that do not
  // exist keep the case given. False with the last error set when the path
  // is bad or its drive is not in the table.
  bool ToHostPath(std::string_view windowsPath, std::string& hostPath);
  // The Windows path of a host path: the drive whose folder is the longest
  // prefix of it. Nothing for a relative path or one no drive holds.
  std::optional<std::string> ToWindowsPath(const std::string& hostPath) const;
  // A path given on a command line, either form, as a Windows path.
  std::optional<std::string> CommandLinePath(const std::string& given) const;
  std::string GetCurrentDirectory() const { return currentDirectory_; }
  bool SetCurrentDirectory(std::string_view path);
  bool GetFullPathName(std::string_view path, std::string& fullPath);
  // There are no 8.3 names here: gives the long form of an existing path,
  // with ERROR_SUCCESS (which callers take as "use it").
  bool GetShortPathName(std::string_view longPath, std::string& shortPath);

  // ---- Files and folders ----
  HANDLE CreateFile(std::string_view path, DWORD access, DWORD shareMode, DWORD disposition,
                    DWORD attributes = FILE_ATTRIBUTE_NORMAL);
  bool ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* read);
  bool WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* written);
  DWORD SetFilePointer(HANDLE file, std::int32_t distance, std::int32_t* distanceHigh, DWORD method);
  DWORD GetFileSize(HANDLE file, DWORD* sizeHigh);
  bool GetFileTime(HANDLE file, FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite);
  bool SetFileTime(HANDLE file, const FILETIME* creation, const FILETIME* lastAccess,
                   const FILETIME* lastWrite);
  bool CloseHandle(HANDLE handle);

  bool DeleteFile(std::string_view path);
  bool MoveFile(std::string_view from, std::string_view to) { return MoveFileEx(from, to, 0); }
  // With MOVEFILE_DELAY_UNTIL_REBOOT the move is recorded for the next
  // restart instead (an empty `to` deletes `from` then).
  bool MoveFileEx(std::string_view from, std::string_view to, DWORD flags);
  bool CopyFile(std::string_view from, std::string_view to, bool failIfExists);
  bool CreateDirectory(std::string_view path);
  bool RemoveDirectory(std::string_view path);
  DWORD GetFileAttributes(std::string_view path);
  // Whether a file or folder is at `path`: GetFileAttributes without the
  // attributes, for the many calls that ask only that.
  bool Exists(std::string_view path);
  bool SetFileAttributes(std::string_view path, DWORD attributes);
  // Finds the names in a folder that match the last part of `pattern` ("*"
  // and "?"), hidden and system ones too, "." and ".." first for a folder
  // that is not a root.
  HANDLE FindFirstFile(std::string_view pattern, WIN32_FIND_DATA& data);
  bool FindNextFile(HANDLE find, WIN32_FIND_DATA& data);
  bool FindClose(HANDLE find);

  // ---- Removing on another's word ----
  // When set, files and folders are removed only where nobody but root and
  // this user could have steered the removal (RemoveTrusted in
  // file_trust.h): what is refused fails with ERROR_ACCESS_DENIED and is
  // kept in RefusedRemovals, with why, for the uninstaller to say.
  std::optional<unsigned> removeTrustedFor;
  struct RefusedRemoval {
    std::string path;  // as given
    std::string why;
  };
  const std::vector<RefusedRemoval>& RefusedRemovals() const { return refusedRemovals_; }

  // ---- Grouped file records ----
  // What the machine keeps of its files besides the host's own (hidden,
  // system and archive bits, creation times) is written with one commit for
  // all the calls between BeginFileRecords and the matching EndFileRecords,
  // instead of one commit per call. A kill in between loses the records of
  // those calls, as a kill between a file's change and its record always
  // could; an installation rolls such files back. False with the last error
  // set when the records cannot be kept.
  void BeginFileRecords();
  bool EndFileRecords();

  // ---- Profiles (INI files) ----
  // The classic calls: a null section lists the section names, a null key the
  // section's key names, into a double-zero-terminated buffer; a file name
  // without a folder lies in the Windows folder. A null value deletes the key,
  // a null key the section. Writes are atomic and use CR LF.
  DWORD GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                                DWORD size, std::string_view fileName);
  bool WritePrivateProfileString(const char* section, const char* key, const char* value,
                                 std::string_view fileName);
  DWORD GetProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                         DWORD size) {
    return GetPrivateProfileString(section, key, defaultValue, buffer, size, "WIN.INI");
  }
  bool WriteProfileString(const char* section, const char* key, const char* value) {
    return WritePrivateProfileString(section, key, value, "WIN.INI");
  }

  // ---- Restart ----
  // The moves waiting for the restart: the registry's list (NT), then the
  // [rename] section of WININIT.INI (95 family), in the order they apply.
  std::vector<PendingMove> PendingMoves();
  // Enabling the shutdown privilege always succeeds here.
  bool EnableShutdownPrivilege() { return true; }
  // Never restarts the host: applies the pending moves in order (replacing),
  // clears them and succeeds; fails with ERROR_PRIVILEGE_NOT_HELD when the
  // profile says restarts fail. A move that cannot be made is skipped, as
  // the system does at boot.
  bool ExitWindowsEx(DWORD flags);

  // ---- Shell ----
  // The Shell Folders value `name` ("Programs", "Common Programs", ...) of
  // HKCU (or HKLM for `common`), as a Windows path; empty when missing.
  std::string ShellFolder(std::string_view name, bool common);
  // Writes `link` as a desktop entry at `linkPath` with ".lnk" replaced by
  // ".desktop". False with the last error set when it cannot be written.
  bool CreateShortcut(const ShellLink& link, std::string_view linkPath);
  // Records the event; a path inside one of the desktop's application folders
  // marks that folder's cache as stale, for RefreshMenus.
  void SHChangeNotify(std::int32_t event, DWORD flags, std::string_view path);
  const std::vector<ShellNotification>& Notifications() const { return notifications_; }
  // Brings the stale caches up to date, once each, however many entries
  // changed: with update-desktop-database when it is installed, or through
  // `onRefreshMenu` when set. Installations and uninstalls call it at their
  // end; the machine calls it when it closes, for what is left.
  void RefreshMenus();
  bool refreshDesktopDatabase = true;
  std::function<void(const std::string& folder)> onRefreshMenu;

  // ---- Journals ----
  // Files of the machine itself, in its root and outside every drive, that a
  // program keeps so that its work survives being killed. An append is in the
  // file before it returns (a killed program loses none); with `sync` it is
  // on the disk too (a power cut loses none), else once SyncJournal returns.
  bool AppendJournal(std::string_view name, std::string_view bytes, bool sync = true);
  bool SyncJournal(std::string_view name);
  std::optional<std::string> ReadJournal(std::string_view name) const;  // nothing when there is none
  void RemoveJournal(std::string_view name);

  // ---- The installation lock ----
  // One installation at a time on a machine: a lock on a file in the root
  // that the kernel drops when its holder ends, however it ends, so a killed
  // Setup never blocks the next one. This object holds it from a successful
  // LockInstallations (which is true again while it is held) until
  // UnlockInstallations or its end; programs it starts do not inherit it.
  // False with ERROR_SHARING_VIOLATION while another process holds it.
  bool LockInstallations();
  void UnlockInstallations();
  bool HoldsInstallationLock() const { return installLock_ >= 0; }

  // ---- Hooks for tests and the installer's own tests ----
  // Files "in use" (sharing violation 32 on deleting, replacing or opening
  // for writing), besides those a running program holds an exclusive lock on.
  std::function<bool(const std::string& hostPath)> fileInUse;
  // Called before every operation the fault hook can make fail and before
  // every journal append (a test's kill points).
  std::function<void()> beforeOperation;
  // When set, what every drive says it has free: a full disk without filling one.
  std::optional<std::uint64_t> driveFreeBytes;
  // Makes the n-th operation (counted from now, 1 = the next) of the given
  // kinds fail with `error`, once.
  void InjectFault(unsigned kinds, int n, DWORD error);
  void ClearFault() { fault_ = {}; }
  // An injected fault that has not happened yet.
  bool FaultPending() const { return fault_.kinds != 0 && fault_.countdown > 0; }

  // Called by the registry and the shell services before each operation;
  // true when the fault hook makes this one fail (the error is then set).
  bool Faulted(unsigned kind);

 private:
  struct OpenFile;
  struct FileStore;
  struct Fault {
    unsigned kinds = 0;
    int countdown = 0;
    DWORD error = ERROR_SUCCESS;
  };

  void OpenOrSeed();
  void Seed();
  void LoadProfile();
  void SaveProfile();
  void SeedRegistry();
  std::string MenuFolderName() const;
  bool Fail(DWORD error);
  bool FailErrno(int error);
  bool InUse(const std::string& hostPath);
  // unlink or rmdir, or RemoveTrusted when asked for; 0 or an errno.
  int RemoveHostEntry(std::string_view path, const std::string& host, bool folder);
  // What Resolve saw of the host path it gave, so that the call it serves
  // need not look again.
  struct Lookup {
    enum { unknown, present, absent } state = unknown;  // absent: its folder is there, the name is not
    unsigned mode = 0;                                  // of a present path, as lstat gives it
  };
  bool Resolve(std::string_view path, std::string& normalized, std::string& host, Lookup* lookup = nullptr);
  bool ParentExists(const std::string& host, const Lookup* lookup = nullptr);
  // The host's own attributes (folder, read-only, a dot name hidden); with
  // `stored`, those the file store keeps for the file too.
  DWORD AttributesOf(const std::string& host, bool* exists, const Lookup* lookup = nullptr,
                     bool stored = false);
  void ForgetFile(const std::string& host);
  void MoveFileRecord(const std::string& from, const std::string& to);
  bool ApplyMove(const PendingMove& move);
  std::string ProfileHostPath(std::string_view fileName, bool& ok);
  bool AddPendingRename(const std::string& from, const std::string& to, bool replace);
  std::vector<std::string> ApplicationFolders();
  int JournalFile(const std::string& name);

  std::string root_;
  std::unique_ptr<Registry> registry_;
  std::unique_ptr<FileStore> files_;
  std::unique_ptr<FolderNames> folderNames_;  // names by case, for Resolve
  DriveTable drives_;
  WindowsVersion version_ = WindowsVersion::nt4;
  AdminSetting admin_ = AdminSetting::automatic;
  AdminSetting systemMenus_ = AdminSetting::automatic;
  bool restartFails_ = false;
  DWORD lastError_ = ERROR_SUCCESS;
  std::string currentDirectory_ = "C:\\";
  std::map<HANDLE, std::unique_ptr<OpenFile>> files_open_;
  struct Find {
    std::vector<WIN32_FIND_DATA> entries;
    std::size_t next = 0;
  };
  std::map<HANDLE, Find> finds_;
  HANDLE nextHandle_ = 0x100;
  Fault fault_;
  bool restarting_ = false;              // nothing is in use while the moves of a restart apply
  int installLock_ = -1;                 // the descriptor holding the installation lock
  std::map<std::string, int> journals_;  // open journals by name
  std::vector<ShellNotification> notifications_;
  std::set<std::string> staleMenus_;
  std::vector<RefusedRemoval> refusedRemovals_;
  std::unique_ptr<TrustedFolder> trustedFolder_;  // the folder of the last trusted removal
};

// A machine's file records grouped for a scope (BeginFileRecords at its
// start, EndFileRecords at its end); Commit ends one group and starts the next.
class FileRecordGroup {
 public:
  explicit FileRecordGroup(Machine& machine) : machine_(machine) { machine_.BeginFileRecords(); }
  ~FileRecordGroup() { machine_.EndFileRecords(); }
  FileRecordGroup(const FileRecordGroup&) = delete;
  FileRecordGroup& operator=(const FileRecordGroup&) = delete;
  void Commit() {
    machine_.EndFileRecords();
    machine_.BeginFileRecords();
  }

 private:
  Machine& machine_;
};

// A Windows path mapped through the drive table of the machine in `root`
// without opening the machine (nothing is seeded or written, and names are
// taken as given); nothing when the path is bad or its drive is not there.
// For programs that only read a machine, as the game's about box.
std::optional<std::string> MapThroughDriveTable(const std::string& root, std::string_view windowsPath);

// The file a shortcut written at `linkPath` really is: the desktop entry
// with ".desktop" in place of ".lnk".
std::string ShortcutFilePath(std::string_view linkPath);

// The FILETIME of a host time (seconds and nanoseconds since 1970).
std::uint64_t FileTimeFromUnix(std::int64_t seconds, std::int64_t nanoseconds);
void UnixFromFileTime(std::uint64_t fileTime, std::int64_t& seconds, std::int64_t& nanoseconds);

}  // namespace rt
