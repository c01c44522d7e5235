/*
 * Keeps a registry in an SQLite file: keys form a tree through their parent ids, and values refer
 * to the id of their key. Opening checks the file, creates, upgrades or repairs it when it may be
 * written, and maps the root handles to row ids. Operations that reach the store run inside Guard,
 * which turns exceptions into result codes, and begin with Resolve, which turns a handle into a
 * row id and its access rights. Those that write do so in a transaction and commit it once every
 * step has worked. Names are matched by their folded form, while the spelling first given is kept
 * for enumeration.
 */
#include "runtime/win32/registry.h"

#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <system_error>
#include <unordered_map>

#include <unistd.h>

#include "runtime/win32/sqlite_db.h"

namespace rt {
namespace {

constexpr const char* kFormat = "registry-store";
// Version 2 never reuses a key's id (AUTOINCREMENT), so a handle to a deleted
// key cannot come to point at a newer one; version 1 stores are upgraded when
// opened for writing.
constexpr const char* kVersion = "2";
constexpr std::size_t kMaxDepth = 512;  // levels of keys below a root, as on the system
constexpr std::size_t kMaxKeyName = 255;
constexpr std::size_t kMaxValueName = 16383;
constexpr std::size_t kMaxValueSize = 1 << 20;

// The handle is a fixed number, while the row id of the same root belongs to the store; CheckStore
// joins the two in `roots`.
struct Root {
  HKey handle;
  const char* name;
};
constexpr std::array<Root, 5> kRoots = {{{HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},
                                         {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
                                         {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
                                         {HKEY_USERS, "HKEY_USERS"},
                                         {HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"}}};

// Roots are the keys whose parent is 0; UNIQUE needs a value there, not NULL.
constexpr const char* kSchema = R"(
  CREATE TABLE meta(name TEXT PRIMARY KEY, value TEXT NOT NULL);
  CREATE TABLE keys(id INTEGER PRIMARY KEY AUTOINCREMENT, parent INTEGER NOT NULL, name TEXT NOT NULL,
                    fold TEXT NOT NULL, UNIQUE(parent, fold));
  CREATE TABLE vals(id INTEGER PRIMARY KEY, key INTEGER NOT NULL, name TEXT NOT NULL,
                    fold TEXT NOT NULL, type INTEGER NOT NULL, data BLOB NOT NULL, UNIQUE(key, fold));
)";

// Raises ASCII letters only; other bytes pass unchanged, so letters outside ASCII match only in
// the same case. The result is stored in the `fold` columns, so a change here would leave existing
// rows that lookups no longer find.
std::string Fold(std::string_view name) {
  std::string folded(name);
  for (char& c : folded)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return folded;
}

// The upper half of the 32-bit range is kept for roots; NewHandle stays below it, so the two kinds
// cannot be confused.
bool IsRoot(HKey key) { return static_cast<std::uint32_t>(key) >= 0x80000000u; }

RegResult FromSqlite(const sqlite::SqliteError& error) {
  switch (error.Code()) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return ERROR_REGISTRY_CORRUPT;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return ERROR_ACCESS_DENIED;
    default:
      // A full disk is worth saying; any other failure of the store is the registry's I/O.
      return sqlite::ErrorFromSqlite(error) == ERROR_DISK_FULL ? ERROR_DISK_FULL : ERROR_REGISTRY_IO_FAILED;
  }
}

// Splits a key path at its backslashes. One trailing backslash is allowed; any
// other empty part is refused.
RegResult SplitPath(std::string_view path, std::vector<std::string_view>& parts) {
  // The parts are views into the caller's text, which must outlive them. "A\B\" gives A and B,
  // "A\\B" is refused for its empty middle part, and "\" alone is refused too, because nothing is
  // left once its backslash is removed. An empty path succeeds with no parts and so names the
  // starting key itself.
  parts.clear();
  if (path.empty()) return ERROR_SUCCESS;
  if (path.back() == '\\') path.remove_suffix(1);
  for (std::size_t start = 0;;) {
    const std::size_t end = path.find('\\', start);
    const std::string_view part = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
    if (part.empty()) return ERROR_BAD_PATHNAME;
    // The length is counted in bytes, so a name in UTF-8 may reach the limit with fewer than 255
    // characters.
    if (part.size() > kMaxKeyName || part.find('\0') != part.npos) return ERROR_INVALID_PARAMETER;
    parts.push_back(part);
    if (end == std::string_view::npos) return ERROR_SUCCESS;
    start = end + 1;
  }
}

// An empty name passes; it is stored and found like any other, under an empty fold.
bool ValidValueName(std::string_view name) {
  return name.size() <= kMaxValueName && name.find('\0') == name.npos;
}

}  // namespace

struct Registry::Impl {
  // An opened key: its row id and the rights asked for at opening, which later operations test.
  struct OpenKey {
    std::int64_t id;
    RegSam access;
  };

  Impl(const std::string& path, RegistryMode mode);

  void CheckStore(bool canCreate);
  void RecoverJournal();
  RegResult Resolve(HKey key, OpenKey& out);
  std::int64_t FindChild(std::int64_t parent, std::string_view name);
  RegResult Walk(std::int64_t from, std::string_view subKey, std::int64_t& id);
  HKey NewHandle(std::int64_t id, RegSam access);
  std::size_t Depth(std::int64_t id);

  // Runs a registry operation; SQLite failures become result codes.
  template <class F>
  RegResult Guard(F operation) {
    // The hook runs before the store is touched, and any result but ERROR_SUCCESS becomes the
    // result of the operation. `lastError` then keeps its earlier text.
    if (hook)
      if (const RegResult refused = hook(); refused != ERROR_SUCCESS) return refused;
    try {
      return operation();
    } catch (const sqlite::SqliteError& error) {
      lastError = error.what();
      return FromSqlite(error);
    } catch (const std::bad_alloc&) {
      lastError = "out of memory";
      return ERROR_REGISTRY_IO_FAILED;
    }
  }

  std::string path;
  // Set on failures caught by Guard and by DeleteKey's depth check; success does not clear it, so
  // it means something only right after such a failure.
  std::string lastError;
  std::unique_ptr<sqlite::Database> db;
  // Also true when writing was asked for but the database could only be opened for reading; the
  // writing operations test this and not the mode.
  bool readOnly = false;
  std::unordered_map<std::uint32_t, std::int64_t> roots;
  // Several handles may hold the same id, each with rights of its own. An entry stays until
  // CloseKey, even when its key has been deleted.
  std::unordered_map<std::uint32_t, OpenKey> handles;
  std::uint32_t nextHandle = 1;
  std::function<RegResult()> hook;
};

// Throws RegistryError when the store cannot be used, so a constructed registry has an open,
// checked database and an id for each root.
Registry::Impl::Impl(const std::string& storePath, RegistryMode mode) : path(storePath) {
  namespace fs = std::filesystem;
  readOnly = mode == RegistryMode::ReadOnly;
  std::error_code error;
  if (readOnly && !fs::exists(path, error))
    throw RegistryError("The registry store " + path + " does not exist.");
  // A bare file name has no parent path, and there is then no folder to make.
  if (!readOnly && fs::path(path).has_parent_path()) {
    fs::create_directories(fs::path(path).parent_path(), error);
    if (error)
      throw RegistryError("The folder of the registry store " + path + " cannot be made: " + error.message());
  }
  // Has to come before the read-only connection is opened, since that one could not roll the
  // journal back.
  if (readOnly) RecoverJournal();
  try {
    db = std::make_unique<sqlite::Database>(path, readOnly, !readOnly);
    // CheckStore gets the updated flag, so it does not try to create or upgrade a store that
    // turned out to be read-only.
    readOnly = readOnly || db->ReadOnly();
    CheckStore(!readOnly);
  } catch (const sqlite::SqliteError& e) {
    throw RegistryError("The registry store " + path + " cannot be read: " + e.what() + ".");
  }
}

// A writer killed mid-change leaves a hot journal that only a connection
// allowed to write can roll back; a reader would fail until some writer came
// by. So a reader does the roll-back itself when the file lets it.
void Registry::Impl::RecoverJournal() {
  std::error_code error;
  const std::string journal = path + "-journal";
  if (!std::filesystem::exists(journal, error) || std::filesystem::file_size(journal, error) == 0) return;
  if (::access(path.c_str(), W_OK) != 0) return;
  try {
    sqlite::Database writer(path, false, false);
    // SQLite looks for a hot journal when a connection first reads, not when it opens, so some
    // read is needed to start the roll-back.
    sqlite::Statement(writer, "SELECT count(*) FROM sqlite_master").Run();
  } catch (const sqlite::SqliteError&) {
    // The read-only open below reports what is wrong.
  }
}

// Refuses anything but an intact store of our own format; an empty file
// becomes a new store when it may be written. A store opened for writing gets
// the full integrity check (an index that disagrees with its table passes the
// quick one, and writes through it would go astray).
void Registry::Impl::CheckStore(bool canCreate) {
  {
    // The argument 1 ends the check at the first problem, which is all the message shows. The
    // block ends the statement before anything below changes the schema.
    sqlite::Statement check(*db, canCreate ? "PRAGMA integrity_check(1)" : "PRAGMA quick_check(1)");
    if (check.Step() && check.Text(0) != "ok")
      throw RegistryError("The registry store " + path + " is damaged: " + check.Text(0));
  }
  std::int64_t tableCount = 0;
  {
    sqlite::Statement tables(*db, "SELECT count(*) FROM sqlite_master");
    tables.Step();
    tableCount = tables.Int(0);
  }
  if (tableCount == 0) {
    if (!canCreate) throw RegistryError("The registry store " + path + " is empty.");
    // Schema and roots in one transaction: a store is whole or not there.
    sqlite::Transaction transaction(*db);
    db->Execute(kSchema);
    sqlite::Statement(*db, "INSERT INTO meta VALUES ('format', ?1), ('version', ?2)")
        .Bind(1, kFormat)
        .Bind(2, kVersion)
        .Run();
    // Ids start at 1, so 0 is free to mean "above the roots" as a parent and "not found" as a
    // result of FindChild.
    for (const Root& root : kRoots)
      sqlite::Statement(*db, "INSERT INTO keys(parent, name, fold) VALUES (0, ?1, ?2)")
          .Bind(1, root.name)
          .Bind(2, Fold(root.name))
          .Run();
    transaction.Commit();
  }
  // Copied out so that both statements are finished before the upgrade; a reading statement still
  // open would keep SQLite from dropping a table.
  std::string storedVersion;
  try {
    {
      sqlite::Statement format(*db, "SELECT value FROM meta WHERE name = 'format'");
      sqlite::Statement version(*db, "SELECT value FROM meta WHERE name = 'version'");
      if (!format.Step() || format.Text(0) != kFormat || !version.Step())
        throw RegistryError("The file " + path + " is not a registry store.");
      storedVersion = version.Text(0);
    }
    if (storedVersion != kVersion && storedVersion != "1")
      throw RegistryError("The registry store " + path + " has the unknown version " + storedVersion + ".");
    // Preparing these fails when a table or column is missing.
    sqlite::Statement(*db, "SELECT id, parent, name, fold FROM keys LIMIT 0");
    sqlite::Statement(*db, "SELECT id, key, name, fold, type, data FROM vals LIMIT 0");
  } catch (const sqlite::SqliteError& e) {
    // SQLITE_ERROR here means that the SQL did not fit the tables, so the file is some other
    // database. Other codes, such as a damaged file, go on to the constructor, which reports the
    // store as unreadable.
    if (e.Code() != SQLITE_ERROR) throw;
    throw RegistryError("The file " + path + " is not a registry store (" + e.what() + ").");
  }
  // SQLite cannot add AUTOINCREMENT to an existing table, so the rows are copied to a new one.
  // Their ids are copied too, because `parent` and the `key` column of vals refer to them. A
  // version 1 store opened for reading is used as it is.
  if (storedVersion == "1" && canCreate) {
    sqlite::Transaction transaction(*db);
    db->Execute(R"(
      CREATE TABLE keys2(id INTEGER PRIMARY KEY AUTOINCREMENT, parent INTEGER NOT NULL, name TEXT NOT NULL,
                         fold TEXT NOT NULL, UNIQUE(parent, fold));
      INSERT INTO keys2 SELECT id, parent, name, fold FROM keys;
      DROP TABLE keys;
      ALTER TABLE keys2 RENAME TO keys;
      UPDATE meta SET value = '2' WHERE name = 'version';
    )");
    transaction.Commit();
  }
  // Begun only at the first missing root, so opening a complete store writes nothing here; one
  // commit then covers all the roots added.
  std::unique_ptr<sqlite::Transaction> repair;
  for (const Root& root : kRoots) {
    std::int64_t id = FindChild(0, root.name);
    if (id == 0) {
      // Only stores written before the roots moved into the creation can lack one.
      if (!canCreate) throw RegistryError("The registry store " + path + " lacks the key " + root.name + ".");
      if (!repair) repair = std::make_unique<sqlite::Transaction>(*db);
      sqlite::Statement(*db, "INSERT INTO keys(parent, name, fold) VALUES (0, ?1, ?2)")
          .Bind(1, root.name)
          .Bind(2, Fold(root.name))
          .Run();
      id = sqlite3_last_insert_rowid(db->Handle());
    }
    roots[static_cast<std::uint32_t>(root.handle)] = id;
  }
  if (repair) repair->Commit();
}

// Roots get full access and no check of their row. For other handles the row is looked up each
// time, since the key may have been deleted through another handle or by another process; such a
// handle gives ERROR_KEY_DELETED until it is closed.
RegResult Registry::Impl::Resolve(HKey key, OpenKey& out) {
  const auto raw = static_cast<std::uint32_t>(key);
  if (IsRoot(key)) {
    const auto root = roots.find(raw);
    if (root == roots.end()) return ERROR_INVALID_HANDLE;
    out = {root->second, KEY_ALL_ACCESS};
    return ERROR_SUCCESS;
  }
  const auto open = handles.find(raw);
  if (open == handles.end()) return ERROR_INVALID_HANDLE;
  sqlite::Statement exists(*db, "SELECT 1 FROM keys WHERE id = ?1");
  if (!exists.Bind(1, open->second.id).Step()) return ERROR_KEY_DELETED;
  out = open->second;
  return ERROR_SUCCESS;
}

// Gives 0 when there is no such child. UNIQUE(parent, fold) means at most one row can match.
std::int64_t Registry::Impl::FindChild(std::int64_t parent, std::string_view name) {
  sqlite::Statement find(*db, "SELECT id FROM keys WHERE parent = ?1 AND fold = ?2");
  return find.Bind(1, parent).Bind(2, Fold(name)).Step() ? find.Int(0) : 0;
}

// An empty `subKey` gives `from` itself. `id` is only meaningful on success: it is 0 after a
// missing part and untouched after a malformed path.
RegResult Registry::Impl::Walk(std::int64_t from, std::string_view subKey, std::int64_t& id) {
  std::vector<std::string_view> parts;
  if (const RegResult result = SplitPath(subKey, parts); result != ERROR_SUCCESS) return result;
  id = from;
  for (std::string_view part : parts)
    if ((id = FindChild(id, part)) == 0) return ERROR_FILE_NOT_FOUND;
  return ERROR_SUCCESS;
}

// Levels below the root, counted up to one past the limit (a loop of parents
// in a damaged store counts as too deep).
std::size_t Registry::Impl::Depth(std::int64_t id) {
  // A root has parent 0 and gives 0; a key directly below it takes one step to the root and gives
  // 1. An id without a row ends the count where it stands.
  std::size_t depth = 0;
  while (id != 0 && depth <= kMaxDepth + 1) {
    sqlite::Statement step(*db, "SELECT parent FROM keys WHERE id = ?1");
    if (!step.Bind(1, id).Step()) break;
    id = step.Int(0);
    if (id != 0) ++depth;
  }
  return depth;
}

// Numbers go up and are not handed out again until the counter wraps, so a closed handle does not
// soon name another key. On reaching 0x80000000 the counter returns to 1 and passes over numbers
// still in use; 0 is never given out.
HKey Registry::Impl::NewHandle(std::int64_t id, RegSam access) {
  while (handles.contains(nextHandle) || nextHandle == 0 || nextHandle >= 0x80000000u)
    nextHandle = nextHandle >= 0x80000000u ? 1 : nextHandle + 1;
  handles[nextHandle] = {id, access};
  return HKey{nextHandle++};
}

std::string UserDataDirectory() {
  // A relative XDG_DATA_HOME is passed over. With HOME set to /home/u the result is
  // /home/u/.local/share; with neither usable it is empty, which the caller has to handle.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return data;
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share";
  return {};
}

Registry::Registry(const std::string& path, RegistryMode mode) : impl_(std::make_unique<Impl>(path, mode)) {}
Registry::~Registry() = default;

const std::string& Registry::Path() const { return impl_->path; }
const std::string& Registry::LastError() const { return impl_->lastError; }

// Records the rights asked for without comparing them with those of the parent handle; they take
// effect when the new handle is used. `result` is left alone on failure.
RegResult Registry::OpenKey(HKey key, std::string_view subKey, RegSam access, HKey& result) {
  return impl_->Guard([&] {
    Impl::OpenKey parent{};
    if (const RegResult r = impl_->Resolve(key, parent); r != ERROR_SUCCESS) return r;
    std::int64_t id = 0;
    if (const RegResult r = impl_->Walk(parent.id, subKey, id); r != ERROR_SUCCESS) return r;
    result = impl_->NewHandle(id, access);
    return ERROR_SUCCESS;
  });
}

// Opens the key when the whole path exists, and otherwise adds the missing parts. The right to
// create is asked only at the first missing part, so a read-only store can still open existing
// keys this way.
RegResult Registry::CreateKey(HKey key, std::string_view subKey, RegSam access, HKey& result, bool* created) {
  return impl_->Guard([&] {
    Impl::OpenKey parent{};
    if (const RegResult r = impl_->Resolve(key, parent); r != ERROR_SUCCESS) return r;
    std::vector<std::string_view> parts;
    if (const RegResult r = SplitPath(subKey, parts); r != ERROR_SUCCESS) return r;
    // Tested before anything is written: below a key at depth 510, two more parts reach 512 and
    // pass, while three make 513 and are refused. The count includes parts that already exist.
    if (impl_->Depth(parent.id) + parts.size() > kMaxDepth) return ERROR_INVALID_PARAMETER;
    bool made = false;
    std::int64_t id = parent.id;
    std::unique_ptr<sqlite::Transaction> transaction;
    for (std::string_view part : parts) {
      if (const std::int64_t child = impl_->FindChild(id, part); child != 0) {
        id = child;
        continue;
      }
      if (impl_->readOnly || !(parent.access & KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
      // Begun at the first missing part, so that opening an existing path takes no write lock. The
      // same transaction then covers the rest of the path, so a failure halfway leaves none of the
      // new keys.
      if (!transaction) {
        transaction = std::make_unique<sqlite::Transaction>(*impl_->db);
        // Another writer may have made the key while we waited for the lock.
        if (const std::int64_t child = impl_->FindChild(id, part); child != 0) {
          id = child;
          continue;
        }
      }
      sqlite::Statement(*impl_->db, "INSERT INTO keys(parent, name, fold) VALUES (?1, ?2, ?3)")
          .Bind(1, id)
          .Bind(2, part)
          .Bind(3, Fold(part))
          .Run();
      id = sqlite3_last_insert_rowid(impl_->db->Handle());
      made = true;
    }
    // Comes before the handle is made: if the commit throws, the caller gets no handle to a key
    // that was not kept.
    if (transaction) transaction->Commit();
    if (created) *created = made;
    result = impl_->NewHandle(id, access);
    return ERROR_SUCCESS;
  });
}

// An empty function removes the hook.
void Registry::SetOperationHook(std::function<RegResult()> hook) { impl_->hook = std::move(hook); }

// Root handles are not in `handles`, so closing one does nothing and succeeds. The store is not
// needed here, so neither Guard nor the hook is involved.
RegResult Registry::CloseKey(HKey key) {
  if (IsRoot(key)) return ERROR_SUCCESS;
  return impl_->handles.erase(static_cast<std::uint32_t>(key)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

RegResult Registry::QueryValue(HKey key, std::string_view name, RegValue& value) {
  return impl_->Guard([&] {
    Impl::OpenKey open{};
    if (const RegResult r = impl_->Resolve(key, open); r != ERROR_SUCCESS) return r;
    if (!(open.access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    if (!ValidValueName(name)) return ERROR_INVALID_PARAMETER;
    // The search goes by fold, so the caller's upper or lower case does not matter. `value` is
    // written only once a row is found.
    sqlite::Statement find(*impl_->db, "SELECT type, data FROM vals WHERE key = ?1 AND fold = ?2");
    if (!find.Bind(1, open.id).Bind(2, Fold(name)).Step()) return ERROR_FILE_NOT_FOUND;
    value.type = static_cast<std::uint32_t>(find.Int(0));
    value.data = find.Blob(1);
    return ERROR_SUCCESS;
  });
}

// The form with a caller's buffer. With `data` null it reports only type and size, so a caller can
// ask for the size first and allocate.
RegResult Registry::QueryValue(HKey key, std::string_view name, std::uint32_t* type, std::uint8_t* data,
                               std::uint32_t* size) {
  if (data && !size) return ERROR_INVALID_PARAMETER;
  RegValue value;
  if (const RegResult r = QueryValue(key, name, value); r != ERROR_SUCCESS) return r;
  const auto needed = static_cast<std::uint32_t>(value.data.size());
  if (type) *type = value.type;
  if (data) {
    // With room for 4 bytes and a value of 10, `*size` becomes 10 and nothing is copied; `*type`
    // has already been set.
    if (*size < needed) {
      *size = needed;
      return ERROR_MORE_DATA;
    }
    std::copy(value.data.begin(), value.data.end(), data);
  }
  if (size) *size = needed;
  return ERROR_SUCCESS;
}

RegResult Registry::SetValue(HKey key, std::string_view name, std::uint32_t type,
                             std::span<const std::uint8_t> data) {
  return impl_->Guard([&] {
    Impl::OpenKey open{};
    if (const RegResult r = impl_->Resolve(key, open); r != ERROR_SUCCESS) return r;
    if (impl_->readOnly || !(open.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    // The accepted types are REG_SZ to REG_DWORD, that is 1 to 4, and REG_MULTI_SZ. A REG_DWORD
    // must have exactly 4 bytes, so readers can count on its size.
    if (!ValidValueName(name) || (type < REG_SZ || (type > REG_DWORD && type != REG_MULTI_SZ)) ||
        data.size() > kMaxValueSize || (type == REG_DWORD && data.size() != 4))
      return ERROR_INVALID_PARAMETER;
    // Holds the update and the insert together, so no other writer can add the same value between
    // them and make the insert break UNIQUE(key, fold).
    sqlite::Transaction transaction(*impl_->db);
    // An existing value keeps its name's case and its place in the enumeration.
    sqlite::Statement update(*impl_->db, "UPDATE vals SET type = ?3, data = ?4 WHERE key = ?1 AND fold = ?2");
    update.Bind(1, open.id).Bind(2, Fold(name)).Bind(3, type).Bind(4, data).Run();
    // SQLite counts a matched row as changed even when the new data equals the old, so 0 means
    // that the value does not exist yet.
    if (impl_->db->Changes() == 0)
      sqlite::Statement(*impl_->db,
                        "INSERT INTO vals(key, name, fold, type, data) VALUES (?1, ?2, ?3, ?4, ?5)")
          .Bind(1, open.id)
          .Bind(2, name)
          .Bind(3, Fold(name))
          .Bind(4, type)
          .Bind(5, data)
          .Run();
    transaction.Commit();
    return ERROR_SUCCESS;
  });
}

// The terminating zero is stored as part of the data: "ab" takes 3 bytes, and QueryValue reports
// 3.
RegResult Registry::SetString(HKey key, std::string_view name, std::string_view text, std::uint32_t type) {
  if (type != REG_SZ && type != REG_EXPAND_SZ) return ERROR_INVALID_PARAMETER;
  std::vector<std::uint8_t> data(text.begin(), text.end());
  data.push_back(0);
  return SetValue(key, name, type, data);
}

RegResult Registry::SetDword(HKey key, std::string_view name, std::uint32_t value) {
  // Lowest byte first, whatever the byte order of the host: 0x01020304 is stored as 04 03 02 01.
  const std::uint8_t data[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                static_cast<std::uint8_t>(value >> 16),
                                static_cast<std::uint8_t>(value >> 24)};
  return SetValue(key, name, REG_DWORD, data);
}

RegResult Registry::DeleteValue(HKey key, std::string_view name) {
  return impl_->Guard([&] {
    Impl::OpenKey open{};
    if (const RegResult r = impl_->Resolve(key, open); r != ERROR_SUCCESS) return r;
    if (impl_->readOnly || !(open.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    if (!ValidValueName(name)) return ERROR_INVALID_PARAMETER;
    sqlite::Transaction transaction(*impl_->db);
    sqlite::Statement(*impl_->db, "DELETE FROM vals WHERE key = ?1 AND fold = ?2")
        .Bind(1, open.id)
        .Bind(2, Fold(name))
        .Run();
    // Returns without a commit, as there is no change to keep.
    if (impl_->db->Changes() == 0) return ERROR_FILE_NOT_FOUND;
    transaction.Commit();
    return ERROR_SUCCESS;
  });
}

RegResult Registry::DeleteKey(HKey key, std::string_view subKey) {
  return impl_->Guard([&] {
    Impl::OpenKey open{};
    if (const RegResult r = impl_->Resolve(key, open); r != ERROR_SUCCESS) return r;
    // An empty path would name the open key itself, and through a root handle the root, which must
    // stay in the store.
    if (subKey.empty()) return ERROR_INVALID_PARAMETER;
    if (impl_->readOnly || !(open.access & (KEY_SET_VALUE | KEY_CREATE_SUB_KEY))) return ERROR_ACCESS_DENIED;
    // Begun before the lookup, so that finding the key, measuring its tree and deleting it form
    // one unit.
    sqlite::Transaction transaction(*impl_->db);
    std::int64_t id = 0;
    if (const RegResult r = impl_->Walk(open.id, subKey, id); r != ERROR_SUCCESS) return r;
    // A recursive query rather than cascading deletes, which SQLite nests only
    // a thousand levels deep. UNION (not UNION ALL) and the depth bound end it
    // even on a damaged store whose parents form a loop.
    static constexpr const char* kTree =
        "WITH RECURSIVE tree(id, depth) AS (SELECT ?1, 0 UNION "
        "SELECT keys.id, tree.depth + 1 FROM keys JOIN tree ON keys.parent = tree.id "
        "WHERE tree.depth <= ?2) ";
    {
      sqlite::Statement deepest(*impl_->db, (std::string(kTree) + "SELECT max(depth) FROM tree").c_str());
      deepest.Bind(1, id).Bind(2, static_cast<std::int64_t>(kMaxDepth)).Step();
      // The query goes on from rows up to depth 512, so a tree that is too deep shows a row at
      // 513. It is refused before any delete, which would otherwise leave the keys below that row
      // without a parent. Depth counts from the key to be deleted, not from the root.
      if (deepest.Int(0) > static_cast<std::int64_t>(kMaxDepth)) {
        impl_->lastError = "keys nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return ERROR_REGISTRY_CORRUPT;
      }
    }
    // Values go first: the tree is found through the rows of `keys`, and once those are gone
    // nothing would lead to the values.
    sqlite::Statement(*impl_->db,
                      (std::string(kTree) + "DELETE FROM vals WHERE key IN (SELECT id FROM tree)").c_str())
        .Bind(1, id)
        .Bind(2, static_cast<std::int64_t>(kMaxDepth))
        .Run();
    sqlite::Statement(*impl_->db,
                      (std::string(kTree) + "DELETE FROM keys WHERE id IN (SELECT id FROM tree)").c_str())
        .Bind(1, id)
        .Bind(2, static_cast<std::int64_t>(kMaxDepth))
        .Run();
    transaction.Commit();
    return ERROR_SUCCESS;
  });
}

RegResult Registry::EnumKey(HKey key, std::uint32_t index, std::string& name) {
  return impl_->Guard([&] {
    Impl::OpenKey open{};
    if (const RegResult r = impl_->Resolve(key, open); r != ERROR_SUCCESS) return r;
    if (!(open.access & KEY_ENUMERATE_SUB_KEYS)) return ERROR_ACCESS_DENIED;
    // The index is a position in the present order, not a lasting number. After key 0 is deleted
    // the former key 1 has index 0, so a caller that deletes while enumerating should ask for
    // index 0 again or go from the end.
    sqlite::Statement find(*impl_->db,
                           "SELECT name FROM keys WHERE parent = ?1 ORDER BY fold LIMIT 1 OFFSET ?2");
    if (!find.Bind(1, open.id).Bind(2, index).Step()) return ERROR_NO_MORE_ITEMS;
    name = find.Text(0);
    return ERROR_SUCCESS;
  });
}

RegResult Registry::EnumValue(HKey key, std::uint32_t index, std::string& name, RegValue* value) {
  return impl_->Guard([&] {
    Impl::OpenKey open{};
    if (const RegResult r = impl_->Resolve(key, open); r != ERROR_SUCCESS) return r;
    if (!(open.access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    // Ordered by row id and not by name, so an overwritten value keeps its position. `value` may
    // be null when only names are wanted.
    sqlite::Statement find(*impl_->db,
                           "SELECT name, type, data FROM vals WHERE key = ?1 ORDER BY id LIMIT 1 OFFSET ?2");
    if (!find.Bind(1, open.id).Bind(2, index).Step()) return ERROR_NO_MORE_ITEMS;
    name = find.Text(0);
    if (value) {
      value->type = static_cast<std::uint32_t>(find.Int(1));
      value->data = find.Blob(2);
    }
    return ERROR_SUCCESS;
  });
}

RegResult Registry::QueryInfoKey(HKey key, RegKeyInfo& info) {
  return impl_->Guard([&] {
    Impl::OpenKey open{};
    if (const RegResult r = impl_->Resolve(key, open); r != ERROR_SUCCESS) return r;
    if (!(open.access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    // The cast makes length() count bytes rather than characters: "é" in UTF-8 counts as 2,
    // matching the size of the string EnumKey returns. Without subkeys max() gives NULL, which
    // ifnull turns into 0.
    sqlite::Statement keys(
        *impl_->db,
        "SELECT count(*), ifnull(max(length(CAST(name AS BLOB))), 0) FROM keys WHERE parent = ?1");
    keys.Bind(1, open.id).Step();
    sqlite::Statement values(*impl_->db,
                             "SELECT count(*), ifnull(max(length(CAST(name AS BLOB))), 0), "
                             "ifnull(max(length(data)), 0) FROM vals WHERE key = ?1");
    values.Bind(1, open.id).Step();
    // Filled by position, so the order must match the fields of RegKeyInfo: subkey count and
    // longest name, then value count, longest name and largest data, in bytes.
    info = {static_cast<std::uint32_t>(keys.Int(0)), static_cast<std::uint32_t>(keys.Int(1)),
            static_cast<std::uint32_t>(values.Int(0)), static_cast<std::uint32_t>(values.Int(1)),
            static_cast<std::uint32_t>(values.Int(2))};
    return ERROR_SUCCESS;
  });
}

}  // namespace rt
