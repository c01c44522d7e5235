/*
 * Turns the script's fixed-size records into bytes and back, and gives access to the registry data
 * inside one of them. Decode and Encode go through DecodeRecord and EncodeRecord, which walk the
 * record's Layout with a TFieldReader or a TFieldWriter. The order of calls in a Layout is
 * therefore the stored format, and its total must equal the record's kSize. Bad input raises
 * EZlibDataError, text too long to store std::length_error, and a layout that misses kSize
 * std::logic_error.
 */
#include "setup/script/records.h"

#include <cstdio>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "setup/script/errors.h"
#include "setup/script/messages.h"

#include "runtime/forbidden.h"

namespace setup {
namespace {

// One layout per record, walked by a reader or a writer, so that the two
// sides cannot disagree on an offset.
class TFieldReader {
 public:
  explicit TFieldReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // Takes a length byte and then the full width, whatever the length: a width of 47 uses 48 bytes.
  // What lies behind the text is ignored; a length above the width is refused, as it would reach
  // into the next field.
  void ShortString(std::string& text, std::size_t width) {
    const std::uint8_t* p = Take(width + 1);
    if (p[0] > width) throw EZlibDataError(msg::kZlibDataCorrupted);
    text.assign(reinterpret_cast<const char*>(p + 1), p[0]);
  }
  // No length byte here: the text ends at the first zero byte, or fills the whole width without
  // one.
  void CharArray(std::string& text, std::size_t width) {
    const char* p = reinterpret_cast<const char*>(Take(width));
    text.assign(p, strnlen(p, width));
  }
  void Int32(std::int32_t& value) { value = static_cast<std::int32_t>(GetUInt32(Take(4))); }
  void UInt32(std::uint32_t& value) { value = GetUInt32(Take(4)); }
  // The low half is stored first.
  void UInt64(std::uint64_t& value) {
    const std::uint8_t* p = Take(8);
    value = GetUInt32(p) | (std::uint64_t{GetUInt32(p + 4)} << 32);
  }
  void Byte(std::uint8_t& value) { value = *Take(1); }
  template <std::size_t N>
  void Raw(std::array<std::uint8_t, N>& data) {
    std::memcpy(data.data(), Take(N), N);
  }
  // DecodeRecord has already compared the input with kSize, so bytes left over here mean that
  // Layout and kSize disagree, not that the data is bad.
  void Finish() const {
    if (position_ != bytes_.size()) throw std::logic_error("record layout does not match its size");
  }

