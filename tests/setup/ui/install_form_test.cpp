// The progress window over a real installation of a small medium: what it
// shows while the files are copied, and Cancel rolling everything back.
#include "setup/ui/install_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "runtime/forms/render.h"
#include "runtime/raster/png.h"
#include "tests/setup/machine_snapshot.h"
#include "tests/setup/ui/install_fixture.h"
#include "tests/setup/ui/form_checks.h"

namespace setup {
namespace {

using rt::MsgResult;

// Drives the progress window through a copy that reaches its end, a copy cancelled on the way, and
// bare calls of SetProgress without a copy. In the first two the test code sits in
// onProcessMessages, which is called again and again before Run returns, so it can look at the
// window or press its buttons in mid-copy. What the handlers gather is compared once Run is back.
TEST_F(InstallFormTest, TheWindowFollowsTheInstallationToItsEnd) {
  EXPECT_EQ(form.ClientWidth(), 389);
  EXPECT_EQ(form.ClientHeight(), 140);
  EXPECT_EQ(form.caption, "Setup");
  EXPECT_FALSE(form.captionButtons.minimize || form.captionButtons.maximize);
  test::ExpectControlsInsideParents(form);
  form.Show();

  std::vector<std::string> statuses, names;
  std::vector<int> positions;
  std::set<int> frames;
  bool pictured = false;
  // Both recorders append only when the text differs from the last entry, so repeated paints of
  // one file count once. Comparing with the last entry and not the whole list lets the empty name
  // stand both first and last.
  form.onRepaint = [&] {
    if (statuses.empty() || statuses.back() != form.StatusLabel.caption)
      statuses.push_back(form.StatusLabel.caption);
    if (names.empty() || names.back() != form.FilenameLabel.Path())
      names.push_back(form.FilenameLabel.Path());
  };
  form.onProcessMessages = [&] {
    positions.push_back(form.ProgressGauge.Position());
    EXPECT_TRUE(form.Running());
    EXPECT_TRUE(form.Animate1.Active());
    h.clock.Advance(80);  // the clip turns while the files are copied
    frames.insert(form.Animate1.CurrentFrame());
    // One picture is enough, taken at the first call past a third of the bar. The check below
    // expects big.dat to be under way at that moment, so other file sizes or another order on the
    // medium can break it.
    if (!pictured && form.ProgressGauge.Position() > form.ProgressGauge.max / 3) {
      pictured = true;
      rt::SavePng(rt::RenderForm(form), KAVLOR_TEST_OUTPUT_DIR "/setup_progress.png");
      EXPECT_EQ(form.FilenameLabel.Path(), kApp + "\\Saved Wars\\Campaigns\\Long Ago\\big.dat");
      EXPECT_TRUE(form.FilenameLabel.caption.starts_with("C:\\...\\")) << form.FilenameLabel.caption;
      EXPECT_TRUE(form.FilenameLabel.caption.ends_with("\\big.dat")) << form.FilenameLabel.caption;
    }
  };
  ASSERT_TRUE(Run());
  EXPECT_TRUE(pictured);
  EXPECT_TRUE(h.messages.Shown().empty());
  EXPECT_FALSE(form.Running());
  EXPECT_FALSE(form.Animate1.Active());
  EXPECT_GT(frames.size(), 1u);
  EXPECT_TRUE(form.CommonControlsUpdateInstalled());
  EXPECT_EQ(form.ProgressGauge.Position(), form.ProgressGauge.max);
  EXPECT_GT(form.ProgressGauge.max, 300000 / 2);
  EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
  EXPECT_EQ(statuses,
            (std::vector<std::string>{"Creating Folders...", "Copying Program files...",
                                      "Creating Program icons...", "Creating Uninstall information..."}));
  EXPECT_EQ(names, (std::vector<std::string>{"", kApp + "\\Saved Wars\\Campaigns\\Long Ago\\big.dat",
                                             kApp + "\\README.TXT", kApp + "\\40COMUPD.EXE", ""}));
  EXPECT_EQ(ReadHost(Host(kApp + "\\README.TXT")), "Read me.\n");
  EXPECT_TRUE(form.Close());  // once the installation is over the window may go
}

TEST_F(InstallFormTest, CancelAnsweredYesRollsEverythingBack) {
  const std::string before = MachineSnapshot(*machine, temp.Path());
  form.Show();
  int calls = 0;
  form.onProcessMessages = [&] {
    ++calls;
    if (calls == 3) {
      // The answer is queued before the press, because the question comes up inside the press and
      // takes its answer at once.
      h.messages.Answer(MsgResult::No);  // the user thinks again
      form.CancelButton.Press();
    } else if (calls == 5) {
      h.messages.Answer(MsgResult::Yes);
      EXPECT_FALSE(form.Close());  // the close box asks too, and the window stays
    }
  };
  EXPECT_FALSE(Run());
  ASSERT_EQ(h.messages.Shown().size(), 2u);
  for (const rt::MessageBoxRequest& box : h.messages.Shown()) EXPECT_EQ(box.title, "Exit Setup");
  EXPECT_EQ(calls, 5);  // No went on copying; Yes stopped at once
  EXPECT_EQ(MachineSnapshot(*machine, temp.Path()), before);
  EXPECT_FALSE(form.CommonControlsUpdateInstalled());
}

TEST_F(InstallFormTest, TheBarCountsBigInstallationsInCoarserSteps) {
  struct Case {
    std::int64_t position, maximum;
    int max, shown;
  };
  // Ten times INT_MAX is 21474836470, too much for the bar's int, and so is half of it. The
  // expected divisor is 11, which gives a bar of 1952257860 and a half-way position of 976128930,
  // both rounded down. The small case 5 of 10 stays undivided, and a maximum of zero holds the
  // position at 0 although 7 is asked for.
  const std::int64_t huge = std::int64_t{10} * INT_MAX;
  for (const Case& c :
       std::vector<Case>{{5, 10, 10, 5},
                         {huge / 2, huge, static_cast<int>(huge / 11), static_cast<int>(huge / 2 / 11)},
                         {huge, huge, static_cast<int>(huge / 11), static_cast<int>(huge / 11)},
                         {7, 0, 0, 0}}) {
    form.SetProgress(c.position, c.maximum);
    EXPECT_EQ(form.ProgressGauge.max, c.max) << c.maximum;
    EXPECT_EQ(form.ProgressGauge.Position(), c.shown) << c.position;
  }
}

}  // namespace
}  // namespace setup
