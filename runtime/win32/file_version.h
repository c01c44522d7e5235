#pragma once
// The fixed version block of a program file (VS_FIXEDFILEINFO, signature
// 0xFEEF04BD): what Setup compares before it replaces a file, and what
// mksetup records for a file whose description gives no version.
//
// Two carriers are understood:
//  - a Windows PE image: the block opens the VS_VERSION_INFO resource
//    (type 16) of its resource section;
//  - an ELF file (our own Linux programs): the same 52 bytes, little-endian,
//    as the descriptor of a note with owner "Kavlor" and type
//    kVersionNoteType in any SHT_NOTE section (the programs put it in
//    ".note.kavlor.version").
// Anything else, or a damaged file, has no version. The readers never read
// outside the file and never allocate by a size taken from it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>

namespace rt {

inline constexpr std::uint32_t kFixedFileInfoSignature = 0xFEEF04BD;
inline constexpr std::uint32_t kVersionNoteType = 0x4B56;  // "VK"
inline constexpr char kVersionNoteOwner[] = "Kavlor";

struct VsFixedFileInfo {
  std::uint32_t dwSignature = kFixedFileInfoSignature;
  std::uint32_t dwStrucVersion = 0x00010000;
  std::uint32_t dwFileVersionMS = 0;
  std::uint32_t dwFileVersionLS = 0;
  std::uint32_t dwProductVersionMS = 0;
  std::uint32_t dwProductVersionLS = 0;
  std::uint32_t dwFileFlagsMask = 0x3F;
  std::uint32_t dwFileFlags = 0;
  std::uint32_t dwFileOS = 0x00040004;  // VOS_NT_WINDOWS32
  std::uint32_t dwFileType = 1;         // VFT_APP
  std::uint32_t dwFileSubtype = 0;
  std::uint32_t dwFileDateMS = 0;
  std::uint32_t dwFileDateLS = 0;
};
inline constexpr std::size_t kFixedFileInfoSize = 52;

// Reads `count` bytes at `offset`; false when they are not all there.
using ReadAtFunction = std::function<bool(std::uint64_t offset, void* buffer, std::size_t count)>;

std::optional<VsFixedFileInfo> ReadFixedFileInfo(const ReadAtFunction& readAt);
std::optional<VsFixedFileInfo> ReadFixedFileInfo(std::span<const std::uint8_t> image);
std::optional<VsFixedFileInfo> ReadFileVersion(const std::filesystem::path& file);

// The 52 bytes of a block, little-endian, and back.
std::optional<VsFixedFileInfo> DecodeFixedFileInfo(std::span<const std::uint8_t> bytes);
void EncodeFixedFileInfo(const VsFixedFileInfo& info, std::uint8_t* bytes);

}  // namespace rt
