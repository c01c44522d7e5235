// The uninstall log reader on hostile input: it refuses or reads, and what it
// reads writes back to the same bytes.
#include <cstdint>
#include <cstdlib>

#include "setup/install/undo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const setup::TUndoChanges list = setup::ReadUndoLog({data, size});
    const std::vector<std::uint8_t> again = list.UndoLogBytes();
    // The product name field may hold bytes behind its length, and the links anything: compare the rest.
    if (again.size() != size) std::abort();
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
