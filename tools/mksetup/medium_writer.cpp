/*
 * Compresses the packed files into numbered data files and builds the script that lists them,
 * either as a folder of files or as one executable. Both entry points pass a DiskWriter to
 * BuildMedium, which writes the data first, because the script records each file's sizes, checksum
 * and place. CompressFile streams a source through zlib into the DiskWriter, which moves on to a
 * new data file when one is full. Output is built under scratch names and renamed at the end, and
 * errors travel as exceptions while Scratch objects clean up.
 */
#include "tools/mksetup/medium_writer.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>

#include "setup/script/block.h"
#include "setup/script/data_files.h"
#include "setup/script/inflate.h"
#include "setup/script/script.h"
#include "setup/script/single_file.h"

namespace mksetup {
namespace {

using setup::Bytes;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Truncates a file that is already there but keeps its permissions. WriteSingleFile relies on this
// when the writer reopens the name OpenNew has reserved.
File OpenForWriting(const std::filesystem::path& path) {
  File file(std::fopen(path.c_str(), "wb+"), std::fclose);
  if (!file) throw std::runtime_error("cannot write \"" + path.string() + "\": " + std::strerror(errno));
  return file;
}

// A new file of its own, never one that is there: the name is taken with
// O_EXCL, a counter behind it until one is free.
File OpenNew(const std::filesystem::path& base, mode_t mode, std::filesystem::path& path) {
  for (int n = 0;; ++n) {
    // For base "setup.exe" in process 1234 the first try is "setup.exe.1234-0.part", the next
    // "setup.exe.1234-1.part". The caller's path is set before the open, so a Scratch that owns it
    // already knows the name if a later step throws.
    path = base.string() + "." + std::to_string(::getpid()) + "-" + std::to_string(n) + ".part";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) {
      File file(::fdopen(fd, "wb+"), std::fclose);
      if (!file) ::close(fd);
      if (!file) break;
      return file;
    }
    // Only a taken name is worth another try; a missing folder or a refused permission would fail
    // for every n.
    if (errno != EEXIST) break;
  }
  throw std::runtime_error("cannot write \"" + base.string() + "\": " + std::strerror(errno));
}

// Removes what it holds unless told the work is done, so that a failure
// leaves nothing half-written behind.
struct Scratch {
  std::filesystem::path path;
  ~Scratch() {
    // The overload that reports through an error code is used because this destructor also runs
    // while an exception is unwinding, where a second throw would end the program.
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

// Replaces an existing target in one step, but only within one file system; that is why the
// scratch names lie in or beside the destination.
void Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0)
    throw std::runtime_error("cannot write \"" + to.string() + "\": " + std::strerror(errno));
}

// Success means only that the stream took the bytes. They may still sit in its buffer, so writers
// must also check the result of fclose.
void WriteAll(std::FILE* file, const void* data, std::size_t count, const std::filesystem::path& path) {
  if (count != 0 && std::fwrite(data, 1, count, file) != count) {
    throw std::runtime_error("cannot write \"" + path.string() + "\": " + std::strerror(errno));
  }
}

// The data files: each opens with its 12-byte header and holds at most
// `diskSize` bytes; writing past the end goes on in the next one.
class DiskWriter {
 public:
  using NameOf = std::function<std::filesystem::path(int disk)>;
  // diskSize counts the header too and must leave room behind it for the marker and one more byte.
  // With no room past the header, Write would open disk after disk without placing anything.
  DiskWriter(std::uint64_t diskSize, NameOf nameOf) : diskSize_(diskSize), nameOf_(std::move(nameOf)) {}

  // A data marker never spans disks: with no room for it and at least one
  // byte behind it, the file starts on the next disk.
  setup::TScriptFileLocation StartFile() {
    if (!file_ || diskSize_ - position_ < sizeof setup::kDataMarker + 1) NextDisk();
    // Taken before the marker is written, so the offset points at the marker. It counts from the
    // start of the data file, header included: the first file on a disk has offset 12.
    setup::TScriptFileLocation location{disk_, disk_, static_cast<std::int32_t>(position_)};
    Write(setup::kDataMarker, sizeof setup::kDataMarker);
    return location;
  }

