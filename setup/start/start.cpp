// The start program of a single-file medium: the script and the data are
// appended to this program's own file. It reads the trailer at the end of
// its file and starts Setup (kavlor-setup beside it, else on the PATH) with
// "/SL <this file> <script offset> <data offset>" after the options it was
// given itself.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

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
  const std::string slash = "/SL";
  // The start program's own options (--silent, --machine DIR, ...) go on to
  // Setup ahead of the single-file parameters.
  std::vector<char*> arguments{const_cast<char*>("kavlor-setup")};
  for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);
  for (const std::string* text : {&slash, &self.native(), &script, &data})
    arguments.push_back(const_cast<char*>(text->c_str()));
  arguments.push_back(nullptr);
  if (access(beside.c_str(), X_OK) == 0) execv(beside.c_str(), arguments.data());
  execvp("kavlor-setup", arguments.data());
  std::fprintf(stderr, "%s: cannot start kavlor-setup: %s\n", self.c_str(), std::strerror(errno));
  return 1;
}
