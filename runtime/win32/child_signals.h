#pragma once
// What every program we start gets: no blocked signals, and SIGPIPE and
// SIGCHLD at their defaults, whatever this process did with them.

#include <signal.h>
#include <spawn.h>

namespace rt {

inline void SetChildSignals(posix_spawnattr_t& attributes, short extraFlags = 0) {
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGCHLD);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes,
                           static_cast<short>(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | extraFlags));
}

}  // namespace rt
