#include "runtime/win32/machine_store.h"

namespace rt {

namespace {
constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
}

Machine::FileStore::FileStore(const std::string& path) : db(path, false, true) {
  db.Execute(
      "CREATE TABLE IF NOT EXISTS files(path TEXT PRIMARY KEY, attributes INTEGER NOT NULL, created "
      "INTEGER)");
}

Machine::FileStore::Record Machine::FileStore::Get(const std::string& host) {
  sqlite::Statement find(db, "SELECT attributes, created FROM files WHERE path = ?1");
  Record record;
  if (find.Bind(1, host).Step()) {
    record.known = true;
    record.attributes = static_cast<DWORD>(find.Int(0)) & kKept;
    if (find.Text(1).size()) record.created = static_cast<std::uint64_t>(find.Int(1));
  }
  return record;
}

void Machine::FileStore::SetAttributes(const std::string& host, DWORD attributes) {
  sqlite::Statement(db,
                    "INSERT INTO files(path, attributes) VALUES (?1, ?2) "
                    "ON CONFLICT(path) DO UPDATE SET attributes = ?2")
      .Bind(1, host)
      .Bind(2, static_cast<std::int64_t>(attributes & kKept))
      .Run();
}

void Machine::FileStore::SetCreated(const std::string& host, std::uint64_t fileTime) {
  sqlite::Statement(db,
                    "INSERT INTO files(path, attributes, created) VALUES (?1, ?2, ?3) "
                    "ON CONFLICT(path) DO UPDATE SET created = ?3")
      .Bind(1, host)
      .Bind(2, static_cast<std::int64_t>(FILE_ATTRIBUTE_ARCHIVE))
      .Bind(3, static_cast<std::int64_t>(fileTime))
      .Run();
}

void Machine::FileStore::Forget(const std::string& host) {
  const std::string sql = std::string("DELETE FROM files WHERE ") + kStorePathAndBelow;
  sqlite::Statement(db, sql.c_str()).Bind(1, host).Run();
}

void Machine::FileStore::Move(const std::string& from, const std::string& to) {
  sqlite::Transaction transaction(db);
  Forget(to);
  const std::string sql = std::string("UPDATE files SET path = ?2 || substr(path, length(?1) + 1) WHERE ") +
                          kStorePathAndBelow;
  sqlite::Statement(db, sql.c_str())
      .Bind(1, from)
      .Bind(2, to)
      .Run();
  transaction.Commit();
}

}  // namespace rt
