#pragma once
// Whether a file may steer a program that can act with more rights than the
// people able to change the file, judged as ssh judges its key files and sudo
// its rules. A file passes when it is a regular file (not a link), owned by
// root or the invoking user, and writable by nobody else; and when every
// folder above it is owned by root or that user and writable by nobody else
// or sticky (as /tmp), so that nobody else can swap it either. A group that
// is its owner's own private group counts as the owner.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// The user who started this program (its real user id, not one it was raised to).
unsigned RealUserId();

// Why `hostPath` may not steer a program started by `user`, in a few words
// ("it is a symbolic link"); nothing when it may.
std::optional<std::string> UntrustedReason(const std::string& hostPath, unsigned user);

// Reads a file that passes those checks, made on the open file itself so it
// cannot be swapped between the check and the read; larger than `maxSize`
// is a fault too. The fault, or nothing with `bytes` filled.
std::optional<std::string> ReadTrustedFile(const std::string& hostPath, unsigned user, std::size_t maxSize,
                                           std::vector<std::uint8_t>& bytes);

// Removes the file (or, with `folder`, the empty folder) at the absolute
// `hostPath` without following any link that someone other than root or
// `user` could have put on its way: each folder is opened by descriptor from
// "/", a link is followed only when it is theirs and lies in a folder nobody
// else can change, and the entry removed is the one in the folder so opened,
// once that is seen to be the folder the path names. 0 or an errno; a refusal
// is EACCES with `why` saying it in a few words.
// `cache` keeps the folder last walked to, open, for the next removal in it:
// a folder reached without another's link stays the one it was, and is
// compared with what the path names each time.
struct TrustedFolder {
  std::string path;
  int fd = -1;
  unsigned user = 0;
  unsigned long device = 0, inode = 0;  // of the folder, as it was opened
  bool allTrusted = false;              // every folder on its way was only root's and the user's
  TrustedFolder() = default;
  TrustedFolder(const TrustedFolder&) = delete;
  TrustedFolder& operator=(const TrustedFolder&) = delete;
  ~TrustedFolder();
};
int RemoveTrusted(const std::string& hostPath, bool folder, unsigned user, std::string& why,
                  TrustedFolder* cache = nullptr);

}  // namespace rt
