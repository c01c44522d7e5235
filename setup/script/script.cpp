/*
 * Reads a whole setup script into a TSetupScript, block by block in the fixed order the blocks lie
 * in the file. The header comes first and drives the rest: its sizes decide which texts are
 * present and its counts how long each list is. CheckCounts therefore bounds them before ReadText
 * and ReadRecords use them, and CheckFiles looks at the file records once both of their lists are
 * complete. Nothing seeks between blocks, so the file's position is shared state and a read left
 * out or moved would put every later one on the wrong block.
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
  // The count must already have passed CheckCounts: a negative one would turn into an enormous
  // size in this cast.
  list.reserve(static_cast<std::size_t>(count));
  std::uint8_t bytes[R::kSize];
  for (std::int32_t i = 0; i < count; ++i) {
    ReadBlock(file, bytes);
    Decode(bytes, list.emplace_back());
  }
}

// Size 0 means the script holds no block for this text, so nothing may be read; a read here would
// swallow the block that follows.
std::optional<std::string> ReadText(TSourceFile& file, std::int32_t size) {
  if (size == 0) return std::nullopt;
  return ReadTextBlock(file, size);
}

// Every count and size is checked against what the rest of the file can
// hold before any list grows: each record and each text is at least a block
// header, so a count of millions in a small file is damage, not a loop.
void CheckCounts(const TScriptHeader& h, std::uint64_t rest) {
  // fileCount stands here twice because each file has a block in two lists, its record and its
  // location: 10 files make 20 blocks.
  const std::int32_t counts[] = {
      h.dirCount, h.fileCount, h.fileCount, h.iconCount, h.iniCount, h.registryCount, h.uninstallDeleteCount,
      h.runCount};
  // Eight counts of at most 2^31 - 1 and three texts stay below 2^34, which 32 bits could not
  // hold.
  std::uint64_t blocks = 0;
  for (const std::int32_t count : counts) {
    if (count < 0) throw EZlibDataError(msg::kZlibDataCorrupted);
    blocks += static_cast<std::uint64_t>(count);
  }
  for (const std::int32_t size : {h.licenseSize, h.infoBeforeSize, h.infoAfterSize}) {
    if (size < 0) throw EZlibDataError(msg::kZlibDataCorrupted);
    // A text counts as one block whatever its size, since that is the least it can take up.
    if (size > 0) ++blocks;
  }
  if (blocks * kBlockHeaderSize > rest) throw EZlibDataError(msg::kZlibDataCorrupted);
}

// One index serves both lists, which works because both were read with the same fileCount. Disks
// count from 1, and a file lying on one disk has firstDisk equal to lastDisk.
void CheckFiles(const TSetupScript& script) {
  for (std::size_t i = 0; i < script.files.size(); ++i) {
    const TScriptFileRecord& file = script.files[i];
    const TScriptFileLocation& location = script.fileLocations[i];
    if (file.size < 0 || file.compressedSize < 0 || location.firstDisk < 1 ||
        location.lastDisk < location.firstDisk || location.offset < 0) {
      throw EZlibDataError(msg::kZlibDataCorrupted);
    }
  }
}

}  // namespace

TSetupScript ReadScript(TSourceFile& file, std::int64_t startOffset, const THeaderCheck& headerCheck) {
  TSetupScript script;
  char signature[sizeof kScriptSignature];
  // An offset equal to the file's size passes this test and fails at the signature instead, with
  // the same error.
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
  // Called outside both try blocks, so what it raises reaches the caller unchanged, and before the
  // counts are judged, so a refusal here comes ahead of any damage further on.
  if (headerCheck) headerCheck(script.header);
  try {
    const TScriptHeader& h = script.header;
    // The position is now just behind the header block: at 400 of 1000 bytes, 600 are left. The
    // min keeps the unsigned subtraction from wrapping if the position were past the size.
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
  } catch (const EZlibDataError&) {
    throw ESetupError(msg::kScriptCorrupted);
  }
  // CheckFiles has ruled out negative sizes, so the sum only grows; it is 64 bits wide because two
  // files of 1.5 GB already exceed an int32.
  for (const TScriptFileRecord& record : script.files) script.totalSize += record.size;
  return script;
}

TSetupScript ReadScript(TSourceFiles& files, const std::string& scriptPath, std::int64_t startOffset,
                        const THeaderCheck& headerCheck) {
  const std::unique_ptr<TSourceFile> file = files.OpenForReading(scriptPath);
  return ReadScript(*file, startOffset, headerCheck);
}

}  // namespace setup
