// The uninstaller on a machine that an installation has changed: the log is
// played back, the uninstaller's own files and the folder go, and a log it
// cannot trust leaves everything as it is.
#include "setup/uninstall/uninstaller.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "runtime/win32/win_path.h"
#include "setup/install/shared_files.h"
#include "setup/install/undo.h"
#include "tests/runtime/win32/machine_fixture.h"
#include "tests/setup/machine_snapshot.h"

namespace setup {
namespace {

namespace fs = std::filesystem;

// Builds an installation on a temporary machine by hand, plays its log back through RunUninstall,
// and checks the status, the report or message boxes, and what is left. Install makes the changes
// and records them in a TUndoChanges list as it goes, then saves that list as the log the
// uninstaller reads. Between Install and the run, a test alters one thing, such as a record, the
// registry entry, an owner or a lock, so that the outcome can be put down to it. The machine, the
// scripted message boxes and the report are shared by the fixture's helpers. Answers must
// therefore be queued before a run that asks, and the report emptied before its text is taken as
// one run's.
constexpr char kFolder[] = "C:\\Program Files\\Kavlor";
// The first file and the log are a pair: the same folder and extension, with 0 or 1 after UNINST.
// A test below points the entry at the 001 pair to make this log the wrong one.
constexpr char kFirst[] = "C:\\Program Files\\Kavlor\\UNINST0.000";
constexpr char kLog[] = "C:\\Program Files\\Kavlor\\UNINST1.000";
constexpr char kGame[] = "C:\\Program Files\\Kavlor\\kavlor";
// The key Install makes for entry 1, the default. An installation made as entry 2 has a key ending
// in _is2, which UninstallKeyExists does not look at.
constexpr char kUninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavlor_is1";
constexpr char kProgram[] = "C:\\WINDOWS\\Uninstal.exe";
// A registry record carries its root in the signed 32-bit data field, but the root handles lie
// above the signed range, hence the cast: 0x80000002 is stored as -2147483646.
constexpr auto kHklm = static_cast<std::int32_t>(0x80000002u);

class UninstallerTest : public MachineTest {
 protected:
  // What an installation into `folder` leaves, as the engine records it: the
  // folder, the uninstaller's first file, the uninstall entry naming the log,
  // the game, the uninstaller's program as a shared file, and the log.
  void Install(rt::Machine& target, const std::string& folder = kFolder, int entry = 1,
               const std::function<void(TUndoChanges&)>& more = {}) {
    const std::string first = folder + "\\UNINST0.000", log = folder + "\\UNINST1.000";
    const std::string key =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavlor_is" + std::to_string(entry);
    TUndoChanges list;
    list.productName = "Kavlor";
    // Each folder made is recorded, parents first.
    std::vector<std::string> made;
    for (std::string f = folder; target.GetFileAttributes(f) == rt::INVALID_FILE_ATTRIBUTES;
         f = rt::ExtractFileDir(f))
      made.insert(made.begin(), f);
    for (const std::string& f : made) {
      ASSERT_TRUE(target.CreateDirectory(f));
      list.AddUndoRecord(TRemoveFolderRecord{f});
    }
    Write(target, first, "");
    list.AddUndoRecord(TDeleteFileRecord{.file = first});
    rt::HKey handle{};
    target.registry().CreateKey(rt::HKEY_LOCAL_MACHINE, key, rt::KEY_ALL_ACCESS, handle);
    target.registry().SetString(handle, "DisplayName", "Kavlor 1.0.2");
    target.registry().SetString(handle, "UninstallString",
                                std::string("\"") + kProgram + "\" /U \"" + first + "\" \"" + log + "\"");
    target.registry().CloseKey(handle);
    list.AddUndoRecord(TRegKeyTreeRecord{rt::HKEY_LOCAL_MACHINE, key});
    Write(target, folder + "\\kavlor", "the game");
    list.AddUndoRecord(TDeleteFileRecord{folder + "\\kavlor", ""});
    const bool existed = target.GetFileAttributes(kProgram) != rt::INVALID_FILE_ATTRIBUTES;
    if (!existed) Write(target, kProgram, "the uninstaller");
    IncreaseSharedCount(target.registry(), kProgram, existed);
    list.AddUndoRecord(TDeleteFileRecord{kProgram, "", ufSharedFile});
    if (more) more(list);
    list.SaveUndoLog(target, log);
  }
  void Install() { Install(*machine); }
  static void Write(rt::Machine& target, const std::string& path, const std::string& content) {
    const rt::HANDLE file = target.CreateFile(path, rt::GENERIC_WRITE, 0, rt::CREATE_ALWAYS);
    ASSERT_NE(file, rt::INVALID_HANDLE_VALUE) << path;
    rt::DWORD written = 0;
    target.WriteFile(file, content.data(), static_cast<rt::DWORD>(content.size()), &written);
    target.CloseHandle(file);
  }
  // A machine as new, for a case that must not meet what the one before left.
  void FreshMachine() {
    machine.reset();
    fs::remove_all(temp / "root");
    machine = std::make_unique<rt::Machine>(temp / "root");
  }
  bool Exists(const std::string& path) {
    return machine->GetFileAttributes(path) != rt::INVALID_FILE_ATTRIBUTES;
  }
  bool UninstallKeyExists() {
    rt::HKey key{};
    const bool found = machine->registry().OpenKey(rt::HKEY_LOCAL_MACHINE, kUninstallKey, rt::KEY_READ,
                                                   key) == rt::ERROR_SUCCESS;
    if (found) machine->registry().CloseKey(key);
    return found;
  }
  int Run(bool silent) { return RunUninstall(*machine, {kFirst, kLog, silent}, messages, report); }
  std::string Snapshot() { return MachineSnapshot(*machine, temp.Path()); }

