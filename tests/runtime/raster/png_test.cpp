/*
 * Checks the PNG reader and writer against each other and against files built by hand. MakePng
 * turns a PngSpec into a complete file with correct checksums, so a case can carry one chosen
 * oddity and the reader must judge that alone. Pictures from FromRows and Gradient are the
 * expected pixels, and ChunkData looks into encoded files without going through the decoder. The
 * later tests damage, cut or oversize such files, then go through real paths, where refusals must
 * come as RasterError and name the path.
 */
#include "runtime/raster/png.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <zlib.h>

#include "tests/runtime/win32/temp_dir.h"

namespace rt {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A small PNG writer of its own, so decoding is tested on files our encoder
// would never produce (other depths, colour types, transparency, interlacing).
std::uint32_t Crc32(const Bytes& data, std::size_t begin) {
  // Built on the first call and kept. Entry n is the remainder left after shifting the eight bits
  // of n, lowest first, through the reflected CRC-32 polynomial.
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Starting from all ones and inverting at the end are both part of the CRC that PNG uses;
  // without either, every chunk would be rejected.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = begin; i < data.size(); ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// PNG stores its numbers with the high byte first: 0x00000102 goes out as 0, 0, 1, 2.
void PutU32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(Bytes& png, const char* type, const Bytes& data) {
  PutU32(png, static_cast<std::uint32_t>(data.size()));
  // Taken after the length is written, since a chunk's checksum covers its type and data but not
  // its length.
  const std::size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  PutU32(png, Crc32(png, start));
}

// A zlib stream of stored (uncompressed) blocks.
Bytes Zlib(const Bytes& raw) {
  // A zlib header is valid when its two bytes, read as one number, divide by 31: 0x7801 is 30721,
  // or 31 * 991.
  Bytes out = {0x78, 0x01};
  std::size_t pos = 0;
  // The body runs at least once, so empty input still gets the final block that a deflate stream
  // must have.
  do {
    // A stored block has a 16-bit length, so 65535 bytes is the most it holds; 70000 bytes become
    // blocks of 65535 and 4465.
    const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
    // The lowest bit marks the last block, and the two type bits above it stay 0 for stored data.
    out.push_back(pos + n == raw.size() ? 1 : 0);
    // Unlike the numbers of PNG, the length goes low byte first, followed by its complement, which
    // inflate checks against it.
    out.insert(out.end(), {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                           static_cast<std::uint8_t>(~n), static_cast<std::uint8_t>(~n >> 8)});
    out.insert(out.end(), raw.begin() + pos, raw.begin() + pos + n);
    pos += n;
  } while (pos < raw.size());
  // The Adler-32 sum of the uncompressed bytes. Both halves stay below 65521, so they fit the 16
  // bits each gets, and the result goes high byte first.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
  PutU32(out, (b << 16) | a);
  return out;
}

// The tests fill this by position, so the order of the fields matters: a new one in the middle
// would shift the values of the cases below.
struct PngSpec {
  std::uint32_t width, height;
  std::uint8_t depth, colorType, interlace = 0;
  // Nothing here checks the rows against the size in the header, which lets a case declare more
  // rows than it supplies.
  Bytes scanlines;  // filter byte included in every row
  Bytes palette = {}, transparency = {};
  Bytes idat = {};  // replaces the compressed scanlines when given
};

Bytes MakePng(const PngSpec& spec) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutU32(header, spec.width);
  PutU32(header, spec.height);
  // The two zeros are the compression and filter methods, the only values PNG defines for them.
  header.insert(header.end(), {spec.depth, spec.colorType, 0, 0, spec.interlace});
  PutChunk(png, "IHDR", header);
  // PLTE has to come before tRNS, and both before IDAT. Empty ones are left out, as grey and RGB
  // cases need neither.
  if (!spec.palette.empty()) PutChunk(png, "PLTE", spec.palette);
  if (!spec.transparency.empty()) PutChunk(png, "tRNS", spec.transparency);
  PutChunk(png, "IDAT", spec.idat.empty() ? Zlib(spec.scanlines) : spec.idat);
  PutChunk(png, "IEND", {});
  return png;
}

// The first row sets the width, so there must be at least one row and all should be equally long.
Bitmap FromRows(std::initializer_list<std::initializer_list<Color>> rows) {
  Bitmap bitmap(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()));
  int y = 0;
  for (const auto& row : rows) {
    int x = 0;
    for (Color c : row) bitmap.SetPixel(x++, y, c);
    ++y;
  }
  return bitmap;
}

