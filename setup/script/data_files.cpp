/*
 * Finds, opens and streams the packed data of one file at a time. ReadFileData passes the work to
 * ReadOpenFileData, which seeks through Disk to the file's marker and lets InflateStream pull
 * compressed bytes and push plain ones to the sink. Disk keeps one source open between calls and
 * turns to FindDataFile, and so perhaps to the prompt, when another disk is needed. SetSingleFile
 * has to come before the reads it is meant to affect.
 */
#include "setup/script/data_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "runtime/win32/win_path.h"
#include "setup/script/errors.h"
#include "setup/script/inflate.h"
#include "setup/script/messages.h"

#include "runtime/forbidden.h"

namespace setup {
namespace {

[[noreturn]] void SourceCorrupted() { throw ESetupError(msg::kSourceCorrupted); }

// The number is passed twice so that one helper serves formats with one "%d" and with two;
// snprintf ignores a surplus argument.
std::string Format(const char* format, int number) {
  char text[64];
  std::snprintf(text, sizeof text, format, number, number);
  return text;
}

}  // namespace

void CheckDataFileHeader(TSourceFile& file) {
  std::uint8_t header[kDataFileHeaderSize];
  file.Seek(0);
  // Bytes 8 to 11 hold the length of the whole data file, header included. It must not be negative
  // as a signed 32-bit number and must equal the real size, so a file cut short or lengthened is
  // refused before its data is read.
  if (file.Read(header, sizeof header) != sizeof header ||
      std::memcmp(header, kDataFileSignature, sizeof kDataFileSignature) != 0 ||
      static_cast<std::int32_t>(GetUInt32(header + 8)) < 0 || GetUInt32(header + 8) != file.Size()) {
    SourceCorrupted();
  }
}

std::optional<std::string> TFailingDiskPrompt::AskForDisk(int, const std::string& fileName,
                                                          const std::string& folder) {
  const std::string text = std::string(msg::kDiskFileNotFound);
  std::string result;
  // Filled by hand: the names may hold any character, a '%' included.
  std::size_t argument = 0;
  // In the order of the three "%s" of the message; a fourth one would be copied as it stands.
  const std::string arguments[] = {fileName, rt::WithoutBackslashUnlessRoot(folder), "folder"};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's' && argument < 3) {
      result += arguments[argument++];
      ++i;
    } else {
      result += text[i];
    }
  }
  throw ESetupError(result);
}

// The parameter has been moved from when diskFolder_ is set, so that copies the member; sourceDir_
// must stay declared before diskFolder_.
TDataFiles::TDataFiles(TSourceFiles& files, TDiskPrompt& prompt, std::string sourceDir)
    : files_(files), prompt_(prompt), sourceDir_(std::move(sourceDir)), diskFolder_(sourceDir_) {}

void TDataFiles::SetSingleFile(std::string scriptPath, std::int64_t dataOffset) {
  singleFilePath_ = std::move(scriptPath);
  dataOffset_ = dataOffset;
}

// With the disk folder D:\DISK1, disk 2 is sought as D:\DISK1\SETUP.2 and later as
// D:\DISK2\SETUP.2. The folder the prompt returns becomes the disk folder, so the search for the
// next disk starts there. The path made from it is returned without a further existence test.
std::string TDataFiles::FindDataFile(int disk) {
  const std::string name = Format("SETUP.%d", disk);
  const std::string sibling = Format("..\\DISK%d\\SETUP.%d", disk);
  const std::string candidates[] = {
      rt::WithTrailingBackslash(diskFolder_) + name,
      rt::WithTrailingBackslash(sourceDir_) + name,
      rt::FullPathOrAsGiven(rt::WithTrailingBackslash(diskFolder_) + sibling),
      rt::FullPathOrAsGiven(rt::WithTrailingBackslash(sourceDir_) + sibling),
  };
  for (const std::string& path : candidates) {
    if (files_.FileExists(path)) return path;
  }
  const std::optional<std::string> folder = prompt_.AskForDisk(disk, name, sourceDir_);
  if (!folder) throw EAbort();
  diskFolder_ = *folder;
  return rt::WithTrailingBackslash(diskFolder_) + name;
}

