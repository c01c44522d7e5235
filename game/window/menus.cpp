// The Mission and Help menus of the main window.

#include "game/shell/about.h"
#include "game/shell/help_commands.h"
#include "game/shell/home_page.h"
#include "game/war/vb_math.h"
#include "game/window/zarvo_form.h"

#include "runtime/forbidden.h"

namespace kavlor {

// Answers clicks on the Help and Mission items. The Help handlers first test their pointer in
// helpServices, so a service that was not supplied makes the click do nothing. The mission handler
// reads the current army from the war and shows its mission text or, when that must stay secret, a
// randomly chosen mocking refusal. A refusal takes numbers from war.Random().
void ZarvoForm1::mnuHelpContents_Click() {
  if (helpServices.help) ShowHelpContents(*helpServices.help, Env().appPath);
}

void ZarvoForm1::mnuHelpIndex_Click() {
  if (helpServices.help) ShowHelpIndex(*helpServices.help, Env().appPath);
}

void ZarvoForm1::mnuHelpHome_Click() {
  if (helpServices.shell)
    OpenHomePage(Env().appPath, HomePageAddress(Env().appPath), *helpServices.shell, *this);
}

// Not modal: the box can stay open while the game goes on.
void ZarvoForm1::mnuHelpAbout_Click() {
  if (helpServices.about) helpServices.about->Show();
}

void ZarvoForm1::mnuMissionSee_Click() {
  const ArmyRecord& army = war.State().armies[war.State().currentArmy];
  // An army played at another screen keeps its mission from this one.
  if ((army.kind == kHuman && commands->PlaysHere(war.State().currentArmy)) || !war.State().missionsOn) {
    MsgBox(army.name + ":\r\n" + war.State().missions[army.mission].text, rt::MsgButtons::Ok, "Missions");
    return;
  }
  struct Mockery {
    const char* title;
    rt::MsgIcon icon;
    const char* text;
  };
  static const Mockery kMockeries[] = {
      {"SPRUNG!", rt::MsgIcon::Information,
       "Ah Hah! Caught spying!\r\nYou must wait until it's your turn\r\nto see what your mission is!"},
      {"Stop peeking!", rt::MsgIcon::Exclamation,
       "NO! My mission!\r\nYou must wait until it's your turn\r\nto see what your mission is!"},
      {"Conspiracy.", rt::MsgIcon::Information,
       "This is classified information.\r\nIf I tell you, I will have to kill you.\r\nOr you could wait for "
       "your "
       "turn\r\nto see what your own mission is."},
      {"NO!", rt::MsgIcon::Information,
       "My mission! I finish it!\r\nYou just wait until your turn\r\nand finish your own mission!"},
      {"You intolerable species", rt::MsgIcon::None,
       "Spying is NOT tolerated in war!\r\nYour spies were all captured and executed. \r\nThey died slowly "
       "in one of "
       "our many torture chambers.\r\nLet that be a warning to you human scum!\r\nYour human armies will "
       "soon be "
       "exterminated,\r\nand our Kavlor world will be a better place\r\nfor computer players to live!"},
  };
  // Each step a fair coin: the chances are 1/2, 1/4, 1/8, 1/16 and 1/16.
  // Over the network the coin is the screen's own: the players check that
  // every chance drawn from the war's generator was the war's.
  rt::Random& coin = commands == &ownCommands_ ? war.Random() : mockeryCoin_;
  std::size_t chosen = 0;
  while (chosen < 4 && Int(2 * coin.Next()) != 1) ++chosen;
  const Mockery& m = kMockeries[chosen];
  MsgBox(m.text, rt::MsgButtons::Ok, m.title, m.icon);
}

}  // namespace kavlor