  void Write(const std::uint8_t* data, std::size_t count) {
    while (count > 0) {
      // The next disk is opened only when there is a byte to put on it, so an exactly filled disk
      // leaves no empty one behind. With diskSize 100, position 90 and 25 bytes to write, 10 go
      // here and 15 follow the next header, which leaves position 27.
      if (!file_ || position_ == diskSize_) NextDisk();
      const std::size_t part =
          static_cast<std::size_t>(std::min<std::uint64_t>(count, diskSize_ - position_));
      WriteAll(file_.get(), data, part, path_);
      position_ += part;
      data += part;
      count -= part;
    }
  }

  // The number of the disk last opened, counting from 1, and so also how many there are; 0 until
  // the first file starts.
  int Disk() const { return disk_; }

  // Puts the final length, header included, into the header's last four bytes, since it is not
  // known when the header is written. Calling it again, or with no disk open, does nothing.
  void Finish() {
    if (!file_) return;
    std::uint8_t length[4];
    setup::PutUInt32(length, static_cast<std::uint32_t>(position_));
    if (std::fseek(file_.get(), 8, SEEK_SET) != 0)
      throw std::runtime_error("cannot seek in " + path_.string());
    WriteAll(file_.get(), length, 4, path_);
    // Closed by hand because the smart pointer would drop fclose's result, and a full disk may
    // show up only when the buffer is flushed. The release leaves file_ null, so a later write
    // starts a new disk.
    if (std::fclose(file_.release()) != 0)
      throw std::runtime_error("cannot write \"" + path_.string() + "\"");
  }

  std::vector<std::filesystem::path> written;

 private:
  void NextDisk() {
    // The full disk gets its length and is closed before path_ and file_ change to the new one.
    Finish();
    path_ = nameOf_(++disk_);
    file_ = OpenForWriting(path_);
    written.push_back(path_);
    // The length field stays zero until Finish fills it in.
    std::uint8_t header[setup::kDataFileHeaderSize] = {};
    std::memcpy(header, setup::kDataFileSignature, sizeof setup::kDataFileSignature);
    WriteAll(file_.get(), header, sizeof header, path_);
    position_ = sizeof header;
  }