  // The uninstaller refuses, says why, and the machine is as it was.
  void ExpectRefused(const TUninstallRequest& request, const std::string& why) {
    // Taken after the caller has made its change, so that change counts as part of the state that
    // must survive. Callers pass silent requests, because the reason is looked for in the report;
    // a run that is not silent shows its refusal in a message box.
    const std::string before = Snapshot();
    report.str("");
    EXPECT_EQ(RunUninstall(*machine, request, messages, report), kUninstallRefused) << why;
    EXPECT_NE(report.str().find(why), std::string::npos) << report.str();
    EXPECT_NE(report.str().find("Nothing was removed."), std::string::npos) << report.str();
    EXPECT_EQ(Snapshot(), before) << why;
  }

  rt::ScriptedMessageBoxes messages;
  std::ostringstream report;
};

TEST_F(UninstallerTest, AfterAYesEverythingTheInstallationMadeIsGone) {
  // Taken before Install, so the comparison at the end covers everything the snapshot holds, not
  // just the folder and key looked up by name.
  const std::string before = Snapshot();
  Install();
  // The answers are queued in the order the boxes come up: Yes to the question, then Ok to the
  // closing message.
  messages.Answer(rt::MsgResult::Yes);
  messages.Answer(rt::MsgResult::Ok);
  EXPECT_EQ(Run(false), kUninstallDone);
  EXPECT_FALSE(Exists(kFolder));
  EXPECT_FALSE(UninstallKeyExists());
  ASSERT_EQ(messages.Shown().size(), 2u) << "the uninstaller's own program goes unasked";
  EXPECT_EQ(messages.Shown()[0].text,
            "Are you sure you want to completely remove Kavlor and all of its components?");
  EXPECT_EQ(messages.Shown()[0].buttons, rt::MsgButtons::YesNo);
  EXPECT_EQ(messages.Shown()[1].text, "Kavlor was successfully removed from your computer.");
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(UninstallerTest, NoLeavesEverythingInPlace) {
  Install();
  messages.Answer(rt::MsgResult::No);
  EXPECT_EQ(Run(false), kUninstallCancelled);
  // The log and the entry are both needed for a later run, which is refused when either is
  // missing, so a No has to leave the two of them.
  EXPECT_TRUE(Exists(kLog));
  EXPECT_TRUE(UninstallKeyExists());
}

TEST_F(UninstallerTest, SilentlyItPrintsWhatItRemovedAndWhatItCouldNot) {
  Install();
  // The callback gets host paths, so the game's path is turned into one for the comparison. Only
  // that file counts as in use: its removal fails while the other records are still played.
  machine->fileInUse = [&](const std::string& host) { return host == Host(kGame); };
  EXPECT_EQ(Run(true), kUninstallIncomplete);
  const std::string text = report.str();
  EXPECT_NE(text.find("removed C:\\Program Files\\Kavlor\\UNINST0.000\n"), std::string::npos) << text;
  EXPECT_NE(text.find("left C:\\Program Files\\Kavlor\\kavlor\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Some elements of Kavlor could not be removed."), std::string::npos) << text;
  // The log and the entry go even though the game was left behind, so what remains cannot be
  // removed by a second run. The end of this test checks that.
  EXPECT_FALSE(Exists(kLog));
  EXPECT_FALSE(UninstallKeyExists());
  EXPECT_TRUE(messages.Shown().empty());

  // Lifted first, so that the second run's refusal comes from the missing log and not from the
  // file in use.
  machine->fileInUse = nullptr;
  report.str("");
  EXPECT_EQ(Run(true), kUninstallRefused) << "the log is gone with the first run";
}

TEST_F(UninstallerTest, ALogItCannotTrustTouchesNothing) {
  Install();
  std::string log = ReadHost(Host(kLog));
  // One changed byte at the start is enough, with the length and the rest as they were.
  log[0] = 'x';
  WriteFile(kLog, log);
  // One Ok is all that is needed: the refusal is the only box, shown in place of the question and
  // not after it.
  messages.Answer(rt::MsgResult::Ok);
  EXPECT_EQ(Run(false), kUninstallRefused);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].icon, rt::MsgIcon::Critical);
  EXPECT_NE(messages.Shown()[0].text.find("Nothing was removed."), std::string::npos);
  EXPECT_TRUE(Exists("C:\\Program Files\\Kavlor\\kavlor"));
  EXPECT_TRUE(UninstallKeyExists());
}

TEST_F(UninstallerTest, WhileSetupRunsNothingIsRemoved) {
  Install();
  // A second object on the same root folder, so the lock has to be seen through the machine's
  // files and not through the object that took it.
  rt::Machine setup(temp / "root");  // another program's hold on the same machine
  ASSERT_TRUE(setup.LockInstallations());
  ExpectRefused({kFirst, kLog, true}, "Setup is running on this computer.");
  setup.UnlockInstallations();
  // The same request now succeeds, which shows that the lock alone stood in its way.
  EXPECT_EQ(Run(true), kUninstallDone);
}

// Every installation names the one uninstaller program and counts itself
// among its users: whichever goes first leaves it to the other, and the last
// takes it away, even silently (as the menu entry runs it). The folders made
// to hold an installation go with it.
TEST_F(UninstallerTest, TheUninstallerProgramStaysWhileAnInstallationUsesItInEitherOrder) {
  const std::string before = Snapshot();
  const std::string games = "C:\\Games";
  // Both orders run on the same machine. The snapshot check at the end of the first pass also
  // makes sure the second pass starts from the same state.
  for (const bool firstGoesFirst : {true, false}) {
    Install(*machine, kFolder, 1);
    Install(*machine, games + "\\Kavlor", 2);
    const TUninstallRequest first{kFirst, kLog, true},
        second{games + "\\Kavlor\\UNINST0.000", games + "\\Kavlor\\UNINST1.000", true};
    EXPECT_EQ(RunUninstall(*machine, firstGoesFirst ? first : second, messages, report), kUninstallDone);
    // The program was written by the first Install and counted by both, so one removal must leave
    // it even when the installation that wrote it is the one to go.
    EXPECT_TRUE(Exists(kProgram)) << "the other installation still uses it";
    EXPECT_EQ(RunUninstall(*machine, firstGoesFirst ? second : first, messages, report), kUninstallDone)
        << report.str();
    EXPECT_FALSE(Exists(kProgram)) << report.str();
    EXPECT_EQ(Snapshot(), before);
  }
}

// The menu entry of another machine's installation, run without naming that
// machine, hands this machine the other's log: it is refused, and neither
// machine loses anything.
TEST_F(UninstallerTest, ALogOfAnotherMachineIsRefused) {
  Install();
  for (const char* folder : {"other/data-home", "other/data-dirs"}) fs::create_directories(temp / folder);
  rt::Machine other(temp / "other/root");
  // Both machines now have the same Windows paths and the same entry name. The other's log
  // therefore matches this machine's entry in everything but where it lies.
  Install(other);
  std::string otherFirst, otherLog;
  // Turned into host paths because kFirst and kLog, given as they are, would name this machine's
  // own files.
  ASSERT_TRUE(other.ToHostPath(kFirst, otherFirst));
  ASSERT_TRUE(other.ToHostPath(kLog, otherLog));
  // ExpectRefused compares only this machine, so the other one needs a snapshot of its own.
  const std::string otherBefore = MachineSnapshot(other, temp / "other");
  ExpectRefused({otherFirst, otherLog, true}, "it belongs to no installation on this machine");
  EXPECT_EQ(MachineSnapshot(other, temp / "other"), otherBefore);
}

// Logs changed after the installation wrote them, each with one thing no
// installation records: refused, with the reason, before anything is touched.
TEST_F(UninstallerTest, ATamperedLogIsRefusedWhole) {
  const std::string machineFolder = Win(temp / "root");
  struct Case {
    std::string why;
    std::function<void(TUndoChanges&)> change;
  };
  // The record as a changed log holds it, read back or not.
  auto add = [](TUndoType type, std::vector<std::string> strings, std::int32_t data) {
    return [=](TUndoChanges& log) {
      TRawUndoRecord record{type, data, ""};
      for (const std::string& s : strings) record.strings += s + '\0';
      log.AddUndoRecord(record);
    };
  };
  // The entry's key cut by a zero: its strings fit its type no more, but it
  // still names the entry the log is checked against first.
  const auto cutEntry = [](TUndoChanges& log) {
    TUndoChanges changed;
    changed.productName = log.productName;
    const std::string key = kUninstallKey;
    const std::size_t cut = key.rfind('_');
    for (const TUndoRecord& record : log.Records())
      changed.AddUndoRecord(
          std::holds_alternative<TRegKeyTreeRecord>(record)
              ? TRawUndoRecord{utRegKeyTree, kHklm, key.substr(0, cut) + '\0' + key.substr(cut) + '\0'}
              : record);
    log = changed;
  };
  const auto hkcu = static_cast<std::int32_t>(0x80000001u), hkcr = static_cast<std::int32_t>(0x80000000u),
             hku = static_cast<std::int32_t>(0x80000003u);
  const Case cases[] = {
      {"HKEY_LOCAL_MACHINE\\Software, which holds the system's key", add(utRegKeyTree, {"Software"}, kHklm)},
      {"Software\\Microsoft, which holds", add(utRegKeyTree, {"Software\\Microsoft"}, kHklm)},
      {"names the system's key HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
       add(utRegKeyTree, {"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"}, kHklm)},
      {"names the system's key HKEY_CURRENT_USER\\SOFTWARE\\CLASSES",
       add(utRegKeyIfEmpty, {"SOFTWARE\\CLASSES"}, hkcu)},
      {"a top-level key of the system's", add(utRegKeyTree, {"Environment"}, hkcu)},
      {"a user's whole key", add(utRegKeyTree, {".DEFAULT"}, hku)},
      {"names the system's key HKEY_CLASSES_ROOT\\CLSID", add(utRegKeyTree, {"CLSID"}, hkcr)},
      {"names the system's key "
       "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
       add(utRegValue, {"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Programs"},
           hkcu)},
      {"names no registry root",
       add(utRegKeyTree, {"Software\\Kavlor"}, static_cast<std::int32_t>(0x80000009u))},
      {"which is not a key path", add(utRegKeyTree, {"Software\\\\Kavlor"}, kHklm)},
      {"names the drive root C:\\", add(utRemoveFolder, {"C:\\"}, 0)},
      {"removes the system folder C:\\WINDOWS", add(utRemoveFolder, {"C:\\WINDOWS"}, 0)},
      {"removes the system folder C:\\Program Files", add(utRemoveFolder, {"C:\\Program Files"}, 0)},
      {"removes the folder " + Win(temp.Path()) + ", which holds the system folder",
       add(utRemoveFolder, {Win(temp.Path())}, 0)},
      {"at the top of the host's drive", add(utRemoveFolder, {"Z:\\srv"}, 0)},
      {"one of the machine's own files", add(utDeleteFile, {machineFolder + "\\registry.db"}, 0)},
      {"which is not a full path", add(utDeleteFile, {"..\\..\\etc\\passwd"}, 0)},
      {"on no drive of this machine", add(utDeleteFile, {"Q:\\kavlor"}, 0)},
      {"deletes the section [windows] of C:\\WINDOWS\\WIN.INI", add(utIniSection, {"", "windows"}, 0)},
      {"which would end its command", add(utProgmanItem, {"Kavlor\")][DeleteGroup(\"Main", ""}, 0)},
      {"is of no type an installation writes", add(TUndoType{9}, {"C:\\Program Files\\Kavlor\\kavlor"}, 0)},
      {"has data its type cannot have", add(utDeleteFile, {"C:\\Program Files\\Kavlor\\kavlor"}, 64)},
      {"does not hold the strings its type has", add(utRemoveFolder, {"C:\\Games", "C:\\Temp"}, 0)},
      {"its uninstall entry Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavlor is not on this "
       "machine",
       cutEntry},
  };
  Install();
  const std::string original = ReadHost(Host(kLog));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TUndoChanges log = ReadUndoLog(std::vector<std::uint8_t>(original.begin(), original.end()));
    c.change(log);
    log.SaveUndoLog(*machine, kLog);
    ExpectRefused({kFirst, kLog, true}, c.why);
  }
}

