/*
 * Extracts the fixed version block from a program, whether it is a PE file with a version resource
 * or an ELF file with a version note. All input comes through one function that reads bytes at an
 * offset; the overloads for a path and for a memory image only supply that function. The first
 * four bytes choose between ReadPe and ReadElf, and both end in DecodeFixedFileInfo, which checks
 * the signature. A failed read or a value out of bounds gives an empty result, not an error
 * message.
 */
#include "runtime/win32/file_version.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace rt {
namespace {

constexpr std::uint32_t kRtVersion = 16;
constexpr std::size_t kMaxSections = 96;  // the loader's own limit
// Sizes come from the file, so this bounds what is allocated for a note section.
constexpr std::size_t kMaxNoteSection = 1 << 20;

// Reads little-endian numbers through the callback, giving nothing when a read fails. It keeps
// only a reference, so the callback must outlive it.
class Input {
 public:
  explicit Input(const ReadAtFunction& readAt) : readAt_(readAt) {}
  bool Read(std::uint64_t offset, void* buffer, std::size_t count) const {
    return readAt_(offset, buffer, count);
  }
  std::optional<std::uint16_t> U16(std::uint64_t offset) const {
    std::uint8_t b[2];
    if (!Read(offset, b, 2)) return {};
    // Putting the number together from bytes makes the result independent of the host's byte
    // order: 34 12 gives 0x1234.
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
  }
  std::optional<std::uint32_t> U32(std::uint64_t offset) const {
    std::uint8_t b[4];
    if (!Read(offset, b, 4)) return {};
    return b[0] | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
  }
  std::optional<std::uint64_t> U64(std::uint64_t offset) const {
    const auto low = U32(offset);
    const auto high = U32(offset + 4);
    if (!low || !high) return {};
    return *low | std::uint64_t{*high} << 32;
  }
  // An ELF address or size: 64 bits in a 64-bit file, else 32.
  std::optional<std::uint64_t> Word(std::uint64_t offset, bool is64) const {
    if (is64) return U64(offset);
    const auto value = U32(offset);
    if (!value) return {};
    return *value;
  }

