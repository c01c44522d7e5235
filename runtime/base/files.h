#pragma once
// Whole files on the host: read at once, and written so that a crash or a
// full disk never leaves a half-written file in place of the old one.

#include <string>
#include <string_view>

namespace rt {

// Reads a file whole (empty text when it does not exist); false on a read
// error, and for a folder (EISDIR) or a pipe, device or socket (ENODEV),
// which are refused without waiting.
bool ReadTextFile(const std::string& hostPath, std::string& text, int& error);
// Writes `data` as the whole of a regular file, made when missing. A folder
// (EISDIR) or a pipe, device or socket (ENODEV) is refused without waiting
// and left as it was. 0 or the errno of the failure.
int WriteRegularFile(const std::string& hostPath, std::string_view data);
// Writes `text` to a file of its own in the same folder, flushes it and puts
// it in place of `hostPath`, so the file is always either the old or the new
// one; a kill while it is written leaves no temporary file behind. 0 or the
// errno of the failure.
int WriteFileAtomically(const std::string& hostPath, std::string_view text);

}  // namespace rt
