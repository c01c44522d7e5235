// Any bytes as a setup script: ReadScript answers with Setup's own error or a
// script, never a crash, a huge allocation or an endless loop.

#include <cstdint>
#include <string>

#include "setup/script/errors.h"
#include "setup/script/memory_files.h"
#include "setup/script/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  setup::TMemorySourceFile file(std::string(reinterpret_cast<const char*>(data), size));
  try {
    setup::ReadScript(file, 0);
  } catch (const setup::ESetupError&) {
  }
  return 0;
}