 private:
  const ReadAtFunction& readAt_;
};

// Checks no bounds: the caller must make sure that four bytes are there.
std::uint32_t GetU32(const std::uint8_t* p) {
  return p[0] | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

// ---- PE: resource directory, type 16, first name, first language ----

struct Section {
  std::uint32_t virtualAddress, rawSize, rawOffset;
};

// Maps an address in the loaded image to an offset in the file. For a section at 0x2000 with 0x400
// raw bytes at 0x600, 0x2010 gives 0x610. Address 0x2400 gives nothing, because only bytes stored
// in the file count.
std::optional<std::uint64_t> RvaToOffset(const std::vector<Section>& sections, std::uint32_t rva) {
  for (const Section& s : sections) {
    // The first comparison must come first, since the unsigned subtraction would wrap for an
    // address below the section.
    if (rva >= s.virtualAddress && rva - s.virtualAddress < s.rawSize) {
      return std::uint64_t{s.rawOffset} + (rva - s.virtualAddress);
    }
  }
  return {};
}

// The entry of a resource directory with the given id (or the first entry
// when `id` is empty): its OffsetToData field.
std::optional<std::uint32_t> FindResourceEntry(const Input& in, std::uint64_t base, std::uint32_t directory,
                                               std::optional<std::uint32_t> id) {
  // A directory has a 16-byte header that ends with two counts, named entries and entries with
  // ids. The 8-byte entries follow it, the named ones first, so the sum of both counts covers the
  // whole list.
  const auto named = in.U16(base + directory + 12);
  const auto ids = in.U16(base + directory + 14);
  if (!named || !ids) return {};
  const std::uint32_t count = std::uint32_t{*named} + *ids;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint64_t entry = base + directory + 16 + 8ull * i;
    const auto name = in.U32(entry);
    const auto data = in.U32(entry + 4);
    if (!name || !data) return {};
    // The top bit marks an entry whose name is a string, which cannot match a numeric id. Without
    // an id the first entry is taken, whichever kind it is.
    if (!id || (!(*name & 0x80000000u) && *name == *id)) return data;
  }
  return {};
}

std::optional<VsFixedFileInfo> ReadPe(const Input& in) {
  const auto peOffset = in.U32(0x3C);
  if (!peOffset) return {};
  const auto signature = in.U32(*peOffset);
  if (!signature || *signature != 0x00004550) return {};
  // From here on offsets are 64 bits wide, so a header offset near 4 GiB cannot wrap to a small
  // one.
  const std::uint64_t coff = *peOffset + 4ull;
  const auto sectionCount = in.U16(coff + 2);
  const auto optionalSize = in.U16(coff + 16);
  const std::uint64_t optional = coff + 20;
  const auto magic = in.U16(optional);
  if (!sectionCount || !optionalSize || !magic || *sectionCount > kMaxSections) return {};
  // Where the data directories start within the optional header: 96 for PE32, 112 for PE32+ with
  // its wider fields. Their count is the four bytes just before.
  std::uint64_t directories;
  if (*magic == 0x10B) {
    directories = 96;
  } else if (*magic == 0x20B) {
    directories = 112;
  } else {
    return {};
  }
  const auto directoryCount = in.U32(optional + directories - 4);
  // The resource directory has index 2, so at least three entries of 8 bytes must exist and lie
  // inside the optional header. For PE32 that needs 96 + 24 = 120 bytes.
  if (!directoryCount || *directoryCount <= 2 || directories + 3 * 8 > *optionalSize) return {};
  const auto resourceRva = in.U32(optional + directories + 2 * 8);
  if (!resourceRva || *resourceRva == 0) return {};

  std::vector<Section> sections;
  // The section table follows the optional header at its declared size, which may be larger than
  // the part read here.
  const std::uint64_t table = optional + *optionalSize;
  for (std::uint32_t i = 0; i < *sectionCount; ++i) {
    const auto va = in.U32(table + 40ull * i + 12);
    const auto rawSize = in.U32(table + 40ull * i + 16);
    const auto rawOffset = in.U32(table + 40ull * i + 20);
    if (!va || !rawSize || !rawOffset) return {};
    sections.push_back({*va, *rawSize, *rawOffset});
  }
  const auto base = RvaToOffset(sections, *resourceRva);
  if (!base) return {};

  // Three levels: type, name, language; the first two must be directories,
  // the last a data entry. Offsets are relative to the resource section.
  std::uint32_t directory = 0;
  // Only the type level looks for an id. The reset after the first round makes the name level take
  // its first entry.
  std::optional<std::uint32_t> id = kRtVersion;
  for (int level = 0; level < 2; ++level, id.reset()) {
    const auto entry = FindResourceEntry(in, *base, directory, id);
    // The top bit says that the entry leads to another directory and the other bits are its
    // offset: 0x80000018 means a directory at 0x18.
    if (!entry || !(*entry & 0x80000000u)) return {};
    directory = *entry & 0x7FFFFFFFu;
  }
  const auto dataEntry = FindResourceEntry(in, *base, directory, std::nullopt);
  if (!dataEntry || (*dataEntry & 0x80000000u)) return {};
  // Unlike the directory offsets, this is an address in the image, so it goes through the section
  // list again.
  const auto dataRva = in.U32(*base + *dataEntry);
  const auto dataSize = in.U32(*base + *dataEntry + 4);
  if (!dataRva || !dataSize) return {};
  const auto data = RvaToOffset(sections, *dataRva);
  if (!data) return {};

  // VS_VERSIONINFO: wLength, wValueLength, wType, L"VS_VERSION_INFO", padding
  // to 32 bits, then the fixed block.
  constexpr std::string_view key = "VS_VERSION_INFO";
  // The 15 characters and their zero take 32 bytes after the 6-byte header; 38 rounded up to a
  // multiple of 4 is 40.
  constexpr std::size_t fixedAt = (6 + 2 * (key.size() + 1) + 3) & ~std::size_t{3};
  std::uint8_t bytes[fixedAt + kFixedFileInfoSize];
  if (*dataSize < sizeof bytes || !in.Read(*data, bytes, sizeof bytes)) return {};
  // The declared value length must cover the fixed block, since a version resource may come
  // without one.
  if (static_cast<std::size_t>(bytes[2] | bytes[3] << 8) < kFixedFileInfoSize) return {};
  // The loop includes the closing zero, so a longer key with the same start does not match. Each
  // character is two bytes, the high one zero.
  for (std::size_t i = 0; i <= key.size(); ++i) {
    const char expected = i < key.size() ? key[i] : '\0';
    if (bytes[6 + 2 * i] != static_cast<std::uint8_t>(expected) || bytes[7 + 2 * i] != 0) return {};
  }
  return DecodeFixedFileInfo({bytes + fixedAt, kFixedFileInfoSize});
}

// ---- ELF: a note owned by "Kavlor" in any note section ----

std::optional<VsFixedFileInfo> ReadNotes(const std::uint8_t* notes, std::size_t size) {
  std::size_t at = 0;
  constexpr auto align = [](std::size_t n) { return (n + 3) & ~std::size_t{3}; };
  // The subtraction cannot wrap: at moves forward only after a check that the bytes are there, so
  // it never passes size.
  while (size - at >= 12) {
    const std::uint32_t nameSize = GetU32(notes + at);
    const std::uint32_t descSize = GetU32(notes + at + 4);
    const std::uint32_t type = GetU32(notes + at + 8);
    at += 12;
    // A name of 7 bytes takes up 8 with its padding. The unpadded size is tested too, because
    // rounding up a huge value could wrap to a small one where size_t has 32 bits.
    if (nameSize > size - at || align(nameSize) > size - at) return {};
    const std::string_view name(reinterpret_cast<const char*>(notes + at), nameSize);
    at += align(nameSize);
    if (descSize > size - at) return {};
    if (type == kVersionNoteType && descSize == kFixedFileInfoSize &&
        name == std::string_view(kVersionNoteOwner, sizeof kVersionNoteOwner)) {
      return DecodeFixedFileInfo({notes + at, descSize});
    }
    // Padding matters only for reaching another note, so this check comes after the match.
    if (align(descSize) > size - at) return {};
    at += align(descSize);
  }
  return {};
}

std::optional<VsFixedFileInfo> ReadElf(const Input& in) {
  std::uint8_t ident[6];
  if (!in.Read(0, ident, sizeof ident) || ident[5] != 1) return {};  // little-endian only
  const bool is64 = ident[4] == 2;
  if (!is64 && ident[4] != 1) return {};
  const auto tableOffset = in.Word(is64 ? 0x28 : 0x20, is64);
  const auto entrySize = in.U16(is64 ? 0x3A : 0x2E);
  const auto count = in.U16(is64 ? 0x3C : 0x30);
  // The minimum entry size covers the last field read below, ending at 0x28 or 0x18. Larger
  // entries are fine, as the declared size is the step.
  if (!tableOffset || !entrySize || !count || *entrySize < (is64 ? 0x28 : 0x18)) return {};
  for (std::uint32_t i = 0; i < *count; ++i) {
    const std::uint64_t header = *tableOffset + std::uint64_t{*entrySize} * i;
    const auto type = in.U32(header + 4);
    if (!type) return {};
    if (*type != 7) continue;  // SHT_NOTE
    const auto offset = in.Word(header + (is64 ? 0x18 : 0x10), is64);
    const auto size = in.Word(header + (is64 ? 0x20 : 0x14), is64);
    // An unusable note section is skipped and the search goes on, whereas an unreadable section
    // header ends it. The size is tested before the allocation.
    if (!offset || !size || *size > kMaxNoteSection) continue;
    const auto notes = std::make_unique_for_overwrite<std::uint8_t[]>(*size);
    if (!in.Read(*offset, notes.get(), *size)) continue;
    if (auto info = ReadNotes(notes.get(), *size)) return info;
  }
  return {};
}

}  // namespace

