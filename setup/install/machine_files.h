#pragma once
// The script and data readers' file access bound to the emulated machine, so
// Setup finds its medium under the machine's drives (Z: is the host's root).

#include "runtime/win32/machine.h"
#include "setup/script/source_files.h"

namespace setup {

class TMachineSourceFiles : public TSourceFiles {
 public:
  explicit TMachineSourceFiles(rt::Machine& machine) : machine_(machine) {}
  bool FileExists(const std::string& path) override;
  std::unique_ptr<TSourceFile> OpenForReading(const std::string& path) override;

 private:
  rt::Machine& machine_;
};

}  // namespace setup
