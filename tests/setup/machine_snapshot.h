#pragma once
// Everything an installation can change on a test machine, as one text that
// two states compare by: the files of drive C: and of the desktop's menu
// folders (each by size and a hash of its bytes), the machine's registry,
// profile and pending moves, and Program Manager's groups. The desktop's own
// cache of its menu (written by update-desktop-database) is not ours and is
// left out.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "runtime/win32/machine.h"
#include "tools/machine/export.h"

inline std::string MachineSnapshot(rt::Machine& machine, const std::string& temp) {
  auto describe = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::uint64_t hash = 0xcbf29ce484222325ull, size = 0;
    for (std::istreambuf_iterator<char> at(in), end; at != end; ++at, ++size)
      hash = (hash ^ static_cast<unsigned char>(*at)) * 0x100000001b3ull;
    return std::to_string(size) + " bytes, " + std::to_string(hash);
  };
  std::map<std::string, std::string> files;
  for (const std::string& top : {temp + "/root/drive_c", temp + "/data-home", temp + "/data-dirs"})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top))
      if (entry.path().filename() != "mimeinfo.cache")
        files[entry.path().string()] = entry.is_regular_file() ? describe(entry.path()) : "folder";
  nlohmann::json all = ExportMachine(machine);
  for (const auto& [path, text] : files) all["files"][path] = text;
  const std::filesystem::path progman = temp + "/root/progman.ini";
  if (std::filesystem::exists(progman)) all["progman"] = describe(progman);
  return all.dump(1);
}
