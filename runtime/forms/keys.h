#pragma once
// Keys as the forms' key events name them: the old runtime's key codes (a
// letter or digit is its upper-case character) and the shift state of the
// mouse events (1 Shift, 2 Control, 4 Alt).

namespace rt {

enum KeyCode {
  kKeyBack = 8,
  kKeyTab = 9,
  kKeyReturn = 13,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
};

enum ShiftMask { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

}  // namespace rt
