// The undo list: the uninstall log byte for byte, and playing a list back in
// rollback and uninstall mode on a machine of its own.
#include "setup/install/undo.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "setup/install/shared_files.h"
#include "tests/runtime/win32/machine_fixture.h"

namespace setup {
namespace {

// Checks the undo list in two ways: as bytes, written by UndoLogBytes and read back by
// ReadUndoLog, and as actions played back on a machine. The fixture's tests make files, registry
// keys, INI entries or groups by hand, add the records an installation would have added, call Undo
// in one of the two modes and look at what is left. Playback goes from the newest record to the
// oldest, so the order of the AddUndoRecord calls is part of each test. A playback empties the
// list, which lets one test fill it again for its next case.
TEST(UndoLogTest, ALogIsTheHeaderThenEveryRecordOldestFirst) {
  TUndoChanges list;
  list.productName = "Kavlor";
  list.commonPrograms = true;
  list.AddUndoRecord(utRemoveFolder, {"C:\\Kavlor"}, 0);
  list.AddUndoRecord(utDeleteFile, {"C:\\Kavlor\\kavlor", ""}, ufSharedFile);
  list.AddUndoRecord(utRegValue, {"Software\\Kavlor", "Path"}, 0x80000002);
  const std::vector<std::uint8_t> log = list.UndoLogBytes();

  // The header takes 78 bytes and each record 15 before its strings, and every string costs one
  // byte more than its length. "C:\Kavlor" gives 9 + 1 = 10; the file record 16 + 1 and an empty
  // string's 1, so 18; the registry record 15 + 1 and 4 + 1, so 21.
  ASSERT_EQ(log.size(), 78u + (15 + 10) + (15 + 18) + (15 + 21));
  EXPECT_EQ(std::string(log.begin(), log.begin() + 8), std::string("uvq100a\x1a"));
  // The number of records, two bytes with the low one first.
  EXPECT_EQ(log[8] | log[9] << 8, 3);
  // The name is stored as a length byte, 6, followed by its characters.
  EXPECT_EQ(std::string(log.begin() + 10, log.begin() + 17), "\x06Kavlor");
  EXPECT_EQ(log[74], 1);
  // The third record begins behind the header and the first two records of 25 and 33 bytes, at
  // 136. Within a record the data value ends at byte 11, the type is byte 12 and the length of the
  // strings starts at byte 13.
  const std::size_t third = 78 + 25 + 33;
  EXPECT_EQ(log[third + 12], utRegValue);
  EXPECT_EQ(log[third + 11], 0x80);  // the root, little-endian
  EXPECT_EQ(log[third + 13], 21);

  const TUndoChanges back = ReadUndoLog(log);
  EXPECT_EQ(back.productName, "Kavlor");
  EXPECT_TRUE(back.commonPrograms);
  ASSERT_EQ(back.Records().size(), 3u);
  EXPECT_EQ(back.Records().back().String(1), "Path");
  // undoData is signed, so the registry root has to be cast before it can compare equal.
  EXPECT_EQ(back.Records().back().undoData, static_cast<std::int32_t>(0x80000002));
  EXPECT_EQ(back.UndoLogBytes(), log);
}

TEST(UndoLogTest, ADamagedOrForeignLogIsRefused) {
  TUndoChanges list;
  list.productName = "Kavlor";
  list.AddUndoRecord(utRemoveFolder, {"C:\\Kavlor"}, 0);
  const std::vector<std::uint8_t> good = list.UndoLogBytes();
  struct Case {
    const char* name;
    std::vector<std::uint8_t> log;
  };
  // Works on a copy, so each case differs from the good log in a single byte.
  auto changed = [&](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> log = good;
    log[at] = value;
    return log;
  };
  std::vector<std::uint8_t> longer = good;
  longer.push_back(0);
  // The log holds one record with 10 bytes of strings, so a count of 2 or a length of 200 points
  // past its end. The name's characters start at byte 11 and the next field checked above is at
  // 74, so 63 characters fit and a length of 64 does not.
  const Case cases[] = {
      {"empty", {}},
      {"short header", std::vector<std::uint8_t>(good.begin(), good.begin() + 40)},
      {"other signature", changed(0, 'x')},
      {"more records than there are", changed(8, 2)},
      {"record longer than the file", changed(78 + 13, 200)},
      {"product name too long", changed(10, 64)},
      {"bytes after the last record", longer},
  };
  for (const Case& c : cases) EXPECT_THROW(ReadUndoLog(c.log), EUndoLogError) << c.name;
}

class UndoTest : public MachineTest {
 protected:
  // Asks for the attributes, so it answers for folders as well as for files.
  bool Exists(const std::string& path) {
    return machine->GetFileAttributes(path) != rt::INVALID_FILE_ATTRIBUTES;
  }
  bool Undo(TUndoMode mode) {
    rt::Dde dde(*machine);
    return list.UndoChanges(mode, {*machine, messages, dde});
  }
  // Sets the usage count of a shared file: a DWORD under kSharedDllsKey whose value name is the
  // file's path. A count that is already there is overwritten.
  void SetCount(const std::string& path, std::uint32_t count) {
    rt::HKey key{};
    ASSERT_EQ(machine->registry().CreateKey(rt::HKEY_LOCAL_MACHINE, kSharedDllsKey, rt::KEY_ALL_ACCESS, key),
              rt::ERROR_SUCCESS);
    machine->registry().SetDword(key, path, count);
    machine->registry().CloseKey(key);
  }
  // Gives nothing both when the key is missing and when the key has no value for this path.
  std::optional<rt::RegValue> Count(const std::string& path) {
    rt::HKey key{};
    rt::RegValue value;
    if (machine->registry().OpenKey(rt::HKEY_LOCAL_MACHINE, kSharedDllsKey, rt::KEY_QUERY_VALUE, key) !=
        rt::ERROR_SUCCESS)
      return std::nullopt;
    const bool found = machine->registry().QueryValue(key, path, value) == rt::ERROR_SUCCESS;
    machine->registry().CloseKey(key);
    return found ? std::optional(value) : std::nullopt;
  }