// At the 23 x 7 used below, red runs to 242 and green to 222 without passing 255, so each pixel
// has its own colour and a swapped row or column shows.
Bitmap Gradient(int width, int height) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap.SetPixel(x, y, Rgb(x * 11, y * 37, (x * y) ^ 0x5A));
  return bitmap;
}

// The data of the first chunk of `type` in a PNG file.
Bytes ChunkData(const Bytes& png, const std::string& type) {
  // Starts behind the 8-byte signature. The lengths are believed as they stand, so this is for
  // well-formed files such as the encoder's output.
  for (std::size_t pos = 8; pos + 8 <= png.size();) {
    const std::size_t length =
        (std::size_t{png[pos]} << 24) | (png[pos + 1] << 16) | (png[pos + 2] << 8) | png[pos + 3];
    if (std::string(png.begin() + pos + 4, png.begin() + pos + 8) == type)
      return Bytes(png.begin() + pos + 8, png.begin() + pos + 8 + length);
    // Length, type and checksum take 4 bytes each around the data, so an empty chunk moves on by
    // 12.
    pos += 12 + length;
  }
  // This marks the test failed but does not stop it; callers assert the size before they index the
  // result.
  ADD_FAILURE() << "no " << type << " chunk";
  return {};
}

std::string OutputPath(const std::string& name) {
  std::filesystem::create_directories(KAVLOR_TEST_OUTPUT_DIR);
  return std::string(KAVLOR_TEST_OUTPUT_DIR) + "/" + name;
}

struct DecodeCase {
  const char* name;
  PngSpec spec;
  Bitmap expected;
};

TEST(PngTest, DecodesEveryColourTypeToRgb) {
  const Color red = Rgb(255, 0, 0), teal = Rgb(0, 128, 128), olive = Rgb(128, 128, 0);
  // Samples narrower than a byte are packed from the high bits: 0x01, 0x20 at 4 bits are the
  // indices 0, 1, 2 and one of padding. Of 16-bit samples the high byte is kept, so 0x1234 becomes
  // 0x12. Opacity leaves the colour alone: grey 0x40 with alpha 0 is still 0x404040.
  const DecodeCase cases[] = {
      {"8-bit palette",
       {3, 2, 8, 3, 0, {0, 0, 1, 2, 0, 2, 2, 1}, {255, 0, 0, 0, 128, 128, 128, 128, 0}},
       FromRows({{red, teal, olive}, {olive, olive, teal}})},
      {"4-bit palette, transparency dropped",
       {3, 1, 4, 3, 0, {0, 0x01, 0x20}, {255, 0, 0, 0, 128, 128, 128, 128, 0}, {0, 128}},
       FromRows({{red, teal, olive}})},
      {"1-bit grey",
       {10, 1, 1, 0, 0, {0, 0b10110011, 0b10000000}},
       FromRows({{0xFFFFFF, 0, 0xFFFFFF, 0xFFFFFF, 0, 0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0}})},
      {"16-bit grey", {2, 1, 16, 0, 0, {0, 0x12, 0x34, 0xFF, 0xFF}}, FromRows({{0x121212, 0xFFFFFF}})},
      {"grey with alpha", {2, 1, 8, 4, 0, {0, 0x40, 0x00, 0x80, 0xFF}}, FromRows({{0x404040, 0x808080}})},
      {"8-bit RGB",
       {2, 2, 8, 2, 0, {0, 1, 2, 3, 4, 5, 6, 0, 7, 8, 9, 250, 251, 252}},
       FromRows({{Rgb(1, 2, 3), Rgb(4, 5, 6)}, {Rgb(7, 8, 9), Rgb(250, 251, 252)}})},
      {"16-bit RGBA",
       {1, 1, 16, 6, 0, {0, 0xAB, 0, 0x12, 0, 0xFF, 0xFF, 0, 0}},
       FromRows({{Rgb(0xAB, 0x12, 0xFF)}})},
      // Adam7 on 2x2: pass 1 holds (0,0), pass 6 holds (1,0), pass 7 the second row.
      {"interlaced RGB",
       {2, 2, 8, 2, 1, {0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 10, 11, 12}},
       FromRows({{Rgb(1, 2, 3), Rgb(4, 5, 6)}, {Rgb(7, 8, 9), Rgb(10, 11, 12)}})},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodePng(MakePng(c.spec)), c.expected);
  }
}

