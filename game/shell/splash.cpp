// The splash window and its two steps on Timer1.

#include "game/shell/splash.h"

#include "game/art/art.h"
#include "game/shell/about.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {
// Blue sits in the top byte of these colours, so 0xFF0000 is blue here, where HTML notation would
// read it as red.
constexpr rt::Color kBlue = 0xFF0000;
constexpr rt::Color kWhite = 0xFFFFFF;
}  // namespace

frmSplash::frmSplash(rt::Environment& env) : rt::Form(env) {
  DeclareForm("frmSplash", "", 488, 240);
  sizable = false;
  borderStyle = rt::BorderStyle::None;
  startPosition = rt::StartPosition::ScreenCenter;
  showInTaskbar = false;
  backColor = kBlue;
  defaultTitle = std::string(kAppTitle);
  keyPreview = true;
  onKeyPress = [this](int key) { Form_KeyPress(key); };

  Declare(Frame1, "Frame1", nullptr, {8, 4, 472, 228});
  Frame1.SetBorderStyle(0);
  Frame1.SetBackColor(kBlue);
  // A click anywhere on it lets the splash go.
  Frame1.accessibleName = "Kavlor splash";
  Frame1.accessibleRole = rt::AccessibleRole::Button;
  Declare(imgLogo, "imgLogo", &Frame1, {12, 18, 209, 191});
  imgLogo.picture = art::Load(art::kSplashLogo);
  imgLogo.pictureSteps = art::DenseSteps(art::kSplashLogo);
  imgLogo.stretch = true;
  imgLogo.accessibleName = "Kavlor logo";
  Declare(lblProductName, "lblProductName", &Frame1, {236, 30, 224, 52});
  lblProductName.font = {"Arial", 32.25, true};
  Declare(lblVersion, "lblVersion", &Frame1, {240, 92, 220, 22});
  lblVersion.font = {"Arial", 12, true};
  Declare(lblPlatform, "lblPlatform", &Frame1, {228, 176, 232, 28}, "For 32 bit Windows");
  lblPlatform.font = {"Arial", 15.75, true};
  lblPlatform.alignment = rt::Alignment::Right;
  // The labels lie on top of Frame1 but take the logo's handler: a click on them moves one step
  // on, while a click on the bare frame closes the splash at once.
  for (rt::Label* label : {&lblProductName, &lblVersion, &lblPlatform}) {
    label->backColor = kBlue;
    label->foreColor = kWhite;
    label->onClick = [this] { Logo_Click(); };
  }
  // Declared stopped; Form_Load starts it, so the first 3000 ms count from the load.
  DeclareTimer(Timer1, "Timer1", 3000, false);

  onLoad = [this] { Form_Load(); };
  Frame1.onClick = [this] { Frame1_Click(); };
  imgLogo.onClick = [this] { Logo_Click(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
}

void frmSplash::Form_Load() {
  splashStep = 0;
  lblVersion.caption = VersionText();
  lblProductName.caption = std::string(kAppTitle);
  Timer1.SetEnabled(true);
}

// The main window may already be up from the first step, so showMainWindow can be called a second
// time and has to cope with that.
void frmSplash::Form_KeyPress(int) {
  Close();
  ShowMainWindow();
}

void frmSplash::Frame1_Click() {
  Close();
  ShowMainWindow();
}

void frmSplash::Logo_Click() { NextStep(); }

void frmSplash::Timer1_Timer() { NextStep(); }

// Shared by the timer and the logo clicks. Left alone, the tick at 3 seconds shows the main window
// and the one at 6 seconds closes the splash. The timer runs on after the first step, because its
// next tick is what does the closing.
void frmSplash::NextStep() {
  if (splashStep == 0) {
    splashStep = 1;
    ShowMainWindow();
  } else {
    Timer1.SetEnabled(false);
    Close();
  }
}

void frmSplash::ShowMainWindow() {
  // Calling an empty std::function throws, so a splash without a callback just shows nothing
  // further.
  if (showMainWindow) showMainWindow();
}

}  // namespace kavlor
