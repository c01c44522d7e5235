#pragma once
// Use counts of shared files, kept in the registry under SharedDLLs by the
// file's full path, so that a file several programs install is removed only
// when the last of them goes.

#include <string>

#include "runtime/win32/registry.h"

namespace setup {

inline constexpr char kSharedDllsKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

// Adds one user of `path`; a file that existed without a count already had
// one. Throws ESetupError when the key cannot be opened.
void IncreaseSharedCount(rt::Registry& registry, const std::string& path, bool existedBefore);

// Takes one user off `path`. True when no user is left (the count's value is
// then deleted); false while the file is still in use, or when it has no count.
bool DecreaseSharedCount(rt::Registry& registry, const std::string& path);

}  // namespace setup
