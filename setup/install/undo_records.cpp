/*
 * Turns typed undo records into their raw form and back, and writes the raw form as log bytes.
 * Layout names a kind's fields in stored order: RawUndoRecord runs it with the writer, Typed runs
 * it with the reader. Typed tries the variant's alternatives in turn and keeps the raw record when
 * its type is unknown or its strings don't fit. UndoRecordBytes goes through RawUndoRecord, so the
 * strings are already cut when their length is stored.
 */
#include "setup/install/undo_records.h"

#include <type_traits>
#include <utility>

#include "runtime/forbidden.h"

namespace setup {
namespace {

// Fills a kind from a raw record; Fits() tells whether the kind took the
// record exactly, every string and nothing more.
class TUndoFieldReader {
 public:
  explicit TUndoFieldReader(const TRawUndoRecord& raw) : raw_(raw) {}

  void Data(std::int32_t& value) { value = raw_.data; }
  void Data(std::uint32_t& value) { value = static_cast<std::uint32_t>(raw_.data); }
  void Data(rt::HKey& root) { root = rt::HKey{static_cast<std::uint32_t>(raw_.data)}; }
  void String(std::string& text) {
    // With the strings "a\0b\0" the first call finds the zero at 1, takes "a" and moves to 2; the
    // second takes "b" and ends at 4, the size.
    const std::size_t zero = raw_.strings.find('\0', position_);
    if (zero == std::string::npos) {
      // An unended string spoils the whole record. Moving to the end makes later strings fail too,
      // and fits_ is never set back.
      fits_ = false;
      position_ = raw_.strings.size();
      return;
    }
    text.assign(raw_.strings, position_, zero - position_);
    position_ = zero + 1;
  }
  // Present when the record holds anything after the strings before it.
  void OptionalString(std::optional<std::string>& text) {
    // Absent and empty differ: after the file's name, "f\0" gives no value, while "f\0\0" gives an
    // empty one.
    if (position_ == raw_.strings.size()) {
      text.reset();
      return;
    }
    String(text.emplace());
  }
  bool Fits() const { return fits_ && position_ == raw_.strings.size(); }

 private:
  // Held by reference, so the raw record must outlive the reader.
  const TRawUndoRecord& raw_;
  std::size_t position_ = 0;
  bool fits_ = true;
};

class TUndoFieldWriter {
 public:
  explicit TUndoFieldWriter(TUndoType type) { raw_.type = type; }

  void Data(std::int32_t value) { raw_.data = value; }
  void Data(std::uint32_t value) { raw_.data = static_cast<std::int32_t>(value); }
  // The bits survive the signed field: 0x80000002 is stored as -2147483646, and the reader's cast
  // to unsigned restores it.
  void Data(rt::HKey root) { raw_.data = static_cast<std::int32_t>(root); }
  void String(const std::string& text) {
    // The text must hold no zero byte itself, or it would read back as two strings.
    raw_.strings += text;
    raw_.strings += '\0';
  }
  void OptionalString(const std::optional<std::string>& text) {
    if (text) String(*text);
  }
  TRawUndoRecord Take() { return std::move(raw_); }

