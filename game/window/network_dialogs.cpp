// The network dialogs as they are laid out.

#include "game/window/network_dialogs.h"

#include "game/art/art.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {
// Builds the three network dialogs control by control in fixed pixel coordinates, with their
// texts, limits and starting states. The constructors wire just the buttons that dismiss a dialog;
// NetworkPlay attaches the rest and, through ShowHostForm, fills in the host dialog's names, codes
// and seat states. Chat lines arrive later through Add, after the form is built.
constexpr int kRowTop = 52, kRowStep = 30;
constexpr std::size_t kLongestChat = 500;  // as the host takes it
}  // namespace

frmHostWar::frmHostWar(rt::Environment& env) : rt::Form(env) {
  // The first pixel under the army rows. Everything lower is placed from it and the form's height
  // grows with it, so a change in kArmies moves the whole foot of the dialog along.
  const int below = kRowTop + kArmies * kRowStep;
  DeclareForm("frmHostWar", "Host a War", 580, below + 136);
  desktopLook = true;
  borderStyle = rt::BorderStyle::Dialog;
  captionButtons.minimize = captionButtons.maximize = false;
  startPosition = rt::StartPosition::OwnerCenter;
  icon = art::Load(art::kIcon);
  Declare(lblIntro, "lblIntro", nullptr, {12, 8, 556, 36},
          "Tick the armies whose players join from their own screens, then press Host. Each of them "
          "needs the address and the code of its army.");
  lblIntro.wordWrap = true;
  for (Int16 k = 1; k <= kArmies; ++k) {
    // Armies count from 1, so army 1 sits at 52 and army 3 at 52 + 2 * 30 = 112.
    const int top = kRowTop + (k - 1) * kRowStep;
    const std::string n = std::to_string(k);
    Declare(chkRemote[k], "chkRemote" + n, nullptr, {12, top, 124, 22});
    Declare(txtCode[k], "txtCode" + n, nullptr, {140, top, 224, 22});  // a whole join code
    txtCode[k].locked = true;                                          // to be read and copied, not typed
    Declare(lblSeat[k], "lblSeat" + n, nullptr, {370, top + 3, 196, 18});
    // Lies over the right end of the seat label, which runs from 370 to 566. ShowHostForm shows
    // the button for remote seats alone, whose texts, "joined" and "waiting", are short.
    Declare(cmdComputer[k], "cmdComputer" + n, nullptr, {484, top - 1, 84, 24}, "Computer");
    cmdComputer[k].enabled = false;
  }
  Declare(lblPort, "lblPort", nullptr, {12, below + 6, 124, 18}, "&Port (0: any):");
  Declare(txtPort, "txtPort", nullptr, {140, below + 3, 104, 22});
  // Five digits hold the highest port, 65535.
  txtPort.maxLength = 5;
  txtPort.SetText("0");
  Declare(lblAddress, "lblAddress", nullptr, {12, below + 38, 124, 18}, "Join at:");
  Declare(txtAddress, "txtAddress", nullptr, {140, below + 35, 428, 22});
  txtAddress.locked = true;
  Declare(lblWatch, "lblWatch", nullptr, {12, below + 70, 124, 18}, "To watch:");
  Declare(txtWatch, "txtWatch", nullptr, {140, below + 67, 224, 22});
  txtWatch.locked = true;
  Declare(cmdHost, "cmdHost", nullptr, {292, below + 102, 88, 26}, "&Host");
  cmdHost.isDefault = true;
  Declare(cmdStop, "cmdStop", nullptr, {386, below + 102, 88, 26}, "&Stop Hosting");
  cmdStop.enabled = false;
  Declare(cmdClose, "cmdClose", nullptr, {480, below + 102, 88, 26}, "Close");
  cmdClose.isCancel = true;
  // Closing leaves a hosted war running, since NetworkPlay owns the host; cmdStop ends it.
  cmdClose.onClick = [this] { Close(); };
}

frmJoinWar::frmJoinWar(rt::Environment& env) : rt::Form(env) {
  DeclareForm("frmJoinWar", "Join a War", 440, 118);
  desktopLook = true;
  borderStyle = rt::BorderStyle::Dialog;
  captionButtons.minimize = captionButtons.maximize = false;
  startPosition = rt::StartPosition::OwnerCenter;
  icon = art::Load(art::kIcon);
  Declare(lblAddress, "lblAddress", nullptr, {12, 13, 140, 18}, "&Address (host:port):");
  Declare(txtAddress, "txtAddress", nullptr, {156, 10, 272, 22});
  Declare(lblCode, "lblCode", nullptr, {12, 45, 140, 18}, "&Code:");
  Declare(txtCode, "txtCode", nullptr, {156, 42, 272, 22});
  // A code as shown takes 29 characters, 25 plus four hyphens.
  txtCode.maxLength = 40;
  Declare(cmdJoin, "cmdJoin", nullptr, {246, 80, 88, 26}, "&Join");
  cmdJoin.isDefault = true;
  Declare(cmdCancel, "cmdCancel", nullptr, {340, 80, 88, 26}, "Cancel");
  cmdCancel.isCancel = true;
  // JoinDialog goes on only with Ok, which PressJoin sets once address and code have passed its
  // checks.
  cmdCancel.onClick = [this] { SetModalResult(static_cast<int>(rt::MsgResult::Cancel)); };
}

frmChat::frmChat(rt::Environment& env) : rt::Form(env) {
  DeclareForm("frmChat", "Chat", 420, 250);
  desktopLook = true;
  icon = art::Load(art::kIcon);
  captionButtons.maximize = false;
  Declare(lstLines, "lstLines", nullptr, {8, 8, 404, 200});
  Declare(txtLine, "txtLine", nullptr, {8, 216, 316, 24});
  txtLine.maxLength = static_cast<int>(kLongestChat);
  Declare(cmdSend, "cmdSend", nullptr, {330, 215, 82, 26}, "&Send");
  cmdSend.isDefault = true;
}

void frmChat::Add(const std::string& who, const std::string& text) {
  lstLines.AddItem(who + ": " + text);
  // Scrolls the newest line to the bottom: with 30 lines and 12 visible rows the top becomes 18,
  // showing 18 to 29.
  lstLines.SetTopIndex(lstLines.Count() - lstLines.VisibleRows());
}

}  // namespace kavlor
