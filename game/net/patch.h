#pragma once
// What changed between two versions of a player's view of the war, as a
// patch: runs copied from the version the player has, and the bytes that are
// new. A war's view grows with its statistics and changes a little with each
// command, so a patch stays small however long the war. The host sends one
// after each change; a player whose copy does not take it asks for the whole.

#include <optional>
#include <string>
#include <string_view>

namespace kavlor::net {

// A patch that turns `from` into `to`.
std::string MakePatch(std::string_view from, std::string_view to);
// `from` with `patch` applied; nothing when the patch does not fit `from` or
// would make more than `longest` bytes.
std::optional<std::string> ApplyPatch(std::string_view from, std::string_view patch, std::size_t longest);

}  // namespace kavlor::net
