// Wars in files: Save War, Save War As..., Open War..., and the last war,
// kept when the program ends with a war in progress and offered again by
// Resume Last War.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "game/war/war_file.h"
#include "game/window/zarvo_form.h"
#include "runtime/base/files.h"
#include "runtime/base/translation.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

constexpr const char* kWarFilter = "Kavlor wars (*.kwar)";
// A followed war holds only what this screen may see: it would not open again.
constexpr const char* kHostsWar = "This war is hosted by another player: only the host can save it.";

std::string Home() {
  const char* home = std::getenv("HOME");
  return home && *home == '/' ? home : "";
}

bool Exists(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string LastWarPath() {
  std::string state;
  if (const char* folder = std::getenv("XDG_STATE_HOME"); folder && *folder == '/') {
    state = folder;
  } else if (const std::string home = Home(); !home.empty()) {
    state = home + "/.local/state";
  } else {
    return "";
  }
  return state + "/kavlor/last-war" + std::string(kWarFileExtension);
}

namespace {

constexpr int kLastWarPlaces = 9;

// The file of place 1, 2, ... beside `first` (last-war.kwar, last-war-2.kwar, ...), without its
// extension; its lock is that name with ".lock".
std::string PlaceStem(const std::string& first, int place) {
  const std::string stem = first.substr(0, first.size() - kWarFileExtension.size());
  return place == 1 ? stem : stem + "-" + std::to_string(place);
}

// -1 when the lock cannot be made; otherwise the descriptor holding it, or -2 when another game
// holds it.
int TakeLock(const std::string& stem) {
  const int fd = open((stem + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
  close(fd);
  return -2;
}

}  // namespace

std::string ClaimLastWarPath() {
  const std::string first = LastWarPath();
  if (first.empty()) return "";
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(first).parent_path(), error);
  for (int place = 1; place <= kLastWarPlaces; ++place) {
    const std::string stem = PlaceStem(first, place);
    // Left open for the life of the process: the kernel lets go of the lock
    // when the game ends, even when it is killed.
    const int fd = TakeLock(stem);
    if (fd == -1) return "";
    if (fd >= 0) return stem + std::string(kWarFileExtension);
  }
  return "";
}

std::string ResumableLastWar(const std::string& own) {
  if (own.empty()) return "";
  std::error_code error;
  const std::string first =
      (std::filesystem::path(own).parent_path() / "last-war").string() + std::string(kWarFileExtension);
  std::string newest = Exists(own) ? own : "";
  std::filesystem::file_time_type newestTime{};
  if (!newest.empty()) newestTime = std::filesystem::last_write_time(own, error);
  for (int place = 1; place <= kLastWarPlaces; ++place) {
    const std::string stem = PlaceStem(first, place);
    const std::string path = stem + std::string(kWarFileExtension);
    if (path == own || !Exists(path)) continue;
    const int fd = TakeLock(stem);
    if (fd < 0) continue;  // a running game's war, or a folder the lock cannot be made in
    close(fd);
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(path, error);
    if (error) continue;
    if (newest.empty() || time > newestTime) newest = path, newestTime = time;
  }
  return newest;
}

void ZarvoForm1::SaveWarAs(const std::string& path) {
  if (warFromElsewhere) throw WarFileError(WarFileError::Kind::NoWar, kHostsWar);
  SaveWarFile(war, path);
  warPath_ = path;
}

void ZarvoForm1::OpenWarFrom(const std::string& path) {
  OpenWarFile(war, path);
  warPath_ = path;
  TookUpOwnWar();
  ShowTakenUpWar();
}

bool ZarvoForm1::OpenWarOrSay(const std::string& path) {
  try {
    OpenWarFrom(path);
    return true;
  } catch (const WarFileError& error) {
    return ReportWarFileError(error);
  }
}

void ZarvoForm1::ShowTakenUpWar() {
  Setup.visible = false;
  caption = "Kavlor";
  ShowOptions();
  war.ShowAll();
  if (frmStatistics* statistics = statisticsWindow.Current(); statistics && statistics->visible)
    statisticsWindow.Show();
}

bool ZarvoForm1::ReportWarFileError(const WarFileError& error) {
  MsgBox(error.what(), rt::MsgButtons::Ok, "Kavlor", rt::MsgIcon::Exclamation);
  return false;
}

std::optional<std::string> ZarvoForm1::ChooseWarFile(bool saving) {
  if (!Env().windows) return std::nullopt;
  rt::FileRequest request;
  request.purpose = saving ? rt::FileRequest::Purpose::Save : rt::FileRequest::Purpose::Open;
  request.title = saving ? "Save War As" : "Open War";
  request.filter = kWarFilter;
  request.extension = std::string(kWarFileExtension.substr(1));
  if (!warPath_.empty()) {
    request.path = warPath_;
  } else if (const std::string home = Home(); !home.empty()) {
    request.path = saving ? home + "/war" + std::string(kWarFileExtension) : home;
  }
  return Env().windows->ChooseFile(request);
}

void ZarvoForm1::mnuFileSave_Click() {
  if (warPath_.empty() || warFromElsewhere) {
    mnuFileSaveAs_Click();
    return;
  }
  try {
    SaveWarAs(warPath_);
  } catch (const WarFileError& error) {
    ReportWarFileError(error);
  }
}

void ZarvoForm1::mnuFileSaveAs_Click() {
  if (warFromElsewhere) {
    MsgBox(kHostsWar, rt::MsgButtons::Ok, "Kavlor");
    return;
  }
  if (!HasWarToSave(war)) {
    MsgBox("There is no war to save.", rt::MsgButtons::Ok, "Kavlor");
    return;
  }
  const std::optional<std::string> path = ChooseWarFile(true);
  if (!path) return;
  try {
    SaveWarAs(*path);
  } catch (const WarFileError& error) {
    ReportWarFileError(error);
  }
}

// Another war takes the place of the one on screen only if the player says so.
bool ZarvoForm1::MayReplaceWar() {
  if (!war.InProgress()) return true;
  return MsgBox("The war in progress will be lost unless you have saved it.\r\nGo on?", rt::MsgButtons::YesNo,
                "Kavlor", rt::MsgIcon::Question) == rt::MsgResult::Yes;
}

void ZarvoForm1::mnuFileReplay_Click() {
  if (warFromElsewhere && !revealedWar.record.empty()) {
    try {
      replayWindow.OpenRevealed(revealedWar.record, revealedWar.army);
    } catch (const WarFileError& error) {
      ReportWarFileError(error);
    }
    return;
  }
  const std::optional<std::string> path = ChooseWarFile(false);
  if (path) ReplayOrSay(*path);
}

bool ZarvoForm1::ReplayOrSay(const std::string& path, int turn) {
  if (commands != &ownCommands_ || warFromElsewhere) {
    MsgBox("A war over the network is under way: it can be replayed once it is over.", rt::MsgButtons::Ok,
           "Kavlor", rt::MsgIcon::Exclamation);
    return false;
  }
  try {
    std::string bytes;
    int error = 0;
    if (!rt::ReadTextFile(path, bytes, error) || error != 0)
      throw WarFileError(WarFileError::Kind::Unreadable,
                         rt::Tr("%1 cannot be read: %2.", {path, std::strerror(error == 0 ? EIO : error)}));
    replayWindow.Open(bytes, path);
    if (turn >= 0) {
      replayWindow.Current()->SeekTurn(turn);
      replayWindow.Refresh();
    }
    return true;
  } catch (const WarFileError& error) {
    return ReportWarFileError(error);
  }
}

// "Play from here": the war at that moment of a replay, a new war kept in no file yet.
void ZarvoForm1::PlayFrom(std::string_view bytes, bool asks) {
  if (asks && !MayReplaceWar()) return;
  OpenWar(war, bytes, rt::Tr("The replayed war"));
  warPath_.clear();
  TookUpOwnWar();
  ShowTakenUpWar();
}

void ZarvoForm1::mnuFileOpen_Click() {
  const std::optional<std::string> path = ChooseWarFile(false);
  if (!path || !MayReplaceWar()) return;
  OpenWarOrSay(*path);
}

void ZarvoForm1::mnuFileResume_Click() {
  const std::string path = ResumableLastWar(lastWarPath);
  if (path.empty()) {
    mnuFileResume.enabled = false;
    MsgBox("There is no last war to resume.", rt::MsgButtons::Ok, "Kavlor");
    return;
  }
  if (!MayReplaceWar()) return;
  try {
    OpenWarFile(war, path);
  } catch (const WarFileError& error) {
    ReportWarFileError(error);
    return;
  }
  // The last war is not a file of the player's: Save War asks for a name.
  warPath_.clear();
  resumedLastWar_ = true;
  // From now on this game keeps the war in its own place; the other goes when it does.
  resumedFrom_ = path == lastWarPath ? "" : path;
  TookUpOwnWar();
  ShowTakenUpWar();
}

void ZarvoForm1::TookUpOwnWar() {
  warFromElsewhere = false;
  if (onOwnWar) onOwnWar();
}

void ZarvoForm1::ShowLastWarOffer() { mnuFileResume.enabled = !ResumableLastWar(lastWarPath).empty(); }

bool ZarvoForm1::KeepLastWar() {
  if (lastWarPath.empty() || warFromElsewhere) return true;
  std::error_code error;
  if (!war.InProgress()) {
    // The last war was taken up here and has gone on: what the file holds is over.
    if (resumedLastWar_) std::filesystem::remove(lastWarPath, error);
    if (!resumedFrom_.empty()) std::filesystem::remove(resumedFrom_, error);
    return true;
  }
  const std::filesystem::path folder = std::filesystem::path(lastWarPath).parent_path();
  std::filesystem::create_directories(folder, error);
  try {
    SaveWarFile(war, lastWarPath);
    resumedLastWar_ = true;
    if (!resumedFrom_.empty()) std::filesystem::remove(resumedFrom_, error);
    return true;
  } catch (const WarFileError& failure) {
    if (unattended_) return true;
    return MsgBox(rt::Tr("%1\r\n\r\nQuit anyway? The war in progress will be lost.", {failure.what()}),
                  rt::MsgButtons::YesNo, "Kavlor", rt::MsgIcon::Exclamation) == rt::MsgResult::Yes;
  }
}

}  // namespace kavlor