// Records of the same kinds, in the places installations do use, are played.
TEST_F(UninstallerTest, RecordsBesideTheSystemsOwnArePlayed) {
  Install();
  TUndoChanges log = ReadUndoLog([&] {
    const std::string bytes = ReadHost(Host(kLog));
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  }());
  struct Key {
    rt::HKey root;
    std::string path, value;
  };
  const Key keys[] = {
      {rt::HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", "Kavlor"},
      {rt::HKEY_CURRENT_USER, "Environment", "KAVLOR_HOME"},
      {rt::HKEY_CLASSES_ROOT, ".kav", ""},
      {rt::HKEY_LOCAL_MACHINE, "Software\\Classes\\Kavlor.War", ""},
      {rt::HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\kavlor", ""},
  };
  for (const Key& key : keys) {
    rt::HKey handle{};
    ASSERT_EQ(machine->registry().CreateKey(key.root, key.path, rt::KEY_ALL_ACCESS, handle),
              rt::ERROR_SUCCESS);
    machine->registry().SetString(handle, key.value, "C:\\Program Files\\Kavlor");
    machine->registry().CloseKey(handle);
    if (key.value.empty()) {
      log.AddUndoRecord(TRegKeyTreeRecord{key.root, key.path});
    } else {
      log.AddUndoRecord(TRegValueRecord{key.root, key.path, key.value});
    }
  }
  const std::string saves = Win(temp / "saves");
  ASSERT_TRUE(machine->CreateDirectory(saves));
  log.AddUndoRecord(TRemoveFolderRecord{saves});
  machine->WriteProfileString("Kavlor", "Path", kFolder);
  log.AddUndoRecord(TIniSectionRecord{"", "Kavlor"});
  log.SaveUndoLog(*machine, kLog);

  EXPECT_EQ(Run(true), kUninstallDone) << report.str();
  for (const Key& key : keys) {
    rt::HKey handle{};
    rt::RegValue value;
    const bool keyThere =
        machine->registry().OpenKey(key.root, key.path, rt::KEY_QUERY_VALUE, handle) == rt::ERROR_SUCCESS;
    const bool there = keyThere && (key.value.empty() || machine->registry().QueryValue(
                                                             handle, key.value, value) == rt::ERROR_SUCCESS);
    if (keyThere) machine->registry().CloseKey(handle);
    EXPECT_FALSE(there) << key.path;
  }
  EXPECT_FALSE(Exists(saves));
}

// The first file and the log must be the pair an installation made: the
// first file named on the command line is deleted only when it is the one
// the log names beside itself, and the log must be the one its entry names.
TEST_F(UninstallerTest, OnlyTheFirstFileTheLogNamesBesideItIsTaken) {
  Install();
  // The game belongs to this installation and its own record would delete it, yet it is still
  // refused in the first file's place.
  ExpectRefused({kGame, kLog, true}, "is not the one it names, C:\\Program Files\\Kavlor\\UNINST0.000");
  ExpectRefused({"C:\\WINDOWS\\WIN.INI", kLog, true}, "is not the one it names");

  // An exact copy in the same folder, so its name is the only thing wrong with it.
  ASSERT_TRUE(machine->CopyFile(kLog, "C:\\Program Files\\Kavlor\\backup.log", true));
  ExpectRefused({kFirst, "C:\\Program Files\\Kavlor\\backup.log", true}, "not named as an uninstall log is");
  // Removed again, so that the next cases differ from a good installation in the registry entry
  // alone.
  machine->DeleteFile("C:\\Program Files\\Kavlor\\backup.log");

  rt::HKey key{};
  // The log is left untouched and the entry is changed to name the 001 pair. This has to come
  // before the key is deleted below, as it needs the key to be there.
  machine->registry().OpenKey(rt::HKEY_LOCAL_MACHINE, kUninstallKey, rt::KEY_ALL_ACCESS, key);
  machine->registry().SetString(key, "UninstallString",
                                "\"C:\\WINDOWS\\Uninstal.exe\" /U \"C:\\Program Files\\Kavlor\\UNINST0.001\" "
                                "\"C:\\Program Files\\Kavlor\\UNINST1.001\"");
  machine->registry().CloseKey(key);
  ExpectRefused({kFirst, kLog, true}, "on this machine names another log");
  machine->registry().DeleteKey(rt::HKEY_LOCAL_MACHINE, kUninstallKey);
  ExpectRefused({kFirst, kLog, true}, "is not on this machine");
}

// As root it acts on the word of the log, the first file and the drive
// table: each must be one that only root or the user running it could have
// written, as ssh and sudo judge their files.
TEST_F(UninstallerTest, FilesOthersCouldHaveWrittenAreRefused) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    // The id of the user on whose behalf the uninstaller runs. The same log owned by user 1000 is
    // refused when this is 0 and used when it is 1000.
    unsigned user;
    const char* refusal;  // null: the log is used
  };
  // The host's path to the folder, since chown and chmod know nothing of Windows paths.
  const std::string folder = temp / "root/drive_c/Program Files/Kavlor";
  // Several cases come in pairs that differ in one point, so a rule made too strict fails here as
  // well as one made too loose: a folder anyone can write to is refused, but with the sticky bit
  // it is accepted.
  const Case cases[] = {
      {"a log a user wrote, run by root",
       [&] { ASSERT_EQ(::chown((folder + "/UNINST1.000").c_str(), 1000, 1000), 0); }, 0,
       "it belongs to user 1000, neither root nor the user running this"},
      {"a log the invoking user wrote",
       [&] { ASSERT_EQ(::chown((folder + "/UNINST1.000").c_str(), 1000, 1000), 0); }, 1000, nullptr},
      {"a log anyone can write", [&] { ::chmod((folder + "/UNINST1.000").c_str(), 0666); }, 0,
       "anyone can write to it"},
      {"a log its group can write",
       [&] {
         // The group has to be one other than the owner's own. The next case has the same mode
         // 0664 without this change of group, and its log is used.
         ASSERT_EQ(::chown((folder + "/UNINST1.000").c_str(), 0, 65534), 0);
         ::chmod((folder + "/UNINST1.000").c_str(), 0664);
       },
       0, "its group 65534 can write to it"},
      {"a log its owner's own group can write", [&] { ::chmod((folder + "/UNINST1.000").c_str(), 0664); }, 0,
       nullptr},
      {"a log that is a link",
       [&] {
         // The link leads to the very same log, with its content and owner unchanged, so being a
         // link is the only ground for refusal.
         fs::rename(folder + "/UNINST1.000", folder + "/real.log");
         fs::create_symlink(folder + "/real.log", folder + "/UNINST1.000");
       },
       0, "it is a symbolic link"},
      {"a folder anyone can write", [&] { ::chmod(folder.c_str(), 0777); }, 0,
       "above it is not safe: anyone can write to it"},
      {"a sticky folder anyone can write", [&] { ::chmod(folder.c_str(), 01777); }, 0, nullptr},
      {"a folder a user owns, run by root", [&] { ASSERT_EQ(::chown(folder.c_str(), 1000, 1000), 0); }, 0,
       "above it is not safe: it belongs to user 1000"},
      {"a first file a user wrote",
       [&] { ASSERT_EQ(::chown((folder + "/UNINST0.000").c_str(), 1000, 1000), 0); }, 0,
       "the uninstaller's first file C:\\Program Files\\Kavlor\\UNINST0.000 cannot be trusted"},
      {"a drive table anyone can write", [&] { ::chmod((temp / "root/drives.ini").c_str(), 0666); }, 0,
       "drives.ini cannot be trusted: anyone can write to it"},
  };
  // Has to come before the loop, because the cases give files to user 1000, which an ordinary user
  // may not do.
  if (::geteuid() != 0) GTEST_SKIP() << "files of other users can only be made by root";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new machine for each case, since changed owners and modes would carry over, and a case
    // whose log is used removes the installation.
    FreshMachine();
    Install();
    // Runs before ExpectRefused takes its snapshot, so the changed file is part of the state that
    // must be kept.
    c.prepare();
    const TUninstallRequest request{kFirst, kLog, true, c.user};
    if (c.refusal) {
      ExpectRefused(request, c.refusal);
    } else {
      // A null refusal means that the log is used: the run must finish and the folder must be
      // gone.
      EXPECT_EQ(RunUninstall(*machine, request, messages, report), kUninstallDone) << report.str();
      EXPECT_FALSE(Exists(kFolder));
    }
  }
}

