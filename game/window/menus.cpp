// The Help menu of the main window.

#include "game/model/zarvo_form.h"
#include "game/shell/about.h"
#include "game/shell/help_commands.h"
#include "game/shell/home_page.h"

#include "runtime/forbidden.h"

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
