// A program's version block, carried as an ELF note (owner "Kavlor") so
// that an installer compares it the way it compares a Windows program's
// version resource. The numbers come from the build's version text; each
// program Setup installs is built with it.

#include <cstdint>

namespace {

constexpr std::uint32_t VersionPart(const char* text, int index) {
  std::uint32_t value = 0;
  for (int part = 0; *text; ++text) {
    if (*text == '.') {
      ++part;
    } else if (part == index) {
      value = value * 10 + static_cast<std::uint32_t>(*text - '0');
    }
  }
  return value;
}

constexpr std::uint32_t kMs = VersionPart(KAVLOR_VERSION, 0) << 16 | VersionPart(KAVLOR_VERSION, 1);
constexpr std::uint32_t kLs = VersionPart(KAVLOR_VERSION, 2) << 16 | VersionPart(KAVLOR_VERSION, 3);

struct VersionNote {
  std::uint32_t nameSize = 7;
  std::uint32_t descSize = 52;
  std::uint32_t type = 0x4B56;
  char name[8] = "Kavlor";
  // VS_FIXEDFILEINFO: signature, structure version, file and product
  // versions, flags mask and flags, OS (NT, 32-bit), type (application),
  // subtype, date.
  std::uint32_t fixed[13] = {0xFEEF04BD, 0x00010000, kMs, kLs, kMs, kLs, 0x3F, 0, 0x00040004, 1, 0, 0, 0};
};

[[gnu::used, gnu::section(".note.kavlor.version"), gnu::aligned(4)]] const VersionNote kVersionNote{};

}  // namespace
