#include "setup/own_medium.h"

#include <elf.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <optional>

#include "setup/script/single_file.h"
#include "setup/script/source_files.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

// False when fewer bytes are left than the header needs. The stream then stays failed, so callers
// give up at once.
template <class Header>
bool ReadAt(std::ifstream& in, std::uint64_t offset, Header& out) {
  in.seekg(static_cast<std::streamoff>(offset));
  return static_cast<bool>(in.read(reinterpret_cast<char*>(&out), sizeof out));
}

// Where the image described by the ELF headers ends: the furthest of the
// section header table and every segment and section that has bytes in the
// file. Nothing when the file is no ELF file of this byte order.
template <class Ehdr, class Phdr, class Shdr>
std::optional<std::uint64_t> ImageEnd(std::ifstream& in) {
  Ehdr header{};
  if (!ReadAt(in, 0, header)) return {};
  std::uint64_t end = sizeof header;
  end = std::max<std::uint64_t>(end, header.e_phoff + std::uint64_t{header.e_phnum} * header.e_phentsize);
  end = std::max<std::uint64_t>(end, header.e_shoff + std::uint64_t{header.e_shnum} * header.e_shentsize);
  for (unsigned i = 0; i < header.e_phnum; ++i) {
    Phdr segment{};
    // A table cut short already ends behind the file.
    if (!ReadAt(in, header.e_phoff + std::uint64_t{i} * header.e_phentsize, segment)) return end;
    end = std::max<std::uint64_t>(end, segment.p_offset + segment.p_filesz);
  }
  for (unsigned i = 0; i < header.e_shnum; ++i) {
    Shdr section{};
    if (!ReadAt(in, header.e_shoff + std::uint64_t{i} * header.e_shentsize, section)) return end;
    if (section.sh_type != SHT_NOBITS)
      end = std::max<std::uint64_t>(end, section.sh_offset + section.sh_size);
  }
  return end;
}

std::optional<std::uint64_t> ImageEnd(const std::filesystem::path& program) {
  std::ifstream in(program, std::ios::binary);
  unsigned char ident[EI_NIDENT] = {};
  if (!in.read(reinterpret_cast<char*>(ident), sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0)
    return {};
  const unsigned char ownOrder = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
  // The headers are read straight into structures without swapping bytes, so only this machine's
  // own order can be understood.
  if (ident[EI_DATA] != ownOrder) return {};
  if (ident[EI_CLASS] == ELFCLASS64) return ImageEnd<Elf64_Ehdr, Elf64_Phdr, Elf64_Shdr>(in);
  if (ident[EI_CLASS] == ELFCLASS32) return ImageEnd<Elf32_Ehdr, Elf32_Phdr, Elf32_Shdr>(in);
  return {};
}

}  // namespace

TOwnMedium FindOwnMedium(const std::filesystem::path& program) {
  std::error_code error;
  const std::uint64_t size = std::filesystem::file_size(program, error);
  const std::optional<std::uint64_t> end = ImageEnd(program);
  if (error || !end || size == *end) return {};
  // No program is shorter than its own image: this one was cut. What the
  // system loads before the program starts had to be whole, but not the rest.
  if (size < *end) return {TOwnMedium::Damaged, {}};
  std::optional<TSingleFileOffsets> offsets;
  try {
    THostSourceFiles files;
    offsets = ReadSingleFileTrailer(*files.OpenForReading(HostToWindowsPath(program)));
  } catch (const std::exception&) {
  }
  if (!offsets) return {TOwnMedium::Damaged, {}};
  return {
      TOwnMedium::Appended,
      {"/SL", program.string(), std::to_string(offsets->scriptOffset), std::to_string(offsets->dataOffset)}};
}

}  // namespace setup