 private:
  TRawUndoRecord raw_;
};

// Writing passes a const record and reading a mutable one; dropping const lets one Layout serve
// both.
template <class R, class T>
concept Is = std::is_same_v<std::remove_const_t<R>, T>;

template <class Io, Is<TRemoveFolderRecord> R>
void Layout(Io& io, R& r) {
  io.Data(r.flags);
  io.String(r.folder);
}

template <class Io, Is<TDeleteFileRecord> R>
void Layout(Io& io, R& r) {
  io.Data(r.flags);
  io.String(r.file);
  // Must stay last, since its presence is judged by whether any bytes are left.
  io.OptionalString(r.temporary);
}

template <class Io, Is<TProgmanItemRecord> R>
void Layout(Io& io, R& r) {
  io.Data(r.undoData);
  io.String(r.group);
  io.String(r.item);
}

template <class Io, Is<TIniKeyRecord> R>
void Layout(Io& io, R& r) {
  io.Data(r.undoData);
  io.String(r.file);
  io.String(r.section);
  io.String(r.key);
}

template <class Io, Is<TIniSectionRecord> R>
void Layout(Io& io, R& r) {
  io.Data(r.undoData);
  io.String(r.file);
  io.String(r.section);
}

template <class Io, class R>
requires Is<R, TRegKeyTreeRecord> || Is<R, TRegKeyIfEmptyRecord>
void Layout(Io& io, R& r) {
  io.Data(r.root);
  io.String(r.key);
}

template <class Io, Is<TRegValueRecord> R>
void Layout(Io& io, R& r) {
  io.Data(r.root);
  io.String(r.key);
  io.String(r.valueName);
}

template <class Io, Is<TShellNotifyRecord> R>
void Layout(Io& io, R& r) {
  io.Data(r.event);
  io.String(r.folder);
}

template <class Io, Is<TSharedCountWasRecord> R>
void Layout(Io& io, R& r) {
  io.Data(r.undoData);
  io.String(r.file);
  io.String(r.before);
  io.String(r.after);
}

template <class Io, Is<TJournalUndoingRecord> R>
void Layout(Io& io, R& r) {
  io.Data(r.index);
}

template <class Io, Is<TJournalNothingRecord> R>
void Layout(Io& io, R& r) {
  io.Data(r.undoData);
}

// The raw record stands last, behind every kind it may be read as.
constexpr std::size_t kKinds = std::variant_size_v<TUndoRecord> - 1;
static_assert(std::is_same_v<std::variant_alternative_t<kKinds, TUndoRecord>, TRawUndoRecord>);

template <std::size_t... I>
constexpr bool DistinctTypes(std::index_sequence<I...>) {
  // Typed stops at the first alternative with a matching type, so a second kind with the same type
  // could never be read.
  const TUndoType types[] = {std::variant_alternative_t<I, TUndoRecord>::kType...};
  for (std::size_t a = 0; a < sizeof...(I); ++a)
    for (std::size_t b = a + 1; b < sizeof...(I); ++b)
      if (types[a] == types[b]) return false;
  return true;
}
static_assert(DistinctTypes(std::make_index_sequence<kKinds>()), "two kinds share a type");

template <std::size_t I = 0>
TUndoRecord Typed(const TRawUndoRecord& raw) {
  if constexpr (I == kKinds) {
    return raw;
  } else {
    using R = std::variant_alternative_t<I, TUndoRecord>;
    if (raw.type != R::kType) return Typed<I + 1>(raw);
    R record;
    TUndoFieldReader reader(raw);
    Layout(reader, record);
    // Returning the raw record instead of a half-filled one keeps the strings that the kind has no
    // place for.
    if (!reader.Fits()) return raw;
    return record;
  }
}

}  // namespace

TUndoType UndoType(const TUndoRecord& record) {
  return std::visit(
      []<class R>(const R& r) {
        if constexpr (std::is_same_v<R, TRawUndoRecord>) {
          // Only a raw record carries its type at run time; for the other kinds it is fixed by the
          // struct.
          return r.type;
        } else {
          return R::kType;
        }
      },
      record);
}

TRawUndoRecord RawUndoRecord(const TUndoRecord& record) {
  TRawUndoRecord raw = std::visit(
      []<class R>(const R& r) {
        if constexpr (std::is_same_v<R, TRawUndoRecord>) {
          return r;
        } else {
          TUndoFieldWriter writer(R::kType);
          Layout(writer, r);
          return writer.Take();
        }
      },
      record);
  // As Setup has always cut them: the last string may lose its zero.
  if (raw.strings.size() > kMaxUndoLength) raw.strings.resize(kMaxUndoLength);
  return raw;
}

TUndoRecord TypedUndoRecord(const TRawUndoRecord& raw) { return Typed(raw); }

std::string UndoRecordBytes(const TUndoRecord& record) {
  const TRawUndoRecord raw = RawUndoRecord(record);
  // The bytes not set below, the two links in front, stay zero.
  std::string out(kUndoRecordHeaderSize, '\0');
  const auto data = static_cast<std::uint32_t>(raw.data);
  // Lowest byte first, whatever the host's order: 0x00000102 becomes 02 01 00 00.
  for (std::size_t i = 0; i < 4; ++i) out[kUndoRecordDataAt + i] = static_cast<char>(data >> (8 * i));
  out[kUndoRecordTypeAt] = static_cast<char>(raw.type);
  // Two bytes are enough because RawUndoRecord cuts the strings to 64985 bytes. A length of 300 is
  // stored as 2C 01.
  out[kUndoRecordLengthAt] = static_cast<char>(raw.strings.size() & 0xFF);
  out[kUndoRecordLengthAt + 1] = static_cast<char>(raw.strings.size() >> 8);
  return out + raw.strings;
}

}  // namespace setup