 private:
  const std::uint8_t* Take(std::size_t count) {
    // position_ never exceeds the size, so the subtraction cannot wrap, whereas adding count to
    // position_ might.
    if (bytes_.size() - position_ < count) throw EZlibDataError(msg::kZlibDataCorrupted);
    const std::uint8_t* p = bytes_.data() + position_;
    position_ += count;
    return p;
  }
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// Has the same method names as TFieldReader, which is what lets one Layout drive both. A field
// must add exactly as many bytes as the reader takes for it.
class TFieldWriter {
 public:
  // Pads with zeros to the full width: "app" in a width of 47 becomes the byte 3, three characters
  // and 44 zeros. The width must not exceed 255, the most that the length byte can hold.
  void ShortString(const std::string& text, std::size_t width) {
    if (text.size() > width) TooLong(text, width);
    bytes_.push_back(static_cast<std::uint8_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.resize(bytes_.size() + width - text.size());
  }
  // Text of exactly the full width is stored without a closing zero, which the reader allows for.
  // A zero inside the text would end it when read back.
  void CharArray(const std::string& text, std::size_t width) {
    if (text.size() > width) TooLong(text, width);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.resize(bytes_.size() + width - text.size());
  }
  void Int32(std::int32_t value) { UInt32(static_cast<std::uint32_t>(value)); }
  void UInt32(std::uint32_t value) {
    bytes_.resize(bytes_.size() + 4);
    PutUInt32(bytes_.data() + bytes_.size() - 4, value);
  }
  void UInt64(std::uint64_t value) {
    UInt32(static_cast<std::uint32_t>(value));
    UInt32(static_cast<std::uint32_t>(value >> 32));
  }
  void Byte(std::uint8_t value) { bytes_.push_back(value); }
  template <std::size_t N>
  void Raw(const std::array<std::uint8_t, N>& data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
  }
  // Moves the bytes out, so it is called once, after the last field.
  Bytes Take() { return std::move(bytes_); }

 private:
  [[noreturn]] static void TooLong(const std::string& text, std::size_t width) {
    throw std::length_error("\"" + text + "\" is longer than " + std::to_string(width) + " characters");
  }
  Bytes bytes_;
};

// R is deduced as const when encoding and as non-const when decoding; remove_const lets the one
// overload match both. The fields below add up to 337 bytes.
template <class Io, class R>
void Layout(Io& io, R& h) requires std::is_same_v<std::remove_const_t<R>, TScriptHeader> {
  io.ShortString(h.productName, 63);
  io.ShortString(h.productVersionName, 63);
  io.ShortString(h.backgroundSubtitle, 63);
  io.ShortString(h.defaultFolderName, 47);
  io.ShortString(h.defaultProgramFolder, 47);
  // The order of this list is the order in the file, so a new count may not simply be slipped in
  // between.
  for (auto* count :
       {&h.dirCount, &h.fileCount, &h.iconCount, &h.iniCount, &h.registryCount, &h.uninstallDeleteCount,
        &h.runCount, &h.licenseSize, &h.infoBeforeSize, &h.infoAfterSize}) {
    io.Int32(*count);
  }
  io.Byte(h.minWindowsMajor);
  io.Byte(h.minWindowsMinor);
  io.Byte(h.minNtMajor);
  io.Byte(h.minNtMinor);
  io.Int32(h.backgroundColor);
  io.Byte(h.options);
}

template <class Io, class R>
void Layout(Io& io, R& r) requires std::is_same_v<std::remove_const_t<R>, TScriptDirRecord> {
  io.ShortString(r.dirName, 47);
}

// 94 bytes. Sizes are signed and decoded as they come; ReadOpenFileData refuses negative ones and
// compares `checksum` with the Adler-32 of the unpacked contents.
template <class Io, class R>
void Layout(Io& io, R& r) requires std::is_same_v<std::remove_const_t<R>, TScriptFileRecord> {
  io.ShortString(r.destName, 63);
  io.UInt64(r.timeStamp);
  io.Int32(r.versionMS);
  io.Int32(r.versionLS);
  io.Int32(r.size);
  io.Int32(r.compressedSize);
  io.UInt32(r.checksum);
  io.Byte(r.copyMode);
  io.Byte(r.fileFlags);
}

// 12 bytes. The values are not checked against each other here; ReadOpenFileData does that before
// it seeks.
template <class Io, class R>
void Layout(Io& io, R& r) requires std::is_same_v<std::remove_const_t<R>, TScriptFileLocation> {
  io.Int32(r.firstDisk);
  io.Int32(r.lastDisk);
  io.Int32(r.offset);
}

template <class Io, class R>
void Layout(Io& io, R& r) requires std::is_same_v<std::remove_const_t<R>, TScriptIconRecord> {
  io.ShortString(r.iconName, 47);
  io.ShortString(r.iconTarget, 63);
  io.ShortString(r.iconParameters, 127);
  io.ShortString(r.iconWorkingDir, 47);
  io.ShortString(r.iconFile, 63);
  io.Int32(r.iconIndex);
}

template <class Io, class R>
void Layout(Io& io, R& r) requires std::is_same_v<std::remove_const_t<R>, TScriptIniRecord> {
  io.ShortString(r.iniFile, 63);
  io.ShortString(r.iniSection, 47);
  io.ShortString(r.iniKey, 47);
  io.ShortString(r.iniValue, 127);
  io.Byte(r.iniFlags);
}

// The key and value names are character arrays, so all 128 and 48 characters can be used. regData
// is copied untouched because its meaning depends on regType; the Data and SetData methods
// interpret it.
template <class Io, class R>
void Layout(Io& io, R& r) requires std::is_same_v<std::remove_const_t<R>, TScriptRegRecord> {
  io.UInt32(r.regRoot);
  io.CharArray(r.regSubkey, 128);
  io.CharArray(r.regValueName, 48);
  io.Raw(r.regData);
  io.Byte(r.regType);
  io.Byte(r.regFlags);
}

template <class Io, class R>
void Layout(Io& io, R& r) requires std::is_same_v<std::remove_const_t<R>, TScriptUninstallDeleteRecord> {
  io.ShortString(r.deletePath, 63);
}

template <class Io, class R>
void Layout(Io& io, R& r) requires std::is_same_v<std::remove_const_t<R>, TScriptRunRecord> {
  io.ShortString(r.runFile, 63);
  io.ShortString(r.runParameters, 127);
  io.Byte(r.runFlags);
}

// If a field is refused halfway, the fields before it have already been overwritten, so the record
// must not be used after an exception.
template <class R>
void DecodeRecord(std::span<const std::uint8_t> bytes, R& record) {
  if (bytes.size() != R::kSize) throw EZlibDataError(msg::kZlibDataCorrupted);
  TFieldReader reader(bytes);
  Layout(reader, record);
  reader.Finish();
}

template <class R>
Bytes EncodeRecord(const R& record) {
  TFieldWriter writer;
  Layout(writer, record);
  Bytes bytes = writer.Take();
  if (bytes.size() != R::kSize) throw std::logic_error("record layout does not match its size");
  return bytes;
}

}  // namespace

void Decode(std::span<const std::uint8_t> b, TScriptHeader& r) { DecodeRecord(b, r); }
void Decode(std::span<const std::uint8_t> b, TScriptDirRecord& r) { DecodeRecord(b, r); }
void Decode(std::span<const std::uint8_t> b, TScriptFileRecord& r) { DecodeRecord(b, r); }
void Decode(std::span<const std::uint8_t> b, TScriptFileLocation& r) { DecodeRecord(b, r); }
void Decode(std::span<const std::uint8_t> b, TScriptIconRecord& r) { DecodeRecord(b, r); }
void Decode(std::span<const std::uint8_t> b, TScriptIniRecord& r) { DecodeRecord(b, r); }
// For type 3 the first data byte is a count, and one beyond kMaxBinary would point past the array.
// For other types that byte belongs to a text or a number and may have any value.
void Decode(std::span<const std::uint8_t> b, TScriptRegRecord& r) {
  DecodeRecord(b, r);
  if (r.regType == 3 && r.regData[0] > TScriptRegRecord::kMaxBinary)
    throw EZlibDataError(msg::kZlibDataCorrupted);
}
void Decode(std::span<const std::uint8_t> b, TScriptUninstallDeleteRecord& r) { DecodeRecord(b, r); }
void Decode(std::span<const std::uint8_t> b, TScriptRunRecord& r) { DecodeRecord(b, r); }

Bytes Encode(const TScriptHeader& r) { return EncodeRecord(r); }
Bytes Encode(const TScriptDirRecord& r) { return EncodeRecord(r); }
Bytes Encode(const TScriptFileRecord& r) { return EncodeRecord(r); }
Bytes Encode(const TScriptFileLocation& r) { return EncodeRecord(r); }
Bytes Encode(const TScriptIconRecord& r) { return EncodeRecord(r); }
Bytes Encode(const TScriptIniRecord& r) { return EncodeRecord(r); }
Bytes Encode(const TScriptRegRecord& r) { return EncodeRecord(r); }
Bytes Encode(const TScriptUninstallDeleteRecord& r) { return EncodeRecord(r); }
Bytes Encode(const TScriptRunRecord& r) { return EncodeRecord(r); }

// A text that fills the whole array has no closing zero, hence the bounded length.
std::string TScriptRegRecord::DataString() const {
  const char* p = reinterpret_cast<const char*>(regData.data());
  return std::string(p, strnlen(p, regData.size()));
}

std::int32_t TScriptRegRecord::DataNumber() const {
  return static_cast<std::int32_t>(GetUInt32(regData.data()));
}

// Byte 0 is the count and the data starts at byte 4, so a count of 3 returns bytes 4 to 6. The
// limit matters for records that did not pass the check in Decode.
Bytes TScriptRegRecord::DataBytes() const {
  const std::size_t count = std::min<std::size_t>(regData[0], kMaxBinary);
  return Bytes(regData.begin() + 4, regData.begin() + 4 + static_cast<std::ptrdiff_t>(count));
}

// Clearing first removes the rest of a longer earlier text, which DataString would otherwise read
// on into. Like the other two setters it leaves regType alone, so the caller must set the matching
// type.
void TScriptRegRecord::SetDataString(const std::string& text) {
  if (text.size() > regData.size()) throw std::length_error("\"" + text + "\" is longer than 256 characters");
  regData.fill(0);
  std::memcpy(regData.data(), text.data(), text.size());
}

void TScriptRegRecord::SetDataNumber(std::int32_t number) {
  regData.fill(0);
  PutUInt32(regData.data(), static_cast<std::uint32_t>(number));
}

// The limit of 252 keeps the count within its single byte and leaves room for the four bytes in
// front of the data.
void TScriptRegRecord::SetDataBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxBinary) throw std::length_error("more than 252 bytes of registry data");
  regData.fill(0);
  regData[0] = static_cast<std::uint8_t>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), regData.begin() + 4);
}

// Each name, the last one included, must be closed by a semicolon: "main;docs;" passes, while
// "main", ";" and "a;;" do not. `start` is true where a name has yet to begin, so a semicolon met
// there closes an empty one. Only ASCII letters and digits, '-' and '_' may form a name.
bool IsCategoryList(std::string_view text) {
  if (text.empty() || text.size() > kMaxCategories || text.back() != ';') return false;
  bool start = true;
  for (const char c : text) {
    const bool word =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (c == ';' && start) return false;  // an empty name
    if (c != ';' && !word) return false;
    start = c == ';';
  }
  return true;
}

// The minor number is read as two decimal places, and trailing zeros are dropped down to one
// digit: 4 and 10 give "4.1", 4 and 0 give "4.0", 3 and 51 give "3.51". A minor of 1 keeps its
// leading zero, as in "5.01".
std::string WindowsVersionText(int major, int minor) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%.2d", minor);
  std::string text = digits;
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  return std::to_string(major) + "." + text;
}

}  // namespace setup
