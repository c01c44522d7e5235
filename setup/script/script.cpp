/*
 * Reads a script strictly front to back: signature, header, texts, record lists, then extras. The
 * helpers share one file position and each leaves it where the next begins, so the order of the
 * calls is the format itself. Counts from the header are checked before they size a list, and
 * damage found on the way travels as EZlibDataError until ReadScript turns it into ESetupError.
 * ScriptExtrasText is the counterpart that produces the lines ApplyExtra takes apart.
 */
#include "setup/script/script.h"

#include <algorithm>
#include <cstring>

#include "setup/script/block.h"
#include "setup/script/errors.h"
#include "setup/script/messages.h"

#include "runtime/forbidden.h"

namespace setup {
namespace {

template <class R>
void ReadRecords(TSourceFile& file, std::int32_t count, std::vector<R>& list) {
  // A negative count would become a huge size in this cast; CheckCounts has refused those before
  // any list is read.
  list.reserve(static_cast<std::size_t>(count));
  std::uint8_t bytes[R::kSize];
  for (std::int32_t i = 0; i < count; ++i) {
    ReadBlock(file, bytes);
    Decode(bytes, list.emplace_back());
  }
}

// A size of 0 means the text has no block at all, so nothing is read and the position stays put.
// CheckCounts follows the same rule.
std::optional<std::string> ReadText(TSourceFile& file, std::int32_t size) {
  if (size == 0) return std::nullopt;
  return ReadTextBlock(file, size);
}

// Every count and size is checked against what the rest of the file can
// hold before any list grows: each record and each text is at least a block
// header, so a count of millions in a small file is damage, not a loop.
void CheckCounts(const TScriptHeader& h, std::uint64_t rest) {
  // fileCount stands here twice because each file has two blocks, one in files and one in
  // fileLocations. With 3 folders, 2 files and a licence the sum is 3 + 2 + 2 + 1 = 8 blocks.
  const std::int32_t counts[] = {
      h.dirCount, h.fileCount, h.fileCount, h.iconCount, h.iniCount, h.registryCount, h.uninstallDeleteCount,
      h.runCount};
  // Eight 31-bit counts stay below 2^34, so neither this sum nor the product below can overflow 64
  // bits.
  std::uint64_t blocks = 0;
  for (const std::int32_t count : counts) {
    if (count < 0) throw EZlibDataError(msg::kZlibDataCorrupted);
    blocks += static_cast<std::uint64_t>(count);
  }
  for (const std::int32_t size : {h.licenseSize, h.infoBeforeSize, h.infoAfterSize}) {
    if (size < 0) throw EZlibDataError(msg::kZlibDataCorrupted);
    if (size > 0) ++blocks;
  }
  if (blocks * kBlockHeaderSize > rest) throw EZlibDataError(msg::kZlibDataCorrupted);
}

void CheckFiles(const TSetupScript& script) {
  // One index serves both lists, since both were read with fileCount and have the same length.
  for (std::size_t i = 0; i < script.files.size(); ++i) {
    const TScriptFileRecord& file = script.files[i];
    const TScriptFileLocation& location = script.fileLocations[i];
    if (file.size < 0 || file.compressedSize < 0 || location.firstDisk < 1 ||
        location.lastDisk < location.firstDisk || location.offset < 0) {
      throw EZlibDataError(msg::kZlibDataCorrupted);
    }
  }
}

// For "icon.12.categories" the prefix goes first, leaving "12.categories" with the dot at 2, and
// the digits give index 12. An unknown key returns quietly, but a known one with a bad number, an
// icon that does not exist or a malformed list is damage.
void ApplyExtra(TSetupScript& script, std::string_view key, std::string_view value) {
  if (!key.starts_with("icon.")) return;
  key.remove_prefix(5);
  const std::size_t dot = key.find('.');
  // At most nine digits pass, so the index stays below 1,000,000,000 and cannot overflow.
  if (dot == std::string_view::npos || dot == 0 || dot > 9 || key.substr(dot + 1) != "categories") return;
  std::size_t index = 0;
  for (const char c : key.substr(0, dot)) {
    if (c < '0' || c > '9') throw EZlibDataError(msg::kZlibDataCorrupted);
    index = index * 10 + static_cast<std::size_t>(c - '0');
  }
  if (index >= script.icons.size() || !IsCategoryList(value)) throw EZlibDataError(msg::kZlibDataCorrupted);
  script.icons[index].categories = value;
}

void ReadExtras(TSourceFile& file, TSetupScript& script) {
  char signature[sizeof kScriptExtrasSignature];
  // The min keeps the unsigned subtraction from wrapping round if the position lies past the end.
  if (file.Size() - std::min(file.Size(), file.Position()) < sizeof signature) return;
  if (file.Read(signature, sizeof signature) != sizeof signature ||
      std::memcmp(signature, kScriptExtrasSignature, sizeof signature) != 0)
    return;
  std::uint8_t size[4];
  ReadBlock(file, size);
  const std::string text = ReadTextBlock(file, static_cast<std::int32_t>(GetUInt32(size)));
  for (std::size_t at = 0; at < text.size();) {
    // Each line needs its '\n', the last one too. Only the first '=' splits it, so a value may
    // contain more of them.
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) throw EZlibDataError(msg::kZlibDataCorrupted);
    const std::string_view line(text.data() + at, end - at);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) throw EZlibDataError(msg::kZlibDataCorrupted);
    ApplyExtra(script, line.substr(0, equals), line.substr(equals + 1));
    at = end + 1;
  }
}

}  // namespace

