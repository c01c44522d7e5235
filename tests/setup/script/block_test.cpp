/*
 * Builds setup blocks byte by byte and checks what the readers make of them. Deflate packs the
 * data, Adler sums it, and Block puts a 16-byte header in front of the stored bytes; Packed joins
 * the three into a block whose fields are truthful. The tests hand such blocks to ReadBlock and
 * ReadTextBlock as in-memory files, send MakeBlock's output through the same reader, and drive
 * InflateStream directly with their own callbacks. Damaged blocks have to end in EZlibDataError, a
 * writer's refusal in a result that is not ok, and an unexpected zlib state in EZlibInternalError.
 */
#include "setup/script/block.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

#include "setup/script/errors.h"
#include "setup/script/inflate.h"
#include "tests/setup/memory_files.h"

namespace setup {
namespace {

using testing::TMemoryFile;

std::string Deflate(const std::string& data) {
  // compressBound gives the worst case, so there is room even for data that grows. size goes in as
  // the capacity and comes back as the length written, to which the string is then cut.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
            static_cast<uLong>(data.size()), 9);
  packed.resize(size);
  return packed;
}

std::uint32_t Adler(const std::string& data) {
  return Adler32({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()});
}

// A block with every header field chosen by the case.
std::string Block(const std::string& stored, std::uint32_t storedLength, std::uint32_t length,
                  std::uint32_t checksum, bool damageHeader = false) {
  std::uint8_t header[16];
  PutUInt32(header + 4, storedLength);
  PutUInt32(header + 8, length);
  PutUInt32(header + 12, checksum);
  // The first field covers the 12 bytes behind it, so it must be computed after the other three
  // are in place. Damage changes this sum alone and leaves the fields it covers right.
  PutUInt32(header, Adler32({header + 4, 12}) + (damageHeader ? 1 : 0));
  return std::string(reinterpret_cast<char*>(header), 16) + stored;
}

std::string Packed(const std::string& data) {
  const std::string packed = Deflate(data);
  return Block(packed, static_cast<std::uint32_t>(packed.size()), static_cast<std::uint32_t>(data.size()),
               Adler(data));
}

const std::string kRecord = "twelve bytes";  // the size the reader expects

struct BlockCase {
  const char* name;
  std::string file;
  bool readable;
};

TEST(ReadBlock, AcceptsSoundBlocksAndRefusesEveryDamagedOne) {
  // With 21 and 8 bytes these miss the 12-byte buffer on either side, so a header that states 12
  // disagrees with its own stream.
  const std::string longer = kRecord + " and more";
  const std::string shorter = kRecord.substr(0, 8);
  const std::string packed = Deflate(kRecord);
  // The header must state the buffer's 12 bytes: 13 and 11 are refused although both checksums
  // fit. Where it states 12 but the stream holds 21 or 8 bytes, inflating has to notice, even if
  // the data checksum was taken from the short output. In the junk case the stored length includes
  // the 4 extra bytes, so the stream ends before its stored length does.
  const BlockCase cases[] = {
      {"compressed", Packed(kRecord), true},
      {"stored raw", Block(kRecord, kStoredRaw, 12, Adler(kRecord)), true},
      {"stored raw, checksum still compared", Block(kRecord, kStoredRaw, 12, Adler(kRecord) ^ 1), false},
      {"length says 13 with right checksums", Packed(kRecord + "!"), false},
      {"length says 11 with right checksums", Packed(kRecord.substr(0, 11)), false},
      {"inflates past the expected size",
       Block(Deflate(longer), static_cast<std::uint32_t>(Deflate(longer).size()), 12, Adler(kRecord)), false},
      {"inflates short of the size", Block(Deflate(shorter), 99, 12, Adler(kRecord)), false},
      {"inflates short, checksum of the short output",
       Block(Deflate(shorter), static_cast<std::uint32_t>(Deflate(shorter).size()), 12, Adler(shorter)),
       false},
      {"header checksum damaged",
       Block(packed, static_cast<std::uint32_t>(packed.size()), 12, Adler(kRecord), true), false},
      {"file ends inside the header", Packed(kRecord).substr(0, 10), false},
      {"file ends inside raw data", Block(kRecord.substr(0, 5), kStoredRaw, 12, Adler(kRecord)), false},
      {"file ends inside the stream", Packed(kRecord).substr(0, 20), false},
      {"input behind the end of the stream",
       Block(packed + "junk", static_cast<std::uint32_t>(packed.size() + 4), 12, Adler(kRecord)), false},
      {"not a zlib stream", Block("garbage!garbage!", 16, 12, Adler(kRecord)), false},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The bytes behind the block let the position check catch a reader that takes more than its
    // own block.
    TMemoryFile file(c.file + "following block");
    std::uint8_t buffer[12] = {};
    if (c.readable) {
      ReadBlock(file, buffer);
      EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 12), kRecord);
      EXPECT_EQ(file.Position(), c.file.size()) << "the next block follows directly";
    } else {
      // Catching by hand lets the message be compared as well as the type. An exception of another
      // type leaves the loop and fails the test.
      try {
        ReadBlock(file, buffer);
        ADD_FAILURE() << "accepted";
      } catch (const EZlibDataError& error) {
        EXPECT_STREQ(error.what(), "zlib: Compressed data is corrupted");
      }
    }
  }
}

