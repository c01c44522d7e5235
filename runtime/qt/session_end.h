#pragma once
// runtime/qt: the ways a program ends without asking anyone, brought to the
// Qt event loop: SIGTERM and SIGHUP (a self-pipe: the handler only writes a
// byte, the loop does the rest), the session manager's end of session, and a
// display that goes away (Qt then ends the program by exit(): the last chance
// is an atexit hook). The program decides what ending means.

#include <functional>

namespace rt {

class SessionEnd {
 public:
  // Needs the Q(Gui)Application; only one at a time.
  SessionEnd();
  ~SessionEnd();
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

  // A signal asked the program to end: from the event loop, never the handler.
  std::function<void()> onTerminate;
  // The session is ending: save what must not be lost; the program may yet
  // be asked to go on (the user can cancel the logout).
  std::function<void()> onCommitData;
  // The program is ending through exit() without returning to its loop (a
  // closed display): the last chance to save, at most once.
  std::function<void()> onAbruptExit;
  // The program has ended through its own path: no more abrupt exit.
  void Disarm();

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace rt
