/*
 * Counts the programs that use a file in a registry value named by the file's path. Installing
 * raises the count, removal lowers it, and a rollback can put back the earlier figure from the
 * pair that IncreaseSharedCount hands to its callback. Each operation opens the key, creating it
 * if need be, and reads through StoredCount; a readable count is written back in its own type.
 */
#include "setup/install/shared_files.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "setup/script/errors.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

// A count as it is stored: a decimal string, 1 to 4 raw bytes, or a 32-bit
// number. Nothing for any other type or a string that is not a number.
std::optional<std::int32_t> StoredCount(const rt::RegValue& value) {
  switch (value.type) {
    case rt::REG_SZ:
    case rt::REG_EXPAND_SZ: {
      std::string text(value.data.begin(), value.data.end());
      if (const auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
      std::int32_t number = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
      // Only the leading digits have to be a number: "3 x" reads as 3, while "x" or an empty
      // string gives nothing.
      if (error != std::errc() || end == text.data()) return std::nullopt;
      return number;
    }
    case rt::REG_BINARY:
    case rt::REG_DWORD: {
      const std::size_t size = value.data.size();
      if (size < 1 || size > 4 || (value.type == rt::REG_DWORD && size != 4)) return std::nullopt;
      std::uint32_t number = 0;
      // The lowest byte comes first, so 02 01 reads as 258; with fewer than four bytes the upper
      // ones stay zero.
      for (std::size_t i = 0; i < size; ++i) number |= std::uint32_t(value.data[i]) << (8 * i);
      return static_cast<std::int32_t>(number);
    }
    default:
      return std::nullopt;
  }
}

// Writes `count` back in the type it was read in: a string as a decimal
// number, raw bytes and numbers as 4 bytes.
rt::RegResult WriteCount(rt::Registry& registry, rt::HKey key, const std::string& path, std::uint32_t type,
                         std::int32_t count) {
  if (type == rt::REG_SZ || type == rt::REG_EXPAND_SZ)
    return registry.SetString(key, path, std::to_string(count), type);
  const auto bits = static_cast<std::uint32_t>(count);
  const std::vector<std::uint8_t> bytes{std::uint8_t(bits), std::uint8_t(bits >> 8), std::uint8_t(bits >> 16),
                                        std::uint8_t(bits >> 24)};
  return registry.SetValue(key, path, type, bytes);
}

rt::HKey OpenSharedDlls(rt::Registry& registry) {
  rt::HKey key{};
  if (registry.CreateKey(rt::HKEY_LOCAL_MACHINE, kSharedDllsKey, rt::KEY_QUERY_VALUE | rt::KEY_SET_VALUE,
                         key) != rt::ERROR_SUCCESS)
    throw ESetupError(std::string("Error opening registry key: ") + kSharedDllsKey);
  return key;
}

struct KeyCloser {
  rt::Registry& registry;
  rt::HKey key;
  // Closes the key on every way out, also when `beforeWriting` throws.
  ~KeyCloser() { registry.CloseKey(key); }
};

}  // namespace

void IncreaseSharedCount(
    rt::Registry& registry, const std::string& path, bool existedBefore,
    const std::function<void(std::optional<std::int32_t> before, std::int32_t after)>& beforeWriting) {
  const rt::HKey key = OpenSharedDlls(registry);
  const KeyCloser closer{registry, key};
  rt::RegValue value;
  std::optional<std::int32_t> count;
  const bool found = registry.QueryValue(key, path, value) == rt::ERROR_SUCCESS;
  if (found) count = StoredCount(value);
  const std::uint32_t type = count ? value.type : rt::REG_DWORD;
  // A negative count is treated like zero, so a file that existed before still gets its one
  // earlier user below: a stored -3 then becomes 2.
  std::int32_t users = count ? std::max(*count, 0) : 0;
  if (users == 0 && existedBefore) users = 1;  // the earlier installation counts as one user
  // Leaves room for the one added below, which would otherwise overflow at the largest count.
  users = std::min(users, std::numeric_limits<std::int32_t>::max() - 1);
  // An unreadable value is not reported, because an empty `before` would pass for no count at all
  // and RestoreSharedCount would then delete the value.
  if (beforeWriting && (!found || count)) beforeWriting(count, users + 1);
  WriteCount(registry, key, path, type, users + 1);
}

void RestoreSharedCount(rt::Registry& registry, const std::string& path, std::optional<std::int32_t> before,
                        std::int32_t after) {
  const rt::HKey key = OpenSharedDlls(registry);
  const KeyCloser closer{registry, key};
  rt::RegValue value;
  if (registry.QueryValue(key, path, value) != rt::ERROR_SUCCESS) return;
  // An unreadable count compares unequal to any number, so it is left alone as well.
  if (StoredCount(value) != after) return;
  if (before) {
    WriteCount(registry, key, path, value.type, *before);
  } else {
    registry.DeleteValue(key, path);
  }
}

bool DecreaseSharedCount(rt::Registry& registry, const std::string& path) {
  const rt::HKey key = OpenSharedDlls(registry);
  const KeyCloser closer{registry, key};
  rt::RegValue value;
  const rt::RegResult found = registry.QueryValue(key, path, value);
  if (found == rt::ERROR_FILE_NOT_FOUND) return false;
  std::optional<std::int32_t> count;
  if (found == rt::ERROR_SUCCESS) count = StoredCount(value);
  // A count that cannot be read is taken as two users and written as a number.
  const std::uint32_t type = count ? value.type : rt::REG_DWORD;
  // A count of 1 leaves 0 and the value is deleted; an unreadable one leaves 2 - 1 = 1, so the
  // file is kept this time.
  const std::int32_t left = (count ? *count : 2) - 1;
  if (left > 0) {
    WriteCount(registry, key, path, type, left);
    return false;
  }
  registry.DeleteValue(key, path);
  return true;
}

}  // namespace setup
