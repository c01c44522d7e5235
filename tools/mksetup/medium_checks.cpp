/*
 * Completes a medium description and judges it as a whole, gathering findings instead of stopping
 * at the first. Checker works on the caller's description in place: it indexes the destinations of
 * [Files], adds an uninstaller and the folders the files need, then checks sizes, shortcut and run
 * targets, and uninstall settings. The steps share that index and the growing lists of files and
 * folders, so their order matters. Findings come back with errors first, and the caller decides
 * what an error stops.
 */
#include "tools/mksetup/medium_checks.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>

#include "runtime/base/ascii.h"
#include "runtime/win32/file_version.h"
#include "setup/script/block.h"

namespace mksetup {
namespace {

namespace fs = std::filesystem;
using setup::TScriptFileRecord;

// The sizes in a file record are int32.
constexpr std::uint64_t kLargestFile = 0x7FFFFFFF;

bool Under(const std::string& path, const std::string& folder) {
  const std::string p = rt::AsciiLower(path), f = rt::AsciiLower(folder);
  // The length test keeps the index in range and means a folder is not under itself. The backslash
  // test stops a mere common prefix from matching: "{app}\Database" is not under "{app}\Data".
  return p.size() > f.size() && p.starts_with(f) && p[f.size()] == '\\';
}

// The folder a path lies in, or empty when that is the root it starts with
// ({app}, {win}, {sys}, {src} or a drive), which is there before any file.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('\\');
  if (slash == std::string::npos) return {};
  const std::string folder = path.substr(0, slash);
  // A folder without a backslash is a bare root. "{app}\a.txt" gives "{app}" and so an empty
  // result, while "{app}\data\a.txt" gives "{app}\data".
  return folder.find('\\') == std::string::npos ? std::string() : folder;
}

// Drops the characters Windows forbids in file names, then cuts to width, so "Foo: Bar" is
// proposed as "Foo Bar".
std::string SuggestedName(const std::string& product, std::size_t width) {
  std::string name;
  for (const char c : product)
    if (std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos) name += c;
  return name.substr(0, width);
}

// Last change as a FILETIME: 100-nanosecond steps since 1601, where Unix time counts from 1970.
// The seconds are shifted before scaling, so one second after the Unix epoch gives
// 116444736010000000. A file that cannot be examined gives 0.
std::uint64_t FileTimeOf(const fs::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return 0;
  return (static_cast<std::uint64_t>(status.st_mtim.tv_sec) + 11644473600ull) * 10000000ull +
         static_cast<std::uint64_t>(status.st_mtim.tv_nsec) / 100;
}

// Holds references to the medium and the options, so both must outlive it. It is meant for a
// single Run, which moves the findings out.
class Checker {
 public:
  Checker(MediumDescription& medium, const CompletionOptions& options) : m_(medium), options_(options) {}

  std::vector<Finding> Run() {
    // Destinations must fill installed_ before Uninstaller and Targets look paths up in it.
    // Uninstaller comes before Folders and Sizes so that the entry it adds is checked like the
    // others.
    Settings();
    Destinations();
    Uninstaller();
    Folders();
    Sizes();
    Targets();
    Uninstalls();
    // Errors sort before warnings, and each group by line. Being stable, the sort keeps findings
    // on the same line in the order the checks made them.
    std::stable_sort(findings_.begin(), findings_.end(), [](const Finding& a, const Finding& b) {
      return a.error != b.error ? a.error : a.line < b.line;
    });
    return std::move(findings_);
  }

 private:
  void Report(bool error, int line, const std::string& what) {
    findings_.push_back({error, line, m_.path.string() + ":" + std::to_string(line), what});
  }
  void Error(int line, const std::string& what) { Report(true, line, what); }
  void Warn(int line, const std::string& what) { Report(false, line, what); }
  // Keys are looked up in lower case, as the map stores them. A setting that was never written has
  // no line of its own, so the [Setup] line stands in for it.
  int SettingLine(const std::string& key) const {
    const auto it = m_.lines.settings.find(key);
    return it == m_.lines.settings.end() ? m_.lines.setupSection : it->second;
  }
  bool Given(const std::string& key) const { return m_.lines.settings.contains(key); }
  bool Uninstallable() const { return m_.header.options & setup::optUninstallable; }
  bool Installs(const std::string& path) const { return installed_.contains(rt::AsciiLower(path)); }

  void Settings();
  void Destinations();
  void Uninstaller();
  void Folders();
  void Sizes();
  void Targets();
  void Uninstalls();

