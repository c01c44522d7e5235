// Kavlor's medium installed through Setup's real Qt windows (offscreen): the
// user clicks through the wizard, the progress window shows the copy, the
// last page finishes; every page is pictured, and the machine checked after.
#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "runtime/qt/presenter.h"
#include "setup/qt_setup.h"
#include "tests/kit/headless.h"
#include "tests/runtime/win32/machine_fixture.h"

namespace setup {
namespace {

class SetupQtTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    machine->refreshDesktopDatabase = false;
    h.env.windows = &windows;
  }

  // Lets the posted step messages and the windows' events run.
  static void Settle() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  }
  QPushButton* Button(rt::Form& form, const char* name) {
    QWidget* window = shown->PresenterOf(form)->Window();
    return window->findChild<QPushButton*>(name);
  }
  void Click(rt::Form& form, const char* name) {
    QPushButton* button = Button(form, name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
  }
  void Picture(rt::Form& form, const std::string& name) {
    EXPECT_TRUE(shown->PresenterOf(form)->SaveScreenshot(KAVLOR_TEST_OUTPUT_DIR "/" + name));
  }

  kit::Headless<> h;
  rt::QtWindows windows;
  rt::ScriptedShell shell;
  std::optional<TSetupProgram> program;
  std::optional<TQtSetupWindows> shown;
};

TEST_F(SetupQtTest, KavlorIsInstalledByClickingThroughTheWindows) {
  const std::string disk1 = Win(std::string(KAVLOR_MEDIA) + "/DISK1");
  program.emplace(h.env, *machine, shell, TSetupProgramOptions{{}, disk1, 1024, 768, "1.0.2"});
  ASSERT_TRUE(program->Start());
  TSetupWindows& windows = program->Windows();
  shown.emplace(windows);
  // The progress window is pictured once, half-way through the copy.
  bool pictured = false;
  const std::function<void()> dispatch = windows.main.dispatch;
  windows.main.dispatch = [&] {
    dispatch();
    const rt::ProgressBar& bar = windows.installForm.ProgressGauge;
    if (!pictured && bar.Position() > (bar.max - bar.min) / 2) {
      pictured = true;
      Picture(windows.installForm, "setup_qt_progress.png");
    }
  };
  rt::Presenter::Deliver([this] { program->Run(); });
  Settle();
  Picture(windows.main, "setup_qt_background.png");

  TWizardForm& wizard = windows.wizard;
  // Welcome, license, information, folder (created on Yes), program folder, ready.
  for (int page : {0, 1, 2, 3, 4, 5}) {
    ASSERT_EQ(wizard.pageNumber, static_cast<TWizardPage>(page));
    ASSERT_TRUE(wizard.visible);
    Picture(wizard, "setup_qt_page" + std::to_string(page) + ".png");
    if (page == 3) h.messages.Answer(rt::MsgResult::Yes);
    Click(wizard, "NextButton");
  }
  EXPECT_TRUE(pictured);
  ASSERT_EQ(windows.main.installStep, TInstallStep::LastPage);
  ASSERT_EQ(wizard.pageNumber, TWizardPage::Finished);
  EXPECT_EQ(Button(wizard, "NextButton")->text().toStdString(), "&Finish");
  Picture(wizard, "setup_qt_page7.png");
  shell.associatedProgram = "viewer";
  Click(wizard, "NextButton");
  EXPECT_TRUE(windows.main.Closed());
  EXPECT_EQ(program->Finish(), 0);
  EXPECT_EQ(h.messages.Unanswered(), 0u);

  // What the user finds: the game, its menu entries and the readme opened.
  const std::string app = Host("C:\\Program Files\\Kavlor");
  EXPECT_TRUE(std::filesystem::exists(app + "/kavlor"));
  EXPECT_TRUE(std::filesystem::exists(app + "/Zarvo44INI.dat"));
  EXPECT_TRUE(std::filesystem::exists(temp / "data-dirs/applications/Kavlor/Kavlor.desktop"));
  ASSERT_EQ(shell.calls.size(), 2u);
  EXPECT_EQ(shell.calls[1].parameter, app + "/README.TXT");
}

}  // namespace
}  // namespace setup