// The fields are decoded one by one and then copied over the struct as a block, so the struct must
// stay thirteen 32-bit fields in file order. The assertion catches a change of size but not a
// change of order.
std::optional<VsFixedFileInfo> DecodeFixedFileInfo(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kFixedFileInfoSize || GetU32(bytes.data()) != kFixedFileInfoSignature) return {};
  std::uint32_t fields[13];
  for (int i = 0; i < 13; ++i) fields[i] = GetU32(bytes.data() + 4 * i);
  VsFixedFileInfo info;
  static_assert(sizeof info == sizeof fields);
  std::memcpy(&info, fields, sizeof info);
  return info;
}

// The reverse of DecodeFixedFileInfo. The caller must provide 52 bytes. The signature is written
// as info holds it, and decoding refuses a wrong one.
void EncodeFixedFileInfo(const VsFixedFileInfo& info, std::uint8_t* bytes) {
  std::uint32_t fields[13];
  std::memcpy(fields, &info, sizeof fields);
  for (int i = 0; i < 13; ++i) {
    for (int b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<std::uint8_t>(fields[i] >> (8 * b));
  }
}

std::optional<VsFixedFileInfo> ReadFixedFileInfo(const ReadAtFunction& readAt) {
  const Input in(readAt);
  std::uint8_t magic[4];
  if (!in.Read(0, magic, sizeof magic)) return {};
  if (magic[0] == 'M' && magic[1] == 'Z') return ReadPe(in);
  if (magic[0] == 0x7F && magic[1] == 'E' && magic[2] == 'L' && magic[3] == 'F') return ReadElf(in);
  return {};
}

std::optional<VsFixedFileInfo> ReadFixedFileInfo(std::span<const std::uint8_t> image) {
  return ReadFixedFileInfo([image](std::uint64_t offset, void* buffer, std::size_t count) {
    // Subtracting instead of adding avoids an overflow of offset + count. In an image of 100
    // bytes, 4 bytes at 98 fail because only 2 are left.
    if (offset > image.size() || image.size() - offset < count) return false;
    std::memcpy(buffer, image.data() + offset, count);
    return true;
  });
}

std::optional<VsFixedFileInfo> ReadFileVersion(const std::filesystem::path& file) {
  std::FILE* stream = std::fopen(file.c_str(), "rb");
  if (!stream) return {};
  // Closes the stream on every way out, after the reads made through the lambda.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(stream, std::fclose);
  return ReadFixedFileInfo([stream](std::uint64_t offset, void* buffer, std::size_t count) {
    // A larger offset would turn negative in the signed off_t.
    if (offset > static_cast<std::uint64_t>(INT64_MAX)) return false;
    // Seeking past the end may succeed, so the number of bytes read decides: a short read is a
    // failure.
    return fseeko(stream, static_cast<off_t>(offset), SEEK_SET) == 0 &&
           std::fread(buffer, 1, count, stream) == count;
  });
}

}  // namespace rt
