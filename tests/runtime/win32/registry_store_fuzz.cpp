// The registry store reader on hostile files: any file is either refused with
// a RegistryError or opened, walked, changed and closed without a crash, an
// endless loop or unbounded memory.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/win32/registry.h"

namespace {

// One private folder for the whole run, removed at the end.
const std::string& StorePath() {
  static const std::string path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "kavlor-fuzz-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer.
    if (!mkdtemp(pattern.data())) std::abort();
    // Static, because atexit takes a plain function and the lambda can therefore capture nothing.
    // It is built before the handler is registered, so it is destroyed only after the handler has
    // run.
    static const std::string folder = pattern;
    std::atexit([] { std::filesystem::remove_all(folder); });
    return folder + "/store.db";
  }();
  return path;
}

void Walk(rt::Registry& registry, rt::HKey key, int depth, int& budget) {
  std::string name;
  rt::RegValue value;
  for (std::uint32_t i = 0; budget > 0 && registry.EnumValue(key, i, name, &value) == rt::ERROR_SUCCESS; ++i)
    --budget;
  rt::RegKeyInfo info;
  registry.QueryInfoKey(key, info);
  // Roots are walked at depth 0, so a key at depth 9 still has its values read but its children
  // are not followed. This ends the descent where damaged parent links form a loop.
  if (depth > 8) return;
  for (std::uint32_t i = 0; budget > 0 && registry.EnumKey(key, i, name) == rt::ERROR_SUCCESS; ++i) {
    --budget;
    rt::HKey child{};
    if (registry.OpenKey(key, name, rt::KEY_READ, child) != rt::ERROR_SUCCESS) continue;
    Walk(registry, child, depth + 1, budget);
    registry.CloseKey(child);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = StorePath();
  // A journal left by the previous input would be rolled back into the new file by SQLite, and the
  // result would no longer depend on this input alone.
  std::filesystem::remove(path + "-journal");
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // Reading comes first, while the file still holds the input's exact bytes; the writing pass may
  // change them.
  for (const rt::RegistryMode mode : {rt::RegistryMode::ReadOnly, rt::RegistryMode::ReadWrite}) {
    try {
      rt::Registry registry(path, mode);
      // Shared by all five roots of one pass, so 2000 bounds the values and keys visited in total,
      // however many the file claims to have.
      int budget = 2000;
      for (const rt::HKey root : {rt::HKEY_CLASSES_ROOT, rt::HKEY_CURRENT_USER, rt::HKEY_LOCAL_MACHINE,
                                  rt::HKEY_USERS, rt::HKEY_CURRENT_CONFIG})
        Walk(registry, root, 0, budget);
      rt::HKey key{};
      if (registry.CreateKey(rt::HKEY_CURRENT_USER, "Fuzz\\Key", rt::KEY_ALL_ACCESS, key) ==
          rt::ERROR_SUCCESS) {
        registry.SetString(key, "v", "text");
        registry.SetDword(key, "d", 7);
        registry.CloseKey(key);
      }
      registry.DeleteKey(rt::HKEY_CURRENT_USER, "Fuzz");
      std::string name;
      if (registry.EnumKey(rt::HKEY_LOCAL_MACHINE, 0, name) == rt::ERROR_SUCCESS)
        registry.DeleteKey(rt::HKEY_LOCAL_MACHINE, name);
    } catch (const rt::RegistryError&) {
    }
  }
  return 0;
}
