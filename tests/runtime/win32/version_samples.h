/*
 * Lays out both images in vectors that have their final size from the start and are filled with
 * zeros, so only fields with another value are written. The Put helpers store numbers in place,
 * least significant byte first. Version makes the record that PeImage and ElfImage embed through
 * rt::EncodeFixedFileInfo.
 */
#pragma once
// Tiny program images carrying a version block, made here byte by byte: a
// PE image with a one-section resource tree (type 16, name 1, language
// 0x409) and an ELF file with one note section.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/win32/file_version.h"

namespace version_samples {

// The vector must already reach past at + 1. Bits above the low 16 are dropped, which Put32 relies
// on when it passes its whole value: 0x12345678 leaves 0x78, 0x56 here.
inline void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v);
  Put16(b, at + 2, v >> 16);
}
inline void Put64(std::vector<std::uint8_t>& b, std::size_t at, std::uint64_t v) {
  Put32(b, at, static_cast<std::uint32_t>(v));
  Put32(b, at + 4, static_cast<std::uint32_t>(v >> 32));
}

// Two numbers share each field, the first in the high half: 1, 2, 3, 4 gives 0x00010002 and
// 0x00030004.
inline rt::VsFixedFileInfo Version(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
  rt::VsFixedFileInfo info;
  info.dwFileVersionMS = info.dwProductVersionMS = std::uint32_t{a} << 16 | b;
  info.dwFileVersionLS = info.dwProductVersionLS = std::uint32_t{c} << 16 | d;
  return info;
}

inline std::vector<std::uint8_t> PeImage(const rt::VsFixedFileInfo& info, bool pe32plus = false) {
  constexpr std::size_t kPe = 0x40, kRaw = 0x200;
  // The PE32+ header is 16 bytes longer, all of them ahead of the data directories, so both
  // numbers grow by 16.
  const std::size_t optionalSize = pe32plus ? 240 : 224;
  const std::size_t directories = pe32plus ? 112 : 96;
  // The section is 0x58 bytes of resource tree followed by 92 of version block, which makes a file
  // of 692 bytes.
  std::vector<std::uint8_t> b(kRaw + 0x58 + 92, 0);
  b[0] = 'M';
  b[1] = 'Z';
  Put32(b, 0x3C, kPe);
  Put32(b, kPe, 0x00004550);
  const std::size_t coff = kPe + 4;
  Put16(b, coff, pe32plus ? 0x8664 : 0x14C);
  Put16(b, coff + 2, 1);
  Put16(b, coff + 16, static_cast<std::uint32_t>(optionalSize));
  const std::size_t optional = coff + 20;
  Put16(b, optional, pe32plus ? 0x20B : 0x10B);
  // The number of directories stands right before them. Each takes 8 bytes and resources come
  // third, hence the + 16 below.
  Put32(b, optional + directories - 4, 16);
  Put32(b, optional + directories + 16, 0x1000);
  Put32(b, optional + directories + 20, 0x58 + 92);
  const std::size_t section = optional + optionalSize;
  std::copy_n(".rsrc", 5, b.begin() + static_cast<std::ptrdiff_t>(section));
  Put32(b, section + 8, 0x58 + 92);
  Put32(b, section + 12, 0x1000);
  Put32(b, section + 16, 0x58 + 92);
  Put32(b, section + 20, kRaw);
  // Type directory, name directory, language directory, data entry.
  Put16(b, kRaw + 14, 1);
  Put32(b, kRaw + 16, 16);
  // The high bit says that another directory follows, at an offset from the start of the tree. The
  // language entry lacks it and so leads to the data entry at 0x48.
  Put32(b, kRaw + 20, 0x80000000u | 0x18);
  Put16(b, kRaw + 0x18 + 14, 1);
  Put32(b, kRaw + 0x18 + 16, 1);
  Put32(b, kRaw + 0x18 + 20, 0x80000000u | 0x30);
  Put16(b, kRaw + 0x30 + 14, 1);
  Put32(b, kRaw + 0x30 + 16, 0x409);
  Put32(b, kRaw + 0x30 + 20, 0x48);
  // An address in the loaded image, not an offset in the tree: 0x1058 lies at 0x258 in the file.
  Put32(b, kRaw + 0x48, 0x1000 + 0x58);
  Put32(b, kRaw + 0x48 + 4, 92);
  const std::size_t vs = kRaw + 0x58;
  Put16(b, vs, 92);
  Put16(b, vs + 2, 52);
  const std::string key = "VS_VERSION_INFO";
  // The 15 letters take two bytes each and end with a zero at offset 38. Padding to a multiple of
  // four puts the value at 40, and its 52 bytes end at 92.
  for (std::size_t i = 0; i < key.size(); ++i) b[vs + 6 + 2 * i] = static_cast<std::uint8_t>(key[i]);
  rt::EncodeFixedFileInfo(info, b.data() + vs + 40);
  return b;
}

inline std::vector<std::uint8_t> ElfImage(const rt::VsFixedFileInfo& info) {
  // ELF header, then the note (12 + "Kavlor\0" padded to 8 + 52), then two
  // section headers: the null one and the note section.
  constexpr std::size_t kNote = 64, kNoteSize = 12 + 8 + 52, kTable = 144;
  std::vector<std::uint8_t> b(kTable + 2 * 64, 0);
  b[0] = 0x7F;
  b[1] = 'E';
  b[2] = 'L';
  b[3] = 'F';
  b[4] = 2;  // 64-bit
  b[5] = 1;  // little-endian
  b[6] = 1;
  Put64(b, 0x28, kTable);
  Put16(b, 0x3A, 64);
  Put16(b, 0x3C, 2);
  Put32(b, kNote, 7);
  // The name counts 7 bytes with its zero but fills 8, so the record starts at kNote + 12 + 8.
  Put32(b, kNote + 4, 52);
  Put32(b, kNote + 8, rt::kVersionNoteType);
  std::copy_n("Kavlor", 6, b.begin() + kNote + 12);
  rt::EncodeFixedFileInfo(info, b.data() + kNote + 20);
  const std::size_t note = kTable + 64;
  Put32(b, note + 4, 7);  // SHT_NOTE
  Put64(b, note + 0x18, kNote);
  Put64(b, note + 0x20, kNoteSize);
  return b;
}

}  // namespace version_samples