// A log that is a named pipe nobody writes is refused at once: nothing is
// touched and the status says the log cannot be used.
TEST_F(UninstallerTest, ANamedPipeForALogIsRefusedAtOnce) {
  Install();
  const std::string log = Host(kLog);
  // The name has to be free first, as mkfifo fails on one that exists.
  std::filesystem::remove(log);
  // Opening a pipe for reading normally waits for a writer, and none comes here, so an uninstaller
  // that simply opened it would hang this test. Mode 0600 keeps group and others from writing,
  // which leaves the kind of file as the reason for refusal.
  ASSERT_EQ(mkfifo(log.c_str(), 0600), 0);
  EXPECT_EQ(Run(true), kUninstallRefused);
  EXPECT_NE(report.str().find("it is not a regular file"), std::string::npos) << report.str();
  EXPECT_TRUE(Exists("C:\\Program Files\\Kavlor\\kavlor"));
  EXPECT_TRUE(UninstallKeyExists());
}

// Run as root on an installation whose data folder anyone can write to: a
// user who swaps a folder in it for a link to a folder of root's does not get
// root's file removed; the uninstaller leaves it and says why.
TEST_F(UninstallerTest, ALinkPlantedInAFolderOthersCanWriteIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "files of other users can only be made by root";
  const std::string data = std::string(kFolder) + "\\data", saved = data + "\\saves";
  const std::string save = saved + "\\war.kwar";
  Install(*machine, kFolder, 1, [&](TUndoChanges& list) {
    for (const std::string& folder : {data, saved}) {
      ASSERT_TRUE(machine->CreateDirectory(folder));
      list.AddUndoRecord(TRemoveFolderRecord{folder});
    }
    Write(*machine, save, "a war");
    list.AddUndoRecord(TDeleteFileRecord{.file = save});
  });
  ASSERT_EQ(::chmod(Host(data).c_str(), 0777), 0);
  const fs::path rootsOwn = temp / "roots-own";
  fs::create_directories(rootsOwn);
  temp.Write("roots-own/war.kwar", "root's own file");
  // What the user does, as the user.
  fs::remove_all(Host(saved));
  fs::create_symlink(rootsOwn, Host(saved));
  ASSERT_EQ(::lchown(Host(saved).c_str(), 1000, 1000), 0);

  EXPECT_EQ(RunUninstall(*machine, {kFirst, kLog, true, 0u}, messages, report), kUninstallIncomplete);
  EXPECT_EQ(ReadHost((rootsOwn / "war.kwar").string()), "root's own file");
  EXPECT_NE(report.str().find("left " + save + " (the link " + Host(saved) +
                              " on its way lies in a folder others can change (anyone can write to it))"),
            std::string::npos)
      << report.str();
  EXPECT_FALSE(Exists(kGame));
  EXPECT_FALSE(UninstallKeyExists());
}

}  // namespace
}  // namespace setup