TEST(PngTest, TrueColorRoundTrip) {
  const Bitmap original = Gradient(23, 7);
  const Bytes png = EncodePng(original);
  const Bytes header = ChunkData(png, "IHDR");
  // Width and height fill the first 8 bytes of the 13, which puts the depth at 8 and the colour
  // type at 9.
  ASSERT_EQ(header.size(), 13u);
  EXPECT_EQ(header[8], 8);  // bit depth
  EXPECT_EQ(header[9], 2);  // RGB
  EXPECT_EQ(DecodePng(png), original);
}

TEST(PngTest, TheSizeIsReadFromTheHeaderAlone) {
  Bytes png = EncodePng(Gradient(23, 7));
  EXPECT_EQ(PngSize(png), std::make_pair(23, 7));
  // Signature 8, chunk length 4, type 4, width 4 and height 4 make 24, so even the bit depth is
  // cut off. One byte less, as below, loses part of the height.
  png.resize(24);  // the header and nothing of the picture
  EXPECT_EQ(PngSize(png), std::make_pair(23, 7));
  Bytes zeroWidth = png;
  // The width lies at offsets 16 to 19, after the signature and the chunk's length and type.
  zeroWidth[16] = zeroWidth[17] = zeroWidth[18] = zeroWidth[19] = 0;
  Bytes notPng = png;
  notPng[1] = 'J';
  for (const Bytes& bad : {Bytes(png.begin(), png.begin() + 23), zeroWidth, notPng})
    EXPECT_THROW(PngSize(bad), RasterError);
}

TEST(PngTest, PaletteRoundTripKeepsColoursInFirstSeenOrder) {
  Bitmap original(16, 16);  // exactly 256 colours, the most a palette holds
  // Each row is filled from right to left, so the first pixel has the colour of i = 15. A palette
  // in order of value, or of i, would not pass.
  for (int i = 0; i < 256; ++i) original.SetPixel(15 - i % 16, i / 16, Rgb(i, 255 - i, i * 7));
  const Bytes png = EncodePng(original, PngKind::Palette);

  const Bytes header = ChunkData(png, "IHDR");
  ASSERT_EQ(header.size(), 13u);
  EXPECT_EQ(header[8], 8);
  EXPECT_EQ(header[9], 3);  // palette
  const Bytes palette = ChunkData(png, "PLTE");
  ASSERT_EQ(palette.size(), 256u * 3);
  for (std::size_t n = 0; n < 256; ++n) {
    // All 256 colours differ, so the n-th pixel is also the n-th colour first seen.
    const Color first = original.Pixels()[n];
    EXPECT_EQ(Rgb(palette[n * 3], palette[n * 3 + 1], palette[n * 3 + 2]), first) << n;
  }
  EXPECT_EQ(DecodePng(png), original);

  // Three colours give a PLTE of 9 bytes, not one padded to 256 entries. The colour 7 comes out as
  // 7, 0, 0 because red is the low byte.
  const Bitmap fewColours = FromRows({{7, 7, 0xFFFFFF}, {0, 7, 0}});
  EXPECT_EQ(DecodePng(EncodePng(fewColours, PngKind::Palette)), fewColours);
  EXPECT_EQ(ChunkData(EncodePng(fewColours, PngKind::Palette), "PLTE"),
            (Bytes{7, 0, 0, 255, 255, 255, 0, 0, 0}));
}

TEST(PngTest, OpacityRoundTripsAndDefaultsToSolid) {
  const Bitmap picture = Gradient(9, 4);
  Bytes alpha(picture.Pixels().size());
  // With 36 pixels the last value is 35 * 7 = 245, so nothing wraps and each pixel has its own
  // opacity.
  for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = static_cast<std::uint8_t>(i * 7);
  Bytes read;
  const Bitmap back = DecodePng(EncodePngWithAlpha(picture, alpha), &read);
  EXPECT_EQ(back.Pixels(), picture.Pixels()) << "the colour keeps its high byte clear";
  EXPECT_EQ(read, alpha);
  EXPECT_EQ(DecodePng(EncodePngWithAlpha(picture, alpha)).Pixels(), picture.Pixels());

  // The vector still holds the opacities from above, so this also shows that a decode replaces
  // what it finds there.
  DecodePng(EncodePng(picture), &read);
  EXPECT_EQ(read, Bytes(picture.Pixels().size(), 0xFF));
  // Palette transparency counts as opacity too.
  DecodePng(MakePng({2, 1, 8, 3, 0, {0, 0, 1}, {1, 2, 3, 4, 5, 6}, {0}}), &read);
  // The tRNS chunk has one entry for two palette colours; those past its end are solid.
  EXPECT_EQ(read, (Bytes{0, 0xFF}));
  // There must be one opacity for each pixel, and 3 do not serve 36.
  EXPECT_THROW(EncodePngWithAlpha(picture, Bytes(3, 0)), RasterError);
}

