// The start-up of the main window and the New war command.

#include <utility>

#include "game/window/zarvo_form.h"
#include "runtime/base/translation.h"

#include "runtime/forbidden.h"

namespace kavlor {

void ZarvoForm1::Form_Load() {
  mask4.pctMsk.SetAutoSize(true);
  InitialLayout();
  // The generator was seeded by whoever built the environment: from the clock
  // in a window, from --seed or the console in headless runs.
  WorldTable world;
  try {
    world = ReadWorldFile(Env().appPath + "/" + kWorldFileName,
                          {Map1.PictureWidth(), Map1.PictureHeight(), mask4.pctMsk.PictureWidth(),
                           mask4.pctMsk.PictureHeight()});
  } catch (const WorldFileError& error) {
    Fail(rt::Tr("The world data file is damaged, so Kavlor cannot start.\r\n\r\n%1", {error.what()}));
    return;
  }
  Map1.SetAutoRedraw(true);
  pctTransfer.currentX = 0;
  pctTransfer.currentY = 0;
  pctTransfer.Print(rt::Tr(" Transfer"));
  war.Start(std::move(world));
  ShowLastWarOffer();
  mnuFileNew_Click();
}

void ZarvoForm1::Fail(const std::string& message) {
  MsgBox(message, rt::MsgButtons::Ok, "Kavlor", rt::MsgIcon::Critical);
  exitCode_ = 1;
  quitting_ = true;  // nothing to lose: no question on the way out
  Close();
}

void ZarvoForm1::mnuFileExit_Click() {
  if (MsgBox("Do you really want to QUIT?", rt::MsgButtons::YesNo, "Kavlor") == rt::MsgResult::No) return;
  quitting_ = true;
  Close();
}

// Closing the window asks the same question, unless Exit has asked it already.
// A war in progress is kept for Resume Last War.
void ZarvoForm1::Form_QueryUnload(bool& cancel) {
  if (!quitting_)
    cancel = MsgBox("Do you really want to QUIT?", rt::MsgButtons::YesNo, "Kavlor") == rt::MsgResult::No;
  if (!cancel && exitCode_ == 0 && !KeepLastWar()) {
    cancel = true;
    quitting_ = false;
  }
}

void ZarvoForm1::EndWithoutQuestion() {
  unattended_ = true;
  quitting_ = true;
  Close();
}

void ZarvoForm1::KeepLastWarNow() {
  const bool before = std::exchange(unattended_, true);
  KeepLastWar();
  unattended_ = before;
}

void ZarvoForm1::mnuFileNew_Click() { OpenSetupPanel(); }

// Not modal: the window can stay open while the war goes on, and shows it as
// it stood when opened or brought up again.
void ZarvoForm1::mnuFileStatistics_Click() { statisticsWindow.Show(); }

}  // namespace kavlor
