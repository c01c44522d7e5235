#pragma once
// The registry: a tree of keys under five predefined roots, each key holding
// named values of a few types. Names compare without regard to case (ASCII)
// and keep the case they were created with.
//
// The tree lives in one SQLite database whose path the program chooses; every
// change is one transaction, so an interrupted program never leaves a key or
// a value half written. The operations follow the classic API: key handles,
// access rights asked for when a key is opened, and result codes with the
// classic numbers instead of exceptions. Only opening the store throws.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/win32/win_error.h"

namespace rt {

// A key handle: one of the predefined roots, or a key opened by OpenKey or
// CreateKey and closed by CloseKey.
enum class HKey : std::uint32_t {};
inline constexpr HKey HKEY_CLASSES_ROOT{0x80000000u};
inline constexpr HKey HKEY_CURRENT_USER{0x80000001u};
inline constexpr HKey HKEY_LOCAL_MACHINE{0x80000002u};
inline constexpr HKey HKEY_USERS{0x80000003u};
inline constexpr HKey HKEY_CURRENT_CONFIG{0x80000005u};

// Result codes are the classic system error codes.
using RegResult = WinError;

// Value types, with the classic codes.
enum RegType : std::uint32_t {
  REG_SZ = 1,         // text with its terminating zero
  REG_EXPAND_SZ = 2,  // text that may name environment variables, as %TEMP%
  REG_BINARY = 3,
  REG_DWORD = 4,     // 32 bits, little-endian
  REG_MULTI_SZ = 7,  // texts, each with its zero, and one more zero at the end
};

// Access rights asked for when a key is opened, with the classic bits.
using RegSam = std::uint32_t;
inline constexpr RegSam KEY_QUERY_VALUE = 0x0001;
inline constexpr RegSam KEY_SET_VALUE = 0x0002;
inline constexpr RegSam KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr RegSam KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr RegSam KEY_NOTIFY = 0x0010;
inline constexpr RegSam KEY_CREATE_LINK = 0x0020;
inline constexpr RegSam KEY_READ = 0x20019;
inline constexpr RegSam KEY_WRITE = 0x20006;
inline constexpr RegSam KEY_ALL_ACCESS = 0xF003F;

struct RegValue {
  std::uint32_t type = REG_SZ;
  std::vector<std::uint8_t> data;
  bool operator==(const RegValue&) const = default;
};

struct RegKeyInfo {
  std::uint32_t subKeys = 0;
  std::uint32_t maxSubKeyLength = 0;  // in bytes, without a terminating zero
  std::uint32_t values = 0;
  std::uint32_t maxValueNameLength = 0;
  std::uint32_t maxValueLength = 0;
};

// The store cannot be opened: missing (read-only mode), unreadable, damaged, or
// not a registry store at all. The message names the file and the fault.
class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The user's data folder, where a program keeps its registry store:
// $XDG_DATA_HOME, else ~/.local/share; empty when neither can be told.
std::string UserDataDirectory();

enum class RegistryMode {
  ReadWrite,  // creates the store (and its folder) when missing
  ReadOnly,   // never writes; a missing store is an error
};

class Registry {
 public:
  explicit Registry(const std::string& path, RegistryMode mode = RegistryMode::ReadWrite);
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  const std::string& Path() const;
  // SQLite's message for the last failure other than a missing key or value.
  const std::string& LastError() const;

  // Opens key\subKey (an empty subKey opens key itself again) with `access`.
  RegResult OpenKey(HKey key, std::string_view subKey, RegSam access, HKey& result);
  // Opens key\subKey, creating every missing key of the path; `created` tells
  // whether the last one was new.
  RegResult CreateKey(HKey key, std::string_view subKey, RegSam access, HKey& result,
                      bool* created = nullptr);
  RegResult CloseKey(HKey key);

  // The value `name` ("" is the key's default value).
  RegResult QueryValue(HKey key, std::string_view name, RegValue& value);
  // The classic buffer form: `size` holds the buffer's size on entry and the
  // value's size on return; a buffer too small (data not null) gives
  // ERROR_MORE_DATA. Any pointer may be null.
  RegResult QueryValue(HKey key, std::string_view name, std::uint32_t* type, std::uint8_t* data,
                       std::uint32_t* size);

  RegResult SetValue(HKey key, std::string_view name, std::uint32_t type, std::span<const std::uint8_t> data);
  // REG_SZ or REG_EXPAND_SZ, stored with the terminating zero.
  RegResult SetString(HKey key, std::string_view name, std::string_view text, std::uint32_t type = REG_SZ);
  RegResult SetDword(HKey key, std::string_view name, std::uint32_t value);
  RegResult DeleteValue(HKey key, std::string_view name);

  // Deletes key\subKey with all its subkeys and values. Needs a key opened
  // for writing (KEY_SET_VALUE or KEY_CREATE_SUB_KEY).
  RegResult DeleteKey(HKey key, std::string_view subKey);

  // The index-th subkey (in order of their names, case ignored) or value (in
  // order of creation); ERROR_NO_MORE_ITEMS past the last.
  RegResult EnumKey(HKey key, std::uint32_t index, std::string& name);
  RegResult EnumValue(HKey key, std::uint32_t index, std::string& name, RegValue* value = nullptr);
  RegResult QueryInfoKey(HKey key, RegKeyInfo& info);

  // Runs before every operation but CloseKey; an answer other than
  // ERROR_SUCCESS fails the operation with it (the machine's fault hook).
  void SetOperationHook(std::function<RegResult()> hook);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
