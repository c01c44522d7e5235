#include "setup/ui/main_form.h"

#include <cmath>
#include <cstdlib>

#include "runtime/forms/colors.h"
#include "runtime/raster/scaled.h"
#include "runtime/raster/text.h"
#include "setup/install/setup_state.h"
#include "setup/script/records.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

constexpr rt::Color kNavy = rt::Rgb(0, 0, 128);

// The system colours a script may name (0x80000000 + index), as this
// machine's desktop shows them.
rt::Color SystemColor(int index) {
  switch (index) {
    case 1:
      return rt::Rgb(0, 128, 128);  // desktop
    case 2:
      return kNavy;  // active caption
    case 3:
      return rt::Rgb(128, 128, 128);  // inactive caption
    case 5:
      return rt::kColorWindow;
    case 8:
      return rt::kColorWindowText;
    case 13:
      return kNavy;  // highlight
    case 14:
      return rt::Rgb(255, 255, 255);  // highlight text
    case 16:
      return rt::kColorButtonShadow;
    case 20:
      return rt::kColorButtonHighlight;
    default:
      return rt::kColorButtonFace;  // scroll bars, menus, faces
  }
}

// Darkens a colour by 4/255 per band, multiplying before dividing so that the integers keep their
// precision. Band 0 leaves the colour as it is; band 63 has scale 3, so a channel of 255 becomes 3
// and one of 128 becomes 1. Bands must stay within 0 to 63: at 64 the scale would already be -1.
rt::Color Shade(rt::Color color, int band) {
  const int scale = 255 - 4 * band;
  return rt::Rgb(rt::RedOf(color) * scale / 255, rt::GreenOf(color) * scale / 255,
                 rt::BlueOf(color) * scale / 255);
}

}  // namespace

rt::Color BackgroundRgb(std::int32_t color) {
  // A system colour has the top bit set and so reads as negative; its index sits in the low byte.
  // 0x80000005 gives index 5, the window colour.
  if (color < 0) return SystemColor(color & 0xFF);
  return static_cast<rt::Color>(color) & 0xFFFFFF;
}

// A zero divisor gives -1 instead of a division fault, so callers can't tell that case from a true
// result of -1.
int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  // The product is taken in 64 bits, since two large ints would overflow before the division
  // brings the value back into range.
  const long long product = static_cast<long long>(a) * b;
  const long long divisor = std::llabs(static_cast<long long>(c));
  // Half the divisor is added to the magnitude and the sign put back afterwards, so both signs
  // round alike: -5·1/2 becomes (5 + 1) / 2 = 3, then -3.
  const long long quotient = (std::llabs(product) + divisor / 2) / divisor;
  return static_cast<int>((product < 0) != (c < 0) ? -quotient : quotient);
}

TMainForm::TMainForm(rt::Environment& env, TSetupContext& context, Parts parts, int screenWidth,
                     int screenHeight)
    : rt::Form(env), c_(context), parts_(parts) {
  DeclareForm("MainForm", "Setup", screenWidth, screenHeight);
  backColor = kNavy;
  borderStyle = rt::BorderStyle::None;
  startPosition = rt::StartPosition::Manual;
  Declare(Background, "Background", nullptr, {0, 0, screenWidth, screenHeight});
  Declare(YesLabel, "YesLabel", nullptr, {0, 0, 24, 13}, "Yes");
  YesLabel.visible = false;
  Background.onPaintAtScale = [this](rt::Bitmap& surface, double scale) { PaintBackground(surface, scale); };
  onResize = [this] { Background.Move(0, 0, ClientWidth(), ClientHeight()); };

  DeclareSystemMenu(SystemSeparator, "SystemSeparator", "-");
  DeclareSystemMenu(AboutItem, "AboutItem", "&About Setup...");
  AboutItem.onClick = [this] { parts_.about.ShowModal(); };

  if ((c_.script.header.options & optSolidBackground) == 0) {
    const rt::Color color = BackgroundRgb(c_.script.header.backgroundColor);
    for (int i = 0; i < 64; ++i) palette_.push_back(Shade(color, i));
  }

  keyPreview = true;
  onKeyPress = [this](int) { KeyPressed(); };
  onQueryUnload = [this](bool& cancel) { QueryUnload(cancel); };
  onMinimize = [this] { FollowMinimize(true); };
  onRestore = [this] { FollowMinimize(false); };
  // The first activation starts the steps at once.
  onShow = [this] {
    if (activated_) return;
    activated_ = true;
    SetState(rt::WindowState::Maximized);
    installStep = TInstallStep::None;
    StepMessage();
  };

  TWizardForm& wizard = parts_.wizard;
  wizard.ownerForm = this;
  wizard.startPosition = rt::StartPosition::OwnerCenter;
  wizard.onStepMessage = [this] { PostStepMessage(); };
  wizard.onRequestClose = [this] { return Close(); };
  parts_.installForm.ownerForm = this;
  parts_.installForm.startPosition = rt::StartPosition::OwnerCenter;
  parts_.about.ownerForm = this;
}

