/*
 * Drives a Registry that keeps its keys and values in a real database file inside a temporary
 * folder. Tests make keys through handles, change them, and read the result back by query, by
 * enumeration or through a second Registry on the same path. The fixture opens a new store for
 * each test, and its helpers report a failed call as a test failure but still return a handle. The
 * last test does without the fixture, because it has to prepare broken and foreign files before a
 * store opens them.
 */
#include "runtime/win32/registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/win32/sqlite_db.h"
#include "tests/runtime/win32/temp_dir.h"

namespace rt {
namespace {

// Adds no terminator. Where a stored string is expected, the caller passes a string_view with an
// explicit length that takes in the closing zero.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class RegistryTest : public ::testing::Test {
 protected:
  // The order of these members matters: the folder is made before the store opens in it, and the
  // store is closed before the folder is removed.
  TempDir dir;
  // Nothing here makes the folder data, so opening the store for writing has to make it.
  std::string path = dir / "data/registry.db";
  Registry registry{path};

  // EXPECT and not ASSERT, since a gtest ASSERT returns without a value and does not compile in a
  // function that returns one. After a failure the caller goes on with whatever key then holds.
  HKey Create(HKey root, std::string_view subKey, RegSam access = KEY_ALL_ACCESS) {
    HKey key{};
    EXPECT_EQ(registry.CreateKey(root, subKey, access, key), ERROR_SUCCESS) << subKey;
    return key;
  }
  HKey Open(HKey root, std::string_view subKey, RegSam access = KEY_ALL_ACCESS) {
    HKey key{};
    EXPECT_EQ(registry.OpenKey(root, subKey, access, key), ERROR_SUCCESS) << subKey;
    return key;
  }
  // Counts up from index 0 until a call does not succeed. Any error ends the loop, so a refused or
  // closed handle gives an empty list, just as a key without subkeys does.
  std::vector<std::string> SubKeys(HKey key) {
    std::vector<std::string> names;
    std::string name;
    for (std::uint32_t i = 0; registry.EnumKey(key, i, name) == ERROR_SUCCESS; ++i) names.push_back(name);
    return names;
  }
};

TEST_F(RegistryTest, NamesIgnoreCaseButKeepTheCaseTheyWereMadeWith) {
  bool created = false;
  HKey key{};
  ASSERT_EQ(
      registry.CreateKey(HKEY_LOCAL_MACHINE, "Software\\Kavlor\\Settings", KEY_ALL_ACCESS, key, &created),
      ERROR_SUCCESS);
  EXPECT_TRUE(created);
  // created is still true from the first call, so the check after this one also shows that the
  // flag is written when the key was already there.
  ASSERT_EQ(
      registry.CreateKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\kavlor\\SETTINGS\\", KEY_ALL_ACCESS, key, &created),
      ERROR_SUCCESS);
  EXPECT_FALSE(created) << "the same key, whatever the case, and a trailing backslash is allowed";
  EXPECT_EQ(SubKeys(Open(HKEY_LOCAL_MACHINE, "software")), std::vector<std::string>{"Kavlor"});

  // Two writes whose names differ only in case reach one value: the second replaces the data,
  // while the spelling of the first stays, as the enumeration below shows.
  ASSERT_EQ(registry.SetString(key, "Path", "/opt/kavlor"), ERROR_SUCCESS);
  ASSERT_EQ(registry.SetString(key, "PATH", "/usr/games"), ERROR_SUCCESS);
  RegValue value;
  ASSERT_EQ(registry.QueryValue(key, "path", value), ERROR_SUCCESS);
  // Eleven bytes are the ten characters of /usr/games and the terminator that SetString stores
  // with them. Without the length, the string_view would stop before the zero.
  EXPECT_EQ(value.data, Bytes(std::string_view("/usr/games\0", 11)));
  std::string name;
  ASSERT_EQ(registry.EnumValue(key, 0, name), ERROR_SUCCESS);
  EXPECT_EQ(name, "Path");
  EXPECT_EQ(registry.EnumValue(key, 1, name), ERROR_NO_MORE_ITEMS);

  // Names are data, never SQL.
  const std::string hostile = "x'); DROP TABLE keys; --";
  // The text serves as a key name, a value name and the end of a path. It holds no backslash, so
  // it stays one component of that path.
  HKey odd = Create(key, hostile);
  ASSERT_EQ(registry.SetDword(odd, hostile, 7), ERROR_SUCCESS);
  EXPECT_EQ(SubKeys(key), std::vector<std::string>{hostile});
  EXPECT_EQ(
      registry.QueryValue(Open(HKEY_LOCAL_MACHINE, "software\\kavlor\\settings\\" + hostile), hostile, value),
      ERROR_SUCCESS);

  HKey unused{};
  EXPECT_EQ(registry.OpenKey(HKEY_LOCAL_MACHINE, "Software\\Missing", KEY_READ, unused),
            ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(registry.OpenKey(HKEY_CURRENT_USER, "Software\\Kavlor", KEY_READ, unused), ERROR_FILE_NOT_FOUND)
      << "each root is a tree of its own";
  EXPECT_EQ(registry.QueryValue(key, "Missing", value), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, ValuesKeepTheirTypeAndBytes) {
  const HKey key = Create(HKEY_CURRENT_USER, "Types");
  // Blob has zeros at its start, inside and at its end, and Empty has no bytes at all, so data has
  // to be kept by its length and not up to a zero.
  const struct {
    const char* name;
    std::uint32_t type;
    std::vector<std::uint8_t> data;
  } cases[] = {
      {"", REG_SZ, Bytes(std::string_view("default\0", 8))},
      {"Temp", REG_EXPAND_SZ, Bytes(std::string_view("%TEMP%\\x\0", 9))},
      {"Count", REG_DWORD, {0x78, 0x56, 0x34, 0x12}},
      {"Blob", REG_BINARY, {0, 1, 0, 255, 0}},
      {"Empty", REG_BINARY, {}},
  };
  // All values are written before the first is read, so a write that spoils a neighbour is noticed
  // too.
  for (const auto& c : cases)
    ASSERT_EQ(registry.SetValue(key, c.name, c.type, c.data), ERROR_SUCCESS) << c.name;
  for (const auto& c : cases) {
    RegValue value;
    ASSERT_EQ(registry.QueryValue(key, c.name, value), ERROR_SUCCESS) << c.name;
    EXPECT_EQ(value, (RegValue{c.type, c.data})) << c.name;
  }

  // The number is stored with its least significant byte first, so 0x01020304 is read back below
  // as 4, 3, 2, 1.
  ASSERT_EQ(registry.SetDword(key, "Dword", 0x01020304), ERROR_SUCCESS);
  std::uint8_t buffer[8] = {};
  // size works both ways: it goes in as the room in buffer and comes back as the length of the
  // data. Room for 2 bytes cannot take a DWORD, so the call answers ERROR_MORE_DATA and size
  // becomes 4.
  std::uint32_t type = 0, size = 2;
  EXPECT_EQ(registry.QueryValue(key, "Dword", &type, buffer, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 4u) << "a buffer too small learns the size it needs";
  // The last call overwrote size, so the room has to be set again before the next one.
  size = sizeof buffer;
  ASSERT_EQ(registry.QueryValue(key, "Dword", &type, buffer, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(std::vector<std::uint8_t>(buffer, buffer + size), (std::vector<std::uint8_t>{4, 3, 2, 1}));
  // With no buffer the call only reports the length and succeeds, even though size goes in as 0.
  size = 0;
  EXPECT_EQ(registry.QueryValue(key, "Blob", nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 5u);

  // The same three bytes are refused as a REG_DWORD, which takes four, and accepted as a
  // REG_MULTI_SZ although no zero closes them.
  const std::uint8_t three[3] = {1, 2, 3};
  EXPECT_EQ(registry.SetValue(key, "Short", REG_DWORD, three), ERROR_INVALID_PARAMETER);
  // Multi-strings are kept since restart moves need them; other types are still refused.
  EXPECT_EQ(registry.SetValue(key, "Multi", REG_MULTI_SZ, three), ERROR_SUCCESS);
  EXPECT_EQ(registry.SetValue(key, "Qword", 11, three), ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryTest, DeletingAKeyTakesItsSubkeysAndValues) {
  const HKey app = Create(HKEY_LOCAL_MACHINE, "Software\\App");
  // Missing keys on the way are made as well, so this one call makes A, A\B and A\B\C. Sibling
  // then joins the same A.
  const HKey deep = Create(app, "A\\B\\C");
  ASSERT_EQ(registry.SetString(deep, "Name", "deep"), ERROR_SUCCESS);
  ASSERT_EQ(registry.SetString(Create(app, "A\\Sibling"), "Name", "x"), ERROR_SUCCESS);
  const HKey other = Create(app, "Other");
  ASSERT_EQ(registry.SetDword(other, "Kept", 1), ERROR_SUCCESS);

  ASSERT_EQ(registry.DeleteKey(app, "a"), ERROR_SUCCESS);
  HKey unused{};
  EXPECT_EQ(registry.OpenKey(app, "A\\B\\C", KEY_READ, unused), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(registry.OpenKey(app, "A", KEY_READ, unused), ERROR_FILE_NOT_FOUND);
  RegValue value;
  // deep was opened before the deletion and has not been closed. The store still knows the handle
  // and answers ERROR_KEY_DELETED, where a closed one gives ERROR_INVALID_HANDLE.
  EXPECT_EQ(registry.QueryValue(deep, "Name", value), ERROR_KEY_DELETED) << "a handle outlives its key";
  EXPECT_EQ(registry.QueryValue(other, "Kept", value), ERROR_SUCCESS);
  EXPECT_EQ(SubKeys(app), std::vector<std::string>{"Other"});
  EXPECT_EQ(registry.DeleteKey(app, "A"), ERROR_FILE_NOT_FOUND);
  // Re-made, the key starts empty: no value of the old one comes back.
  const HKey again = Create(app, "A\\B\\C");
  EXPECT_EQ(registry.QueryValue(again, "Name", value), ERROR_FILE_NOT_FOUND);

  // The value is found under another case, and the second call shows that it is gone under its own
  // spelling too.
  EXPECT_EQ(registry.DeleteValue(other, "KEPT"), ERROR_SUCCESS);
  EXPECT_EQ(registry.DeleteValue(other, "Kept"), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, EnumerationAndCounts) {
  const HKey key = Create(HKEY_USERS, "List");
  for (const char* name : {"beta", "Alpha", "gamma"}) Create(key, name);
  // By creation these names run Zeta, eta, Theta; by letters eta, Theta, Zeta; by bytes Theta,
  // Zeta, eta. The check below can therefore tell creation order from either way of sorting.
  for (const char* name : {"Zeta", "eta", "Theta"})
    ASSERT_EQ(registry.SetString(key, name, name), ERROR_SUCCESS);
  // Has to change the value in place. If it were removed and added again, Zeta would move behind
  // Theta in the list.
  ASSERT_EQ(registry.SetString(key, "Zeta", "longer than before"), ERROR_SUCCESS);

  EXPECT_EQ(SubKeys(key), (std::vector<std::string>{"Alpha", "beta", "gamma"}))
      << "subkeys by name, case ignored";
  std::vector<std::string> values;
  std::string name;
  RegValue value;
  for (std::uint32_t i = 0; registry.EnumValue(key, i, name, &value) == ERROR_SUCCESS; ++i)
    values.push_back(name);
  EXPECT_EQ(values, (std::vector<std::string>{"Zeta", "eta", "Theta"}))
      << "values in the order they were made";
  // value still holds the last one read, since the call that ended the loop must not touch it: the
  // five letters of Theta and a terminator.
  EXPECT_EQ(value.data.size(), 6u);

  RegKeyInfo info;
  ASSERT_EQ(registry.QueryInfoKey(key, info), ERROR_SUCCESS);
  EXPECT_EQ(info.subKeys, 3u);
  // Names are counted without a terminator, so Alpha, gamma and Theta give 5. Data is counted with
  // it: the text longer than before has 18 characters and takes 19 bytes.
  EXPECT_EQ(info.maxSubKeyLength, 5u);
  EXPECT_EQ(info.values, 3u);
  EXPECT_EQ(info.maxValueNameLength, 5u);
  EXPECT_EQ(info.maxValueLength, 19u);
}

TEST_F(RegistryTest, AKeyOpenedForReadingRefusesChanges) {
  // Made with full access first, so that the refusals below come from the rights of the handle.
  Create(HKEY_LOCAL_MACHINE, "Software\\Locked\\Child");
  const HKey read = Open(HKEY_LOCAL_MACHINE, "Software\\Locked", KEY_READ);
  HKey sub{};
  EXPECT_EQ(registry.SetString(read, "Name", "x"), ERROR_ACCESS_DENIED);
  // No value called Name exists yet, so the right is checked before the value is looked up; the
  // other order would give ERROR_FILE_NOT_FOUND.
  EXPECT_EQ(registry.DeleteValue(read, "Name"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(registry.DeleteKey(read, "Child"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(registry.CreateKey(read, "New", KEY_ALL_ACCESS, sub), ERROR_ACCESS_DENIED);
  EXPECT_EQ(registry.CreateKey(read, "Child", KEY_READ, sub), ERROR_SUCCESS)
      << "opening what exists needs no right";

  // KEY_WRITE brings no right to read: the value can be set, but neither read back nor may the
  // existing Child be listed.
  const HKey write = Open(HKEY_LOCAL_MACHINE, "Software\\Locked", KEY_WRITE);
  RegValue value;
  std::string name;
  EXPECT_EQ(registry.SetString(write, "Name", "x"), ERROR_SUCCESS);
  EXPECT_EQ(registry.QueryValue(write, "Name", value), ERROR_ACCESS_DENIED);
  EXPECT_EQ(registry.EnumKey(write, 0, name), ERROR_ACCESS_DENIED);
}

TEST_F(RegistryTest, BadPathsAndHandles) {
  const HKey key = Create(HKEY_CLASSES_ROOT, "Paths");
  HKey out{};
  // An empty name in the middle or at the front makes the path malformed, unlike the single
  // trailing backslash that CreateKey accepts.
  EXPECT_EQ(registry.CreateKey(key, "A\\\\B", KEY_ALL_ACCESS, out), ERROR_BAD_PATHNAME);
  EXPECT_EQ(registry.CreateKey(key, "\\A", KEY_ALL_ACCESS, out), ERROR_BAD_PATHNAME);
  // One character more than the 255 Windows allows in a key name. The path itself is well formed,
  // hence the different error.
  EXPECT_EQ(registry.CreateKey(key, std::string(256, 'k'), KEY_ALL_ACCESS, out), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(registry.DeleteKey(key, ""), ERROR_INVALID_PARAMETER) << "a key never deletes itself";
  EXPECT_EQ(registry.OpenKey(HKey{12345}, "", KEY_READ, out), ERROR_INVALID_HANDLE);
  // The first close makes the store forget the handle, so a second close and any later use find it
  // invalid, although the key itself still exists.
  EXPECT_EQ(registry.CloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(registry.CloseKey(key), ERROR_INVALID_HANDLE);
  RegValue value;
  EXPECT_EQ(registry.QueryValue(key, "", value), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, ChangesLastAndAReadOnlyStoreChangesNothing) {
  ASSERT_EQ(registry.SetDword(Create(HKEY_CURRENT_CONFIG, "Kept"), "Value", 42), ERROR_SUCCESS);

  // Opened while the first Registry still has the file open, so SetDword must have stored its
  // change by the time it returned.
  Registry reader(path, RegistryMode::ReadOnly);
  HKey key{};
  // Full access is granted even here. The refusals below come from the mode of the store, not from
  // the rights of the handle.
  ASSERT_EQ(reader.OpenKey(HKEY_CURRENT_CONFIG, "kept", KEY_ALL_ACCESS, key), ERROR_SUCCESS);
  RegValue value;
  ASSERT_EQ(reader.QueryValue(key, "Value", value), ERROR_SUCCESS);
  EXPECT_EQ(value.data, (std::vector<std::uint8_t>{42, 0, 0, 0}));
  HKey sub{};
  EXPECT_EQ(reader.SetDword(key, "Value", 1), ERROR_ACCESS_DENIED);
  EXPECT_EQ(reader.CreateKey(key, "New", KEY_ALL_ACCESS, sub), ERROR_ACCESS_DENIED);
  EXPECT_EQ(reader.DeleteKey(HKEY_CURRENT_CONFIG, "Kept"), ERROR_ACCESS_DENIED);

  const std::string missing = dir / "missing.db";
  EXPECT_THROW(Registry(missing, RegistryMode::ReadOnly), RegistryError);
  EXPECT_FALSE(std::filesystem::exists(missing)) << "reading never makes a store";
}

TEST(RegistryStoreTest, ADamagedOrForeignFileIsAClearError) {
  TempDir dir;
  std::string good;
  {
    // The inner block closes the store before its file is copied as plain bytes.
    Registry registry(dir / "good.db");
    HKey key{};
    ASSERT_EQ(registry.CreateKey(HKEY_LOCAL_MACHINE, "Software\\Filler", KEY_ALL_ACCESS, key), ERROR_SUCCESS);
    // 200 values of 101 bytes make more than 20000 bytes, which spreads the data over several
    // pages for the damage below to hit.
    for (int i = 0; i < 200; ++i)
      ASSERT_EQ(registry.SetString(key, "Value" + std::to_string(i), std::string(100, 'v')), ERROR_SUCCESS);
  }
  {
    std::ifstream in(dir / "good.db", std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(good.size(), 8192u);
  std::string scribbled = good;
  // Leaves the first 4096 bytes alone, so the file still begins like a good database and the
  // damage has to be found further in. The noise runs 0, 7, 14 and so on from there, each product
  // cut to one byte.
  for (std::size_t i = 4096; i < scribbled.size(); ++i) scribbled[i] = static_cast<char>(i * 7);

  const struct {
    const char* name;
    std::string content;
  } files[] = {
      {"not a database", std::string(3000, 'x')},
      {"truncated store", good.substr(0, good.size() / 2)},
      {"scribbled pages", scribbled},
  };
  for (const auto& file : files) {
    // Written once for both modes, so the read-only attempt meets the file as the read-write
    // attempt left it.
    const std::string path = dir.Write(std::string(file.name) + ".db", file.content);
    for (RegistryMode mode : {RegistryMode::ReadWrite, RegistryMode::ReadOnly}) {
      // A try block instead of EXPECT_THROW, because the message is checked as well: it has to
      // name the file. An exception of another type is not caught here and fails the test.
      try {
        Registry registry(path, mode);
        ADD_FAILURE() << file.name << " opened";
      } catch (const RegistryError& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
      }
    }
  }

  // A database of some other program is not taken for a store, nor changed.
  const std::string foreign = dir / "foreign.db";
  // The Database is a temporary, gone at the end of this statement, before the size of the file is
  // taken.
  sqlite::Database(foreign, false, true).Execute("CREATE TABLE songs(title TEXT)");
  const auto before = std::filesystem::file_size(foreign);
  EXPECT_THROW(Registry{foreign}, RegistryError);
  EXPECT_EQ(std::filesystem::file_size(foreign), before);
  std::ofstream(dir / "x", std::ios::binary) << "";
  EXPECT_THROW(Registry(dir / "x", RegistryMode::ReadOnly), RegistryError) << "an empty file is no store";
}

}  // namespace
}  // namespace rt
