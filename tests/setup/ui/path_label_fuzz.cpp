// Paths from a damaged or hostile script shortened to any width: the
// shortening always ends, and keeps the file name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/raster/text.h"
#include "setup/ui/path_label.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int width = data[0];
  const std::string path(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t split = path.find_last_of("\\:");
  const std::string name = split == std::string::npos ? path : path.substr(split + 1);
  const auto characters = [](std::string_view text) { return static_cast<int>(text.size()); };
  for (const std::string& shown : {setup::ShortenPath(path, characters, width),
                                   setup::ShortenPath(path, rt::Font{"Arial", 8}, width * 4)}) {
    if (!shown.ends_with(name) || shown.size() > path.size() + 4) __builtin_trap();
  }
  return 0;
}
