// The registry store's robustness: ids never reused, whole creation, the
// integrity check, bounded depth, and recovery after a killed writer.

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/win32/registry.h"
#include "runtime/win32/sqlite_db.h"
#include "tests/runtime/win32/temp_dir.h"

namespace rt {
namespace {

// Brings registry stores into states that ordinary calls do not produce and checks what a reader
// and a writer make of them. The damage is done around the Registry class, through direct SQL,
// changed bytes in the file or a child process that dies in the middle of a change. A store is
// usually created and closed in a block of its own, altered, and then opened again, because
// upgrade, integrity check and recovery happen on opening. The last test needs no registry and
// checks how SQLite's errors become Windows codes.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(RegistryStoreTest, AHandleToADeletedKeyNeverReachesANewerKey) {
  TempDir dir;
  Registry registry(dir / "r.db");
  HKey old{}, fresh{};
  ASSERT_EQ(registry.CreateKey(HKEY_CURRENT_USER, "Software\\Old", KEY_ALL_ACCESS, old), ERROR_SUCCESS);
  ASSERT_EQ(registry.DeleteKey(HKEY_CURRENT_USER, "Software\\Old"), ERROR_SUCCESS);
  // The newest key was deleted: an id counter that only looks at the table would hand its id out again.
  ASSERT_EQ(registry.CreateKey(HKEY_CURRENT_USER, "Software\\New", KEY_ALL_ACCESS, fresh), ERROR_SUCCESS);
  ASSERT_EQ(registry.SetString(fresh, "v", "new"), ERROR_SUCCESS);
  RegValue value;
  // The old handle must report its key as deleted; with a reused id it would read "new" from the
  // other key.
  EXPECT_EQ(registry.QueryValue(old, "v", value), ERROR_KEY_DELETED);
  EXPECT_EQ(registry.SetString(old, "w", "x"), ERROR_KEY_DELETED);
  RegKeyInfo info;
  EXPECT_EQ(registry.QueryInfoKey(fresh, info), ERROR_SUCCESS);
  // Only v is there, so the write of w through the old handle did not land in the new key.
  EXPECT_EQ(info.values, 1u);
}

TEST(RegistryStoreTest, AnOldStoreIsUpgradedAndAMissingRootRestored) {
  TempDir dir;
  const std::string path = dir / "old.db";
  {
    // A store as the first version wrote it, killed before its last root was made.
    sqlite::Database db(path, false, true);
    // Rows with parent 0 are the roots. Ids are given in order from 1, so parent 2 puts Kept below
    // HKEY_CURRENT_USER. HKEY_CURRENT_CONFIG is the root left out, and keys has no AUTOINCREMENT
    // yet.
    db.Execute(R"(
      CREATE TABLE meta(name TEXT PRIMARY KEY, value TEXT NOT NULL);
      CREATE TABLE keys(id INTEGER PRIMARY KEY, parent INTEGER NOT NULL, name TEXT NOT NULL,
                        fold TEXT NOT NULL, UNIQUE(parent, fold));
      CREATE TABLE vals(id INTEGER PRIMARY KEY, key INTEGER NOT NULL, name TEXT NOT NULL,
                        fold TEXT NOT NULL, type INTEGER NOT NULL, data BLOB NOT NULL, UNIQUE(key, fold));
      INSERT INTO meta VALUES ('format', 'registry-store'), ('version', '1');
      INSERT INTO keys(parent, name, fold) VALUES (0, 'HKEY_CLASSES_ROOT', 'HKEY_CLASSES_ROOT'),
        (0, 'HKEY_CURRENT_USER', 'HKEY_CURRENT_USER'), (0, 'HKEY_LOCAL_MACHINE', 'HKEY_LOCAL_MACHINE'),
        (0, 'HKEY_USERS', 'HKEY_USERS'), (2, 'Kept', 'KEPT');
    )");
  }
  EXPECT_THROW(Registry(path, RegistryMode::ReadOnly), RegistryError) << "a reader does not repair";
  {
    Registry registry(path);
    HKey key{};
    EXPECT_EQ(registry.OpenKey(HKEY_CURRENT_USER, "kept", KEY_READ, key), ERROR_SUCCESS);
    // This can succeed only if opening for writing has put the missing root back.
    EXPECT_EQ(registry.CreateKey(HKEY_CURRENT_CONFIG, "Now", KEY_ALL_ACCESS, key), ERROR_SUCCESS);
  }
  sqlite::Database db(path, true, false);
  sqlite::Statement version(db, "SELECT value FROM meta WHERE name = 'version'");
  ASSERT_TRUE(version.Step());
  EXPECT_EQ(version.Text(0), "2");
  sqlite::Statement schema(db, "SELECT sql FROM sqlite_master WHERE name = 'keys'");
  ASSERT_TRUE(schema.Step());
  // AUTOINCREMENT makes SQLite remember the highest id ever given, so the id of a deleted key is
  // not handed out again.
  EXPECT_NE(schema.Text(0).find("AUTOINCREMENT"), std::string::npos);
  // The same kind of open that threw above now succeeds, since the writer has repaired the file.
  EXPECT_NO_THROW(Registry(path, RegistryMode::ReadOnly));
}

TEST(RegistryStoreTest, AnIndexThatDisagreesWithItsTableKeepsWritersOut) {
  TempDir dir;
  const std::string path = dir / "r.db";
  {
    Registry registry(path);
    HKey key{};
    ASSERT_EQ(registry.CreateKey(HKEY_LOCAL_MACHINE, "zzuniquekey", KEY_ALL_ACCESS, key), ERROR_SUCCESS);
  }
  std::int64_t page = 0, pageSize = 0;
  {
    sqlite::Database db(path, true, false);
    // This is the name SQLite gives to the index behind the table's first UNIQUE constraint, here
    // the one on parent and fold.
    sqlite::Statement root(db, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_keys_1'");
    ASSERT_TRUE(root.Step());
    page = root.Int(0);
    sqlite::Statement size(db, "PRAGMA page_size");
    size.Step();
    pageSize = size.Int(0);
  }
  // Change the folded name inside the index page only: the b-trees stay well formed.
  std::string bytes = ReadAll(path);
  // SQLite numbers pages from 1, so page 5 of 4096 bytes each would start at byte 16384.
  const std::size_t start = static_cast<std::size_t>((page - 1) * pageSize);
  const std::size_t at = bytes.find("ZZUNIQUEKEY", start);
  // The table holds the folded name too, so the match must lie inside the index page. A failed
  // search returns npos and is caught here as well.
  ASSERT_LT(at, start + static_cast<std::size_t>(pageSize));
  // Offset 10 is the last of the eleven letters: ZZUNIQUEKEY becomes ZZUNIQUEKEX with its length
  // unchanged, and the table keeps the old spelling.
  bytes[at + 10] = 'X';
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

  try {
    Registry registry(path);
    ADD_FAILURE() << "a damaged index was taken for writing";
  } catch (const RegistryError& e) {
    EXPECT_NE(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
  }
  EXPECT_NO_THROW(Registry(path, RegistryMode::ReadOnly)) << "readers still get what is readable";
}

TEST(RegistryStoreTest, LoopsAndDepthAreBounded) {
  TempDir dir;
  const std::string path = dir / "r.db";
  Registry registry(path);
  HKey b{};
  ASSERT_EQ(registry.CreateKey(HKEY_CURRENT_USER, "A\\B", KEY_ALL_ACCESS, b), ERROR_SUCCESS);
  std::string deep;
  // Gives 513 parts of one letter each, so it is the depth that is refused and not the length of a
  // name.
  for (int i = 0; i < 513; ++i) deep += (i ? "\\k" : "k");
  HKey key{};
  EXPECT_EQ(registry.CreateKey(HKEY_CURRENT_USER, deep, KEY_ALL_ACCESS, key), ERROR_INVALID_PARAMETER);
  {
    // Damage from outside: A's parent becomes its own child B, a loop.
    sqlite::Database db(path, false, false);
    db.Execute("UPDATE keys SET parent = (SELECT id FROM keys WHERE name = 'B') WHERE name = 'A'");
  }
  // Collecting what lies below A leads to B and from there back to A, so the deletion has to
  // notice the loop before it removes anything.
  EXPECT_EQ(registry.DeleteKey(b, "A"), ERROR_REGISTRY_CORRUPT) << "ends, and deletes nothing";
  // The path has two parts and so takes two steps, which end in spite of the loop. It also shows
  // that both keys are still there.
  EXPECT_EQ(registry.OpenKey(b, "A\\B", KEY_READ, key), ERROR_SUCCESS);
}

TEST(RegistryStoreTest, AReaderRecoversAfterAWriterWasKilledMidChange) {
  TempDir dir;
  const std::string path = dir / "r.db";
  {
    Registry registry(path);
    HKey key{};
    ASSERT_EQ(registry.CreateKey(HKEY_LOCAL_MACHINE, "Before", KEY_ALL_ACCESS, key), ERROR_SUCCESS);
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A writer whose changes spill into the file before it dies without committing.
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // With room for about one page in the cache, SQLite must write changed pages into the database
    // file before any commit, and it has to save their old contents in the journal first.
    sqlite3_exec(db, "PRAGMA cache_size = 1; BEGIN; DELETE FROM keys WHERE name = 'Before';", nullptr,
                 nullptr, nullptr);
    // 300 rows of 2000 random bytes are about 600 kB, far more than that cache holds.
    for (int i = 0; i < 300; ++i)
      sqlite3_exec(db,
                   "INSERT INTO vals(key, name, fold, type, data) VALUES (1, hex(randomblob(8)), "
                   "hex(randomblob(8)), 3, randomblob(2000))",
                   nullptr, nullptr, nullptr);
    // Leaves without closing the database or running destructors, so nothing rolls the change back
    // and the journal stays.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(std::filesystem::exists(path + "-journal")) << "the kill left a hot journal";
  Registry reader(path, RegistryMode::ReadOnly);
  HKey key{};
  EXPECT_EQ(reader.OpenKey(HKEY_LOCAL_MACHINE, "Before", KEY_READ, key), ERROR_SUCCESS);
  RegKeyInfo info;
  // The child's rows were given key 1, the id of HKEY_CLASSES_ROOT, so any that survived would be
  // counted here.
  EXPECT_EQ(reader.QueryInfoKey(HKEY_CLASSES_ROOT, info), ERROR_SUCCESS);
  EXPECT_EQ(info.values, 0u) << "the unfinished change is rolled back";
}

TEST(RegistryStoreTest, TwoProcessesWritingAtOnceLoseNothing) {
  TempDir dir;
  const std::string path = dir / "r.db";
  { Registry create(path); }
  // The registry is opened inside the lambda, hence after the fork: an SQLite connection must not
  // be carried over into a child process.
  auto writeKeys = [&](const char* prefix) {
    Registry registry(path);
    for (int i = 0; i < 40; ++i) {
      HKey key{};
      if (registry.CreateKey(HKEY_CURRENT_USER, std::string(prefix) + std::to_string(i), KEY_ALL_ACCESS,
                             key) != ERROR_SUCCESS ||
          registry.SetDword(key, "n", static_cast<std::uint32_t>(i)) != ERROR_SUCCESS)
        return false;
      registry.CloseKey(key);
    }
    return true;
  };
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child must not return into the test framework or run the destructors of objects it shares
  // with the parent, such as dir.
  if (child == 0) _exit(writeKeys("child") ? 0 : 1);
  EXPECT_TRUE(writeKeys("parent"));
  int status = 0;
  waitpid(child, &status, 0);
  // The exit status has a meaning only if the child ended by itself, so that is asked first.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  Registry registry(path);  // a writer's open runs the full integrity check
  RegKeyInfo info;
  ASSERT_EQ(registry.QueryInfoKey(HKEY_CURRENT_USER, info), ERROR_SUCCESS);
  // Two prefixes with 40 keys each; the names do not overlap, so a smaller count means a lost
  // write.
  EXPECT_EQ(info.subKeys, 80u);
}

// A store that can grow no more is a full disk, wherever the failure shows:
// as SQLite's own "full" or as an I/O error whose errno says the disk is full.
TEST(StoreErrorTest, AFullStoreIsAFullDiskAndNotADeniedAccess) {
  // The system's errno is consulted for I/O and open errors only: SQLITE_READONLY stays a denied
  // access even with ENOSPC beside it.
  const struct {
    int code, systemErrno;
    DWORD error;
  } cases[] = {
      {SQLITE_FULL, 0, ERROR_DISK_FULL},         {SQLITE_IOERR, ENOSPC, ERROR_DISK_FULL},
      {SQLITE_IOERR, EDQUOT, ERROR_DISK_FULL},   {SQLITE_CANTOPEN, ENOSPC, ERROR_DISK_FULL},
      {SQLITE_IOERR, EIO, ERROR_IO_DEVICE},      {SQLITE_IOERR, 0, ERROR_IO_DEVICE},
      {SQLITE_READONLY, 0, ERROR_ACCESS_DENIED}, {SQLITE_READONLY, ENOSPC, ERROR_ACCESS_DENIED},
      {SQLITE_CORRUPT, 0, ERROR_FILE_CORRUPT},   {SQLITE_BUSY, 0, ERROR_SHARING_VIOLATION},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sqlite::ErrorFromSqlite(sqlite::SqliteError(c.code, "", c.systemErrno)), c.error)
        << c.code << " " << c.systemErrno;

  // SQLite's own answer when a database reaches its limit, and the registry's.
  TempDir dir;
  sqlite::Database db(dir / "full.db", false, true);
  // Four pages are the whole database, so the blobs of 4096 bytes fill it long before the
  // hundredth insert.
  db.Execute("CREATE TABLE t(x BLOB); PRAGMA max_page_count = 4;");
  // Starts as success, so the check at the end also fails if no insert threw.
  DWORD error = ERROR_SUCCESS;
  try {
    for (int i = 0; i < 100; ++i) sqlite::Statement(db, "INSERT INTO t VALUES (zeroblob(4096))").Run();
  } catch (const sqlite::SqliteError& full) {
    error = sqlite::ErrorFromSqlite(full);
  }
  EXPECT_EQ(error, ERROR_DISK_FULL);
}

}  // namespace
}  // namespace rt
