#pragma once
// What the host's file systems cannot keep for the machine: the hidden,
// system and archive bits and the creation time of a file, by host path.
// A file without a row has the archive bit and its host times.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/win32/machine.h"
#include "runtime/win32/sqlite_db.h"

namespace rt {

struct Machine::OpenFile {
  int fd = -1;
  std::string host;
  bool writes = false;     // opened for writing
  bool readable = false;   // opened for reading
  bool readsBack = false;  // its descriptor reads, readable or not
  bool made = false;       // made by this handle, written from its start
  std::string head;        // of a file made: its first bytes, while nothing moved the pointer
};

// The store's rows of the path ?1 and of everything under it, as a range of
// the primary key ('0' follows '/'), so that a lookup is keyed, not a scan.
inline constexpr const char* kStorePathAndBelow = "(path = ?1 OR (path >= ?1 || '/' AND path < ?1 || '0'))";

struct Machine::FileStore {
  explicit FileStore(const std::string& path);
  ~FileStore();  // ends an open group

  struct Record {
    bool known = false;                         // a row exists
    DWORD attributes = FILE_ATTRIBUTE_ARCHIVE;  // hidden, system and archive only
    std::optional<std::uint64_t> created;
  };
  Record Get(const std::string& host);
  void SetAttributes(const std::string& host, DWORD attributes);
  void SetCreated(const std::string& host, std::uint64_t fileTime);
  void Forget(const std::string& host);  // the path and everything under it
  void Move(const std::string& from, const std::string& to);
  // The writes from BeginGroup to the matching EndGroup share one transaction.
  void BeginGroup();
  void EndGroup();

  sqlite::Database db;

 private:
  std::unique_ptr<sqlite::Statement> get_, setAttributes_, setCreated_, forget_, move_;
  int groups_ = 0;
};

}  // namespace rt
