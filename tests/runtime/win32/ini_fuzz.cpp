// The INI reader on hostile text: parsing never fails, and what it keeps
// survives a write and a read; lookups, edits and the profile buffers stay
// inside their bounds.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/win32/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  rt::IniDocument document = rt::IniDocument::Parse(text);
  if (rt::IniDocument::Parse(document.Serialize()).Lines() != document.Lines()) std::abort();

  char buffer[16];
  const auto sections = document.Sections();
  if (rt::CopyProfileList(sections, buffer, sizeof buffer) > sizeof buffer - 1) std::abort();
  for (const std::string& section : sections) {
    const auto keys = document.Keys(section);
    rt::CopyProfileList(keys, buffer, sizeof buffer);
    for (const std::string& key : keys) {
      const auto value = document.Get(section, key);
      if (!value) std::abort();  // a listed key can be read
      if (rt::CopyProfileText(*value, buffer, sizeof buffer) > sizeof buffer - 1) std::abort();
    }
  }
  // Edits keep the document readable and do what they say.
  const std::string section = sections.empty() ? "S" : sections.front();
  document.Set(section, "fuzz", "value");
  if (document.Get(section, "FUZZ") != "value") std::abort();
  document.DeleteKey(section, "fuzz");
  document.DeleteSection(section);
  if (document.HasSection(section)) std::abort();
  return 0;
}
