#pragma once
// The splash window: the program's name and version on blue, for three seconds
// alone and three more beside the main window. A key or a click cuts it short.

#include <cstdint>
#include <functional>

#include "runtime/forms/form.h"

namespace kavlor {

class frmSplash : public rt::Form {
 public:
  explicit frmSplash(rt::Environment& env);

  // Shows the main window, making it first when it does not exist yet; set by
  // the program, so that the splash needs to know nothing of the game.
  std::function<void()> showMainWindow;

  void Form_Load();
  // A key typed anywhere in the window (the window sees every key first).
  void Form_KeyPress(int keyAscii);
  void Frame1_Click();
  void Logo_Click();  // the logo and every label
  void Timer1_Timer();

  std::int16_t splashStep = 0;  // 1 once the main window has been shown

  // A borderless blue picture box holds the rest: the runtime's frame always
  // draws its etched outline.
  rt::PictureBox Frame1;
  rt::ImageBox imgLogo;
  rt::Label lblProductName, lblVersion, lblPlatform;
  rt::Timer Timer1;

 private:
  void ShowMainWindow();
  void NextStep();
};

}  // namespace kavlor