  TUndoChanges list;
  rt::ScriptedMessageBoxes messages;
};

TEST_F(UndoTest, RollbackRemovesWhatWasNewKeepsWhatWasReplacedAndNewestGoesFirst) {
  ASSERT_TRUE(machine->CreateDirectory("C:\\Kavlor"));
  // Added before the record of the file inside, so that playback deletes the file first and finds
  // the folder empty.
  list.AddUndoRecord(utRemoveFolder, {"C:\\Kavlor"}, 0);
  WriteFile("C:\\Kavlor\\new.dat", "new");
  list.AddUndoRecord(utDeleteFile, {"C:\\Kavlor\\new.dat", ""}, 0);
  WriteFile("C:\\old.dll", "replaced");
  WriteFile("C:\\is1a2b3c.tmp", "waiting for a restart");
  // The second string names the temporary copy that waits to replace the file. With
  // ufExistedBefore the file itself stays, but that copy is still removed.
  list.AddUndoRecord(utDeleteFile, {"C:\\old.dll", "C:\\is1a2b3c.tmp"}, ufExistedBefore);
  WriteFile("C:\\readme.log", "made by the program");
  list.AddUndoRecord(utDeleteFile, {"C:\\readme.log"}, ufUninstallOnly);

  EXPECT_TRUE(Undo(TUndoMode::Rollback));
  EXPECT_FALSE(Exists("C:\\Kavlor")) << "the folder emptied before it is removed";
  EXPECT_EQ(ReadHost(Host("C:\\old.dll")), "replaced");
  EXPECT_FALSE(Exists("C:\\is1a2b3c.tmp"));
  EXPECT_TRUE(Exists("C:\\readme.log")) << "deleted only by the uninstaller";
  EXPECT_TRUE(list.Empty());
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(UndoTest, UninstallDeletesHelpCompanionsAndTellsTheShell) {
  // Only Game.HLP and readme.log get a record; the GID and FTS files have to go along with the
  // help file.
  for (const char* name : {"C:\\Game.HLP", "C:\\Game.GID", "C:\\Game.FTS", "C:\\readme.log"})
    WriteFile(name, "x");
  list.AddUndoRecord(utDeleteFile, {"C:\\readme.log"}, ufUninstallOnly);
  list.AddUndoRecord(utDeleteFile, {"C:\\Game.HLP", ""}, ufNotifyShell);
  EXPECT_TRUE(Undo(TUndoMode::Uninstall));
  for (const char* name : {"C:\\Game.HLP", "C:\\Game.GID", "C:\\Game.FTS", "C:\\readme.log"})
    EXPECT_FALSE(Exists(name)) << name;
  // The help file's record is the newest and is played first, so this also shows that deleting
  // readme.log, which lacks ufNotifyShell, sent nothing after it.
  EXPECT_EQ(machine->Notifications().back(), (rt::ShellNotification{rt::SHCNE_DELETE, "C:\\Game.HLP"}));
}

TEST_F(UndoTest, ASharedFileGoesOnlyWithItsLastUserAndWhenTheUserAgrees) {
  struct Case {
    const char* name;
    std::uint32_t count;
    TUndoMode mode;
    std::optional<rt::MsgResult> answer;
    bool fileLeft;
    std::optional<std::uint32_t> countLeft;
  };
  // A count of 2 drops to 1 and the file stays without a question. At 1 the count is removed
  // whatever the answer, and "no" keeps only the file. Rollback deletes without asking.
  const Case cases[] = {
      {"still used elsewhere", 2, TUndoMode::Uninstall, std::nullopt, true, 1},
      {"last user, yes", 1, TUndoMode::Uninstall, rt::MsgResult::Yes, false, std::nullopt},
      {"last user, no", 1, TUndoMode::Uninstall, rt::MsgResult::No, true, std::nullopt},
      {"last user, rollback asks nobody", 1, TUndoMode::Rollback, std::nullopt, false, std::nullopt},
  };
  for (const Case& c : cases) {
    // An earlier case may have removed the file or its count, so both are set up again for each
    // one.
    WriteFile("C:\\shared.dll", "x");
    SetCount("C:\\shared.dll", c.count);
    list.AddUndoRecord(utDeleteFile, {"C:\\shared.dll", ""}, ufSharedFile);
    messages.Clear();
    // An answer is queued only where a box is expected, and the number of boxes shown is checked
    // below.
    if (c.answer) messages.Answer(*c.answer);
    EXPECT_TRUE(Undo(c.mode)) << c.name;
    EXPECT_EQ(Exists("C:\\shared.dll"), c.fileLeft) << c.name;
    const std::optional<rt::RegValue> left = Count("C:\\shared.dll");
    EXPECT_EQ(left.has_value(), c.countLeft.has_value()) << c.name;
    if (left && c.countLeft) {
      // The first byte is the lowest of the DWORD, which is enough for counts this small.
      EXPECT_EQ(left->data[0], *c.countLeft) << c.name;
    }
    ASSERT_EQ(messages.Shown().size(), c.answer ? 1u : 0u) << c.name;
    if (c.answer) {
      EXPECT_EQ(messages.Shown()[0].title, "Remove Shared File?");
      EXPECT_NE(messages.Shown()[0].text.find("\r\n\r\nC:\\shared.dll\r\n\r\n"), std::string::npos);
    }
  }
}

TEST_F(UndoTest, ARegisteredServerIsUnregisteredBeforeItIsDeleted) {
  const std::string server = temp / "server.so";
  // The uninstall deletes the server, so it works on a copy and the sample itself remains.
  std::filesystem::copy_file(KAVLOR_SAMPLE_SERVER, server);
  const std::string log = temp / "calls.log";
  // Tells the sample server where to note its calls. It must be set before Undo, which is when the
  // server is called.
  setenv("KAVLOR_SAMPLE_LOG", log.c_str(), 1);
  list.AddUndoRecord(utDeleteFile, {Win(server), ""}, ufRegisteredServer);
  EXPECT_TRUE(Undo(TUndoMode::Uninstall));
  unsetenv("KAVLOR_SAMPLE_LOG");
  // Exactly one line: the server was called once, and only to unregister. That call needs the
  // file, so it has to come before the deletion.
  EXPECT_EQ(ReadHost(log), "unregister\n");
  EXPECT_FALSE(std::filesystem::exists(server));
}

TEST_F(UndoTest, IniAndRegistryEntriesGoWithWhatIsLeftEmpty) {
  const std::string ini = "C:\\WINDOWS\\KAVLOR.INI";
  machine->WritePrivateProfileString("Game", "Path", "C:\\Kavlor", ini);
  machine->WritePrivateProfileString("Game", "Other", "kept", ini);
  // The only key of its section, so removing it leaves the section empty, while Game still has
  // Other.
  machine->WritePrivateProfileString("Alone", "Only", "1", ini);
  list.AddUndoRecord(utIniKey, {ini, "Game", "Path"}, 0);
  list.AddUndoRecord(utIniKey, {ini, "Alone", "Only"}, 0);

  rt::Registry& registry = machine->registry();
  rt::HKey key{};
  registry.CreateKey(rt::HKEY_CURRENT_USER, "Software\\Kavlor\\Settings", rt::KEY_ALL_ACCESS, key);
  registry.SetString(key, "Speed", "fast");
  registry.CloseKey(key);
  registry.CreateKey(rt::HKEY_CURRENT_USER, "Software\\Kavlor\\Tree\\Deep", rt::KEY_ALL_ACCESS, key);
  registry.CloseKey(key);
  const auto hkcu = static_cast<std::int32_t>(0x80000001);
  // Recorded first and so played last. Before that, the newest record removes Speed and with it
  // the emptied Settings, and the tree record removes Tree along with Deep; only then is this key
  // empty and can go.
  list.AddUndoRecord(utRegKeyIfEmpty, {"Software\\Kavlor"}, hkcu);
  list.AddUndoRecord(utRegKeyTree, {"Software\\Kavlor\\Tree"}, hkcu);
  list.AddUndoRecord(utRegValue, {"Software\\Kavlor\\Settings", "Speed"}, hkcu);

  EXPECT_TRUE(Undo(TUndoMode::Uninstall));
  char buffer[64] = {};
  // "gone" is the default, which comes back only if the key is no longer there.
  machine->GetPrivateProfileString("Game", "Path", "gone", buffer, sizeof buffer, ini);
  EXPECT_STREQ(buffer, "gone");
  machine->GetPrivateProfileString("Game", "Other", "", buffer, sizeof buffer, ini);
  EXPECT_STREQ(buffer, "kept");
  machine->GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, ini);
  EXPECT_EQ(std::string(buffer), "Game") << "the emptied section went";
  EXPECT_EQ(registry.OpenKey(rt::HKEY_CURRENT_USER, "Software\\Kavlor", rt::KEY_READ, key),
            rt::ERROR_FILE_NOT_FOUND)
      << "value, then its empty key, then the emptied parent";
}

TEST_F(UndoTest, ProgramManagerItemsGoAndAGroupOnlyWhenEmpty) {
  machine->SetVersion(rt::WindowsVersion::nt351);
  {
    // CreateGroup makes its group the current one, so each AddItem goes into the group named
    // before it.
    rt::ProgramManager progman(*machine);
    ASSERT_TRUE(
        progman.Execute("[CreateGroup(\"Kavlor\")][AddItem(C:\\k.exe,\"Kavlor\")]"
                        "[AddItem(C:\\h.exe,\"Help\")][CreateGroup(\"Games\")][AddItem(C:\\g.exe,\"Mine\")]"
                        "[AddItem(C:\\k.exe,\"Kavlor\")]"));
  }
  // An empty item name stands for the group itself. It is recorded before the items, so it is
  // played after them: Kavlor is empty by then and goes, while Games still holds "Mine", which has
  // no record, and stays.
  list.AddUndoRecord(utProgmanItem, {"Kavlor", ""}, 0);
  list.AddUndoRecord(utProgmanItem, {"Kavlor", "Kavlor"}, 0);
  list.AddUndoRecord(utProgmanItem, {"Kavlor", "Help"}, 0);
  list.AddUndoRecord(utProgmanItem, {"Games", ""}, 0);
  list.AddUndoRecord(utProgmanItem, {"Games", "Kavlor"}, 0);
  EXPECT_TRUE(Undo(TUndoMode::Uninstall));
  rt::ProgramManager progman(*machine);
  const std::vector<rt::ProgramManager::Group> groups = progman.Groups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].name, "Games");
  ASSERT_EQ(groups[0].items.size(), 1u);
  EXPECT_EQ(groups[0].items[0].name, "Mine");
}

