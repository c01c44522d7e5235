#pragma once
// Use counts of shared files, kept in the registry under SharedDLLs by the
// file's full path, so that a file several programs install is removed only
// when the last of them goes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "runtime/win32/registry.h"

namespace setup {

inline constexpr char kSharedDllsKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

// Adds one user of `path`; a file that existed without a count already had
// one. `beforeWriting` hears the count before (nothing when there was none)
// and after, just before the new count is written; it is not called for a
// count that cannot be read. Throws ESetupError when the key cannot be opened.
void IncreaseSharedCount(
    rt::Registry& registry, const std::string& path, bool existedBefore,
    const std::function<void(std::optional<std::int32_t> before, std::int32_t after)>& beforeWriting = {});

// Puts the count of `path` back to `before` (no count when nothing), but only
// while it still is `after`: a count someone else has changed since is left.
void RestoreSharedCount(rt::Registry& registry, const std::string& path, std::optional<std::int32_t> before,
                        std::int32_t after);

// Takes one user off `path`. True when no user is left (the count's value is
// then deleted); false while the file is still in use, or when it has no count.
bool DecreaseSharedCount(rt::Registry& registry, const std::string& path);

}  // namespace setup
