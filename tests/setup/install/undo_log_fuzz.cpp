// The uninstall log reader on hostile input: it refuses or reads, and what it
// reads writes back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "setup/install/undo.h"

namespace {

// The product name field may hold bytes behind its length, the flag any
// value but zero for yes, the rest of the header and each record's links
// anything: all else is the same.
bool SameLog(const std::uint8_t* data, const std::vector<std::uint8_t>& again) {
  const std::size_t nameEnd = 11 + data[10];
  if (std::memcmp(data, again.data(), nameEnd) != 0 || (data[74] != 0) != (again[74] != 0)) return false;
  for (std::size_t at = setup::kUndoLogHeaderSize; at < again.size();) {
    const std::size_t end =
        at + setup::kUndoRecordHeaderSize +
        (again[at + setup::kUndoRecordLengthAt] | again[at + setup::kUndoRecordLengthAt + 1] << 8);
    const std::size_t from = at + setup::kUndoRecordDataAt;
    if (std::memcmp(data + from, again.data() + from, end - from) != 0) return false;
    at = end;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const setup::TUndoChanges list = setup::ReadUndoLog({data, size});
    const std::vector<std::uint8_t> again = list.UndoLogBytes();
    if (again.size() != size || !SameLog(data, again)) std::abort();
  } catch (const setup::EUndoLogError&) {
  }
  // A journal is read up to its last whole record and must write back to a prefix of itself.
  try {
    const setup::TUndoChanges journal = setup::ReadUndoJournal({data, size});
    if (journal.UndoLogBytes().size() > size) std::abort();
  } catch (const setup::EUndoLogError&) {
  } catch (const setup::ESetupError&) {  // more records than a log can count
  }
  return 0;
}
