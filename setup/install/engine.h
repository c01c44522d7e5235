#pragma once
// The installation: folders, the uninstall entry, every file with its version,
// overwrite and read-only rules, icons, INI and registry entries, and the
// uninstall log; every change recorded, and all of it rolled back when the
// installation fails or is cancelled. No window of its own: what it shows
// goes to a TInstallProgress (the progress window, or nothing).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/random.h"
#include "runtime/forms/message_box.h"
#include "runtime/win32/dde.h"
#include "runtime/win32/machine.h"
#include "setup/install/installations.h"
#include "setup/install/journal.h"
#include "setup/install/setup_state.h"
#include "setup/install/undo.h"
#include "setup/script/data_files.h"
#include "setup/script/script.h"

namespace setup {

// The key under HKEY_LOCAL_MACHINE that holds one uninstall entry per installation.
inline constexpr char kUninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
// The uninstaller program every uninstall entry names, in the Windows folder.
std::string UninstallerProgram(std::string_view windowsDir);

class TInstallProgress {
 public:
  virtual ~TInstallProgress() = default;
  virtual void SetStatus(const std::string& /*text*/) {}
  virtual void SetFileName(const std::string& /*path*/) {}
  virtual void SetProgress(std::int64_t /*position*/, std::int64_t /*maximum*/) {}
  // Lets the window answer the user while a long copy runs; a Cancel there
  // calls TInstaller::RequestAbort.
  virtual void ProcessMessages() {}
};

struct TInstallContext {
  rt::Machine& machine;
  rt::MessageBoxService& messages;
  rt::Random& random;
  rt::Dde& dde;
  TSourceFiles& files;
  TDiskPrompt& diskPrompt;
  TSetupState& state;
  const TSetupScript& script;
};

class TInstaller {
 public:
  TInstaller(const TInstallContext& context, TInstallProgress& progress);

  // Runs every phase. True when installed; on an error or a cancel every
  // recorded change has been rolled back and false is returned.
  bool RunInstallation();
  // The progress window's Cancel, once the user confirmed it.
  void RequestAbort() { abortRequested_ = true; }
  bool Finished() const { return finished_; }
  // A common-controls update was among the files installed.
  bool CommonControlsUpdateInstalled() const { return commonControlsUpdate_; }
  const TUndoChanges& UndoList() const { return undo_; }
  std::int64_t Position() const { return position_; }
  std::int64_t Maximum() const { return maximum_; }
  // "UNINST%s.%.3d" in the installation folder, once the names are reserved.
  std::string UninstallFile(const char* which) const;
  // After a rollback: the files it could not or must not take back (files
  // never to be uninstalled, and files that were there before, which keep
  // their new contents).
  const std::vector<std::string>& FilesLeftByRollBack() const { return leftByRollBack_; }

 private:
  struct TFileCopy;
  struct TPlannedFile;
  struct TTakenOver {
    TInstallationEntry entry;
    TUndoChanges log;
  };
  enum class TExisting { Replace, Keep, MadeWritable };

  void CheckCancel();
  void RollBack();
  void Advance(std::int64_t units);
  void Status(const char* text);
  void CreateFolders();
  void FindInstallationsToTakeOver();
  TUndoChanges LogWithTheTakenOver() const;
  void RemoveTakenOverEntries();
  void ReserveUninstallNames();
  void WriteUninstallEntry();
  void CopyFiles();
  std::vector<TPlannedFile> PlanBatch(std::size_t first, std::size_t end);
  void CopyOneFile(const TScriptFileRecord& record, const TScriptFileLocation& location, TPlannedFile& plan);
  bool TryCopyOneFile(TFileCopy& file);
  std::string DestinationOf(const TScriptFileRecord& record) const;
  TExisting DecideOnExisting(TFileCopy& file);
  bool KeepByVersion(TFileCopy& file);
  void WriteTemporary(TFileCopy& file);
  void PutInPlace(TFileCopy& file);
  void RecordFile(TFileCopy& file);
  void DiscardTemporary(TFileCopy& file);
  void ScheduleRestartReplace(const std::string& temporary, const std::string& destination);
  void RegisterServer(const std::string& file);
  void CreateIcons();
  void WriteIniEntries();
  void IntendIniEntry(const TScriptIniRecord& record, const std::string& file, const std::string& section,
                      const std::string& key);
  void IntendRegistryEntry(const TScriptRegRecord& record, const std::string& subkey,
                           const std::string& valueName);
  void WriteRegistryEntries();
  void WriteRegistryEntry(const TScriptRegRecord& record);
  // Retry, Ignore or Abort: true for Retry, false for Ignore; Abort raises EAbort.
  bool AskRetry(const std::string& text, const std::string& caption);
  void ForceFolders(const std::string& folder);

  TInstallContext c_;
  TInstallProgress& progress_;
  TDataFiles data_;
  TUndoChanges undo_;
  TInstallJournal journal_;
  std::vector<std::string> leftByRollBack_;
  std::vector<TTakenOver> takenOver_;
  bool abortRequested_ = false;
  bool finished_ = false;
  bool commonControlsUpdate_ = false;
  std::int64_t position_ = 0;
  std::int64_t maximum_ = 0;
  int uninstallNumber_ = -1;
};

}  // namespace setup