  std::uint64_t diskSize_;
  NameOf nameOf_;
  File file_{nullptr, std::fclose};
  std::filesystem::path path_;
  int disk_ = 0;
  // Bytes in the current file, its header included; never above diskSize_ as long as diskSize_ has
  // room for the header.
  std::uint64_t position_ = 0;
};

// Deflates one source file into the disks and fills in its sizes and place.
void CompressFile(const FileEntry& entry, int level, DiskWriter& disks, setup::TScriptFileRecord& record,
                  setup::TScriptFileLocation& location) {
  File source(std::fopen(entry.source.c_str(), "rb"), std::fclose);
  if (!source)
    throw std::runtime_error("cannot read \"" + entry.source.string() + "\": " + std::strerror(errno));
  // Even an empty source gets a marker and a short zlib stream, so each record has a place on a
  // disk.
  location = disks.StartFile();

  z_stream z{};
  if (deflateInit(&z, level) != Z_OK) throw std::runtime_error("zlib could not start compressing");
  // Made only after deflateInit has succeeded, so deflateEnd runs on a started stream however the
  // function is left.
  const std::unique_ptr<z_stream, int (*)(z_stream*)> ender(&z, deflateEnd);
  constexpr std::size_t kChunk = 1 << 16;
  const auto input = std::make_unique<std::uint8_t[]>(kChunk);
  const auto output = std::make_unique<std::uint8_t[]>(kChunk);
  std::uint64_t size = 0;
  std::uint64_t compressed = 0;
  // Adler-32 starts at 1, which is also the checksum of an empty file.
  std::uint32_t checksum = 1;
  int flush = Z_NO_FLUSH;
  while (flush != Z_FINISH) {
    const std::size_t got = std::fread(input.get(), 1, kChunk, source.get());
    if (std::ferror(source.get())) throw std::runtime_error("cannot read \"" + entry.source.string() + "\"");
    // A short read marks the end. A source of exactly 65536 bytes fills the first read, and the
    // second one returns 0 bytes and finishes the stream.
    flush = got < kChunk ? Z_FINISH : Z_NO_FLUSH;
    size += got;
    checksum = setup::Adler32({input.get(), got}, checksum);
    z.next_in = input.get();
    z.avail_in = static_cast<uInt>(got);
    // A full output buffer may mean zlib holds more, so it is called again until space is left
    // over; by then it has taken all the input. A call that yields nothing passes a count of 0,
    // which Write ignores.
    do {
      z.next_out = output.get();
      z.avail_out = kChunk;
      deflate(&z, flush);
      const std::size_t produced = kChunk - z.avail_out;
      disks.Write(output.get(), produced);
      compressed += produced;
    } while (z.avail_out == 0);
  }
  // The record's sizes are signed 32-bit numbers, so the limit is 2147483647 bytes both before and
  // after compression. The marker is not counted in the compressed size.
  if (size > 0x7FFFFFFF || compressed > 0x7FFFFFFF) {
    throw std::runtime_error("\"" + entry.source.string() + "\" is too large for a setup medium (2 GB)");
  }
  record = entry.record;
  record.size = static_cast<std::int32_t>(size);
  record.compressedSize = static_cast<std::int32_t>(compressed);
  record.checksum = checksum;
  // StartFile set both ends to the first disk. Since Write opens disks only on demand, the current
  // one holds the stream's last byte.
  location.lastDisk = disks.Disk();
}

// No path and an empty file both give an empty text, which BuildMedium leaves out of the script.
std::string ReadText(const std::optional<std::filesystem::path>& path) {
  if (!path) return {};
  std::ifstream in(*path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that does not open also yields no characters; the stream's state tells it from one that
  // is merely empty.
  if (!in.good() && !in.eof()) throw std::runtime_error("cannot read \"" + path->string() + "\"");
  if (text.size() > static_cast<std::size_t>(setup::kMaxTextSize)) {
    throw std::runtime_error("\"" + path->string() + "\" is longer than Setup shows (16 MB)");
  }
  return text;
}

std::int32_t Count(std::size_t count) {
  if (count > 0x7FFFFFFF) throw std::runtime_error("too many records");
  return static_cast<std::int32_t>(count);
}

// Gives each record a block of its own, in the order of the vector; an empty vector adds nothing.
template <class R>
void AppendBlocks(Bytes& script, const std::vector<R>& records, int level) {
  for (const R& record : records) {
    const Bytes block = setup::MakeBlock(setup::Encode(record), level);
    script.insert(script.end(), block.begin(), block.end());
  }
}

// Compresses every file into `disks`, then builds the script that lists them.
Bytes BuildMedium(const MediumDescription& medium, DiskWriter& disks) {
  setup::TSetupScript script;
  // Sized up front so that record i and location i belong to the same file and can be filled in
  // place.
  script.files.resize(medium.files.size());
  script.fileLocations.resize(medium.files.size());
  for (std::size_t i = 0; i < medium.files.size(); ++i) {
    CompressFile(medium.files[i], medium.compressionLevel, disks, script.files[i], script.fileLocations[i]);
  }
  // The last disk has no successor to trigger this, so its length is written here, before a caller
  // copies or renames it.
  disks.Finish();

  const std::string texts[] = {ReadText(medium.licenseFile), ReadText(medium.infoBeforeFile),
                               ReadText(medium.infoAfterFile)};
  // The description stays untouched; the counts and text sizes are set on a copy, and they tell a
  // reader how many blocks of each kind follow.
  setup::TScriptHeader header = medium.header;
  header.dirCount = Count(medium.dirs.size());
  header.fileCount = Count(medium.files.size());
  header.iconCount = Count(medium.icons.size());
  header.iniCount = Count(medium.inis.size());
  header.registryCount = Count(medium.registry.size());
  header.uninstallDeleteCount = Count(medium.uninstallDeletes.size());
  header.runCount = Count(medium.runs.size());
  header.licenseSize = Count(texts[0].size());
  header.infoBeforeSize = Count(texts[1].size());
  header.infoAfterSize = Count(texts[2].size());

  const int level = medium.compressionLevel;
  Bytes bytes(setup::kScriptSignature, setup::kScriptSignature + sizeof setup::kScriptSignature);
  AppendBlocks(bytes, std::vector{header}, level);
  for (const std::string& text : texts) {
    // The zero size in the header already says that the block is absent.
    if (text.empty()) continue;
    const Bytes block =
        setup::MakeBlock({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, level);
    bytes.insert(bytes.end(), block.begin(), block.end());
  }
  // The order of these calls is part of the format and must match the reader. No count is set for
  // the locations, as there is one for each file.
  AppendBlocks(bytes, medium.dirs, level);
  AppendBlocks(bytes, script.files, level);
  AppendBlocks(bytes, script.fileLocations, level);
  AppendBlocks(bytes, medium.icons, level);
  AppendBlocks(bytes, medium.inis, level);
  AppendBlocks(bytes, medium.registry, level);
  AppendBlocks(bytes, medium.uninstallDeletes, level);
  AppendBlocks(bytes, medium.runs, level);
  // The extras text is made from the script object, which until here holds only the files and
  // their locations.
  script.icons = medium.icons;
  const std::string extras = setup::ScriptExtrasText(script);
  if (!extras.empty()) {
    bytes.insert(bytes.end(), setup::kScriptExtrasSignature,
                 setup::kScriptExtrasSignature + sizeof setup::kScriptExtrasSignature);
    // The length goes in a block of its own ahead of the text, because the header has no size set
    // for it.
    std::uint8_t size[4];
    setup::PutUInt32(size, static_cast<std::uint32_t>(extras.size()));
    for (const Bytes& block :
         {setup::MakeBlock(size, level),
          setup::MakeBlock({reinterpret_cast<const std::uint8_t*>(extras.data()), extras.size()}, level)})
      bytes.insert(bytes.end(), block.begin(), block.end());
  }
  return bytes;
}

std::filesystem::path DataFileName(const std::filesystem::path& folder, int disk) {
  return folder / ("SETUP." + std::to_string(disk));
}

void CopyInto(std::FILE* out, const std::filesystem::path& from, const std::filesystem::path& outPath) {
  File in(std::fopen(from.c_str(), "rb"), std::fclose);
  if (!in) throw std::runtime_error("cannot read \"" + from.string() + "\": " + std::strerror(errno));
  std::uint8_t buffer[1 << 16];
  // A read of 0 bytes ends the loop at the end of the file and on an error alike, so ferror
  // decides afterwards.
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, in.get())) {
    WriteAll(out, buffer, got, outPath);
  }
  if (std::ferror(in.get())) throw std::runtime_error("cannot read \"" + from.string() + "\"");
}

}  // namespace

