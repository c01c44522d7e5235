// A path shortened to fit its label: leading folders give way to "...\",
// then the drive, and the file name stays.
#include "setup/ui/path_label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/raster/text.h"

namespace setup {
namespace {

// Every character one unit wide, so a width is a number of characters.
int Characters(std::string_view text) { return static_cast<int>(text.size()); }

TEST(ShortenPathTest, LeadingFoldersGiveWayFirstThenTheDrive) {
  struct Case {
    std::string path;
    int width;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"C:\\Program Files\\Kavlor\\kavlor.exe", 100, "C:\\Program Files\\Kavlor\\kavlor.exe"},  // fits
      {"C:\\Program Files\\Kavlor\\kavlor.exe", 30, "C:\\...\\Kavlor\\kavlor.exe"},
      {"C:\\Program Files\\Kavlor\\kavlor.exe", 20, "C:\\...\\kavlor.exe"},
      {"C:\\Program Files\\Kavlor\\kavlor.exe", 15, "...\\kavlor.exe"},  // "\...\" drops the drive
      {"C:\\Program Files\\Kavlor\\kavlor.exe", 10, "kavlor.exe"},
      {"C:\\Program Files\\Kavlor\\kavlor.exe", 0, "kavlor.exe"},  // as short as it gets
      {"C:\\kavlor.exe", 12, "C:kavlor.exe"},                      // the root goes, then the drive
      {"C:\\kavlor.exe", 5, "kavlor.exe"},
      {"kavlor.exe", 3, "kavlor.exe"},                       // no folder part at all
      {"Games\\Kavlor\\kavlor.exe", 18, "...\\kavlor.exe"},  // a relative path
      {"C:kavlor.exe", 4, "kavlor.exe"},
      {"", 0, ""},
      {"C:\\a\\b\\", 5, "...\\"},  // a folder without a name
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShortenPath(c.path, Characters, c.width), c.expected) << c.path << " in " << c.width;
}

TEST(PathLabelTest, TheLabelShortensWithItsOwnFontAndWidth) {
  TNewPathLabel label;
  label.font = {"Arial", 8};
  label.Move(0, 0, 150, 16);
  const std::string path = "C:\\Program Files\\Kavlor\\Saves\\Kavlor\\Friends & Foes.sav";
  label.SetPath(path);
  EXPECT_EQ(label.Path(), path);
  const std::string shown = ShortenPath(path, label.font, 150);
  EXPECT_TRUE(shown.starts_with("C:\\...\\")) << shown;
  EXPECT_TRUE(shown.ends_with("\\Friends & Foes.sav")) << shown;
  EXPECT_LE(rt::TextWidth(label.font, shown), 150);
  // An ampersand in a path is text, not an access key.
  EXPECT_EQ(label.caption, shown.substr(0, shown.find('&')) + "&&" + shown.substr(shown.find('&') + 1));

  label.SetWidth(1000);  // room for all of it
  EXPECT_EQ(label.caption, "C:\\Program Files\\Kavlor\\Saves\\Kavlor\\Friends && Foes.sav");
}

}  // namespace
}  // namespace setup
