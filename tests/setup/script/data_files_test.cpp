/*
 * Checks how packed file contents are found and read from the numbered SETUP files of a medium.
 * MakePayload produces contents with a matching record, DataFile wraps bytes as one disk's file,
 * and the fixture connects a TDataFiles to in-memory files and a scripted disk prompt. A read
 * starts at the location's disk and offset, expects the marker there, and inflates the record's
 * compressed bytes, moving to the next disk when one runs out. The tests compare the contents, the
 * files opened, the questions asked, and the single message that faulty data must give.
 */
#include "setup/script/data_files.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "setup/script/errors.h"
#include "tests/setup/memory_files.h"

namespace setup {
namespace {

using testing::TAskedDisk;
using testing::TMemoryFiles;
using testing::TScriptedDiskPrompt;

const std::string kSource = "Z:\\media\\CD";
const std::string kMarker(reinterpret_cast<const char*>(kDataMarker), 4);

struct Payload {
  std::string content;
  std::string packed;
  TScriptFileRecord record;
};

// The record describes the contents truthfully, so a test that wants a fault changes one field
// afterwards. The checksum is taken over the unpacked contents, starting from Adler-32's initial
// value 1.
Payload MakePayload(std::string content) {
  Payload p{std::move(content), {}, {}};
  uLongf size = compressBound(static_cast<uLong>(p.content.size()));
  p.packed.resize(size);
  compress2(reinterpret_cast<Bytef*>(p.packed.data()), &size,
            reinterpret_cast<const Bytef*>(p.content.data()), static_cast<uLong>(p.content.size()), 9);
  p.packed.resize(size);
  p.record.size = static_cast<std::int32_t>(p.content.size());
  p.record.compressedSize = static_cast<std::int32_t>(p.packed.size());
  p.record.checksum = static_cast<std::uint32_t>(
      adler32(1, reinterpret_cast<const Bytef*>(p.content.data()), static_cast<uInt>(p.content.size())));
  return p;
}

// A data file: the 12-byte header (its length field right unless told) and the body.
std::string DataFile(const std::string& body, std::optional<std::uint32_t> length = {}) {
  std::string file(kDataFileSignature, sizeof kDataFileSignature);
  std::uint8_t size[4];
  // The length field counts the header too: 8 bytes of signature, 4 of length, then the body.
  PutUInt32(size, length.value_or(static_cast<std::uint32_t>(12 + body.size())));
  return file + std::string(reinterpret_cast<char*>(size), 4) + body;
}

// Letters from a fixed sequence: compresses to about half.
std::string Noise(std::size_t size) {
  std::string text(size, ' ');
  std::uint32_t state = 12345;
  for (char& c : text) {
    // Sixteen letters carry 4 bits in each 8-bit character, hence the half. The upper bits are
    // used because the low bits of such a generator repeat after short periods; the unsigned state
    // wraps without harm.
    state = state * 1103515245 + 12345;
    c = static_cast<char>('a' + (state >> 16) % 16);
  }
  return text;
}

// A text that compresses to a few thousand bytes, so it can be split.
std::string Text(int lines) {
  std::string text;
  // The factor makes the numbers jump (0, 919, 838 and so on), so neighbouring lines differ and
  // the text does not collapse into one long repeat.
  for (int i = 0; i < lines; ++i) text += "country " + std::to_string(i * 7919 % 1000) + " holds units\n";
  return text;
}

// data works on files and prompt, so these two must be declared, and thus constructed, before it.
// Tests add disks and answers later and data sees them.
class DataFilesTest : public ::testing::Test {
 protected:
  TMemoryFiles files;
  TScriptedDiskPrompt prompt;
  TDataFiles data{files, prompt, kSource};
  std::vector<std::uint32_t> progress;

