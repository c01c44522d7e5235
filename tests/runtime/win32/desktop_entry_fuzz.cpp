// The desktop entry reader on hostile text: the Exec line and the arguments
// it makes, never a crash; the parameter always reaches the program whole.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/win32/desktop_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string parameter = "file:///opt/kavlor/Kavlor.html; rm -rf ~ \"$(id)\"";
  const std::optional<std::string> exec = rt::DesktopEntryExecFromText(text);
  // The text itself as an Exec line too, so the splitting meets every byte.
  for (const std::string_view line : {exec ? std::string_view(*exec) : std::string_view(), text}) {
    const auto args = rt::ExecArguments(line, parameter);
    if (!args) continue;
    if (args->empty() || args->front().empty()) std::abort();  // names no program
    if (std::find(args->begin(), args->end(), parameter) == args->end() &&
        std::none_of(args->begin(), args->end(),
                     [&](const std::string& arg) { return arg.find(parameter) != std::string::npos; }))
      std::abort();  // the parameter was lost or split
  }
  return 0;
}
