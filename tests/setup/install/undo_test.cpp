// The undo list: the uninstall log byte for byte, and playing a list back in
// rollback and uninstall mode on a machine of its own.
#include "setup/install/undo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "setup/install/shared_files.h"
#include "tests/runtime/win32/machine_fixture.h"

namespace setup {
namespace {

using namespace std::string_literals;

// Builds undo lists record by record and checks them in two ways: as the bytes UndoLogBytes writes
// and ReadUndoLog reads back, and by playing them on a test machine. The log tests need no
// machine. The machine tests share a fixture that holds the list and the scripted message boxes;
// they set up files, registry or groups, add records, call Undo and look at what is left. Undoing
// runs from the newest record back, so the order of the AddUndoRecord calls matters.
TEST(UndoLogTest, ALogIsTheHeaderThenEveryRecordOldestFirst) {
  TUndoChanges list;
  list.productName = "Kavlor";
  list.commonPrograms = true;
  list.AddUndoRecord(TRemoveFolderRecord{"C:\\Kavlor"});
  list.AddUndoRecord(TDeleteFileRecord{"C:\\Kavlor\\kavlor", "", ufSharedFile});
  list.AddUndoRecord(TRegValueRecord{rt::HKEY_LOCAL_MACHINE, "Software\\Kavlor", "Path"});
  const std::vector<std::uint8_t> log = list.UndoLogBytes();

  // The header takes 78 bytes, and 15 bytes stand before the strings of each record. "C:\Kavlor"
  // is 9 characters and a zero, so 10; the file is 16 and a zero, plus a zero for the second name,
  // so 18; "Software\Kavlor" and "Path" take 16 + 5 = 21.
  ASSERT_EQ(log.size(), 78u + (15 + 10) + (15 + 18) + (15 + 21));
  EXPECT_EQ(std::string(log.begin(), log.begin() + 8), std::string("uvq100a\x1a"));
  EXPECT_EQ(log[8] | log[9] << 8, 3);
  EXPECT_EQ(std::string(log.begin() + 10, log.begin() + 17), "\x06Kavlor");
  // The name field has room for 63 bytes behind its length byte at 10, so the flag stands at 11 +
  // 63 = 74 however short the name is.
  EXPECT_EQ(log[74], 1);
  // Skips the header and two records, to byte 136. Within a record the data stands at 8 to 11, the
  // type at 12 and the length of the strings from 13 on.
  const std::size_t third = 78 + 25 + 33;
  EXPECT_EQ(log[third + 12], 7);
  EXPECT_EQ(log[third + 11], 0x80);  // the root, little-endian
  EXPECT_EQ(log[third + 13], 21);

  const TUndoChanges back = ReadUndoLog(log);
  EXPECT_EQ(back.productName, "Kavlor");
  EXPECT_TRUE(back.commonPrograms);
  EXPECT_EQ(back.Records(), list.Records());
  EXPECT_EQ(back.UndoLogBytes(), log);
}

// Each kind's data and strings, in the order the log holds them; read back,
// the record is of the same kind again.
TEST(UndoLogTest, EveryKindIsWrittenAsTheLogHoldsItAndReadBackAsItself) {
  struct Case {
    TUndoRecord record;
    std::uint8_t type;
    std::uint32_t data;
    std::string strings;
  };
  const std::string programs = "C:\\WINDOWS\\Start Menu\\Programs";
  // The s suffix keeps the zeros inside a literal, which would otherwise end the string at the
  // first one. The shared-count strings are split because a digit right after \0 would join it in
  // one octal escape. A delete record with its second name left out writes one string; with it
  // given, two.
  const Case cases[] = {
      {TRemoveFolderRecord{"C:\\Kavlor", rfNotifyShell}, 0, 1, "C:\\Kavlor\0"s},
      {TDeleteFileRecord{.file = "C:\\Kavlor\\UNINST0.000"}, 1, 0, "C:\\Kavlor\\UNINST0.000\0"s},
      {TDeleteFileRecord{"C:\\Kavlor\\kavlor", "", ufSharedFile}, 1, 4, "C:\\Kavlor\\kavlor\0\0"s},
      {TDeleteFileRecord{"C:\\old.dll", "C:\\is1a2b3c.tmp", ufExistedBefore | ufRegisteredServer}, 1, 9,
       "C:\\old.dll\0C:\\is1a2b3c.tmp\0"s},
      {TProgmanItemRecord{"Kavlor"}, 2, 0, "Kavlor\0\0"s},
      {TProgmanItemRecord{"Kavlor", "Help"}, 2, 0, "Kavlor\0Help\0"s},
      {TIniKeyRecord{"", "Kavlor", "Path"}, 3, 0, "\0Kavlor\0Path\0"s},
      {TIniSectionRecord{"KAVLOR.INI", "Game"}, 4, 0, "KAVLOR.INI\0Game\0"s},
      {TRegKeyTreeRecord{rt::HKEY_LOCAL_MACHINE, "Software\\Kavlor"}, 5, 0x80000002u, "Software\\Kavlor\0"s},
      {TRegKeyIfEmptyRecord{rt::HKEY_CURRENT_USER, "Software\\Kavlor"}, 6, 0x80000001u,
       "Software\\Kavlor\0"s},
      {TRegValueRecord{rt::HKEY_CLASSES_ROOT, ".kav", ""}, 7, 0x80000000u, ".kav\0\0"s},
      {TShellNotifyRecord{programs, rt::SHCNE_UPDATEDIR}, 8, rt::SHCNE_UPDATEDIR, programs + "\0"s},
      {TSharedCountWasRecord{"C:\\shared.dll", "", "1"}, 0x80, 0,
       "C:\\shared.dll\0\0"
       "1\0"s},
      {TSharedCountWasRecord{"C:\\shared.dll", "2", "3"}, 0x80, 0,
       "C:\\shared.dll\0"
       "2\0"
       "3\0"s},
      {TJournalUndoingRecord{70000}, 0x81, 70000, ""},
      {TJournalNothingRecord{}, 0x82, 0, ""},
  };
  TUndoChanges list;
  for (const Case& c : cases) {
    std::string expected(15, '\0');
    // Lowest byte first: 70000 is 0x11170 and gives 70 11 01 00 in hex.
    for (int i = 0; i < 4; ++i) expected[8 + i] = static_cast<char>(c.data >> (8 * i));
    expected[12] = static_cast<char>(c.type);
    expected[13] = static_cast<char>(c.strings.size());
    expected += c.strings;
    EXPECT_EQ(UndoRecordBytes(c.record), expected) << c.strings;
    EXPECT_EQ(static_cast<std::uint8_t>(UndoType(c.record)), c.type) << c.strings;
    list.AddUndoRecord(c.record);
  }
  // With all the kinds in one list, the reader must also step from record to record by their
  // lengths, even past one that has no strings.
  EXPECT_EQ(ReadUndoLog(list.UndoLogBytes()).Records(), list.Records());
}

// A changed log may hold records no kind fits: they are read as they stand,
// and write back to the same bytes.
TEST(UndoLogTest, ARecordNoKindFitsIsReadAsItStands) {
  // What keeps each from fitting: an unknown type, no path, two paths for one folder, three names
  // for a file, two strings where an INI key has three, a last string without its zero, and
  // strings on a record that has none.
  const TRawUndoRecord cases[] = {
      {TUndoType{9}, 0, "C:\\Kavlor\0"s},
      {utRemoveFolder, 0, ""},
      {utRemoveFolder, 0, "C:\\Games\0C:\\Temp\0"s},
      {utDeleteFile, 0, "C:\\a\0C:\\b\0C:\\c\0"s},
      {utIniKey, 0, "\0Kavlor\0"s},
      {utRegKeyTree, static_cast<std::int32_t>(0x80000002u), "Software\\Kavlor"},
      {utJournalUndoing, 3, "C:\\Kavlor\0"s},
  };
  for (const TRawUndoRecord& raw : cases) {
    TUndoChanges list;
    list.AddUndoRecord(raw);
    const std::vector<std::uint8_t> log = list.UndoLogBytes();
    const TUndoChanges back = ReadUndoLog(log);
    ASSERT_EQ(back.Records().size(), 1u);
    EXPECT_EQ(back.Records().front(), TUndoRecord(raw)) << raw.strings;
    EXPECT_EQ(back.UndoLogBytes(), log) << raw.strings;
  }

  // Strings past the limit are cut, the last one then without its zero.
  TUndoChanges list;
  list.AddUndoRecord(TDeleteFileRecord{.file = std::string(kMaxUndoLength + 10, 'x')});
  const std::vector<std::uint8_t> log = list.UndoLogBytes();
  EXPECT_EQ(log.size(), 78 + 15 + kMaxUndoLength);
  // Without its closing zero the string no longer fits a delete record, so it comes back raw.
  EXPECT_EQ(ReadUndoLog(log).Records().front(),
            TUndoRecord(TRawUndoRecord{utDeleteFile, 0, std::string(kMaxUndoLength, 'x')}));
}

TEST(UndoLogTest, ADamagedOrForeignLogIsRefused) {
  TUndoChanges list;
  list.productName = "Kavlor";
  list.AddUndoRecord(TRemoveFolderRecord{"C:\\Kavlor"});
  const std::vector<std::uint8_t> good = list.UndoLogBytes();
  struct Case {
    const char* name;
    std::vector<std::uint8_t> log;
  };
  auto changed = [&](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> log = good;
    log[at] = value;
    return log;
  };
  std::vector<std::uint8_t> longer = good;
  longer.push_back(0);
  // The good log is 78 + 25 = 103 bytes with a count of 1. A string length of 200 would end the
  // record at 78 + 15 + 200 = 293, a name length of 64 is one more than the field holds, and the
  // extra byte lies behind the one record counted.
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

// GoogleTest builds a new fixture for each test, so list and messages start out empty; within one
// test they carry over from one Undo call to the next.
class UndoTest : public MachineTest {
 protected:
  bool Exists(const std::string& path) {
    return machine->GetFileAttributes(path) != rt::INVALID_FILE_ATTRIBUTES;
  }
  // True when nothing went wrong. An error shown in a box makes it false, even though the rest of
  // the list is still undone.
  bool Undo(TUndoMode mode) {
    rt::Dde dde(*machine);
    return list.UndoChanges(mode, {*machine, messages, dde});
  }
  // The ASSERT needs a void function and leaves just this helper, not the calling test.
  void SetCount(const std::string& path, std::uint32_t count) {
    rt::HKey key{};
    ASSERT_EQ(machine->registry().CreateKey(rt::HKEY_LOCAL_MACHINE, kSharedDllsKey, rt::KEY_ALL_ACCESS, key),
              rt::ERROR_SUCCESS);
    machine->registry().SetDword(key, path, count);
    machine->registry().CloseKey(key);
  }
  // Returns nothing both when the key is missing and when it has no value for this path, so a
  // caller can't tell these apart.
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
  // Recorded before the file inside it, so it is undone after that file; the other way round the
  // folder would not yet be empty when its turn came.
  list.AddUndoRecord(TRemoveFolderRecord{"C:\\Kavlor"});
  WriteFile("C:\\Kavlor\\new.dat", "new");
  list.AddUndoRecord(TDeleteFileRecord{"C:\\Kavlor\\new.dat", ""});
  WriteFile("C:\\old.dll", "replaced");
  WriteFile("C:\\is1a2b3c.tmp", "waiting for a restart");
  // The new version waits under the second name while the old file is still in place. With
  // ufExistedBefore a rollback deletes the waiting file and leaves the old one.
  list.AddUndoRecord(TDeleteFileRecord{"C:\\old.dll", "C:\\is1a2b3c.tmp", ufExistedBefore});
  WriteFile("C:\\readme.log", "made by the program");
  list.AddUndoRecord(TDeleteFileRecord{.file = "C:\\readme.log", .flags = ufUninstallOnly});

  EXPECT_TRUE(Undo(TUndoMode::Rollback));
  EXPECT_FALSE(Exists("C:\\Kavlor")) << "the folder emptied before it is removed";
  EXPECT_EQ(ReadHost(Host("C:\\old.dll")), "replaced");
  EXPECT_FALSE(Exists("C:\\is1a2b3c.tmp"));
  EXPECT_TRUE(Exists("C:\\readme.log")) << "deleted only by the uninstaller";
  EXPECT_TRUE(list.Empty());
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(UndoTest, UninstallDeletesHelpCompanionsAndTellsTheShell) {
  for (const char* name : {"C:\\Game.HLP", "C:\\Game.GID", "C:\\Game.FTS", "C:\\readme.log"})
    WriteFile(name, "x");
  list.AddUndoRecord(TDeleteFileRecord{.file = "C:\\readme.log", .flags = ufUninstallOnly});
  list.AddUndoRecord(TDeleteFileRecord{"C:\\Game.HLP", "", ufNotifyShell});
  EXPECT_TRUE(Undo(TUndoMode::Uninstall));
  for (const char* name : {"C:\\Game.HLP", "C:\\Game.GID", "C:\\Game.FTS", "C:\\readme.log"})
    EXPECT_FALSE(Exists(name)) << name;
  // The help file was recorded last and so goes first, yet its notice is the last one: readme.log
  // has no ufNotifyShell and adds none after it.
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
  // A count of 2 drops to 1 and nobody is asked. From 1 the value itself goes, whatever the
  // answer: No keeps the file but not the count.
  const Case cases[] = {
      {"still used elsewhere", 2, TUndoMode::Uninstall, std::nullopt, true, 1},
      {"last user, yes", 1, TUndoMode::Uninstall, rt::MsgResult::Yes, false, std::nullopt},
      {"last user, no", 1, TUndoMode::Uninstall, rt::MsgResult::No, true, std::nullopt},
      {"last user, rollback asks nobody", 1, TUndoMode::Rollback, std::nullopt, false, std::nullopt},
  };
  for (const Case& c : cases) {
    // Written anew each round, because some cases delete the file and others leave it. The list is
    // used again too, which relies on Undo having emptied it.
    WriteFile("C:\\shared.dll", "x");
    SetCount("C:\\shared.dll", c.count);
    list.AddUndoRecord(TDeleteFileRecord{"C:\\shared.dll", "", ufSharedFile});
    messages.Clear();
    if (c.answer) messages.Answer(*c.answer);
    EXPECT_TRUE(Undo(c.mode)) << c.name;
    EXPECT_EQ(Exists("C:\\shared.dll"), c.fileLeft) << c.name;
    const std::optional<rt::RegValue> left = Count("C:\\shared.dll");
    EXPECT_EQ(left.has_value(), c.countLeft.has_value()) << c.name;
    if (left && c.countLeft) {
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
  std::filesystem::copy_file(KAVLOR_SAMPLE_SERVER, server);
  const std::string log = temp / "calls.log";
  // Set before Undo calls into the server, and unset afterwards so that it doesn't reach later
  // tests in this process.
  setenv("KAVLOR_SAMPLE_LOG", log.c_str(), 1);
  list.AddUndoRecord(TDeleteFileRecord{Win(server), "", ufRegisteredServer});
  EXPECT_TRUE(Undo(TUndoMode::Uninstall));
  unsetenv("KAVLOR_SAMPLE_LOG");
  EXPECT_EQ(ReadHost(log), "unregister\n");
  EXPECT_FALSE(std::filesystem::exists(server));
}

TEST_F(UndoTest, IniAndRegistryEntriesGoWithWhatIsLeftEmpty) {
  const std::string ini = "C:\\WINDOWS\\KAVLOR.INI";
  machine->WritePrivateProfileString("Game", "Path", "C:\\Kavlor", ini);
  machine->WritePrivateProfileString("Game", "Other", "kept", ini);
  machine->WritePrivateProfileString("Alone", "Only", "1", ini);
  list.AddUndoRecord(TIniKeyRecord{ini, "Game", "Path"});
  list.AddUndoRecord(TIniKeyRecord{ini, "Alone", "Only"});

  rt::Registry& registry = machine->registry();
  rt::HKey key{};
  registry.CreateKey(rt::HKEY_CURRENT_USER, "Software\\Kavlor\\Settings", rt::KEY_ALL_ACCESS, key);
  registry.SetString(key, "Speed", "fast");
  registry.CloseKey(key);
  registry.CreateKey(rt::HKEY_CURRENT_USER, "Software\\Kavlor\\Tree\\Deep", rt::KEY_ALL_ACCESS, key);
  registry.CloseKey(key);
  // The parent is recorded first and so comes last. Undone from the end, Speed goes and takes the
  // empty Settings key with it, Tree goes with Deep below it, and then Software\Kavlor has nothing
  // left in it.
  list.AddUndoRecord(TRegKeyIfEmptyRecord{rt::HKEY_CURRENT_USER, "Software\\Kavlor"});
  list.AddUndoRecord(TRegKeyTreeRecord{rt::HKEY_CURRENT_USER, "Software\\Kavlor\\Tree"});
  list.AddUndoRecord(TRegValueRecord{rt::HKEY_CURRENT_USER, "Software\\Kavlor\\Settings", "Speed"});

  EXPECT_TRUE(Undo(TUndoMode::Uninstall));
  char buffer[64] = {};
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
    // Lives in a block of its own so that it is gone before Undo runs; a new one below reads what
    // is left.
    rt::ProgramManager progman(*machine);
    ASSERT_TRUE(
        progman.Execute("[CreateGroup(\"Kavlor\")][AddItem(C:\\k.exe,\"Kavlor\")]"
                        "[AddItem(C:\\h.exe,\"Help\")][CreateGroup(\"Games\")][AddItem(C:\\g.exe,\"Mine\")]"
                        "[AddItem(C:\\k.exe,\"Kavlor\")]"));
  }
  // Undone from the end: Games loses Kavlor but keeps Mine, so that group stays; the group Kavlor
  // loses Help and Kavlor first and is empty when its own record comes up.
  list.AddUndoRecord(TProgmanItemRecord{"Kavlor"});
  list.AddUndoRecord(TProgmanItemRecord{"Kavlor", "Kavlor"});
  list.AddUndoRecord(TProgmanItemRecord{"Kavlor", "Help"});
  list.AddUndoRecord(TProgmanItemRecord{"Games"});
  list.AddUndoRecord(TProgmanItemRecord{"Games", "Kavlor"});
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
  list.AddUndoRecord(TDeleteFileRecord{"C:\\a.dat", ""});
  list.AddUndoRecord(TDeleteFileRecord{"C:\\shared.dll", "", ufSharedFile});
  // Makes the registry refuse when the shared file's record, the newest, looks for its count. With
  // the count unknown the file is kept; a.dat comes after it and shows that the undoing goes on.
  machine->InjectFault(rt::opRegistry, 1, rt::ERROR_ACCESS_DENIED);
  messages.Answer(rt::MsgResult::Ok);
  EXPECT_FALSE(Undo(TUndoMode::Uninstall));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].title, "Uninstall");
  EXPECT_EQ(messages.Shown()[0].icon, rt::MsgIcon::Critical);
  EXPECT_EQ(messages.Shown()[0].text, std::string("Error opening registry key: ") + kSharedDllsKey + ".");
  EXPECT_TRUE(Exists("C:\\shared.dll"));
  EXPECT_FALSE(Exists("C:\\a.dat"));
}

}  // namespace
}  // namespace setup
