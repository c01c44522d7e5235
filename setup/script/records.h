#pragma once
// The script's header and records, and their packed little-endian layout.
// Each Decode takes exactly the record's size in bytes; a short string whose
// length byte claims more than its field holds raises EZlibDataError, since
// the script is then damaged however good its checksums. Encode is the
// writer's side (mksetup) and raises std::length_error for a text too long
// for its field.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace setup {

using Bytes = std::vector<std::uint8_t>;

enum TSetupOption : std::uint8_t {
  optUninstallable = 2,
  optAllowNoIcons = 4,
  optAlwaysRestart = 8,
  optSolidBackground = 16,
  optWizardTested = 32,  // read when the wizard first shows; changes nothing shown
};

enum TFileFlag : std::uint8_t {
  ffConfirmOverwrite = 1,
  ffNeverUninstall = 2,
  ffRestartReplace = 4,
  ffRegisterServer = 8,
  ffSharedFile = 16,
  ffReadme = 32,
  ffUninstallerData = 64,
};

enum TCopyMode : std::uint8_t {
  cmNormal = 0,
  cmOnlyIfDoesntExist = 1,
  cmNoVersionTest = 2,
  cmKeepNewer = 3,
};

struct TScriptHeader {
  static constexpr std::size_t kSize = 337;
  std::string productName;           // short string of 63
  std::string productVersionName;    // 63
  std::string backgroundSubtitle;    // 63
  std::string defaultFolderName;     // 47
  std::string defaultProgramFolder;  // 47
  std::int32_t dirCount = 0;
  std::int32_t fileCount = 0;
  std::int32_t iconCount = 0;
  std::int32_t iniCount = 0;
  std::int32_t registryCount = 0;
  std::int32_t uninstallDeleteCount = 0;
  std::int32_t runCount = 0;
  std::int32_t licenseSize = 0;
  std::int32_t infoBeforeSize = 0;
  std::int32_t infoAfterSize = 0;
  std::uint8_t minWindowsMajor = 0;
  std::uint8_t minWindowsMinor = 0;
  std::uint8_t minNtMajor = 0;
  std::uint8_t minNtMinor = 0;
  std::int32_t backgroundColor = 0;
  std::uint8_t options = 0;
};

struct TScriptDirRecord {
  static constexpr std::size_t kSize = 48;
  std::string dirName;  // 47
};

struct TScriptFileRecord {
  static constexpr std::size_t kSize = 94;
  std::string destName;         // 63
  std::uint64_t timeStamp = 0;  // FILETIME: 100 ns since 1601, UTC
  std::int32_t versionMS = -1;  // -1: the file carries no version
  std::int32_t versionLS = -1;
  std::int32_t size = 0;
  std::int32_t compressedSize = 0;
  std::uint32_t checksum = 1;
  std::uint8_t copyMode = cmNormal;
  std::uint8_t fileFlags = 0;
};

struct TScriptFileLocation {
  static constexpr std::size_t kSize = 12;
  std::int32_t firstDisk = 1;
  std::int32_t lastDisk = 1;
  std::int32_t offset = 0;  // of the data marker, from the start of data file firstDisk
};

struct TScriptIconRecord {
  static constexpr std::size_t kSize = 356;
  std::string iconName;        // 47
  std::string iconTarget;      // 63
  std::string iconParameters;  // 127
  std::string iconWorkingDir;  // 47
  std::string iconFile;        // 63
  std::int32_t iconIndex = 0;
  // Not in the record's 356 bytes: the script's extras carry it (script.h),
  // so older readers still read the record. The desktop's menu categories,
  // "Game;StrategyGame;", or empty.
  std::string categories = {};
};

// A list of the desktop's menu categories as an entry's Categories key holds
// it ("Game;StrategyGame;"): names of letters, digits, '-' and '_', each
// ended by ';', at most kMaxCategories characters.
inline constexpr std::size_t kMaxCategories = 255;
bool IsCategoryList(std::string_view text);

struct TScriptIniRecord {
  static constexpr std::size_t kSize = 289;
  std::string iniFile;     // 63; empty: WIN.INI
  std::string iniSection;  // 47
  std::string iniKey;      // 47
  std::string iniValue;    // 127
  std::uint8_t iniFlags = 0;
};

struct TScriptRegRecord {
  static constexpr std::size_t kSize = 438;
  static constexpr std::size_t kMaxBinary = 252;
  std::uint32_t regRoot = 0;
  std::string regSubkey;     // character array of 128
  std::string regValueName;  // character array of 48
  std::array<std::uint8_t, 256> regData{};
  std::uint8_t regType = 0;  // 0 key only, 1 string, 2 32-bit number, 3 raw bytes
  std::uint8_t regFlags = 0;

  std::string DataString() const;
  std::int32_t DataNumber() const;
  Bytes DataBytes() const;
  void SetDataString(const std::string& text);  // raises std::length_error past 256
  void SetDataNumber(std::int32_t number);
  void SetDataBytes(std::span<const std::uint8_t> bytes);  // raises std::length_error past 252
};

struct TScriptUninstallDeleteRecord {
  static constexpr std::size_t kSize = 64;
  std::string deletePath;  // 63
};

struct TScriptRunRecord {
  static constexpr std::size_t kSize = 193;
  std::string runFile;        // 63
  std::string runParameters;  // 127
  std::uint8_t runFlags = 0;  // bit 0: do not wait
};

// "4.0", "4.1", "3.51", "4.05": a Windows version as Setup writes the header's
// lowest versions, the minor number with two digits and its trailing zeros
// dropped (one kept).
std::string WindowsVersionText(int major, int minor);

void Decode(std::span<const std::uint8_t> bytes, TScriptHeader& header);
void Decode(std::span<const std::uint8_t> bytes, TScriptDirRecord& record);
void Decode(std::span<const std::uint8_t> bytes, TScriptFileRecord& record);
void Decode(std::span<const std::uint8_t> bytes, TScriptFileLocation& record);
void Decode(std::span<const std::uint8_t> bytes, TScriptIconRecord& record);
void Decode(std::span<const std::uint8_t> bytes, TScriptIniRecord& record);
void Decode(std::span<const std::uint8_t> bytes, TScriptRegRecord& record);
void Decode(std::span<const std::uint8_t> bytes, TScriptUninstallDeleteRecord& record);
void Decode(std::span<const std::uint8_t> bytes, TScriptRunRecord& record);

Bytes Encode(const TScriptHeader& header);
Bytes Encode(const TScriptDirRecord& record);
Bytes Encode(const TScriptFileRecord& record);
Bytes Encode(const TScriptFileLocation& record);
Bytes Encode(const TScriptIconRecord& record);
Bytes Encode(const TScriptIniRecord& record);
Bytes Encode(const TScriptRegRecord& record);
Bytes Encode(const TScriptUninstallDeleteRecord& record);
Bytes Encode(const TScriptRunRecord& record);

// Little-endian access used by every reader and writer of Setup's formats.
inline std::uint32_t GetUInt32(const std::uint8_t* p) {
  return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}
inline void PutUInt32(std::uint8_t* p, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace setup
