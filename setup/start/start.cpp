// The start program of a single-file medium: the script and the data are
// appended to this program's own file. It reads the trailer at the end of
// its file and starts Setup (kavlor-setup beside it, else on the PATH) with
// "/SL <this file> <script offset> <data offset>".

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "setup/script/single_file.h"
#include "setup/script/source_files.h"

int main(int argc, char** argv) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    std::fprintf(stderr, "%s: cannot find its own file\n", argc > 0 ? argv[0] : "setup");
    return 1;
  }
  std::optional<setup::TSingleFileOffsets> offsets;
  try {
    setup::THostSourceFiles files;
    const auto file = files.OpenForReading(setup::HostToWindowsPath(self));
    offsets = setup::ReadSingleFileTrailer(*file);
  } catch (const std::exception&) {
  }
  if (!offsets) {
    std::fprintf(stderr, "%s: The setup files are corrupted. Please obtain a new copy of the program.\n",
                 self.c_str());
    return 1;
  }
  const std::string script = std::to_string(offsets->scriptOffset);
  const std::string data = std::to_string(offsets->dataOffset);
  const std::filesystem::path beside = self.parent_path() / "kavlor-setup";
  char* arguments[] = {const_cast<char*>("kavlor-setup"), const_cast<char*>("/SL"),
                       const_cast<char*>(self.c_str()),   const_cast<char*>(script.c_str()),
                       const_cast<char*>(data.c_str()),   nullptr};
  if (access(beside.c_str(), X_OK) == 0) execv(beside.c_str(), arguments);
  execvp("kavlor-setup", arguments);
  std::fprintf(stderr, "%s: cannot start kavlor-setup: %s\n", self.c_str(), std::strerror(errno));
  return 1;
}
