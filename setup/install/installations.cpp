/*
 * Finds installations through their uninstall entries in the registry and reads the logs those
 * entries name. An entry's command line is split back into its two file names, the log is loaded
 * from there, and the logs of all but one installation can be combined into a set of files.
 * Entries and logs that cannot be read or parsed are passed over without an error.
 */
#include "setup/install/installations.h"

#include "runtime/base/ascii.h"
#include "runtime/win32/file_trust.h"
#include "runtime/win32/process.h"
#include "runtime/win32/win_path.h"
#include "setup/install/engine.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

// Far above any real log (65535 records of a few hundred bytes).
constexpr std::size_t kMaxLogSize = 64u << 20;

// The stored data may or may not end in a null character, so the text is cut at the first one, or
// kept whole when there is none.
std::optional<std::string> StringOf(rt::Registry& registry, rt::HKey key, const char* name) {
  rt::RegValue value;
  if (registry.QueryValue(key, name, value) != rt::ERROR_SUCCESS ||
      (value.type != rt::REG_SZ && value.type != rt::REG_EXPAND_SZ))
    return std::nullopt;
  std::string text(value.data.begin(), value.data.end());
  return text.substr(0, text.find('\0'));
}

// An empty result means the path was refused, which callers must tell apart from a real path.
std::string Normalized(const std::string& path) {
  std::string normal;
  return rt::NormalizeWindowsPath(path, "", normal) == rt::ERROR_SUCCESS ? normal : std::string();
}

}  // namespace

std::string FoldedPath(const std::string& windowsPath) { return rt::AsciiLower(Normalized(windowsPath)); }

std::vector<TInstallationEntry> InstallationEntries(rt::Machine& machine) {
  std::vector<TInstallationEntry> entries;
  rt::Registry& registry = machine.registry();
  rt::HKey uninstall{};
  if (registry.OpenKey(rt::HKEY_LOCAL_MACHINE, kUninstallKey, rt::KEY_READ, uninstall) != rt::ERROR_SUCCESS)
    return entries;
  std::string name;
  for (std::uint32_t i = 0; registry.EnumKey(uninstall, i, name) == rt::ERROR_SUCCESS; ++i) {
    rt::HKey key{};
    if (registry.OpenKey(uninstall, name, rt::KEY_QUERY_VALUE, key) != rt::ERROR_SUCCESS) continue;
    const std::optional<std::string> command = StringOf(registry, key, "UninstallString");
    registry.CloseKey(key);
    if (!command) continue;
    const std::vector<std::string> args = rt::SplitCommandLine(*command);
    // Points at /U. A plain command has 4 arguments with /U at 1; with --machine and its root
    // there are 6, with /U at 3. Both satisfy size = at + 3, and that test also guards the reads
    // after it.
    std::size_t at = 1;
    if (at < args.size() && args[at] == "--machine") at += 2;
    if (args.size() != at + 3 || !rt::SameName(args[at], "/U")) continue;
    const std::string first = Normalized(args[at + 1]), log = Normalized(args[at + 2]);
    if (first.empty() || log.empty()) continue;
    entries.push_back({std::string(kUninstallKey) + "\\" + name, first, log});
  }
  registry.CloseKey(uninstall);
  return entries;
}

std::optional<TUndoChanges> ReadInstallationLog(rt::Machine& machine, const TInstallationEntry& entry,
                                                unsigned user) {
  std::string host;
  if (!machine.ToHostPath(entry.logFile, host)) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  if (rt::ReadTrustedFile(host, user, kMaxLogSize, bytes)) return std::nullopt;
  try {
    // A malformed log ends up the same as an unreadable one: no result.
    return ReadUndoLog(bytes);
  } catch (const ESetupError&) {
    return std::nullopt;
  }
}

std::set<std::string> FilesOfOtherInstallations(rt::Machine& machine, const std::string& exceptLog,
                                                unsigned user) {
  std::set<std::string> files;
  const std::string own = FoldedPath(exceptLog);
  for (const TInstallationEntry& entry : InstallationEntries(machine)) {
    // Compared in folded form, so a different spelling of the caller's own log path is still
    // recognised.
    if (FoldedPath(entry.logFile) == own) continue;
    const std::optional<TUndoChanges> log = ReadInstallationLog(machine, entry, user);
    if (!log) continue;
    // Files flagged as shared are left out. The paths go in folded, so a lookup in the set must
    // fold its path too.
    for (const TUndoRecord& record : log->Records())
      if (const auto* file = std::get_if<TDeleteFileRecord>(&record))
        if (!(file->flags & ufSharedFile)) files.insert(FoldedPath(file->file));
  }
  return files;
}

}  // namespace setup
