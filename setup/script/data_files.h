#pragma once
// The data files SETUP.1, SETUP.2, ...: one per disk, each a 12-byte header
// followed by the files' compressed data; a file's data may run on from one
// disk into the next. In single-file mode the data lies in the script's own
// file instead, at the data offset given on the command line.

#include <cstdint>
#include <functional>
#include <string>

#include "setup/script/records.h"
#include "setup/script/source_files.h"

namespace setup {

inline constexpr char kDataFileSignature[8] = {'v', 'e', 'd', 'u', 'z', '3', '2', 0x1A};
inline constexpr std::uint8_t kDataMarker[4] = {0x7A, 0x6C, 0x62, 0x1A};
inline constexpr std::size_t kDataFileHeaderSize = 12;

// Reads the 12-byte header at the file's start and compares signature and
// length with the file; raises ESetupError "The source file is corrupted".
void CheckDataFileHeader(TSourceFile& file);

struct TDataReadCallbacks {
  std::function<void(std::uint32_t compressedBytes)> progress;  // after every chunk read
  std::function<void()> checkCancel;                            // raises EAbort to stop
};

// Receives the file's contents chunk by chunk; raises to stop.
using TFileDataSink = std::function<void(const std::uint8_t* data, std::size_t count)>;

// For a run without a new-disk dialog (kavlor-setup --list): a missing data
// file is an error with the dialog's own text, not a question.
class TFailingDiskPrompt : public TDiskPrompt {
 public:
  std::optional<std::string> AskForDisk(int disk, const std::string& fileName,
                                        const std::string& folder) override;
};

class TDataFiles {
 public:
  // `sourceDir` is "{src}", without trailing backslash unless a drive root.
  TDataFiles(TSourceFiles& files, TDiskPrompt& prompt, std::string sourceDir);

  // Single-file mode with a non-zero data offset: file data is read from the
  // script file at dataOffset + offset, with no data-file header.
  void SetSingleFile(std::string scriptPath, std::int64_t dataOffset);

  // The current disk folder goes back to "{src}"; done when copying begins.
  void ResetDiskFolder() {
    diskFolder_ = sourceDir_;
    open_.reset();
  }
  const std::string& DiskFolder() const { return diskFolder_; }

  // The path of the data file of `disk`: beside the current disk folder,
  // beside "{src}", in ..\DISKn of either, or where the user says it is.
  // Raises EAbort when the user cancels the new-disk dialog.
  std::string FindDataFile(int disk);

  // Streams one file's data into `sink` across disks, checking marker, size
  // and checksum. Raises ESetupError "The source file is corrupted" for any
  // fault in the data; EAbort from the callbacks or the dialog passes on.
  void ReadFileData(const TScriptFileRecord& record, const TScriptFileLocation& location,
                    const TFileDataSink& sink, const TDataReadCallbacks& callbacks = {});

 private:
  // The data file of `disk` (0: the single file), kept open from one file
  // to the next: the files of a medium follow each other in it.
  TSourceFile& Disk(int disk);
  void ReadOpenFileData(const TScriptFileRecord& record, const TScriptFileLocation& location,
                        const TFileDataSink& sink, const TDataReadCallbacks& callbacks);

  TSourceFiles& files_;
  TDiskPrompt& prompt_;
  std::string sourceDir_;
  std::string diskFolder_;
  std::string singleFilePath_;
  std::int64_t dataOffset_ = 0;
  std::unique_ptr<TSourceFile> open_;
  int openDisk_ = -1;
};

}  // namespace setup