MediumSummary WriteMedium(const MediumDescription& medium, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  // Everything is written into a scratch folder beside the medium and moved
  // into place only once whole: a failure leaves the folder as it was.
  std::string pattern = (folder / ".mksetup-XXXXXX").string();
  // mkdtemp replaces the X's inside the string, so pattern holds the real name from here on.
  if (!::mkdtemp(pattern.data()))
    throw std::runtime_error("cannot write in \"" + folder.string() + "\": " + std::strerror(errno));
  // Declared before the writer, so on a failure the open data file is closed before the folder is
  // removed.
  Scratch scratch{pattern};
  DiskWriter disks(medium.diskSize, [&](int disk) { return DataFileName(scratch.path, disk); });
  const Bytes script = BuildMedium(medium, disks);
  const std::filesystem::path scriptPath = scratch.path / "SETUP.0";
  {
    File out = OpenForWriting(scriptPath);
    WriteAll(out.get(), script.data(), script.size(), scriptPath);
    if (std::fclose(out.release()) != 0)
      throw std::runtime_error("cannot write \"" + scriptPath.string() + "\"");
  }
  MediumSummary summary;
  summary.disks = disks.Disk();
  // The script last, so a reader never finds a new script before its data.
  for (int disk = 1; disk <= summary.disks; ++disk)
    Rename(DataFileName(scratch.path, disk), DataFileName(folder, disk));
  Rename(scriptPath, folder / "SETUP.0");
  summary.written.push_back(folder / "SETUP.0");
  for (int disk = 1; disk <= summary.disks; ++disk) summary.written.push_back(DataFileName(folder, disk));
  // Goes up to the first missing number: with 2 new disks and an old medium of 5, SETUP.3 to
  // SETUP.5 go.
  for (int disk = summary.disks + 1; std::filesystem::exists(DataFileName(folder, disk)); ++disk) {
    std::filesystem::remove(DataFileName(folder, disk));
  }
  return summary;
}