  // Collects the written chunks into one string and notes each progress report in the fixture,
  // where reports from several reads would pile up.
  std::string Read(const TScriptFileRecord& record, const TScriptFileLocation& location,
                   const std::function<void()>& checkCancel = {}) {
    std::string out;
    data.ReadFileData(record, location,
                      [&](const std::uint8_t* bytes, std::size_t count) {
                        out.append(reinterpret_cast<const char*>(bytes), count);
                      },
                      {[&](std::uint32_t n) { progress.push_back(n); }, checkCancel});
    return out;
  }
  // Returns the message of a setup error, or "accepted" if the read succeeds. Exceptions of other
  // types pass through and fail the test.
  std::string Fails(const TScriptFileRecord& record, const TScriptFileLocation& location) {
    try {
      Read(record, location);
    } catch (const ESetupError& error) {
      return error.what();
    }
    return "accepted";
  }
};

TEST_F(DataFilesTest, DataRunsOnBehindTheNextDisksHeader) {
  const Payload p = MakePayload(Text(3000));
  const std::size_t cut1 = 1000, cut2 = 2500;
  // Each of the three disks needs a piece of the stream; a shorter one would leave the third
  // without data.
  ASSERT_GT(p.packed.size(), cut2);
  files.Add(kSource + "\\SETUP.1", DataFile("other file's bytes" + kMarker + p.packed.substr(0, cut1)));
  files.Add(kSource + "\\SETUP.2", DataFile(p.packed.substr(cut1, cut2 - cut1)));
  files.Add(kSource + "\\SETUP.3", DataFile(p.packed.substr(cut2) + "next file"));
  // The first disk's 12-byte header and the 18 bytes of the other file put the marker at offset
  // 30. On disks 2 and 3 the stream continues right behind the header, with no second marker. The
  // compressed size ends the read before "next file".
  EXPECT_EQ(Read(p.record, {1, 3, 12 + 18}), p.content);
  EXPECT_EQ(files.opened.size(), 3u);
  std::uint32_t total = 0;
  for (const std::uint32_t n : progress) total += n;
  EXPECT_EQ(total, static_cast<std::uint32_t>(p.record.compressedSize)) << "progress counts compressed bytes";
}

// SETUP.2 is not added, so a needless step to the next disk would show up as a question to the
// prompt.
TEST_F(DataFilesTest, DataEndingExactlyAtADisksEndDoesNotOpenTheNext) {
  const Payload p = MakePayload(Text(200));
  files.Add(kSource + "\\SETUP.1", DataFile(kMarker + p.packed));
  // The location even claims a second disk; nothing more is needed from it.
  EXPECT_EQ(Read(p.record, {1, 2, 12}), p.content);
  EXPECT_EQ(files.opened, std::vector<std::string>{kSource + "\\SETUP.1"});
  EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(DataFilesTest, FindsDataFilesInTheFourPlacesInOrder) {
  // Empty contents are enough here, because finding a file does not check its header.
  files.Add("Z:\\media\\DISK2\\SETUP.2", "");
  EXPECT_EQ(data.FindDataFile(2), "Z:\\media\\DISK2\\SETUP.2") << "..\\DISK2 beside {src}, without asking";
  files.Add(kSource + "\\SETUP.2", "");
  EXPECT_EQ(data.FindDataFile(2), kSource + "\\SETUP.2") << "{src} comes before ..\\DISK2";

  // Asked for disk 3: the confirmed folder becomes the current disk folder,
  // searched first from then on, and its own ..\DISK4 sibling too.
  files.Add("Z:\\floppy\\A\\SETUP.3", "");
  files.Add("Z:\\floppy\\DISK4\\SETUP.4", "");
  // The answer ends in a backslash, yet the resulting path has just one before the file name.
  prompt.answers.push_back("Z:\\floppy\\A\\");
  EXPECT_EQ(data.FindDataFile(3), "Z:\\floppy\\A\\SETUP.3");
  EXPECT_EQ(prompt.asked, (std::vector<TAskedDisk>{{3, "SETUP.3", kSource}}));
  // Disk 3's folder is Z:\floppy\A, so "..\DISK4" leads to Z:\floppy\DISK4 and no second question
  // is needed.
  EXPECT_EQ(data.FindDataFile(4), "Z:\\floppy\\DISK4\\SETUP.4");
  files.Add("Z:\\floppy\\A\\SETUP.2", "");
  EXPECT_EQ(data.FindDataFile(2), "Z:\\floppy\\A\\SETUP.2") << "the current disk folder comes first";
  // Forgetting the confirmed folder brings {src} back, although disk 2 still exists in the other
  // folder.
  data.ResetDiskFolder();
  EXPECT_EQ(data.FindDataFile(2), kSource + "\\SETUP.2");

  prompt.answers.push_back(std::nullopt);
  EXPECT_THROW(data.FindDataFile(9), EAbort) << "cancelling the dialog aborts";
}

TEST_F(DataFilesTest, ASourceFolderAtADriveRootGetsOneBackslash) {
  TDataFiles rootData(files, prompt, "Z:\\");
  files.Add("Z:\\DISK2\\SETUP.2", "");
  EXPECT_EQ(rootData.FindDataFile(2), "Z:\\DISK2\\SETUP.2");
}

TEST_F(DataFilesTest, EveryFaultInTheDataIsASourceFileCorrupted) {
  const Payload p = MakePayload(Text(400));
  const std::string good = kMarker + p.packed;
  // Changes a copy of the record, so one case's fault does not leak into the next.
  const auto with = [&](auto change) {
    TScriptFileRecord r = p.record;
    change(r);
    return r;
  };
  struct Case {
    const char* name;
    std::string disk1;
    TScriptFileRecord record;
    TScriptFileLocation location;
  };
  // The faults share one message, so the assertion cannot tell which check fired; a new case
  // should therefore be wrong in one respect only. The cut file shows how: DataFile computes a
  // fitting length for the 500 bytes, and with disk 1 as the last disk there is nowhere to
  // continue. Likewise the damaged stream swaps five bytes for five, which keeps the sizes right.
  const Case cases[] = {
      {"wrong marker", DataFile("zlb!" + p.packed), p.record, {1, 1, 12}},
      {"marker cut off by the end", DataFile("zl"), p.record, {1, 1, 12}},
      {"offset past the end", DataFile(good), p.record, {1, 1, 1 << 30}},
      {"wrong data file signature", "xedu" + DataFile(good).substr(4), p.record, {1, 1, 12}},
      {"header length not the file's",
       DataFile(good, static_cast<std::uint32_t>(12 + good.size() + 1)),
       p.record,
       {1, 1, 12}},
      {"header length negative", DataFile(good, 0xFFFFFFFE), p.record, {1, 1, 12}},
      {"data file shorter than its header", std::string(kDataFileSignature, 8), p.record, {1, 1, 12}},
      {"checksum wrong", DataFile(good), with([](auto& r) { r.checksum ^= 1; }), {1, 1, 12}},
      {"size larger than the contents", DataFile(good), with([](auto& r) { r.size += 1; }), {1, 1, 12}},
      {"contents larger than the size", DataFile(good), with([](auto& r) { r.size -= 1; }), {1, 1, 12}},
      {"compressed size cuts the stream",
       DataFile(good),
       with([](auto& r) { r.compressedSize /= 2; }),
       {1, 1, 12}},
      {"data runs past the last disk", DataFile(good.substr(0, 500)), p.record, {1, 1, 12}},
      {"negative size", DataFile(good), with([](auto& r) { r.size = -1; }), {1, 1, 12}},
      {"damaged stream",
       DataFile(kMarker + "\x78\xda\xff\xff\xff" + p.packed.substr(5)),
       p.record,
       {1, 1, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    files.Add(kSource + "\\SETUP.1", c.disk1);
    EXPECT_EQ(Fails(c.record, c.location), "The source file is corrupted");
  }
}

TEST_F(DataFilesTest, CancelStopsWithinOneChunk) {
  // Noise is used because repetitive text would shrink too far to give the cancel check a second
  // call.
  const Payload p = MakePayload(Noise(300000));
  files.Add(kSource + "\\SETUP.1", DataFile(kMarker + p.packed));
  ASSERT_GT(p.packed.size(), 64000u);
  std::size_t written = 0;
  int chunks = 0;
  EXPECT_THROW(
      data.ReadFileData(p.record, {1, 1, 12}, [&](const std::uint8_t*, std::size_t n) { written += n; },
                        {nullptr,
                         [&] {
                           // The first call lets data through and the second throws. The count
                           // staying at 2 proves that no check follows the throw, and the byte
                           // count that the contents were not finished.
                           if (++chunks == 2) throw EAbort();
                         }}),
      EAbort);
  EXPECT_EQ(chunks, 2);
  EXPECT_LT(written, p.content.size());
}

TEST_F(DataFilesTest, SingleFileModeReadsAtTheDataOffsetWithoutAHeader) {
  const Payload p = MakePayload(Text(100));
  const std::string image =
      "start program, script... " + std::string("no header") + "abc" + kMarker + p.packed;
  files.Add("Z:\\dl\\kavlor-setup.run", image);
  // Offsets count from the data offset here: the text up to it has 25 characters, and "no header"
  // plus "abc" fill the next 12, so the marker stands at 25 + 12 = 37. Those 12 bytes are no valid
  // header and must not be checked as one.
  data.SetSingleFile("Z:\\dl\\kavlor-setup.run", 25);
  EXPECT_EQ(Read(p.record, {1, 1, 12}), p.content);
  EXPECT_EQ(files.opened, std::vector<std::string>{"Z:\\dl\\kavlor-setup.run"});
}

}  // namespace
}  // namespace setup
