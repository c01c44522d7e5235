/*
 * Reads and writes rows keyed by host path, through statements that are prepared once per store
 * and reset after each use. A write commits on its own unless a group is open; then it waits for
 * the outermost EndGroup. Forget and Move act on a path and everything below it.
 */
#include "runtime/win32/machine_store.h"

namespace rt {

namespace {

constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;

// A statement of the store, prepared at its first use and kept; ready again
// (reset, a reading one no longer holding the store) when the use ends.
class Use {
 public:
  Use(sqlite::Database& db, std::unique_ptr<sqlite::Statement>& slot, const std::string& sql) {
    if (!slot) slot = std::make_unique<sqlite::Statement>(db, sql.c_str());
    statement_ = slot.get();
  }
  ~Use() { statement_->Reset(); }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;
  sqlite::Statement* operator->() { return statement_; }

 private:
  sqlite::Statement* statement_;
};

}  // namespace

Machine::FileStore::FileStore(const std::string& path) : db(path, false, true) {
  db.Execute(
      "CREATE TABLE IF NOT EXISTS files(path TEXT PRIMARY KEY, attributes INTEGER NOT NULL, created "
      "INTEGER)");
}

Machine::FileStore::~FileStore() {
  try {
    EndGroup();
  } catch (const sqlite::SqliteError&) {  // what cannot be kept is lost as a kill would lose it
  }
}

Machine::FileStore::Record Machine::FileStore::Get(const std::string& host) {
  Use find(db, get_, "SELECT attributes, created FROM files WHERE path = ?1");
  Record record;
  if (find->Bind(1, host).Step()) {
    record.known = true;
    record.attributes = static_cast<DWORD>(find->Int(0)) & kKept;
    // A row made by SetAttributes alone has NULL here, which reads as empty text; a stored time of
    // 0 reads as "0" and still counts as a time.
    if (find->Text(1).size()) record.created = static_cast<std::uint64_t>(find->Int(1));
  }
  return record;
}

void Machine::FileStore::SetAttributes(const std::string& host, DWORD attributes) {
  Use set(
      db, setAttributes_,
      "INSERT INTO files(path, attributes) VALUES (?1, ?2) ON CONFLICT(path) DO UPDATE SET attributes = ?2");
  set->Bind(1, host).Bind(2, static_cast<std::int64_t>(attributes & kKept)).Run();
}

void Machine::FileStore::SetCreated(const std::string& host, std::uint64_t fileTime) {
  Use set(db, setCreated_,
          "INSERT INTO files(path, attributes, created) VALUES (?1, ?2, ?3) "
          "ON CONFLICT(path) DO UPDATE SET created = ?3");
  // The archive bit serves only a new row, so that it reads like a file without one; an existing
  // row keeps its attributes.
  set->Bind(1, host)
      .Bind(2, static_cast<std::int64_t>(FILE_ATTRIBUTE_ARCHIVE))
      .Bind(3, static_cast<std::int64_t>(fileTime))
      .Run();
}

void Machine::FileStore::Forget(const std::string& host) {
  Use forget(db, forget_, std::string("DELETE FROM files WHERE ") + kStorePathAndBelow);
  forget->Bind(1, host).Run();
}

void Machine::FileStore::Move(const std::string& from, const std::string& to) {
  std::optional<sqlite::Transaction> transaction;
  if (!db.InTransaction()) transaction.emplace(db);
  // Rows left at the target would collide with the moved ones on the primary key. Moving /a to /b
  // then turns /a/x into /b plus the text from character 3 on, /b/x.
  Forget(to);
  {
    Use move(db, move_,
             std::string("UPDATE files SET path = ?2 || substr(path, length(?1) + 1) WHERE ") +
                 kStorePathAndBelow);
    move->Bind(1, from).Bind(2, to).Run();
  }
  if (transaction) transaction->Commit();
}

void Machine::FileStore::BeginGroup() {
  // SQLite does not nest BEGIN, so only the outermost group starts a transaction; the count rises
  // afterwards, so a failed BEGIN opens no group.
  if (groups_ == 0 && !db.InTransaction()) db.Execute("BEGIN IMMEDIATE");
  ++groups_;
}

void Machine::FileStore::EndGroup() {
  if (groups_ == 0 || --groups_ > 0) return;
  // A failed write may have ended the transaction already; what it held is lost.
  if (db.InTransaction()) db.Execute("COMMIT");
}

}  // namespace rt