MediumSummary WriteSingleFile(const MediumDescription& medium, const std::filesystem::path& startProgram,
                              const std::filesystem::path& output) {
  // The data goes to a scratch file first: the script in front of it needs
  // the sizes and checksums only compressing the data gives.
  Scratch scratch;
  std::filesystem::path dataPath;
  File data = OpenNew(output.string() + ".data", 0600, dataPath);
  scratch.path = dataPath;
  DiskWriter disks(kUnlimitedDisk, [&](int disk) {
    if (disk > 1) throw std::runtime_error("a single-file medium must stay below 2 GB");
    return dataPath;
  });
  // Only the reserved name is needed; the writer opens it again itself when the first file starts.
  data.reset();
  const Bytes script = BuildMedium(medium, disks);

  std::error_code error;
  const std::uint64_t startSize = std::filesystem::file_size(startProgram, error);
  if (error) throw std::runtime_error("cannot read the start program \"" + startProgram.string() + "\"");
  const std::uint64_t dataSize = disks.Disk() > 0 ? std::filesystem::file_size(dataPath) : 0;
  // The limit on the whole file also makes both offsets below fit into 32 bits.
  const std::uint64_t total = startSize + script.size() + dataSize + setup::kSingleFileTrailerSize;
  if (total > 0x7FFFFFFF) throw std::runtime_error("a single-file medium must stay below 2 GB");

  // A start program of 1000 bytes and a script of 300 put the script at 1000 and the data at 1300.
  // The size was measured before the copy, so the start program must not change in between.
  const setup::TSingleFileOffsets offsets{static_cast<std::int32_t>(startSize),
                                          static_cast<std::int32_t>(startSize + script.size())};
  // A program: executable as far as the umask allows, as a compiler's output.
  Scratch part;
  File out = OpenNew(output, 0777, part.path);
  CopyInto(out.get(), startProgram, part.path);
  WriteAll(out.get(), script.data(), script.size(), part.path);
  // Copied with its header, so the locations in the script still count from the start of the data,
  // not of the output.
  if (dataSize > 0) CopyInto(out.get(), dataPath, part.path);
  const Bytes trailer = setup::MakeSingleFileTrailer(offsets);
  WriteAll(out.get(), trailer.data(), trailer.size(), part.path);
  if (std::fclose(out.release()) != 0) throw std::runtime_error("cannot write \"" + output.string() + "\"");
  Rename(part.path, output);
  // The old name no longer belongs to this run, so the destructor must leave it alone. The data
  // scratch file stays armed and is removed on success too.
  part.path.clear();
  return MediumSummary{disks.Disk(), {output}};
}

}  // namespace mksetup
