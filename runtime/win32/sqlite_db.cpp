/*
 * Wraps an SQLite connection, its prepared statements and transactions so that failures become
 * SqliteError exceptions. Most calls that get an error code pass it to Database::Fail, which reads
 * the message from the connection and so must run before another call on it. ErrorFromSqlite turns
 * such an error into a system error code. Statement and Transaction refer to their Database, which
 * must outlive them.
 */
#include "runtime/win32/sqlite_db.h"

#include <sqlite3.h>

namespace rt::sqlite {

Database::Database(const std::string& path, bool readOnly, bool create) {
  int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  if (create && !readOnly) flags |= SQLITE_OPEN_CREATE;
  const int rc = sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // The message lives in the connection and must be copied before the close. SQLite usually
    // hands out a handle even for a failed open, and no destructor runs when a constructor throws,
    // so it is closed here.
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    const int systemErrno = db_ ? sqlite3_system_errno(db_) : 0;
    sqlite3_close(db_);
    db_ = nullptr;
    throw SqliteError(rc & 0xFF, message, systemErrno);
  }
  sqlite3_extended_result_codes(db_, 0);
  // Another process (the installer, a second game) may hold the lock a moment.
  sqlite3_busy_timeout(db_, 5000);
}

Database::~Database() { sqlite3_close(db_); }

// The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes SQLITE_BUSY, 5.
void Database::Fail(int code) const {
  throw SqliteError(code & 0xFF, sqlite3_errmsg(db_), sqlite3_system_errno(db_));
}

DWORD ErrorFromSqlite(const SqliteError& error) {
  switch (error.Code()) {
    case SQLITE_FULL:
      return ERROR_DISK_FULL;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
      // SQLite keeps the errno of the last failed system call only for these.
      if (error.SystemErrno() != 0) return ErrorFromErrno(error.SystemErrno());
      return error.Code() == SQLITE_IOERR ? ERROR_IO_DEVICE : ERROR_OPEN_FAILED;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return ERROR_FILE_CORRUPT;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return ERROR_SHARING_VIOLATION;
    case SQLITE_NOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    default:
      return ERROR_ACCESS_DENIED;
  }
}

void Database::Execute(const char* sql) {
  if (const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK) Fail(rc);
}

bool Database::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

std::int64_t Database::Changes() const { return sqlite3_changes64(db_); }

bool Database::ReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

Statement::Statement(Database& db, const char* sql) : db_(db) {
  if (const int rc = sqlite3_prepare_v2(db.Handle(), sql, -1, &stmt_, nullptr); rc != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    db.Fail(rc);
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::Bind(int index, std::int64_t value) {
  if (const int rc = sqlite3_bind_int64(stmt_, index, value); rc != SQLITE_OK) db_.Fail(rc);
  return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before Step.
Statement& Statement::Bind(int index, std::string_view text) {
  if (const int rc =
          sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
      rc != SQLITE_OK)
    db_.Fail(rc);
  return *this;
}

Statement& Statement::Bind(int index, std::span<const std::uint8_t> blob) {
  // A null pointer would bind NULL; an empty value is a zero-length blob.
  static const std::uint8_t empty = 0;
  const void* data = blob.empty() ? &empty : blob.data();
  if (const int rc = sqlite3_bind_blob64(stmt_, index, data, blob.size(), SQLITE_TRANSIENT); rc != SQLITE_OK)
    db_.Fail(rc);
  return *this;
}

bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Fail always throws, so no return follows.
  db_.Fail(rc);
}

// A reset alone keeps the old bindings; clearing them makes a parameter that is not bound again
// read as NULL.
void Statement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Statement::Text(int column) const {
  // The text is fetched before its size, since a conversion to UTF-8 may change the byte count.
  const auto* text = sqlite3_column_text(stmt_, column);
  const int size = sqlite3_column_bytes(stmt_, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
              : std::string();
}

std::vector<std::uint8_t> Statement::Blob(int column) const {
  const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
  const int size = sqlite3_column_bytes(stmt_, column);
  return data ? std::vector<std::uint8_t>(data, data + size) : std::vector<std::uint8_t>();
}

// IMMEDIATE takes the write lock at once, so a wait for another writer happens here, before the
// first change.
Transaction::Transaction(Database& db) : db_(db) { db_.Execute("BEGIN IMMEDIATE"); }

// Uses sqlite3_exec directly because Execute could throw, and a throw from a destructor ends the
// program.
Transaction::~Transaction() {
  if (open_) sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
  // If COMMIT fails, open_ stays true and the destructor rolls back.
  db_.Execute("COMMIT");
  open_ = false;
}

}  // namespace rt::sqlite