TEST(PngTest, EncodingRefusesWhatPngCannotHold) {
  Bitmap many = Gradient(16, 16);
  many.Resize(17, 16, Rgb(1, 1, 1));  // 256 + 1 colours
  EXPECT_THROW(EncodePng(many, PngKind::Palette), RasterError);
  EXPECT_NO_THROW(EncodePng(many, PngKind::TrueColor));
  EXPECT_THROW(EncodePng(Bitmap()), RasterError);
}

TEST(PngTest, EveryTruncationThrows) {
  const Bytes samples[] = {
      EncodePng(Gradient(9, 5)),
      EncodePng(Gradient(4, 4), PngKind::Palette),
      MakePng({3, 1, 4, 3, 0, {0, 0x01, 0x20}, {255, 0, 0, 0, 128, 128, 128, 128, 0}}),
  };
  // The cuts run from no bytes at all to the whole file less its last byte. Even when all pixels
  // are there, a file without its complete IEND chunk is refused.
  for (const Bytes& png : samples)
    for (std::size_t size = 0; size < png.size(); ++size) {
      SCOPED_TRACE(size);
      EXPECT_THROW(DecodePng(std::span(png.data(), size)), RasterError);
    }
}

TEST(PngTest, DamagedDataThrows) {
  std::uint32_t seed = 12345;
  Bytes noise(600);
  // A fixed seed gives the same noise on every run, so a failure can be repeated. Unsigned
  // overflow wraps by definition, and the middle bits are taken because the low ones of such a
  // generator repeat quickly.
  for (auto& byte : noise) byte = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
  const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes signedNoise = signature;
  signedNoise.insert(signedNoise.end(), noise.begin(), noise.end());

  Bytes badCrc = EncodePng(Gradient(5, 5));
  // The stored checksum stays as it was, so a single flipped bit must be noticed.
  badCrc[40] ^= 0x01;  // inside IDAT

  // One filter byte and four RGB pixels, 13 bytes. The case that declares three rows would need
  // 39.
  const Bytes oneRow(1 + 3 * 4, 0);
  PngSpec badDeflate = {4, 1, 8, 2, 0, oneRow};
  // The zlib header is valid, but 0xFF then asks for block type 3, which deflate reserves. MakePng
  // gives the chunk a correct checksum, so the refusal has to come from inflating.
  badDeflate.idat = {0x78, 0x01, 0xFF, 0xFF, 0x00, 0x13, 0x37};

  const struct {
    const char* name;
    Bytes data;
  } cases[] = {
      {"empty", {}},
      {"noise", noise},
      {"noise after a signature", signedNoise},
      {"checksum mismatch", badCrc},
      {"broken deflate stream", MakePng(badDeflate)},
      {"fewer rows than the header", MakePng({4, 3, 8, 2, 0, oneRow})},
      {"too wide", MakePng({20000, 1, 8, 0, 0, Bytes(20001, 0)})},
      {"zero height", MakePng({1, 0, 8, 0, 0, {0, 0}})},
      {"huge header, tiny data", MakePng({16384, 16384, 8, 2, 0, {0, 0, 0, 0}})},
      {"invalid bit depth", MakePng({1, 1, 3, 3, 0, {0, 0}, {1, 2, 3}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(DecodePng(c.data), RasterError);
  }
}

// A sound file of 33 KB whose one-bit pixels would take 1 GiB at 32 bits each:
// refused from its header, before anything is allocated for it.
TEST(PngTest, PictureTooLargeToDecodeIsRefusedFromItsHeader) {
  constexpr std::uint32_t kSide = 16384;
  const Bytes rows(std::size_t{kSide} * (1 + kSide / 8), 0);
  // compressBound gives the worst case to allocate; compress2 then puts the length really used
  // into size, and the buffer is cut to it.
  uLongf size = compressBound(static_cast<uLong>(rows.size()));
  Bytes idat(size);
  ASSERT_EQ(compress2(idat.data(), &size, rows.data(), static_cast<uLong>(rows.size()), 9), Z_OK);
  idat.resize(size);
  // The scanlines stay empty because MakePng uses idat in their place.
  const Bytes png = MakePng({kSide, kSide, 1, 0, 0, {}, {}, {}, idat});
  EXPECT_LT(png.size(), 40000u);
  try {
    DecodePng(png);
    ADD_FAILURE() << "decoded";
  } catch (const RasterError& error) {
    // The text is checked too, as a RasterError for some other reason would not show that the size
    // was what stopped it.
    EXPECT_NE(std::string(error.what()).find("too large"), std::string::npos) << error.what();
  }
}

TEST(PngTest, SaveAndLoadFilesNamingThePathOnFailure) {
  const Bitmap original = Gradient(6, 4);
  const std::string path = OutputPath("png_round_trip.png");
  SavePng(original, path, PngKind::Palette);
  EXPECT_EQ(LoadPng(path), original);

  // OutputPath creates only the output folder itself, so the folder inside this name is missing
  // for both load and save.
  const std::string missing = OutputPath("no_such_folder/picture.png");
  // Each lambda has a type of its own; std::function gives them a common one so that a list can
  // hold both.
  for (const auto& attempt : {std::function<void()>([&] { LoadPng(missing); }),
                              std::function<void()>([&] { SavePng(original, missing); })}) {
    try {
      attempt();
      ADD_FAILURE() << "no error";
    } catch (const RasterError& error) {
      EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
    }
  }

  const std::string damaged = OutputPath("png_damaged.png");
  { std::ofstream(damaged, std::ios::binary) << "\x89PNG\r\n\x1a\nrubbish"; }
  try {
    LoadPng(damaged);
    ADD_FAILURE() << "no error";
  } catch (const RasterError& error) {
    EXPECT_NE(std::string(error.what()).find(damaged), std::string::npos) << error.what();
  }
}

// A named pipe with nobody at its other end would hold a plain open for ever;
// pipes and devices are refused at once, and left as they were.
TEST(PngTest, PipesAndDevicesAreRefusedWithoutWaiting) {
  const TempDir dir;
  const std::string fifo = dir / "picture.png";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const Bitmap picture = Gradient(3, 2);
  // The pipe stands for what could block and /dev/null for what would accept a write and lose it.
  for (const std::string& path : {fifo, std::string("/dev/null")}) {
    for (const auto& attempt : {std::function<void()>([&] { SavePng(picture, path); }),
                                std::function<void()>([&] { LoadPng(path); })}) {
      try {
        attempt();
        ADD_FAILURE() << path << ": no error";
      } catch (const RasterError& error) {
        EXPECT_NE(std::string(error.what()).find(path + ": it is not a regular file"), std::string::npos)
            << error.what();
      }
    }
  }
  struct stat info {};
  ASSERT_EQ(stat(fifo.c_str(), &info), 0);
  // A save that put a new file in the pipe's place would fail here.
  EXPECT_TRUE(S_ISFIFO(info.st_mode));

  // With a reader waiting at the other end, the pipe is still no file.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  // O_NONBLOCK lets the read end open without a writer. Now opening for writing would not wait
  // either, so the next refusal can rest only on the kind of file.
  ASSERT_GE(reader, 0);
  EXPECT_THROW(SavePng(picture, fifo), RasterError);
  char byte = 0;
  // With no writer read gives 0, and with an idle one -1; it gives 1 only if a byte had arrived.
  EXPECT_LE(read(reader, &byte, 1), 0) << "nothing was written into the pipe";
  close(reader);
}

TEST(PngTest, ALongerFileIsReplacedWhole) {
  const TempDir dir;
  // Far longer than the encoded 3 x 2 picture, so writing over the start without truncating would
  // leave a tail of x, which the size check below catches.
  const std::string path = dir.Write("picture.png", std::string(100000, 'x'));
  const Bitmap picture = Gradient(3, 2);
  SavePng(picture, path);
  EXPECT_EQ(LoadPng(path), picture);
  EXPECT_EQ(std::filesystem::file_size(path), EncodePng(picture).size());
}

}  // namespace
}  // namespace rt