TSourceFile& TDataFiles::Disk(int disk) {
  // A reused file keeps the position of its last read, so a caller starting on a new file must
  // seek first.
  if (open_ && openDisk_ == disk) return *open_;
  open_.reset();
  if (disk == 0) {
    open_ = files_.OpenForReading(singleFilePath_);
  } else {
    open_ = files_.OpenForReading(FindDataFile(disk));
    // The check leaves the position just behind the 12-byte header, which is where data running on
    // from the previous disk continues.
    CheckDataFileHeader(*open_);
  }
  // Set last: if the header check raises, open_ holds the new file under the old number, and the
  // reset in ReadFileData keeps it from being taken for the old disk.
  openDisk_ = disk;
  return *open_;
}

void TDataFiles::ReadFileData(const TScriptFileRecord& record, const TScriptFileLocation& location,
                              const TFileDataSink& sink, const TDataReadCallbacks& callbacks) {
  try {
    ReadOpenFileData(record, location, sink, callbacks);
  } catch (...) {
    open_.reset();  // a try after a fault opens the medium afresh, as the user may have mended it
    throw;
  }
}

void TDataFiles::ReadOpenFileData(const TScriptFileRecord& record, const TScriptFileLocation& location,
                                  const TFileDataSink& sink, const TDataReadCallbacks& callbacks) {
  // Disk numbers start at 1 because Disk takes 0 for the single file. Refusing negative values
  // here makes the unsigned casts below sound.
  if (record.size < 0 || record.compressedSize < 0 || location.offset < 0 || location.firstDisk < 1 ||
      location.lastDisk < location.firstDisk) {
    SourceCorrupted();
  }
  const bool singleFile = !singleFilePath_.empty() && dataOffset_ != 0;
  int disk = location.firstDisk;
  TSourceFile* file = nullptr;
  if (singleFile) {
    file = &Disk(0);
    file->Seek(static_cast<std::uint64_t>(dataOffset_) + static_cast<std::uint64_t>(location.offset));
  } else {
    file = &Disk(disk);
    file->Seek(static_cast<std::uint64_t>(location.offset));
  }
  // The marker is not counted in compressedSize and must lie whole on the first disk.
  std::uint8_t marker[sizeof kDataMarker];
  if (file->Read(marker, sizeof marker) != sizeof marker ||
      std::memcmp(marker, kDataMarker, sizeof marker) != 0) {
    SourceCorrupted();
  }

  std::uint32_t left = static_cast<std::uint32_t>(record.compressedSize);
  // Fills the request across disks: if 32000 bytes are wanted and disk 1 gives its last 20000,
  // disk 2 is opened and gives the other 12000. Once `left` is 0 it returns 0, which ends
  // InflateStream. `file` must be set anew at each change, as Disk destroys the previous object.
  const auto reader = [&](std::uint8_t* buffer, std::size_t max) -> std::size_t {
    const std::size_t want = std::min<std::size_t>(max, left);
    std::size_t got = file->Read(buffer, want);
    while (got < want) {
      if (singleFile || disk >= location.lastDisk) SourceCorrupted();
      file = &Disk(++disk);
      got += file->Read(buffer + got, want - got);
    }
    left -= static_cast<std::uint32_t>(got);
    if (callbacks.progress) callbacks.progress(static_cast<std::uint32_t>(got));
    if (callbacks.checkCancel) callbacks.checkCancel();
    return got;
  };
  std::uint64_t written = 0;
  const auto writer = [&](const std::uint8_t* data, std::size_t count) -> std::size_t {
    // Tested before the sink is called, so the sink gets at most record.size bytes: with a size of
    // 40000 and 32000 written, a chunk of 9000 is refused whole.
    if (written + count > static_cast<std::uint64_t>(record.size)) SourceCorrupted();
    sink(data, count);
    written += count;
    return count;
  };
  TInflateResult result;
  try {
    result = InflateStream(reader, writer);
  } catch (const EZlibDataError&) {
    SourceCorrupted();
  }
  // The checksum is known only at the end, when the sink already has the contents, so a caller
  // must discard them if this raises. An empty file without compressed bytes passes with checksum
  // 1, the Adler-32 of no data.
  if (!result.ok || written != static_cast<std::uint64_t>(record.size) || result.adler32 != record.checksum) {
    SourceCorrupted();
  }
}

}  // namespace setup