  MediumDescription& m_;
  const CompletionOptions& options_;
  std::vector<Finding> findings_;
  std::map<std::string, int> installed_;  // lower-case Dest: its line
};

void Checker::Settings() {
  const setup::TScriptHeader& h = m_.header;
  const int setup = m_.lines.setupSection;
  const std::string product = h.productName;
  if (h.defaultFolderName.empty()) {
    Error(SettingLine("defaultfoldername"),
          "[Setup] gives no DefaultFolderName, the folder Setup proposes under Program Files; write "
          "DefaultFolderName = " +
              SuggestedName(product, 47));
  }
  if (h.defaultProgramFolder.empty() && !m_.icons.empty()) {
    Error(SettingLine("defaultprogramfolder"),
          "[Setup] gives no DefaultProgramFolder, the program folder that holds the [Icons]; write "
          "DefaultProgramFolder = " +
              SuggestedName(product, 47));
  }
  const bool nt = h.minNtMajor != 0 || h.minNtMinor != 0;
  const bool windows = h.minWindowsMajor != 0 || h.minWindowsMinor != 0;
  // An absent MinNtVersion is told apart from a written 0. Absent is an error; a written 0 is an
  // error when MinWindowsVersion is 0 too, and only a warning when a Windows version is set, since
  // the medium then still installs somewhere.
  if (!Given("minntversion") && !nt) {
    Error(setup,
          "[Setup] gives no MinNtVersion, so the medium refuses NT, the machine's system (NT 4.0 unless "
          "the machine is told otherwise); write MinNtVersion = 4.0");
  } else if (!nt && !windows) {
    Error(SettingLine("minntversion"),
          "MinNtVersion and MinWindowsVersion are 0, so the medium installs on no system; write "
          "MinNtVersion = 4.0");
  } else if (!nt) {
    Warn(SettingLine("minntversion"),
         "MinNtVersion = 0 refuses NT, the machine's system unless it is told otherwise; write MinNtVersion "
         "= 4.0 unless the medium is for the 95 family alone");
  }
  if (h.productVersionName.empty()) {
    Warn(setup, "[Setup] gives no ProductVersionName, the name Setup shows in its windows" +
                    std::string(Uninstallable() ? " and in the list of installed programs" : "") +
                    "; write ProductVersionName = " + product + " 1.0");
  }
}

void Checker::Destinations() {
  if (m_.files.empty()) Warn(m_.lines.setupSection, "[Files] installs nothing");
  for (const FileEntry& file : m_.files) {
    const TScriptFileRecord& r = file.record;
    if (r.fileFlags & setup::ffUninstallerData) continue;  // Setup gives it the installation's own name
    // emplace leaves an existing key alone, so it->second is still the line of the first entry,
    // and a third duplicate names that line too.
    const auto [it, fresh] = installed_.emplace(rt::AsciiLower(r.destName), file.line);
    if (!fresh) {
      Error(file.line, "Dest " + r.destName + " is installed twice: also by line " +
                           std::to_string(it->second) +
                           " (names that differ only in case are one file to Setup)");
    }
    const bool system = Under(r.destName, "{win}") || Under(r.destName, "{sys}");
    // Either flag silences the warning.
    if (system && !(r.fileFlags & (setup::ffSharedFile | setup::ffNeverUninstall))) {
      Warn(file.line, "Dest " + r.destName +
                          " lies in a system folder, where other installations may use it too, but "
                          "uninstalling removes it; give it Flags: sharedfile");
    }
  }
}

void Checker::Uninstaller() {
  // Compared without regard to case, so a description that installs its own uninstaller under that
  // name keeps it and nothing is added.
  if (!Uninstallable() || Installs(kUninstallerDest)) return;
  std::error_code error;
  // The error_code form makes a missing or unreachable path count as no file instead of throwing.
  if (options_.uninstaller.empty() || !fs::is_regular_file(options_.uninstaller, error)) {
    Error(SettingLine("uninstallable"),
          "Uninstallable = yes, but nothing installs the uninstaller that the Uninstall entry starts, and "
          "mksetup has none to add; add to [Files] Source: /usr/bin/kavlor-uninstall; Dest: " +
              std::string(kUninstallerDest) + "; Flags: sharedfile");
    return;
  }
  // One uninstaller serves every installation; each counts itself a user.
  FileEntry& entry = m_.files.emplace_back();
  entry.source = options_.uninstaller;
  entry.record.destName = kUninstallerDest;
  entry.record.fileFlags = setup::ffSharedFile;
  entry.record.timeStamp = FileTimeOf(entry.source);
  // A program without a readable version block leaves the record's version fields as they were.
  if (const auto info = rt::ReadFileVersion(entry.source)) {
    entry.record.versionMS = static_cast<std::int32_t>(info->dwFileVersionMS);
    entry.record.versionLS = static_cast<std::int32_t>(info->dwFileVersionLS);
  }
  installed_.emplace(rt::AsciiLower(kUninstallerDest), 0);
}

// Setup makes each [Dirs] folder with its parents, and no other: a file
// whose folder is missing would fail the installation half-way.
void Checker::Folders() {
  for (const FileEntry& file : m_.files) {
    if (file.record.fileFlags & setup::ffUninstallerData) continue;
    const std::string folder = FolderOf(file.record.destName);
    if (folder.empty() || folder.starts_with("{src}")) continue;
    // A listed subfolder is enough, because its parents are made with it: "{app}\data\maps" covers
    // "{app}\data", but not the other way round. m_.dirs is searched afresh for each file, so a
    // folder added for one file serves the next.
    const bool listed = std::any_of(m_.dirs.begin(), m_.dirs.end(), [&](const setup::TScriptDirRecord& dir) {
      return rt::AsciiLower(dir.dirName) == rt::AsciiLower(folder) || Under(dir.dirName, folder);
    });
    if (listed) continue;
    if (folder.size() > 47) {
      // A folder outside {app} may be on the machine already.
      Report(folder.starts_with("{app}"), file.line,
             "the folder " + folder + " that Dest needs is longer than [Dirs] can make (47 characters)");
      continue;
    }
    // m_.dirs and m_.lines.dirs run in parallel and must grow together; the new folder takes the
    // line of the file that needed it.
    m_.dirs.push_back({folder});
    m_.lines.dirs.push_back(file.line);
  }
}

// Measured before anything is read, so a file too large is refused at once.
void Checker::Sizes() {
  for (const FileEntry& file : m_.files) {
    std::error_code error;
    const std::uint64_t size = fs::file_size(file.source, error);
    // On failure file_size returns the largest value of its type, so without the error test a
    // missing file would be reported as too large.
    if (!error && size > kLargestFile) {
      Error(file.line, "\"" + file.source.string() + "\" is " + std::to_string(size) +
                           " bytes; a file on a medium holds at most " + std::to_string(kLargestFile) +
                           " (2 GB - 1)");
    }
  }
  for (const auto& [key, path] :
       {std::pair{"licensefile", &m_.licenseFile}, std::pair{"infobeforefile", &m_.infoBeforeFile},
        std::pair{"infoafterfile", &m_.infoAfterFile}}) {
    std::error_code error;
    // The pointer leads to an optional: one star tests whether the setting names a file, two reach
    // the path.
    if (!*path) continue;
    const std::uint64_t size = fs::file_size(**path, error);
    if (!error && size > static_cast<std::uint64_t>(setup::kMaxTextSize)) {
      Error(SettingLine(key), "\"" + (*path)->string() + "\" is " + std::to_string(size) +
                                  " bytes, longer than Setup shows (16 MB)");
    }
  }
}

// A target in {app} exists only if the medium installs it; one elsewhere
// may be on the machine already.
void Checker::Targets() {
  // Paths on the source medium, paths with an {uninst...} name and installed files pass silently.
  // Otherwise only a needed path in {app} is an error; an IconFile is passed as not needed and
  // gets a warning at most.
  const auto check = [&](int line, const std::string& field, const std::string& path, bool needed) {
    if (path.empty() || path.starts_with("{src}") || path.find("{uninst") != std::string::npos ||
        Installs(path))
      return;
    if (needed && path.starts_with("{app}")) {
      Error(line, field + " " + path + " is installed by nothing in [Files]");
    } else {
      Warn(line,
           field + " " + path + " is installed by nothing in [Files]; it must be on the machine already");
    }
  };
  for (std::size_t i = 0; i < m_.icons.size(); ++i) {
    const setup::TScriptIconRecord& icon = m_.icons[i];
    // Entry i of m_.lines.icons is the line of icon i, so the two lists must keep the same length
    // and order; runs follow the same rule below.
    check(m_.lines.icons[i], "Target", icon.iconTarget, true);
    check(m_.lines.icons[i], "IconFile", icon.iconFile, false);
    if (icon.categories.empty()) {
      Warn(m_.lines.icons[i],
           "the entry " + icon.iconName +
               " has no Categories, so the desktop's menu files it under Other; give it Categories such as "
               "Game or Utility");
    }
  }
  for (std::size_t i = 0; i < m_.runs.size(); ++i) check(m_.lines.runs[i], "File", m_.runs[i].runFile, true);
}

void Checker::Uninstalls() {
  // The remaining checks concern entries that act only when uninstalling, so an uninstallable
  // medium has nothing to report here.
  if (Uninstallable()) return;
  const std::string why = " does nothing on a medium that is not uninstallable (Uninstallable = yes)";
  for (const int line : m_.lines.uninstallDeletes) Warn(line, "[UninstallDelete]" + why);
  for (std::size_t i = 0; i < m_.registry.size(); ++i)
    if (m_.registry[i].regFlags != 0) Warn(m_.lines.registry[i], "an uninsdelete flag" + why);
  for (std::size_t i = 0; i < m_.inis.size(); ++i)
    if (m_.inis[i].iniFlags != 0) Warn(m_.lines.inis[i], "an uninsdelete flag" + why);
}

}  // namespace

// The medium is changed even when errors are returned. Pass the same object on to the writer, or
// the added files and folders are lost.
std::vector<Finding> CompleteAndCheck(MediumDescription& medium, const CompletionOptions& options) {
  return Checker(medium, options).Run();
}

}  // namespace mksetup
