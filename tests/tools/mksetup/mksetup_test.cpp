/*
 * Writes whole media from descriptions and reads them back through Setup's own script and data
 * readers, so the writer and the readers are tested against each other. The fixture lays out
 * source files and a description whose disk size the test chooses; ReadBack then returns the
 * unpacked contents in script order. Other tests cover repeatable output, disk boundaries, the
 * single-file form and the errors ReadDescription throws. The tests at the end check version
 * numbers and disk sizes as they are parsed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "setup/script/data_files.h"
#include "setup/script/script.h"
#include "setup/script/single_file.h"
#include "tests/runtime/win32/temp_dir.h"
#include "tests/runtime/win32/version_samples.h"
#include "tests/setup/memory_files.h"
#include "tools/mksetup/description.h"
#include "tools/mksetup/medium_writer.h"

namespace mksetup {
namespace {

using setup::testing::TScriptedDiskPrompt;

// Makes text that is the same on every run but compresses badly. Each character is one of 16
// letters, a to p, and so carries 4 bits, which keeps a compressor from getting much below half
// the size. The disk counts in the tests below rest on that.
std::string Noise(std::size_t size, std::uint32_t seed) {
  std::string text(size, ' ');
  for (char& c : text) {
    // The unsigned arithmetic wraps at 32 bits, which is well defined and part of the generator.
    seed = seed * 1103515245 + 12345;
    // The low bits of such a generator repeat after short periods, so the letter comes from bit 16
    // upwards. Seed 1 becomes 1103527590; shifted that is 16838, and modulo 16 it is 6, the letter
    // g.
    c = static_cast<char>('a' + (seed >> 16) % 16);
  }
  return text;
}

// Reads in binary so the bytes stay as they are. A file that can't be opened gives an empty
// string.
std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Holds the source files on disk and their contents in memory, so a test can compare what it
// unpacks with what went in.
class MksetupTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string noise = Noise(150000, 1);  // about 75 KB compressed
  std::string text = "Kavlor\nA war for the world\n";

  void SetUp() override {
    dir.Write("data/noise.bin", noise);
    dir.Write("data/readme.txt", text);
    dir.Write("license.txt", "Play fair.\r\n");
    const auto pe = version_samples::PeImage(version_samples::Version(1, 0, 2, 0));
    dir.Write("data/kavlor.exe", std::string(pe.begin(), pe.end()));
  }

  // Writes medium.txt anew and returns its path. The extra text comes after DiskSize and before
  // [Dirs], so it still belongs to [Setup] unless it opens a section of its own. The sources are
  // named relative to the description's folder, not to the directory the test runs in.
  std::string Describe(const std::string& diskSize, const std::string& extra = "") {
    return dir.Write("medium.txt",
                     "# Kavlor's medium\n"
                     "[Setup]\n"
                     "ProductName = Kavlor\n"
                     "ProductVersionName = Kavlor 1.0.2\n"
                     "DefaultFolderName = Kavlor\n"
                     "MinWindowsVersion = 4.0\n"
                     "MinNtVersion = 3.51\n"
                     "BackgroundColor = 0x800000\n"
                     "Uninstallable = yes\n"
                     "LicenseFile = license.txt\n"
                     "DiskSize = " +
                         diskSize + "\n" + extra +
                         "[Dirs]\n"
                         "Name: {app}\\Help\n"
                         "[Files]\n"
                         "Source: data/noise.bin; Dest: {app}\\noise.bin; Time: 2026-12-01 12:00:00\n"
                         "Source: data/readme.txt; Dest: {app}\\README.TXT; Flags: readme; Version: none; "
                         "Time: 1601-01-01 00:00:01\n"
                         "Source: data/kavlor.exe; Dest: {app}\\kavlor.exe; CopyMode: keepnewer\n"
                         "[Registry]\n"
                         "Root: HKLM; Subkey: Software\\Kavlor; ValueName: Path; Type: string; "
                         "Data: {app}; Flags: uninsdeletevalue\n"
                         "[Run]\n"
                         "File: {app}\\kavlor.exe; Parameters: \"--seed 1; --fast\"; Flags: nowait\n");
  }

  // Reads the medium back as Setup does and returns every file's contents.
  std::vector<std::string> ReadBack(const std::filesystem::path& folder, setup::TSetupScript& script) {
    setup::THostSourceFiles files;
    // No answers are scripted: all the disks lie in one folder, so the reader should have nothing
    // to ask.
    TScriptedDiskPrompt prompt;
    const std::string source = setup::HostToWindowsPath(folder);
    script = setup::ReadScript(files, source + "\\SETUP.0", 0);
    setup::TDataFiles data(files, prompt, source);
    std::vector<std::string> contents;
    for (std::size_t i = 0; i < script.files.size(); ++i) {
      // The reference stays good for this round only; the next emplace_back may move the strings.
      std::string& out = contents.emplace_back();
      // An entry and its location share an index. The data arrives in pieces, which the callback
      // appends in order.
      data.ReadFileData(script.files[i], script.fileLocations[i], [&](const std::uint8_t* b, std::size_t n) {
        out.append(reinterpret_cast<const char*>(b), n);
      });
    }
    return contents;
  }
};

TEST_F(MksetupTest, AMediumSpanningThreeDisksReadsBackAsDescribed) {
  // The noise needs about 75 KB compressed and two disks hold only 61440 bytes, so at least a
  // third is needed. SETUP.0 is the script and is not counted as a disk.
  const MediumSummary summary = WriteMedium(ReadDescription(Describe("30KB")), dir / "cd");
  ASSERT_GE(summary.disks, 3);
  // The last disk is left out because it holds whatever remains; the others must be filled to the
  // byte.
  for (int disk = 1; disk < summary.disks; ++disk) {
    EXPECT_EQ(std::filesystem::file_size(dir / ("cd/SETUP." + std::to_string(disk))), 30u * 1024) << disk;
  }
  setup::TSetupScript script;
  const std::vector<std::string> contents = ReadBack(dir / "cd", script);
  // The order is that of the [Files] section, and the executable is compared with the file on disk
  // because the fixture keeps no copy of it.
  EXPECT_EQ(contents, (std::vector<std::string>{noise, text, Contents(dir / "data/kavlor.exe")}));

  const setup::TScriptHeader& h = script.header;
  EXPECT_EQ(h.productName, "Kavlor");
  EXPECT_EQ(h.productVersionName, "Kavlor 1.0.2");
  // The fraction is kept as a number of hundredths, so 3.51 reads back as 3 and 51.
  EXPECT_EQ(std::tuple(h.minWindowsMajor, h.minWindowsMinor, h.minNtMajor, h.minNtMinor),
            std::tuple(4, 0, 3, 51));
  EXPECT_EQ(h.backgroundColor, 0x800000);
  EXPECT_EQ(h.options, setup::optUninstallable);
  EXPECT_EQ(script.licenseText, "Play fair.\r\n");
  EXPECT_FALSE(script.infoBeforeText);
  EXPECT_EQ(script.dirs.at(0).dirName, "{app}\\Help");
  EXPECT_EQ(script.fileLocations[0].firstDisk, 1);
  EXPECT_GE(script.fileLocations[0].lastDisk, 3) << "the large file spans the disks";
  // Times are counted in units of 100 nanoseconds from 1601-01-01 UTC. The second file's time, one
  // second after that start, is therefore 10000000.
  EXPECT_EQ(script.files[0].timeStamp, 134406000000000000ull) << "2026-12-01 12:00:00 UTC";
  EXPECT_EQ(script.files[0].versionMS, -1) << "no version block in plain data";
  EXPECT_EQ(script.files[1].timeStamp, 10000000ull);
  EXPECT_EQ(script.files[1].fileFlags, setup::ffReadme);
  EXPECT_EQ(script.files[2].versionMS, 0x00010000) << "from the file's version block";
  EXPECT_EQ(script.files[2].versionLS, 0x00020000);
  EXPECT_EQ(script.files[2].copyMode, setup::cmKeepNewer);
  // The total counts the unpacked sizes, not what the files take on the disks.
  EXPECT_EQ(script.totalSize, static_cast<std::int64_t>(noise.size() + text.size() + contents[2].size()));
  // The folder constant is stored as written and not expanded while the medium is made.
  EXPECT_EQ(script.registry.at(0).DataString(), "{app}");
  // The quotes in the description keep the semicolon inside the value; unquoted, it would end the
  // field.
  EXPECT_EQ(script.runs.at(0).runParameters, "--seed 1; --fast");
  EXPECT_EQ(script.runs.at(0).runFlags, 1);
}

TEST_F(MksetupTest, TheSameInputGivesTheSameBytesAndTheLevelIsASetting) {
  const MediumDescription medium = ReadDescription(Describe("64KB"));
  WriteMedium(medium, dir / "a");
  const MediumSummary b = WriteMedium(medium, dir / "b");
  // Names are taken from the second write and looked up in the first folder, so a difference in
  // any listed file is told by its path.
  for (const auto& path : b.written) {
    EXPECT_EQ(Contents(path), Contents(dir / "a" / path.filename())) << path;
  }
  MediumDescription stored = medium;
  stored.compressionLevel = 0;
  WriteMedium(stored, dir / "c");
  // Different data shows that the level reaches the compressor, and the read-back below shows that
  // the contents don't depend on it.
  EXPECT_NE(Contents(dir / "c/SETUP.1"), Contents(dir / "a/SETUP.1"));
  const std::string script = Contents(dir / "c/SETUP.0");
  EXPECT_EQ(script.substr(12, 4), std::string(4, '\xff')) << "level 0 stores the blocks raw";
  setup::TSetupScript read;
  EXPECT_EQ(ReadBack(dir / "c", read).at(0), noise);

  // A smaller medium written over a larger one leaves no stale disks.
  MediumDescription one = medium;
  // Folder a was written with 64 KB disks, too small for the 75 KB of noise, so it held a SETUP.2
  // that this write has to remove.
  one.diskSize = kUnlimitedDisk;
  EXPECT_EQ(WriteMedium(one, dir / "a").disks, 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "a/SETUP.2"));
}

TEST_F(MksetupTest, AFileEndingAtADisksEndLeavesTheNextDiskAlone) {
  // The first write, on an unlimited disk, only finds out how large the first file is when
  // compressed. The second uses that number to end disk 1 exactly behind it.
  MediumDescription medium = ReadDescription(Describe("unlimited"));
  // Keeps the noise and the readme; the second file is needed to have something that starts on the
  // next disk.
  medium.files.resize(2);
  WriteMedium(medium, dir / "probe");
  setup::TSetupScript probe;
  ReadBack(dir / "probe", probe);
  // Disk 1 holds its header, the marker and exactly the first file's data.
  medium.diskSize = 12 + 4 + static_cast<std::uint64_t>(probe.files[0].compressedSize);
  WriteMedium(medium, dir / "cd");
  setup::THostSourceFiles files;
  TScriptedDiskPrompt prompt;  // any question fails the test
  const std::string source = setup::HostToWindowsPath(dir / "cd");
  const setup::TSetupScript script = setup::ReadScript(files, source + "\\SETUP.0", 0);
  EXPECT_EQ(script.fileLocations[0].lastDisk, 1);
  // The next file must start on disk 2 right behind the 12-byte header, not on disk 1 with no
  // bytes there.
  EXPECT_EQ(script.fileLocations[1].firstDisk, 2);
  EXPECT_EQ(script.fileLocations[1].offset, 12);
  // With disk 2 gone, a reader that went on to it after the first file's last byte would have to
  // ask for it, and the prompt would fail the test.
  std::filesystem::remove(dir / "cd/SETUP.2");
  setup::TDataFiles data(files, prompt, source);
  std::string out;
  data.ReadFileData(script.files[0], script.fileLocations[0], [&](const std::uint8_t* b, std::size_t n) {
    out.append(reinterpret_cast<const char*>(b), n);
  });
  EXPECT_EQ(out, noise);
}

TEST_F(MksetupTest, ASingleFileHoldsStartProgramScriptAndDataAtItsOffsets) {
  const std::string start = dir.Write("start", "#!/bin/sh\necho a start program\n");
  WriteSingleFile(ReadDescription(Describe("1.44MB")), start, dir / "kavlor-setup.run");
  const std::string image = Contents(dir / "kavlor-setup.run");
  // The start program must come first and unchanged, since the system runs the file from its
  // beginning.
  EXPECT_TRUE(image.starts_with(Contents(start)));

  setup::THostSourceFiles files;
  TScriptedDiskPrompt prompt;
  const std::string path = setup::HostToWindowsPath(dir / "kavlor-setup.run");
  const auto offsets = setup::ReadSingleFileTrailer(*files.OpenForReading(path));
  // The offsets are read through this optional below, so a missing trailer has to end the test
  // here.
  ASSERT_TRUE(offsets);
  // The script follows the start program directly, so its offset equals that program's size.
  EXPECT_EQ(offsets->scriptOffset, static_cast<std::int32_t>(Contents(start).size()));
  const setup::TSetupScript script = setup::ReadScript(files, path, offsets->scriptOffset);
  setup::TDataFiles data(files, prompt, setup::HostToWindowsPath(dir.Path()));
  // Has to come before the first read: the folder given above holds no SETUP.1, and the data is
  // found only through this path and offset.
  data.SetSingleFile(path, offsets->dataOffset);
  std::string out;
  data.ReadFileData(script.files[0], script.fileLocations[0], [&](const std::uint8_t* b, std::size_t n) {
    out.append(reinterpret_cast<const char*>(b), n);
  });
  EXPECT_EQ(out, noise);
}

TEST_F(MksetupTest, ABadDescriptionIsRefusedWithFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"[Setup]\nProductName = K\n[Files]\nSource: data/none.bin; Dest: {app}\\x\n", ":4: the file "},
      {"[Setup]\nProductName = K\n[Files]\nSource: data/readme.txt; Dest: C\\x\n",
       ":4: Dest \"C\\x\" does not start with {src}, {app}, {win}, {sys} or a drive"},
      {"[Setup]\nProductName = K\n[Dirs]\nName: Help\n", ":4: Name \"Help\" does not start"},
      {"[Setup]\nProductName = K\n[Run]\nFile: notepad.exe\n", ":4: File \"notepad.exe\" does not start"},
      {"[Setup]\nProductName = " + std::string(64, 'k') + "\n", ":2: productname is longer than 63"},
      {"[Setup]\nProductName = K\n[Dirs]\nName: {app}\\" + std::string(50, 'd') + "\n", ":4: \"{app}"},
      {"[Setup]\nProductName = K\nDiskSize = 1.5 floppies\n", ":3: DiskSize is"},
      {"[Setup]\nProductName = K\nCompressionLevel = 10\n", ":3: CompressionLevel is 0 to 9"},
      {"[Setup]\nProductName = K\nColour = red\n", ":3: unknown setting colour"},
      {"[Setup]\nProductName = K\n[Files]\nSource: data/readme.txt; Dest: {app}\\r; Flagz: readme\n",
       ":4: unknown field flagz"},
      {"[Setup]\nProductName = K\n[Files]\nSource: data/readme.txt; Dest: {app}\\r; Flags: readme fast\n",
       ":4: unknown flag \"fast\""},
      {"[Setup]\nProductName = K\n[Files]\nSource: data/readme.txt; Dest: {app}\\r; Version: 1.x\n",
       ":4: Version is"},
      {"[Setup]\nProductName = K\n[Files]\nSource: data/readme.txt; Dest: {app}\\r; Time: yesterday\n",
       ":4: Time is"},
      {"[Setup]\nProductName = K\n[Registry]\nRoot: HKXX; Subkey: S\n", ":4: Root is"},
      {"[Setup]\nProductName = K\n[Registry]\nRoot: HKCU; Subkey: S; Type: binary; Data: 01 zz\n",
       ":4: Data of binary"},
      {"[Setup]\nProductName = K\n[INI]\nSection: S; Key: \"open\n",
       ":4: a quoted value has no closing quote"},
      {"[Setup]\nProductName = K\n[Icons]\nTarget: {app}\\k\n", ":4: the field Name is missing"},
      {"[Setup]\nProductName = K\n[Icons]\nName: K; Target: {app}\\k; Categories: Game Strategy/Game\n",
       ":4: Categories are names in the desktop's menu"},
      {"[Setup]\nProductName = K\n[Music]\n", ":3: unknown section [music]"},
      {"ProductName = K\n", ":1: text before the first section"},
      {"[Setup]\nDefaultFolderName = K\n", ":0: [Setup] gives no ProductName"},
      // The uninstall files exist only with uninstall support, and only after the folders.
      {"[Setup]\nProductName = K\n[Icons]\nName: U; Target: {win}\\u; Parameters: /U \"{uninstdata}\"\n",
       ":4: {uninstdata} and {uninstlog} name the uninstall files, which only a medium with Uninstallable"},
      {"[Setup]\nProductName = K\nUninstallable = yes\n[Dirs]\nName: {app}\\{uninstlog}\n",
       ":5: {uninstdata} and {uninstlog} are not known yet"},
  };
  for (const auto& [description, message] : cases) {
    const std::string path = dir.Write("bad.txt", description);
    try {
      ReadDescription(path);
      // Reached only if nothing was thrown, which means the faulty description was accepted.
      ADD_FAILURE() << "accepted: " << description;
    } catch (const DescriptionError& error) {
      // Position 0 makes the message begin with the path; the end of the message is left open.
      EXPECT_EQ(std::string(error.what()).find(path + message), 0u) << error.what();
    }
  }
}

// The fraction of a lowest version is two decimal places, so it reads back
// and shows as written: "4.1" is minor 10, not 1 (which shows as 4.01).
TEST(SystemVersions, TheFractionIsTwoDecimalPlaces) {
  TempDir dir;
  struct Case {
    const char* written;
    int major, minor;
    const char* shown;  // empty: refused
  };
  // Refused are more than two decimals, an empty or non-numeric part, a sign in the fraction and a
  // whole part of 256.
  const Case cases[] = {
      {"4.1", 4, 10, "4.1"}, {"4.10", 4, 10, "4.1"}, {"3.51", 3, 51, "3.51"}, {"4.0", 4, 0, "4.0"},
      {"4", 4, 0, "4.0"},    {"4.05", 4, 5, "4.05"}, {"0", 0, 0, "0.0"},      {"4.123", 0, 0, ""},
      {"4.", 0, 0, ""},      {"4.x", 0, 0, ""},      {".5", 0, 0, ""},        {"4.-1", 0, 0, ""},
      {"256.0", 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    // The same text goes into both settings, so one case tests the Windows and the NT version
    // together.
    const std::string path =
        dir.Write("version.txt", std::string("[Setup]\nProductName = K\nMinWindowsVersion = ") + c.written +
                                     "\nMinNtVersion = " + c.written + "\n");
    if (*c.shown == '\0') {
      EXPECT_THROW(ReadDescription(path), DescriptionError);
      continue;
    }
    const setup::TScriptHeader h = ReadDescription(path).header;
    EXPECT_EQ(std::tuple(h.minWindowsMajor, h.minWindowsMinor, h.minNtMajor, h.minNtMinor),
              std::tuple(c.major, c.minor, c.major, c.minor));
    // The text form drops a trailing zero but keeps one decimal: minor 10 shows as 4.1 and minor 0
    // as 4.0.
    EXPECT_EQ(setup::WindowsVersionText(h.minNtMajor, h.minNtMinor), c.shown);
  }
}

// The floppy size is the customary 1440 * 1024 = 1474560 and not 1.44 * 1048576, whereas 100MB is
// a plain 100 * 1048576. A blank before the unit is accepted, and a size that can't be used gives
// nullopt rather than an exception.
TEST(DiskSizes, NamedSizesAndTheirLimits) {
  const std::pair<const char*, std::optional<std::uint64_t>> cases[] = {
      {"1.44MB", 1474560},    {"100MB", 104857600}, {"64 KB", 65536},      {"Unlimited", kUnlimitedDisk},
      {"4000", 4000},         {"31", std::nullopt}, {"3GB", std::nullopt}, {"0", std::nullopt},
      {"-5MB", std::nullopt}, {"", std::nullopt}};
  for (const auto& [text, size] : cases) EXPECT_EQ(ParseDiskSize(text), size) << text;
}

#ifdef KAVLOR_GAME_PROGRAM
TEST(GameVersion, TheGameCarriesItsVersionForSetupToRead) {
  TempDir dir;
  const std::string path =
      dir.Write("game.txt", std::string("[Setup]\nProductName = Kavlor\n[Files]\nSource: ") +
                                KAVLOR_GAME_PROGRAM + "; Dest: {app}\\kavlor\n");
  const MediumDescription medium = ReadDescription(path);
  EXPECT_EQ(medium.files.at(0).record.versionMS, 0x00010000);
  EXPECT_EQ(medium.files.at(0).record.versionLS, 0x00020000);
}
#endif

}  // namespace
}  // namespace mksetup