// In design pixels, the surface holding `scale` device pixels for each.
void TMainForm::PaintBackground(rt::Bitmap& surface, double scale) const {
  const int width = static_cast<int>(std::lround(surface.Width() / scale));
  const int height = static_cast<int>(std::lround(surface.Height() / scale));
  const TScriptHeader& header = c_.script.header;
  const rt::Color color = BackgroundRgb(header.backgroundColor);
  if (palette_.empty()) {
    surface.Fill(color);
  } else {
    // The last band lies below the window: the bottom row is band 62's.
    for (int i = 0; i < 64; ++i) {
      const int top = MulDiv(height, i, 63), bottom = MulDiv(height, i + 1, 63);
      surface.FillRect(rt::DeviceRect({0, top, width, bottom - top}, scale), palette_[i]);
    }
  }
  const rt::Font title{"Times New Roman", 25, true, true};
  rt::DrawTextAtScale(surface, scale, 12, 12, title, header.productName, rt::Rgb(0, 0, 0));
  rt::DrawTextAtScale(surface, scale, 9, 9, title, header.productName, rt::Rgb(255, 255, 255));
  // The subtitle stands on its bottom edge.
  const rt::Font subtitle{"Arial", 8};
  const int line = rt::TextHeight(subtitle);
  rt::DrawTextAtScale(surface, scale, 12, 65 - line, subtitle, header.backgroundSubtitle, rt::Rgb(0, 0, 0));
  rt::DrawTextAtScale(surface, scale, 11, 64 - line, subtitle, header.backgroundSubtitle,
                      rt::Rgb(255, 255, 255));
}

// The order matters to KeyPressed, which raises the first visible window of this list and stops.
std::vector<rt::Form*> TMainForm::OwnedForms() const {
  return {&parts_.wizard, &parts_.installForm, &parts_.about};
}

void TMainForm::KeyPressed() {
  // The key is dropped; the window the user should be talking to comes up.
  for (rt::Form* form : OwnedForms())
    if (form->visible) {
      if (bringToFront) bringToFront(*form);
      return;
    }
}

void TMainForm::FollowMinimize(bool minimized) {
  // A repeated notice of the same state is ignored, so the owned windows are hidden and shown in
  // matching pairs.
  if (minimized == minimized_) return;
  minimized_ = minimized;
  // What the steps hid or showed meanwhile stays as they left it.
  for (rt::Form* form : OwnedForms()) {
    if (minimized) {
      form->HideWithOwner();
    } else {
      form->ShowWithOwner();
    }
  }
}

void TMainForm::QueryUnload(bool& cancel) {
  if (ending_) {
    closing_ = true;
    return;
  }
  if (runningPrograms_) {
    cancel = true;
    return;
  }
  if (installStep == TInstallStep::Installation && parts_.installForm.visible) {
    // The progress window asks, and stops the installation itself.
    parts_.installForm.Close();
    cancel = true;
    return;
  }
  if (installStep <= TInstallStep::Installation && !ConfirmExitSetup(Env().messages)) {
    cancel = true;
    return;
  }
  closing_ = true;
}

void TMainForm::EndApplication() {
  // Set before Close, because installStep is still 2 after a failed installation and QueryUnload
  // would otherwise ask whether to exit.
  ending_ = true;
  for (rt::Form* form : OwnedForms())
    if (form->visible) form->Hide();
  Close();
}

void TMainForm::PostStepMessage() {
  ++pendingSteps_;
  if (onPosted) onPosted();
}

void TMainForm::ProcessPostedMessages() {
  // A handler may dispatch events and so come back here while its step is still running. The
  // nested call returns at once and leaves the count to the outer loop.
  if (handling_) return;
  handling_ = true;
  // The count is read afresh each round, so a step posted by the handler itself, as the
  // installation step does, runs right after that handler returns. Once the window has closed,
  // remaining steps are dropped.
  while (pendingSteps_ > 0 && !Closed()) {
    --pendingSteps_;
    StepMessage();
  }
  handling_ = false;
}

void RestartComputer(rt::Machine& machine, rt::MessageBoxService& messages) {
  // Windows NT lets a process restart the machine only with the shutdown privilege enabled; the 95
  // family has no such privilege, so there the call is skipped. A refused privilege and a failed
  // restart end in the same message.
  const bool privilege = !machine.IsWindowsNT() || machine.EnableShutdownPrivilege();
  if (!privilege || !machine.ExitWindowsEx(rt::EWX_REBOOT))
    messages.Show({"Setup was unable to restart the computer. Please do this manually.", "",
                   rt::MsgButtons::Ok, rt::MsgIcon::Exclamation});
}

}  // namespace setup
