// mksetup: makes install media for Setup from a readable description.
//   mksetup DESCRIPTION -o FOLDER [--disk-size SIZE] [--level N]
//   mksetup DESCRIPTION --single-file FILE [--start-program PROGRAM] [--level N]

#include <CLI/CLI.hpp>

#include <iostream>

#include "runtime/base/command_line.h"
#include "tools/mksetup/description.h"
#include "tools/mksetup/medium_checks.h"
#include "tools/mksetup/medium_writer.h"

// Turns a command line into one run of read, override, check and write. The description becomes a
// MediumDescription, --disk-size and --level replace its values, and CompleteAndCheck both reports
// on that same object and adds entries to it, so it has to run before WriteSingleFile or
// WriteMedium. The paths written go to standard output, one a line, and messages to standard
// error. Status 2 means a missing output choice or an unusable --disk-size; 1 means an error
// finding or an exception.
int main(int argc, char** argv) {
  CLI::App app{
      "mksetup: writes Setup's script SETUP.0 and data files SETUP.1, SETUP.2, ... from a description"};
  app.set_version_flag("--version", std::string("mksetup ") + KAVLOR_VERSION);
  std::string description;
  std::string folder;
  std::string singleFile;
  std::string startProgram;
  std::string diskSize;
  std::string uninstaller;
  // Stays -1 when --level is absent, which tells "not given" from the valid level 0.
  int level = -1;
  app.add_option("description", description, "the description file (see tools/mksetup/README.md)")
      ->required();
  auto* out = app.add_option("-o,--output", folder, "folder for SETUP.0 and the data files");
  auto* single =
      app.add_option("--single-file", singleFile, "write one self-contained file instead of a folder");
  app.add_option(
      "--start-program", startProgram,
      "the program the single file starts as, with the medium appended to it (default: kavlor-setup "
      "beside mksetup)");
  app.add_option("--uninstaller", uninstaller,
                 "the program an uninstallable medium installs as {win}\\Uninstal.exe when its description "
                 "installs none (default: kavlor-uninstall beside mksetup)");
  app.add_option("--disk-size", diskSize,
                 "size at which data files are split: 1.44MB, 100MB, 65536, unlimited");
  app.add_option("--level", level, "compression level, 0 to 9 (default 9 or the description's)")
      ->check(CLI::Range(0, 9));
  // Giving both outputs is refused while parsing, so below at most one of the two is set.
  out->excludes(single);
  if (const std::optional<int> status = rt::ParseCommandLine(app, argc, argv)) return *status;
  if (folder.empty() && singleFile.empty()) {
    std::cerr << "mksetup: give an output folder (-o) or --single-file\n";
    return 2;
  }
  try {
    mksetup::MediumDescription medium = mksetup::ReadDescription(description);
    if (!diskSize.empty()) {
      const auto size = mksetup::ParseDiskSize(diskSize);
      if (!size) {
        std::cerr << "mksetup: --disk-size is a size such as 1.44MB, 100MB, 65536 or unlimited\n";
        return 2;
      }
      medium.diskSize = *size;
    }
    if (level >= 0) medium.compressionLevel = level;
    // Resolved through the running program's own link, so the companion programs are found
    // whatever the current folder is. A failure here throws and ends in the handler below.
    const std::filesystem::path beside = std::filesystem::canonical("/proc/self/exe").parent_path();
    mksetup::CompletionOptions completion;
    completion.uninstaller =
        uninstaller.empty() ? beside / "kavlor-uninstall" : std::filesystem::path(uninstaller);
    // Every finding is told before anything is written.
    bool refused = false;
    for (const mksetup::Finding& finding : mksetup::CompleteAndCheck(medium, completion)) {
      std::cerr << "mksetup: " << finding.Text() << '\n';
      // Warnings are printed but leave this false; one error is enough to stop, after the loop has
      // shown the remaining findings.
      refused = refused || finding.error;
    }
    if (refused) return 1;
    mksetup::MediumSummary summary;
    if (!singleFile.empty()) {
      if (startProgram.empty()) {
        startProgram = (beside / "kavlor-setup").string();
      }
      summary = mksetup::WriteSingleFile(medium, startProgram, singleFile);
    } else {
      summary = mksetup::WriteMedium(medium, folder);
    }
    for (const auto& path : summary.written) std::cout << path.string() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "mksetup: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