TEST_F(UndoTest, AnErrorIsShownInAnUninstallBoxAndTheRestIsStillUndone) {
  WriteFile("C:\\a.dat", "x");
  WriteFile("C:\\shared.dll", "x");
  list.AddUndoRecord(utDeleteFile, {"C:\\a.dat", ""}, 0);
  list.AddUndoRecord(utDeleteFile, {"C:\\shared.dll", ""}, ufSharedFile);
  // The shared file's record is played first and needs the registry for its count, so it meets
  // this fault. The older record of a.dat does without the registry and must still be carried out.
  machine->InjectFault(rt::opRegistry, 1, rt::ERROR_ACCESS_DENIED);
  messages.Answer(rt::MsgResult::Ok);
  EXPECT_FALSE(Undo(TUndoMode::Uninstall));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].title, "Uninstall");
  EXPECT_EQ(messages.Shown()[0].icon, rt::MsgIcon::Critical);
  EXPECT_EQ(messages.Shown()[0].text, std::string("Error opening registry key: ") + kSharedDllsKey + ".");
  // With its count unreadable the file is left in place, as another program may still use it.
  EXPECT_TRUE(Exists("C:\\shared.dll"));
  EXPECT_FALSE(Exists("C:\\a.dat"));
}

}  // namespace
}  // namespace setup
