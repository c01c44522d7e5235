// The machine root, its seeding, the drive table and the mapping of paths.

#include <fstream>

#include "runtime/win32/ini_file.h"
#include "tests/runtime/win32/machine_fixture.h"

namespace {

using namespace rt;
namespace fs = std::filesystem;

// Checks what a machine root holds after seeding, which roots are refused, and how Windows paths,
// drives, disk space and file times map to the host's. Tests that reopen the fixture's root or
// rewrite its drive table destroy the fixture's machine first, so the new one starts from the
// files alone. The name lookup tests change host folders behind the machine and ask again.
// RegString serves the seeding test: it drops the last stored byte of a text value and turns a
// failure into marker text, so a mismatch shows what was missing.
std::string RegString(Registry& reg, HKey root, const char* key, const char* name) {
  HKey handle{};
  if (reg.OpenKey(root, key, KEY_READ, handle) != ERROR_SUCCESS) return "<no key>";
  RegValue value;
  const RegResult result = reg.QueryValue(handle, name, value);
  // Closed before the result is looked at, so that the early return leaves no key open.
  reg.CloseKey(handle);
  if (result != ERROR_SUCCESS) return "<no value>";
  return std::string(value.data.begin(), value.data.end() - 1);
}

TEST_F(MachineTest, ANewMachineIsSeededWithItsFoldersDrivesAndRegistry) {
  for (const char* name :
       {"machine.ini", "drives.ini", "registry.db", "drive_c/WINDOWS/SYSTEM32", "drive_c/Program Files"})
    EXPECT_TRUE(fs::exists(temp / ("root/" + std::string(name)))) << name;
  // Bit 0 stands for A:, so bits 2 and 25 are C: and Z:, the two drives of a new machine.
  EXPECT_EQ(machine->GetLogicalDrives(), (1u << 2) | (1u << 25));
  EXPECT_EQ(machine->GetDriveType("C:\\"), DRIVE_FIXED);
  EXPECT_EQ(machine->GetDriveType("Q:\\"), DRIVE_NO_ROOT_DIR);
  std::string label;
  EXPECT_TRUE(machine->GetVolumeInformation("C:\\", &label, nullptr, nullptr));
  EXPECT_EQ(label, "KAVLOR");

  Registry& reg = machine->registry();
  EXPECT_EQ(
      RegString(reg, HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir"),
      "C:\\Program Files");
  const char* folders = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
  // Through Z: at the desktop's own menu folders, which this test moved into its temporary folder.
  EXPECT_EQ(RegString(reg, HKEY_CURRENT_USER, folders, "Programs"), Win(temp / "data-home/applications"));
  EXPECT_EQ(RegString(reg, HKEY_LOCAL_MACHINE, folders, "Common Programs"),
            Win(temp / "data-dirs/applications"));
  // The fixture made only data-home, so the applications folder must come from the machine.
  EXPECT_TRUE(fs::is_directory(temp / "data-home/applications"));
  EXPECT_EQ(Host(RegString(reg, HKEY_CURRENT_USER, folders, "Programs")), temp / "data-home/applications");
}

TEST_F(MachineTest, AMachineReopensWithWhatItWasGiven) {
  machine->SetVersion(WindowsVersion::win95);
  machine->SetAdmin(AdminSetting::no);
  WriteFile("C:\\kept.txt", "x");
  // Closes the first machine, so the second can know the settings only from what was stored.
  machine.reset();
  Machine again(temp / "root");
  EXPECT_EQ(again.Version(), WindowsVersion::win95);
  EXPECT_FALSE(again.IsAdmin());
  EXPECT_NE(again.GetFileAttributes("C:\\KEPT.TXT"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(MachineTest, TheRootComesFromTheOptionThenTheEnvironmentThenTheDataFolder) {
  unsetenv("KAVLOR_MACHINE");
  EXPECT_EQ(Machine::ResolveRoot(), temp / "data-home/kavlor-machine");
  setenv("KAVLOR_MACHINE", "/elsewhere", 1);
  EXPECT_EQ(Machine::ResolveRoot(), "/elsewhere");
  // The variable is still set here, so this shows the option winning over it.
  EXPECT_EQ(Machine::ResolveRoot("/given"), "/given");
  unsetenv("KAVLOR_MACHINE");
}

TEST_F(MachineTest, ADamagedOrForeignRootIsRefusedWithoutBeingTouched) {
  machine.reset();
  struct Case {
    const char* what;
    const char* file;
    const char* content;
    const char* message;
  } cases[] = {
      {"drive table without drives", "drives.ini", "; nothing\r\n", "drive table"},
      {"drive table with a bad type", "drives.ini", "[C:]\r\nPath=drive_c\r\nType=floppy\r\n",
       "unknown Type floppy"},
      {"drive table naming no drive", "drives.ini", "[CC]\r\nPath=/\r\n", "names no drive"},
      {"drive table without a path", "drives.ini", "[C:]\r\nType=fixed\r\n", "has no Path"},
      {"profile of another program", "machine.ini", "[Other]\r\n", "not one of ours"},
      {"unknown version", "machine.ini", "[Machine]\r\nFormat=kavlor-machine 1\r\nVersion=win11\r\n",
       "win11"},
      {"unreadable store", "registry.db", "this is no database, just some text long enough to matter",
       "registry"},
  };
  for (const Case& c : cases) {
    TempDir root;
    { Machine seeded(root.Path()); }
    // The block above has already closed the seeded machine, so it cannot write over the damaged
    // file afterwards.
    root.Write(c.file, c.content);
    try {
      Machine damaged(root.Path());
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const MachineError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
    // A refused root must keep its damaged file byte for byte: opening it may not repair or reseed
    // anything there.
    std::ifstream kept(root / c.file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.content) << c.what << " was rewritten";
  }
  // A seeding cut short (no profile yet, only the machine's own files) is finished.
  TempDir cut;
  fs::create_directories(cut / "drive_c/WINDOWS");
  // Here registry.db is empty and machine.ini is absent, which is taken for an unfinished seeding;
  // foreign text in the store beside a good machine.ini was refused above.
  cut.Write("registry.db", "");
  EXPECT_NO_THROW(Machine{cut.Path()});
  EXPECT_TRUE(fs::exists(cut / "machine.ini"));
  // A folder that holds something else is no machine, and is left alone.
  TempDir foreign;
  foreign.Write("letter.txt", "mine");
  EXPECT_THROW(Machine{foreign.Path()}, MachineError);
  EXPECT_FALSE(fs::exists(foreign / "machine.ini"));
}

TEST_F(MachineTest, WindowsPathsMapOntoTheHostAndBack) {
  EXPECT_EQ(Host("C:\\Program Files\\Kavlor\\kavlor"), temp / "root/drive_c/Program Files/Kavlor/kavlor");
  // Forward slashes and the small drive letter are accepted, the .. takes away WINDOWS, the single
  // dot is skipped, and windows/system32 is then matched to the names on disk.
  EXPECT_EQ(Host("c:/WINDOWS/../windows/./system32"), temp / "root/drive_c/WINDOWS/SYSTEM32");
  // A .. at the root of the drive stays there, so all three leave etc\passwd inside drive_c.
  EXPECT_EQ(Host("C:\\..\\..\\..\\etc\\passwd"), temp / "root/drive_c/etc/passwd") << "no escape through ..";
  EXPECT_EQ(Host("Z:\\usr\\bin"), "/usr/bin");
  // The folder lies under both C: (drive_c) and Z: (the host's root), and the longer host path
  // decides.
  EXPECT_EQ(*machine->ToWindowsPath(temp / "root/drive_c/WINDOWS"), "C:\\WINDOWS") << "longest prefix wins";
  EXPECT_EQ(*machine->ToWindowsPath("/usr/share/../bin"), "Z:\\usr\\bin");
  EXPECT_FALSE(machine->ToWindowsPath("relative/path"));
  // Takes a host path or a Windows one; both come back as Windows paths with a capital drive
  // letter.
  EXPECT_EQ(*machine->CommandLinePath("/media/SETUP.0"), "Z:\\media\\SETUP.0");
  EXPECT_EQ(*machine->CommandLinePath("z:\\media\\SETUP.0"), "Z:\\media\\SETUP.0");

  std::string host;
  EXPECT_FALSE(machine->ToHostPath("Q:\\x", host));
  EXPECT_EQ(machine->GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_FALSE(machine->ToHostPath("\\\\server\\share", host));
  EXPECT_EQ(machine->GetLastError(), ERROR_BAD_PATHNAME);
}

TEST_F(MachineTest, AReaderMapsThroughTheDriveTableWithoutOpeningTheMachine) {
  const std::string root = temp / "root";
  EXPECT_EQ(MapThroughDriveTable(root, "Z:\\usr\\bin\\tool"), "/usr/bin/tool");
  EXPECT_EQ(MapThroughDriveTable(root, "c:\\WINDOWS\\..\\x"), root + "/drive_c/x");
  EXPECT_EQ(MapThroughDriveTable(root, "Z:\\"), "/");
  // An unlisted drive, a host path and a root that does not exist each give an empty result.
  EXPECT_FALSE(MapThroughDriveTable(root, "Q:\\x"));
  EXPECT_FALSE(MapThroughDriveTable(root, "/usr/bin/tool"));
  EXPECT_FALSE(MapThroughDriveTable(temp / "nowhere", "C:\\x"));
}

TEST_F(MachineTest, ExistingNamesAreFoundWithoutRegardToCase) {
  const std::string dir = temp / "root/drive_c/Mixed";
  fs::create_directories(dir + "/Sub");
  std::ofstream(dir + "/Sub/ReadMe.TXT") << "x";
  // Three names that differ only in case need a host file system that keeps them apart.
  std::ofstream(dir + "/Sub/b.txt") << "exact";
  std::ofstream(dir + "/Sub/B.txt") << "other";
  std::ofstream(dir + "/Sub/b.TXT") << "third";
  EXPECT_EQ(Host("C:\\MIXED\\sub\\readme.txt"), dir + "/Sub/ReadMe.TXT");
  EXPECT_EQ(Host("C:\\mixed\\SUB\\b.txt"), dir + "/Sub/b.txt") << "the exact name wins";
  // No name matches B.TXT exactly. Capitals sort before small letters, so B.txt comes ahead of
  // b.TXT and b.txt.
  EXPECT_EQ(Host("C:\\mixed\\SUB\\B.TXT"), dir + "/Sub/B.txt") << "else the first in sorted order";
  EXPECT_EQ(Host("C:\\mixed\\NewFolder\\New.txt"), dir + "/NewFolder/New.txt") << "new names keep their case";
  EXPECT_TRUE(machine->SetCurrentDirectory("C:\\MIXED"));
  EXPECT_EQ(machine->GetCurrentDirectory(), "C:\\MIXED");
  EXPECT_EQ(Host("sub\\readme.txt"), dir + "/Sub/ReadMe.TXT");
  std::string shortPath;
  EXPECT_TRUE(machine->GetShortPathName("c:\\mixed\\sub\\readme.txt", shortPath));
  EXPECT_EQ(shortPath, "C:\\mixed\\sub\\readme.txt") << "no 8.3 names: the long form";
  EXPECT_FALSE(machine->GetShortPathName("C:\\missing", shortPath));
  EXPECT_EQ(machine->GetLastError(), ERROR_FILE_NOT_FOUND);
}

// A folder's names are listed once and then followed: whatever changes the
// folder (the machine, another program, the folder replaced under its path)
// is seen by the very next lookup.
TEST_F(MachineTest, NamesFoundByCaseFollowEveryChangeOfTheirFolder) {
  const std::string dir = temp / "root/drive_c/Mixed";
  fs::create_directories(dir + "/Sub");
  std::ofstream(dir + "/Sub/a.txt") << "x";
  // This first lookup makes the machine list the folder, so that a stale list would show in the
  // checks that follow.
  EXPECT_EQ(Host("C:\\Mixed\\Sub\\a.TXT"), dir + "/Sub/a.txt");
  std::ofstream(dir + "/Sub/A.TXT") << "made behind the machine's back";
  EXPECT_EQ(Host("C:\\Mixed\\Sub\\a.TXT"), dir + "/Sub/A.TXT") << "first in sorted order";
  fs::remove(dir + "/Sub/A.TXT");
  EXPECT_EQ(Host("C:\\Mixed\\Sub\\a.TXT"), dir + "/Sub/a.txt");
  fs::rename(dir + "/Sub/a.txt", dir + "/Sub/Z.txt");
  EXPECT_EQ(Host("C:\\Mixed\\Sub\\a.TXT"), dir + "/Sub/a.TXT") << "gone: the name keeps its case";
  EXPECT_EQ(Host("C:\\Mixed\\Sub\\z.TXT"), dir + "/Sub/Z.txt");
  const HANDLE file = machine->CreateFile("C:\\Mixed\\Sub\\New.TXT", GENERIC_WRITE, 0, CREATE_NEW);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  machine->CloseHandle(file);
  EXPECT_EQ(Host("C:\\Mixed\\Sub\\new.txt"), dir + "/Sub/New.TXT");
  // Another folder under the same path, and the folder's parent renamed.
  fs::rename(dir + "/Sub", dir + "/Old");
  fs::create_directories(dir + "/Sub");
  std::ofstream(dir + "/Sub/q.txt") << "x";
  // Z.txt went away with the old folder. Getting the typed Z.TXT back shows that the names once
  // listed for this path are no longer used.
  EXPECT_EQ(Host("C:\\Mixed\\Sub\\Z.TXT"), dir + "/Sub/Z.TXT");
  EXPECT_EQ(Host("C:\\Mixed\\Sub\\Q.TXT"), dir + "/Sub/q.txt");
  // Renaming the parent moves Sub without changing it: the old path now leads to a new, empty
  // folder, and q.txt must be found through Mixed2.
  fs::rename(dir, dir + "2");
  fs::create_directories(dir + "/Sub");
  EXPECT_EQ(Host("C:\\Mixed\\Sub\\Q.TXT"), dir + "/Sub/Q.TXT");
  EXPECT_EQ(Host("C:\\mixed2\\sub\\Q.TXT"), dir + "2/Sub/q.txt");
}

TEST_F(MachineTest, DrivesFromTheTableWithKindsLabelsAndConnections) {
  // The fixture's machine is closed before the drive table of its root is replaced.
  machine.reset();
  const std::string root = temp / "root";
  // The cd folder is made but floppy is not, which is what leaves A: without a disk below.
  fs::create_directories(temp / "cd");
  std::ofstream(root + "/drives.ini")
      << "[c:]\r\nPath=drive_c\r\nLabel=KAVLOR\r\n[D:]\r\nPath=" << (temp / "cd")
      << "\r\nType=cdrom\r\nLabel=KAVLOR_1\r\n[A:]\r\nPath=" << (temp / "floppy")
      << "\r\nType=removable\r\n[N:]\r\nPath=" << (temp / "cd")
      << "\r\nType=remote\r\nNetwork=\\\\srv\\games\r\n";
  Machine m(root);
  // Bits 0, 2, 3 and 13 are A:, C:, D: and N:. The table's order and the small c do not matter,
  // and Z: is gone because the table does not name it.
  EXPECT_EQ(m.GetLogicalDrives(), (1u << 0) | (1u << 2) | (1u << 3) | (1u << 13));
  EXPECT_EQ(m.GetDriveType("d:\\"), DRIVE_CDROM);
  EXPECT_EQ(m.GetDriveType("A:"), DRIVE_REMOVABLE);
  std::string label, remote;
  // The kind of drive was answered from the table just above, but volume information needs the
  // host folder to be there.
  EXPECT_FALSE(m.GetVolumeInformation("A:\\", &label, nullptr, nullptr)) << "no disk in the drive";
  EXPECT_EQ(m.GetLastError(), ERROR_NOT_READY);
  EXPECT_EQ(m.WNetGetConnection("N:", remote), ERROR_SUCCESS);
  EXPECT_EQ(remote, "\\\\srv\\games");
  EXPECT_EQ(m.WNetGetConnection("D:", remote), ERROR_NOT_CONNECTED);
}

TEST_F(MachineTest, FreeSpaceIsCountedInSixtyFourBits) {
  std::uint64_t available = 0, total = 0, free = 0;
  ASSERT_TRUE(machine->GetDiskFreeSpaceEx("C:\\", &available, &total, &free));
  EXPECT_GT(total, 0u);
  EXPECT_LE(available, free);
  DWORD sectors = 0, bytes = 0, freeClusters = 0, clusters = 0;
  ASSERT_TRUE(machine->GetDiskFreeSpace("C:\\", &sectors, &bytes, &freeClusters, &clusters));
  // The product must be taken in 64 bits: on any disk over 4 GiB the 32-bit one wraps.
  const std::uint64_t bytesFree = std::uint64_t{sectors} * bytes * freeClusters;
  // Other programs write to the same disk meanwhile: close, not equal.
  const std::uint64_t slack = std::uint64_t{256} << 20;
  // The slack is added to one side in each check rather than taken from the other, because an
  // unsigned difference could wrap on a nearly full disk.
  EXPECT_LT(bytesFree, available + slack);
  EXPECT_GT(bytesFree + slack, available);
  EXPECT_FALSE(machine->GetDiskFreeSpace("Q:\\", &sectors, &bytes, &freeClusters, &clusters));
}

}  // namespace

// A medium's file times are any 64 bits: they come to the host's time without
// overflow, those after its range at its end, and ordinary ones exactly.
TEST(FileTimeTest, AnyFileTimeBecomesAHostTimeWithoutOverflow) {
  // File times count steps of 100 ns from 1601. One step before 1970 gives second -1 and 999999900
  // ns, so the nanoseconds count upward from the earlier second. For 2^63, taking off
  // 116444736000000000 leaves 9106927300854775808 steps: 910692730085 seconds and 4775808 steps,
  // or 477580800 ns. The largest input passes what a signed 64-bit count of steps can hold and
  // stops at that limit.
  const struct {
    std::uint64_t fileTime;
    std::int64_t seconds, nanoseconds;
  } cases[] = {
      {116444736000000000ULL, 0, 0},  // 1970-01-01
      {116444736000000001ULL, 0, 100},
      {116444735999999999ULL, -1, 999999900},
      {0, -11644473600, 0},  // 1601-01-01
      {UINT64_MAX, INT64_MAX / 10000000, INT64_MAX % 10000000 * 100},
      {std::uint64_t{1} << 63, 910692730085, 477580800},
  };
  for (const auto& c : cases) {
    std::int64_t seconds = 0, nanoseconds = 0;
    rt::UnixFromFileTime(c.fileTime, seconds, nanoseconds);
    EXPECT_EQ(seconds, c.seconds) << c.fileTime;
    EXPECT_EQ(nanoseconds, c.nanoseconds) << c.fileTime;
  }
  for (const std::int64_t s : {std::int64_t{0}, std::int64_t{1700000000}, std::int64_t{-5}}) {
    std::int64_t seconds = 0, nanoseconds = 0;
    rt::UnixFromFileTime(rt::FileTimeFromUnix(s, 500), seconds, nanoseconds);
    EXPECT_EQ(seconds, s);
    // 500 ns are five whole steps and come back unchanged; the expression rounds down to the 100
    // ns a file time can hold.
    EXPECT_EQ(nanoseconds, 500 / 100 * 100);
  }
}