// N is the icon's place in script.icons, so the records must be written in that same order. A
// third icon with "Game;" gives "icon.2.categories=Game;".
std::string ScriptExtrasText(const TSetupScript& script) {
  std::string text;
  for (std::size_t i = 0; i < script.icons.size(); ++i)
    if (!script.icons[i].categories.empty())
      text += "icon." + std::to_string(i) + ".categories=" + script.icons[i].categories + "\n";
  return text;
}

TSetupScript ReadScript(TSourceFile& file, std::int64_t startOffset, const THeaderCheck& headerCheck) {
  TSetupScript script;
  char signature[sizeof kScriptSignature];
  if (startOffset < 0 || static_cast<std::uint64_t>(startOffset) > file.Size()) {
    throw ESetupError(msg::kScriptIncompatible);
  }
  file.Seek(static_cast<std::uint64_t>(startOffset));
  if (file.Read(signature, sizeof signature) != sizeof signature ||
      std::memcmp(signature, kScriptSignature, sizeof signature) != 0) {
    throw ESetupError(msg::kScriptIncompatible);
  }
  try {
    std::uint8_t headerBytes[TScriptHeader::kSize];
    ReadBlock(file, headerBytes);
    Decode(headerBytes, script.header);
  } catch (const EZlibDataError&) {
    throw ESetupError(msg::kScriptCorrupted);
  }
  // This stands between the two try blocks so that whatever the check raises is not reported as a
  // corrupted script. The counts in the header are still unchecked here.
  if (headerCheck) headerCheck(script.header);
  try {
    const TScriptHeader& h = script.header;
    CheckCounts(h, file.Size() - std::min(file.Size(), file.Position()));
    script.licenseText = ReadText(file, h.licenseSize);
    script.infoBeforeText = ReadText(file, h.infoBeforeSize);
    script.infoAfterText = ReadText(file, h.infoAfterSize);
    ReadRecords(file, h.dirCount, script.dirs);
    ReadRecords(file, h.fileCount, script.files);
    ReadRecords(file, h.fileCount, script.fileLocations);
    ReadRecords(file, h.iconCount, script.icons);
    ReadRecords(file, h.iniCount, script.inis);
    ReadRecords(file, h.registryCount, script.registry);
    ReadRecords(file, h.uninstallDeleteCount, script.uninstallDeletes);
    ReadRecords(file, h.runCount, script.runs);
    CheckFiles(script);
    ReadExtras(file, script);
  } catch (const EZlibDataError&) {
    throw ESetupError(msg::kScriptCorrupted);
  }
  // The sum is 64-bit because several 32-bit sizes can exceed 2 GB together; CheckFiles has
  // already ruled out negative ones.
  for (const TScriptFileRecord& record : script.files) script.totalSize += record.size;
  return script;
}

TSetupScript ReadScript(TSourceFiles& files, const std::string& scriptPath, std::int64_t startOffset,
                        const THeaderCheck& headerCheck) {
  const std::unique_ptr<TSourceFile> file = files.OpenForReading(scriptPath);
  return ReadScript(*file, startOffset, headerCheck);
}

}  // namespace setup
