// INI files: the document, the profile functions' semantics and buffers.

#include "runtime/win32/ini_file.h"

#include <sys/resource.h>

#include <csignal>

#include <cstring>

#include "tests/runtime/win32/machine_fixture.h"

namespace {

using namespace rt;

// Parse takes LF and CR LF lines mixed in one text, and Serialize ends each line in this text with
// CR LF. Section and key match without regard to case, and a change keeps the spelling already in
// the file: setting "com1:" in "PORTS" rewrites the COM1: line under [Ports]. A line without an
// equals sign passes through with its leading blanks.
TEST(IniDocumentTest, UntouchedLinesCommentsAndOrderSurviveAWrite) {
  IniDocument doc = IniDocument::Parse(
      "; first comment\n[Fonts]\nArial=arial.ttf\n\n[Ports]\r\nCOM1:=9600 ; keep\n  odd line without "
      "equals\n");
  // The new key goes right after Arial, before the blank line that closes [Fonts], so the gap
  // between the sections stays where it was.
  doc.Set("fonts", "Courier", "cour.ttf");
  // A semicolon after a value starts no comment: "; keep" belongs to the old value and goes when
  // 9600 becomes 19200.
  doc.Set("PORTS", "com1:", "19200");
  doc.Set("New", "Key", "Value");
  EXPECT_EQ(
      doc.Serialize(),
      "; first comment\r\n[Fonts]\r\nArial=arial.ttf\r\nCourier=cour.ttf\r\n\r\n[Ports]\r\nCOM1:=19200\r\n"
      "  odd line without equals\r\n[New]\r\nKey=Value\r\n");
}

// Blanks around a key and its value are dropped, and so is one pair of double or single quotes
// around the value. The first of two equal keys wins, and only the first of two sections with the
// same name is read, so "later" under the second [a] is not found.
TEST(IniDocumentTest, ReadingFollowsTheProfileRules) {
  const IniDocument doc = IniDocument::Parse(
      "stray=before any section\n[A]\n key = spaced value \nquoted=\"in quotes\"\nsingle='x'\nempty=\n"
      "dup=first\ndup=second\n[a]\nlater=in the second [A]\n[B]\n=no name\n");
  const struct {
    const char* section;
    const char* key;
    // The optional keeps a key with an empty value ("empty=") apart from a key that is not there.
    std::optional<std::string> value;
  } cases[] = {
      {"A", "KEY", "spaced value"}, {"a", "quoted", "in quotes"}, {"A", "single", "x"},
      {"A", "empty", ""},           {"A", "dup", "first"},        {"A", "later", std::nullopt},
      {"A", "stray", std::nullopt}, {"B", "", std::nullopt},      {"C", "x", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(doc.Get(c.section, c.key), c.value) << c.section << "/" << c.key;
  EXPECT_EQ(doc.Sections(), (std::vector<std::string>{"A", "B"}));
  // Keys lists "dup" once, and neither the repeated section's keys nor the line without a name add
  // to a list.
  EXPECT_EQ(doc.Keys("a"), (std::vector<std::string>{"key", "quoted", "single", "empty", "dup"}));
}

TEST(IniDocumentTest, ProfileBuffersAreCutAsTheSystemCutsThem) {
  char buffer[8];
  EXPECT_EQ(CopyProfileText("abcdefghij", buffer, sizeof buffer), 7u);
  EXPECT_STREQ(buffer, "abcdefg");
  // Each name ends in a null and one more null ends the list. The result counts the names' own
  // nulls but not the last one: "ab", "cd" give 3 + 3 = 6, with 7 bytes written.
  EXPECT_EQ(CopyProfileList({"ab", "cd"}, buffer, sizeof buffer), 6u);
  EXPECT_EQ(std::memcmp(buffer, "ab\0cd\0\0", 7), 0);
  // Whole, this list would need 4 + 6 + 1 = 11 bytes. Six characters are kept, "abc", a null and
  // "de", and bytes 6 and 7 hold the two closing nulls. A result of 6 alone does not prove a cut,
  // since the list above fitted and gave 6 as well.
  EXPECT_EQ(CopyProfileList({"abc", "defgh"}, buffer, sizeof buffer), 6u) << "cut: size - 2";
  EXPECT_EQ(std::memcmp(buffer, "abc\0de\0\0", 8), 0);
  EXPECT_EQ(CopyProfileList({"abcdef", "x"}, buffer, sizeof buffer), 6u) << "the first name fills it";
  EXPECT_EQ(std::memcmp(buffer, "abcdef\0\0", 8), 0);
  // An empty list still writes both nulls, so a caller that walks the names stops at once.
  EXPECT_EQ(CopyProfileList({}, buffer, sizeof buffer), 0u);
  EXPECT_EQ(std::memcmp(buffer, "\0\0", 2), 0);
  EXPECT_EQ(CopyProfileText("x", nullptr, 0), 0u);
}

TEST_F(MachineTest, ProfileFunctionsFollowTheClassicSemantics) {
  const char* file = "C:\\App\\game.ini";
  ASSERT_TRUE(machine->CreateDirectory("C:\\App"));
  char buffer[64];
  // Steps in order: each write, then what a read gives.
  const struct {
    const char* section;
    const char* key;
    const char* value;
    const char* readSection;
    const char* readKey;
    const char* expected;
  } steps[] = {
      {"Options", "Speed", "Fast", "options", "SPEED", "Fast"},  // a write creates file and section
      {"Options", "Sound", "On", "Options", "Sound", "On"},
      {"OPTIONS", "speed", "Slow", "Options", "Speed", "Slow"},   // case ignored, replaced in place
      {"Options", "Sound", nullptr, "Options", "Sound", "dflt"},  // a null value deletes the key
      {"Options", nullptr, nullptr, "Options", "Speed", "dflt"},  // a null key deletes the section
  };
  // The steps share one file and build on each other: the third needs the first's key. The last
  // removes [Options] altogether, which the exact file content expected further down relies on.
  for (const auto& s : steps) {
    EXPECT_TRUE(machine->WritePrivateProfileString(s.section, s.key, s.value, file));
    // The default has two trailing blanks and comes back as "dflt", so blanks are cut from a
    // default too.
    machine->GetPrivateProfileString(s.readSection, s.readKey, "dflt  ", buffer, sizeof buffer, file);
    EXPECT_STREQ(buffer, s.expected) << s.section << "/" << (s.key ? s.key : "(null)");
  }
  EXPECT_TRUE(machine->WritePrivateProfileString("Win", "One", "1", file));
  EXPECT_TRUE(machine->WritePrivateProfileString("Win", "Two", "2", file));
  // A null key lists the section's keys: "One" and "Two" with a null each make 8, and the
  // comparison of 9 bytes takes in the closing null.
  EXPECT_EQ(machine->GetPrivateProfileString("Win", nullptr, "", buffer, sizeof buffer, file), 8u);
  EXPECT_EQ(std::memcmp(buffer, "One\0Two\0\0", 9), 0);
  EXPECT_EQ(ReadHost(temp / "root/drive_c/App/game.ini"), "[Win]\r\nOne=1\r\nTwo=2\r\n") << "CR LF endings";

  // WIN.INI and a bare file name live in the Windows folder.
  EXPECT_TRUE(machine->WriteProfileString("Kavlor", "Installed", "1"));
  EXPECT_EQ(ReadHost(temp / "root/drive_c/WINDOWS/WIN.INI"), "[Kavlor]\r\nInstalled=1\r\n");
  EXPECT_EQ(machine->GetPrivateProfileString("Kavlor", "Installed", "", buffer, sizeof buffer, "win.ini"),
            1u);

  EXPECT_FALSE(machine->WritePrivateProfileString("S", "K", "V", "C:\\no\\such\\x.ini"));
  EXPECT_EQ(machine->GetLastError(), ERROR_PATH_NOT_FOUND);
  // Written as it is, this value would become a section line of its own at the next read, so a
  // line break is refused before the file changes.
  EXPECT_FALSE(machine->WritePrivateProfileString("S", "K", "two\r\n[lines]", file));
  EXPECT_EQ(machine->GetLastError(), ERROR_INVALID_PARAMETER);
  ASSERT_TRUE(machine->SetFileAttributes(file, FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(machine->WritePrivateProfileString("S", "K", "V", file));
  EXPECT_EQ(machine->GetLastError(), ERROR_ACCESS_DENIED);
}

TEST_F(MachineTest, AProfileWriteThatFailsLeavesTheOldFileWhole) {
  ASSERT_TRUE(machine->WritePrivateProfileString("A", "K", "old", "C:\\x.ini"));
  // A file size limit makes the write of the new text fail half-way, as a full disk would.
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // The default action of SIGXFSZ ends the process. Ignored, it lets the write return EFBIG, which
  // the machine reports as a full disk.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // The old text has 12 bytes and the new one 209, so the limit falls inside the new text and the
  // write fails after it has begun.
  small.rlim_cur = 64;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const bool written =
      machine->WritePrivateProfileString("A", "K", std::string(200, 'n').c_str(), "C:\\x.ini");
  // The error is kept in a local and the limit lifted before the first expectation, because the
  // limit holds for the whole process and could also stop a failure message written to a file.
  const DWORD error = machine->GetLastError();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(written);
  EXPECT_EQ(error, ERROR_DISK_FULL);
  EXPECT_EQ(ReadHost(temp / "root/drive_c/x.ini"), "[A]\r\nK=old\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp / "root/drive_c"), {}), 3)
      << "no temporary left beside it (WINDOWS, Program Files, x.ini)";
}

}  // namespace
