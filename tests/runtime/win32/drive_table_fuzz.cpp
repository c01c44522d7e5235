// The drive table reader on hostile text: a table it accepts is well formed
// and survives a write and a read unchanged.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/win32/drive_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string root = "/fuzz/root";
  std::string error;
  const auto table = rt::ParseDriveTable(text, root, error);
  if (!table) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  if (table->drives.empty()) std::abort();
  for (std::size_t i = 0; i < table->drives.size(); ++i) {
    const rt::Drive& drive = table->drives[i];
    if (drive.letter < 'A' || drive.letter > 'Z' || drive.hostPath.empty() || drive.hostPath.front() != '/')
      std::abort();
    if (i > 0 && table->drives[i - 1].letter >= drive.letter) std::abort();
    if (table->Find(drive.letter) != &drive) std::abort();
  }
  std::string again;
  const auto reread = rt::ParseDriveTable(rt::SerializeDriveTable(*table, root), root, again);
  if (!reread || reread->drives != table->drives) std::abort();
  return 0;
}
