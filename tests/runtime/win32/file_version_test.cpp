/*
 * Checks that the version reader finds the fixed version block in PE32, PE32+ and ELF images, both
 * from memory and from a file on disk. The images are built in memory by the sample helpers, and
 * the first two tests share one set of them. Truncated and damaged copies must then give no
 * version or a believable one, and a block with a wrong signature must be refused.
 */
#include "runtime/win32/file_version.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/runtime/win32/temp_dir.h"
#include "tests/runtime/win32/version_samples.h"

namespace rt {
namespace {

using version_samples::ElfImage;
using version_samples::PeImage;
using version_samples::Version;

struct Sample {
  const char* name;
  std::vector<std::uint8_t> image;
};

std::vector<Sample> Samples() {
  return {{"PE32", PeImage(Version(1, 0, 2, 7))},
          {"PE32+", PeImage(Version(1, 0, 2, 7), true)},
          {"ELF note", ElfImage(Version(1, 0, 2, 7))}};
}

TEST(FileVersion, ReadsTheFixedBlockOfEachCarrier) {
  for (const Sample& s : Samples()) {
    SCOPED_TRACE(s.name);
    const auto info = ReadFixedFileInfo(s.image);
    ASSERT_TRUE(info);
    // Each word packs two 16-bit parts, high part first: 1.0 gives 0x00010000 and 2.7 gives
    // 0x00020007.
    EXPECT_EQ(info->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(info->dwFileVersionLS, 0x00020007u);
  }
  TempDir dir;
  const std::string path = dir / "kavlor.exe";
  const auto pe = PeImage(Version(4, 0, 1381, 1));
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before it is read back.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(pe.data()), std::ssize(pe));
  const auto info = ReadFileVersion(path);
  ASSERT_TRUE(info);
  // 1381 does not fit in one byte, so this fails if the parts are read as anything narrower than
  // 16 bits.
  EXPECT_EQ(info->dwFileVersionLS, (1381u << 16) | 1);
  EXPECT_FALSE(ReadFileVersion(dir / "missing.exe"));
  EXPECT_FALSE(ReadFileVersion(dir.Path()));
}

// Every prefix of a sample, and every single damaged byte, must give an
// answer without reading outside the image (the sanitizers watch).
TEST(FileVersion, TruncatedOrDamagedImagesHaveNoVersionOrAnIntactOne) {
  for (const Sample& s : Samples()) {
    SCOPED_TRACE(s.name);
    // A prefix may still hold everything the reader needs (ELF keeps its
    // section table last); otherwise it has no version.
    for (std::size_t size = 0; size < s.image.size(); ++size) {
      const auto info = ReadFixedFileInfo(std::span(s.image.data(), size));
      if (info) {
        EXPECT_EQ(info->dwFileVersionLS, 0x00020007u) << size;
      }
    }
    EXPECT_FALSE(ReadFixedFileInfo(std::span(s.image.data(), s.image.size() / 2)));
    for (std::size_t at = 0; at < s.image.size(); ++at) {
      // Zero, the largest positive signed byte and all bits set push any length or offset at that
      // place towards its extremes.
      for (const std::uint8_t value : {0x00, 0x7F, 0xFF}) {
        std::vector<std::uint8_t> damaged = s.image;
        damaged[at] = value;
        const auto info = ReadFixedFileInfo(damaged);
        if (info) {
          // The damaged byte may lie in the version numbers themselves, so only the signature can
          // be relied on here.
          EXPECT_EQ(info->dwSignature, kFixedFileInfoSignature);
        }
      }
    }
  }
  const std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
  EXPECT_FALSE(ReadFixedFileInfo(text));
}

TEST(FileVersion, ABlockWithoutItsSignatureIsNoVersion) {
  VsFixedFileInfo info = Version(1, 0, 0, 0);
  // One more than 0xFEEF04BD, the signature of a real block.
  info.dwSignature = 0xFEEF04BE;
  EXPECT_FALSE(ReadFixedFileInfo(PeImage(info)));
  EXPECT_FALSE(ReadFixedFileInfo(ElfImage(info)));
}

}  // namespace
}  // namespace rt
