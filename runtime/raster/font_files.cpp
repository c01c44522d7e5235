/*
 * Finds font files by name in two folders, the carried one first, and keeps their bytes in one map
 * shared by all callers under a lock.
 */
#include "runtime/raster/font_files.h"

#include <map>
#include <mutex>
#include <string>

#include "runtime/base/files.h"

namespace rt {

std::string CarriedFontFolder() { return KAVLOR_CARRIED_FONTS; }
std::string DebianFontFolder() { return "/usr/share/fonts/truetype/liberation2"; }

std::span<const std::uint8_t> FontData(std::string_view fileName) {
  // FreeType and Qt keep pointers into the bytes, up to the last static destructor: they are never
  // freed or moved.
  static std::mutex lock;
  // Map nodes stay put when others are added, so spans handed out earlier remain valid.
  static auto& loaded = *new std::map<std::string, std::string, std::less<>>;
  const std::scoped_lock guard(lock);
  const auto bytesOf = [](const std::string& text) {
    return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  };
  if (auto found = loaded.find(fileName); found != loaded.end()) return bytesOf(found->second);
  // A slash could lead out of the two folders.
  if (fileName.empty() || fileName.find('/') != std::string_view::npos) return {};
  for (const std::string& folder : {CarriedFontFolder(), DebianFontFolder()}) {
    std::string bytes;
    int error = 0;
    if (!ReadTextFile(folder + "/" + std::string(fileName), bytes, error) || bytes.empty()) continue;
    return bytesOf(loaded.emplace(std::string(fileName), std::move(bytes)).first->second);
  }
  // A failure is not remembered: the next call looks again.
  return {};
}

}  // namespace rt
