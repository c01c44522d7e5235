// Any bytes as a program file: the version reader answers or says "none",
// never reading outside the input.

#include <cstdint>
#include <span>

#include "runtime/win32/file_version.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rt::ReadFixedFileInfo(std::span(data, size));
  return 0;
}
