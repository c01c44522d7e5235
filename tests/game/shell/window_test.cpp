// The splash window, the about box and the help viewer in real windows.

#include <gtest/gtest.h>

#include <QWidget>

#include "game/shell/about.h"
#include "game/shell/splash.h"
#include "runtime/qt/help_window.h"
#include "runtime/qt/presenter.h"

using namespace kavlor;

namespace {

// A std::string and not a bare literal, so that file names can be joined to it with +.
const std::string kOutput = KAVLOR_TEST_OUTPUT_DIR;

class ShellWindowTest : public ::testing::Test {
 protected:
  rt::Clock clock;
  rt::Random random{1};
  rt::ScriptedMessageBoxes messages;
  rt::Environment env{clock, random, messages, "."};
};

TEST_F(ShellWindowTest, SplashAndAboutBoxOnScreen) {
  frmSplash splash(env);
  rt::Presenter splashWindow(splash);
  splashWindow.Show();
  EXPECT_TRUE(splashWindow.Window()->isVisible());
  // The main window appears while the splash is up; the splash stays over it.
  EXPECT_TRUE(splashWindow.Window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // The pictures are for viewing: the tests assert that saving worked, not what the images show.
  ASSERT_TRUE(splashWindow.SaveScreenshot(kOutput + "/splash_window.png"));

  rt::ScriptedShell shell;
  // The store path leads nowhere, which does no harm here because the system info button is never
  // pressed.
  frmAbout about(env, {shell, "/nonexistent/registry.db"});
  rt::Presenter aboutWindow(about);
  aboutWindow.Show();
  EXPECT_EQ(aboutWindow.Window()->windowTitle(), "About Kavlor");
  ASSERT_TRUE(aboutWindow.SaveScreenshot(kOutput + "/about_window.png"));
  // The press is made inside Deliver, and the window must be hidden by the time that call returns.
  rt::Presenter::Deliver([&] { about.cmdOK.Press(); });
  EXPECT_FALSE(aboutWindow.Window()->isVisible());
}

TEST_F(ShellWindowTest, TheGamesHelpInTheHelpViewer) {
  rt::QtHelpService help;
  // ShowHelp comes before ShowTopic in both rounds, so that a help window with the file loaded is
  // there to take the topic. The second round reuses the same service with the other command.
  ASSERT_TRUE(help.ShowHelp(KAVLOR_HELP_FILE, rt::HELP_CONTENTS));
  help.Window()->ShowTopic("attack");
  ASSERT_TRUE(help.Window()->grab().save(QString::fromStdString(kOutput + "/help_contents.png")));
  ASSERT_TRUE(help.ShowHelp(KAVLOR_HELP_FILE, rt::HELP_FINDER));
  help.Window()->ShowTopic("cards");
  ASSERT_TRUE(help.Window()->grab().save(QString::fromStdString(kOutput + "/help_index.png")));
}

}  // namespace
