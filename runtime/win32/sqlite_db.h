#pragma once
// A thin wrapper over SQLite: an open database, prepared statements with bound
// parameters, and transactions that roll back unless committed. Every failure
// becomes a SqliteError carrying SQLite's result code and message.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/win32/win_error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rt::sqlite {

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message, int systemErrno = 0)
      : std::runtime_error(message), code_(code), systemErrno_(systemErrno) {}
  int Code() const { return code_; }  // the primary result code (SQLITE_CORRUPT, ...)
  // The host's errno behind an I/O failure (SQLITE_IOERR, SQLITE_CANTOPEN); 0 when none.
  int SystemErrno() const { return systemErrno_; }

 private:
  int code_;
  int systemErrno_;
};

// The system error code for a failure of a store, as the system would answer
// the same fault of a file: a full disk is ERROR_DISK_FULL, a read-only store
// ERROR_ACCESS_DENIED, an I/O failure what its errno says.
DWORD ErrorFromSqlite(const SqliteError& error);

class Database {
 public:
  // Opens `path`; with `create` a missing file is made, otherwise it must exist.
  Database(const std::string& path, bool readOnly, bool create);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void Execute(const char* sql);  // statements without parameters or results
  bool InTransaction() const;     // between a BEGIN and its end
  std::int64_t Changes() const;
  bool ReadOnly() const;
  sqlite3* Handle() const { return db_; }
  [[noreturn]] void Fail(int code) const;

 private:
  sqlite3* db_ = nullptr;
};

class Statement {
 public:
  Statement(Database& db, const char* sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, std::span<const std::uint8_t> blob);

  bool Step();  // true while a row is ready
  void Run() {
    while (Step()) {
    }
  }
  // Ready to be bound and run again, its parameters cleared.
  void Reset();

  std::int64_t Int(int column) const;
  std::string Text(int column) const;
  std::vector<std::uint8_t> Blob(int column) const;

 private:
  Database& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// BEGIN IMMEDIATE at construction, so that a second writer waits at the start
// rather than failing half-way; rolled back on destruction unless committed.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();

 private:
  Database& db_;
  bool open_ = true;
};

}  // namespace rt::sqlite
