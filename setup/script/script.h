#pragma once
// The setup script SETUP.0: a signature, the header block, the three texts
// and eight lists of records, every one a compressed block of its own.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "setup/script/records.h"
#include "setup/script/source_files.h"

namespace setup {

inline constexpr char kScriptSignature[8] = {'v', 'q', '1', '0', '0', 'a', 'e', 0x1A};

// What the fixed records have no room for follows the last of them as the
// script's extras: this signature, a block of 4 bytes (the text's size, int32)
// and a text block of lines "key=value". Readers that predate the extras stop
// at the last record and never see them; a script without extras ends there
// (or the data of a single file follows, which starts otherwise). Keys:
//   icon.N.categories  the N-th icon's menu categories (N from 0)
// A reader skips keys it does not know.
inline constexpr char kScriptExtrasSignature[8] = {'v', 'q', 'x', '1', '0', '0', 'a', 0x1A};

struct TSetupScript {
  TScriptHeader header;
  // Each text, when present, is kept as a std::string, which keeps the zero
  // behind the text that the wizard's boxes expect.
  std::optional<std::string> licenseText;
  std::optional<std::string> infoBeforeText;
  std::optional<std::string> infoAfterText;
  std::vector<TScriptDirRecord> dirs;
  std::vector<TScriptFileRecord> files;
  std::vector<TScriptFileLocation> fileLocations;  // the n-th belongs to the n-th file
  std::vector<TScriptIconRecord> icons;
  std::vector<TScriptIniRecord> inis;
  std::vector<TScriptRegRecord> registry;
  std::vector<TScriptUninstallDeleteRecord> uninstallDeletes;
  std::vector<TScriptRunRecord> runs;
  std::int64_t totalSize = 0;  // sum of the files' sizes
};

// Start-up's Windows version test, run right after the header is read and
// before anything else; it stops Setup by raising.
using THeaderCheck = std::function<void(const TScriptHeader&)>;

// The extras' text for `script`, empty when it needs none.
std::string ScriptExtrasText(const TSetupScript& script);

// Reads the script at `startOffset` of the file at Windows path `scriptPath`.
// A wrong signature raises ESetupError with the "incompatible" text; any
// damaged block, count or size raises ESetupError "The setup files are
// corrupted. Please obtain a new copy of the program."; other errors (the
// file cannot be opened, the header check) pass on unchanged.
TSetupScript ReadScript(TSourceFiles& files, const std::string& scriptPath, std::int64_t startOffset,
                        const THeaderCheck& headerCheck = {});
// The same from a file already open, for callers that hold one.
TSetupScript ReadScript(TSourceFile& file, std::int64_t startOffset, const THeaderCheck& headerCheck = {});

}  // namespace setup