TEST(ReadBlock, MakeBlockStoresRawWhenCompressionDoesNotHelp) {
  // Four bytes cannot shrink, since a zlib stream spends 6 on its header and trailer alone.
  const std::string noise = "\x9c\x01\xf3\x7e";
  // The 36 repeating bytes get shorter at level 9. At level 0 zlib stores without compressing, so
  // 12 bytes would only grow and the raw form is expected.
  for (const auto& [data, level, raw] : {std::tuple{kRecord + kRecord + kRecord, 9, false},
                                         std::tuple{noise, 9, true}, std::tuple{kRecord, 0, true}}) {
    const Bytes block = MakeBlock({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()}, level);
    // Offset 4 is the stored length; kStoredRaw in its place marks an uncompressed body.
    EXPECT_EQ(GetUInt32(block.data() + 4) == kStoredRaw, raw) << data;
    TMemoryFile file(std::string(block.begin(), block.end()));
    std::string back(data.size(), '\0');
    ReadBlock(file, {reinterpret_cast<std::uint8_t*>(back.data()), back.size()});
    EXPECT_EQ(back, data);
  }
}

TEST(ReadTextBlock, RefusesSizesTheFileCannotHoldBeforeAllocating) {
  const std::string text(1000, 'a');
  EXPECT_EQ(ReadTextBlock(*std::make_unique<TMemoryFile>(Packed(text)), 1000), text);
  // The lowest value is written as a subtraction because 2147483648 does not fit an int, and the
  // list's elements must have one type.
  for (const std::int32_t size : {-1, -2147483647 - 1, 2147483647, kMaxTextSize + 1}) {
    TMemoryFile file(Packed(text));
    EXPECT_THROW(ReadTextBlock(file, size), EZlibDataError) << size;
  }
  // A header that honestly claims 10 MB raw in a file of a few bytes.
  TMemoryFile file(Block("tiny", kStoredRaw, 10 << 20, 1));
  // Header and caller agree on 10485760 bytes, so comparing the two lengths finds nothing; the
  // file has 20 bytes in total.
  EXPECT_THROW(ReadTextBlock(file, 10 << 20), EZlibDataError);
}

TEST(InflateStream, StopsWhenTheWriterRefusesAndReportsInternalCodes) {
  const std::string data(100000, 'x');
  const std::string packed = Deflate(data);
  std::size_t offered = 0;
  int reads = 0;
  const TInflateResult result = InflateStream(
      [&](std::uint8_t* buffer, std::size_t max) -> std::size_t {
        ++reads;
        // The offset comes from the number of calls, which works as long as max is the same on
        // each call. Returning 0 signals the end of the input.
        const std::size_t at = static_cast<std::size_t>(reads - 1) * max;
        if (at >= packed.size()) return 0;
        const std::size_t n = std::min(max, packed.size() - at);
        std::memcpy(buffer, packed.data() + at, n);
        return n;
      },
      [&](const std::uint8_t*, std::size_t count) {
        offered += count;
        return offered > 40000 ? std::size_t{0} : count;
      });
  EXPECT_FALSE(result.ok);
  // Before the refused chunk at most 40000 bytes had been offered, and that chunk is at most one
  // buffer long. A further chunk after the refusal could break this bound.
  EXPECT_LE(offered, 40000 + kInflateBufferSize) << "stopped at the first refusal";

  // A stream asking for a preset dictionary is a state Setup never expects.
  z_stream z{};
  deflateInit(&z, 9);
  // The dictionary has to be set before the first deflate call. It marks the stream so that
  // inflate stops with Z_NEED_DICT, whose value 2 is the code in the message expected below.
  deflateSetDictionary(&z, reinterpret_cast<const Bytef*>("dict"), 4);
  std::uint8_t out[64];
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>("dictdict"));
  z.avail_in = 8;
  z.next_out = out;
  z.avail_out = sizeof out;
  deflate(&z, Z_FINISH);
  const std::size_t n = sizeof out - z.avail_out;
  deflateEnd(&z);
  // The whole stream is handed over in the first read; later reads report the end of the input.
  bool given = false;
  try {
    InflateStream(
        [&](std::uint8_t* buffer, std::size_t) -> std::size_t {
          if (given) return 0;
          given = true;
          std::memcpy(buffer, out, n);
          return n;
        },
        [](const std::uint8_t*, std::size_t count) { return count; });
    ADD_FAILURE() << "accepted";
  } catch (const EZlibInternalError& error) {
    EXPECT_STREQ(error.what(), "zlib: Internal error. Code 2");
  }
}

}  // namespace
}  // namespace setup
