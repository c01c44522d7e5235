/*
 * Tests the drive combo and the folder list on the fixture's drives, without a window. Rows are
 * checked by their text and also by their pixels: each control draws a row into a bitmap, and the
 * helpers compare it with the stored picture or look for the start of the text. The two controls
 * share the machine's current folder: the list sets it, and the combo takes its first drive from
 * it. Many results depend on the Windows version, so tests change the version before they build
 * the control that should follow it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/forms/paint_kit.h"
#include "setup/art/pictures.h"
#include "setup/ui/directory_list.h"
#include "setup/ui/drive_combo.h"
#include "tests/setup/ui/file_controls_fixture.h"

namespace setup::test {
namespace {

// Pixels of `picture` in `row` at (x, vertically centred) that differ from
// the picture with its key colour shown as `back`.
int PictureMismatches(const rt::Bitmap& row, int x, const std::string& picture, rt::Color back) {
  // The picture is expected in the middle of the row's height: one 16 pixels high in a row of 20
  // would start at 2. Pixels of the key colour count as transparent and must show the row's back
  // colour. The result is 0 for an exact match.
  const rt::Bitmap image = art::Picture(picture);
  const int top = (row.Height() - image.Height()) / 2;
  int mismatches = 0;
  for (int py = 0; py < image.Height(); ++py)
    for (int px = 0; px < image.Width(); ++px) {
      const rt::Color pixel = image.GetPixel(px, py);
      mismatches += row.GetPixel(x + px, top + py) != (pixel == art::kKeyColor ? back : pixel);
    }
  return mismatches;
}

// The leftmost column from `from` on where a pixel differs from `back`.
int FirstInkColumn(const rt::Bitmap& row, int from, rt::Color back) {
  // Columns are the outer loop, so the first hit is the leftmost one at any height. A row with
  // nothing drawn gives -1, which fails the lower bound in the test that uses it.
  for (int x = from; x < row.Width(); ++x)
    for (int y = 0; y < row.Height(); ++y)
      if (row.GetPixel(x, y) != back) return x;
  return -1;
}

TEST_F(FileControlsTest, DriveListShowsEveryDriveWithTheTextAndPictureOfItsKind) {
  struct Case {
    const char* lower;
    const char* upper;
    const char* picture;
  };
  const std::vector<Case> cases = {
      {"a:", "A:", "NFC_FLOPPY"},                                 // removable: the letter only
      {"c: kavlor", "C: KAVLOR", "NFC_HARD"},                     //
      {"d: games", "D: GAMES", "NFC_HARD"},                       //
      {"e: kavlor_1", "E: KAVLOR_1", "NFC_CDROM"},                // the label in the letter's case
      {"f: ", "F: ", "NFC_CDROM"},                                // no disk: an empty name, no box
      {"m: share", "M: SHARE", "NFC_NETWORK"},                    // no connection name: the label
      {"n: \\\\srv\\games", "N: \\\\SRV\\GAMES", "NFC_NETWORK"},  // the connection's name
      {"r: ramdrive", "R: RAMDRIVE", "NFC_RAM"},
  };
  TNewDriveComboBox combo(*machine);
  combo.BuildList();
  // The loops below index cases by the combo's rows, so a different count must end the test here.
  ASSERT_EQ(combo.Count(), static_cast<int>(cases.size()));
  EXPECT_EQ(combo.Drive(), 'C');  // the drive of the machine's current folder
  EXPECT_EQ(combo.Text(), "c: kavlor");
  for (int i = 0; i < combo.Count(); ++i) {
    EXPECT_EQ(combo.Item(i), cases[i].lower);
    // The default version uses the pictures whose names end in 95; the older ones have the same
    // names without it.
    const std::string picture = std::string(cases[i].picture) + "95";
    EXPECT_EQ(PictureMismatches(combo.DrawItem(i, 150, false), 4, picture, combo.backColor), 0) << picture;
    // A selected row has the selection colour behind the picture, so its transparent pixels must
    // change with it.
    EXPECT_EQ(PictureMismatches(combo.DrawItem(i, 150, true), 4, picture, rt::kSelection), 0) << picture;
  }
  // The new case rewrites the rows, but the chosen drive stays C.
  combo.SetTextCase(tcUpperCase);
  for (int i = 0; i < combo.Count(); ++i) EXPECT_EQ(combo.Item(i), cases[i].upper);
  EXPECT_EQ(combo.Drive(), 'C');
  // Listing A: and F:, which have no disk, brings up no error box.
  EXPECT_TRUE(messages.Shown().empty());

  // Before major version 4 the older pictures.
  machine->SetVersion(rt::WindowsVersion::nt351);
  // Built after the change of version; row 0 is the floppy drive.
  TNewDriveComboBox older(*machine);
  older.BuildList();
  EXPECT_EQ(PictureMismatches(older.DrawItem(0, 150, false), 4, "NFC_FLOPPY", older.backColor), 0);
}

TEST_F(FileControlsTest, RowsAreAsHighAsTheFontButNeverBelowTheirPictures) {
  TNewDriveComboBox combo(*machine);
  TNewDirectoryListBox list(*machine);
  EXPECT_EQ(combo.itemHeight, 16);
  EXPECT_EQ(list.itemHeight, 16);
  combo.font.size = list.font.size = 24;
  // The row height is worked out again in FontChanged, so the call has to follow the new size.
  combo.FontChanged();
  list.FontChanged();
  EXPECT_EQ(combo.itemHeight, rt::TextHeight(combo.font));
  EXPECT_GT(list.itemHeight, 16);
}

TEST_F(FileControlsTest, FolderListShowsThePathThenTheSortedSubfolders) {
  TNewDirectoryListBox list(*machine);
  rt::Label label;
  list.SetDirLabel(&label);
  int changes = 0;
  list.onDirChange = [&] { ++changes; };
  // The path is given in mixed case and comes back with the names as they are stored on the disk.
  ASSERT_TRUE(list.SetDirectory("d:\\games\\KAVLOR"));
  EXPECT_EQ(list.Directory(), "D:\\Games\\Kavlor");
  EXPECT_EQ(machine->GetCurrentDirectory(), "D:\\Games\\Kavlor");
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"D:\\", "Games", "Kavlor", "Help", "Maps", "saves"}));
  using F = TNewDirectoryListBox::TFolderPicture;
  const std::vector<F> pictures = {F::fpOpen, F::fpOpen, F::fpCurrent, F::fpClosed, F::fpClosed, F::fpClosed};
  // Path rows at 4·i + 4; subfolders at 4 · (backslashes of "D:\Games\Kavlor\") + 4.
  const std::vector<int> indents = {4, 8, 12, 16, 16, 16};
  for (int i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(list.ItemPicture(i), pictures[i]) << i;
    EXPECT_EQ(list.ItemIndent(i), indents[i]) << i;
  }
  EXPECT_EQ(list.ItemIndex(), 2);
  // Row 4 is the second subfolder, after three path rows and Help; its path is the current folder
  // plus its name.
  EXPECT_EQ(list.ItemPath(4), "D:\\Games\\Kavlor\\Maps");
  EXPECT_EQ(label.caption, "D:\\Games\\Kavlor");
  EXPECT_EQ(changes, 1);

  ASSERT_TRUE(list.SetDirectory("D:\\Games\\Kavlor"));  // read again, but no change to report
  EXPECT_EQ(changes, 1);
  // A folder that can't be opened returns false and leaves the old folder and its rows as they
  // were.
  EXPECT_FALSE(list.SetDirectory("D:\\Games\\Kavlor\\readme.txt"));  // a file is no folder
  EXPECT_FALSE(list.SetDirectory("D:\\Missing"));
  EXPECT_EQ(list.Directory(), "D:\\Games\\Kavlor");
  EXPECT_EQ(list.Count(), 6);
}

TEST_F(FileControlsTest, DoubleClickingTheRootShowsItsSubfoldersWithTheRootCurrent) {
  TNewDirectoryListBox list(*machine);
  int changes = 0;
  list.onDirChange = [&] { ++changes; };
  ASSERT_TRUE(list.SetDirectory("D:\\Games\\Kavlor"));
  list.SetItemIndex(0);
  list.onDblClick();
  EXPECT_EQ(list.Directory(), "D:\\");
  EXPECT_EQ(machine->GetCurrentDirectory(), "D:\\");
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"D:\\", "DISK2", "Games"}));
  EXPECT_EQ(list.ItemIndex(), 0);
  EXPECT_EQ(list.ItemPicture(0), TNewDirectoryListBox::fpCurrent);
  EXPECT_EQ(list.ItemPicture(2), TNewDirectoryListBox::fpClosed);
  EXPECT_EQ(list.ItemIndent(2), 8);
  // And down again into a subfolder.
  list.SetItemIndex(2);
  list.onDblClick();
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"D:\\", "Games", "Alpha", "Kavlor", "zeta"}));
  // Games is now the last path row, and the current folder is the one selected.
  EXPECT_EQ(list.ItemIndex(), 1);
  // One change each for Kavlor, the root and Games.
  EXPECT_EQ(changes, 3);
}

// A name is shown as stored if the volume keeps case and either tells case apart or the name has a
// small letter in it. So on a volume that keeps case without telling it apart, WINDOWS becomes
// windows and Program Files stays. Where case isn't kept, every name is lowered, whatever the last
// flag says.
TEST(FolderNameTest, ShownInLowerCaseOnlyWhereTheVolumeCannotTellCase) {
  struct Case {
    const char* name;
    bool preservesCase, caseSensitive;
    const char* shown;
  };
  const Case cases[] = {
      {"Program Files", true, true, "Program Files"},
      {"WINDOWS", true, true, "WINDOWS"},
      {"Program Files", true, false, "Program Files"},
      {"WINDOWS", true, false, "windows"},
      {"DISK2", true, false, "disk2"},
      {"2024", true, false, "2024"},
      {"Program Files", false, false, "program files"},
      {"WINDOWS", false, true, "windows"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DisplayFolderName(c.name, c.preservesCase, c.caseSensitive), c.shown)
        << c.name << " " << c.preservesCase << c.caseSensitive;
}

TEST_F(FileControlsTest, FolderNamesFollowTheCaseRulesOfTheirVolume) {
  // A name with a small letter in it, which would stay as it is on a volume that keeps case; on
  // the CD it is lowered too.
  std::filesystem::create_directories(temp / "cd/Kavlor MAPS");
  struct Case {
    rt::WindowsVersion version;
    const char* folder;
    std::vector<std::string> items;
  };
  const std::vector<Case> cases = {
      {rt::WindowsVersion::nt4, "D:\\", {"D:\\", "DISK2", "Games"}},        // NTFS: as stored
      {rt::WindowsVersion::win95, "D:\\", {"D:\\", "disk2", "Games"}},      // FAT: capitals lowered
      {rt::WindowsVersion::nt4, "E:\\", {"E:\\", "kavlor maps", "setup"}},  // CD: all lowered, not the root
  };
  // Each case sets the version first and builds a new list, so no rows read under the version
  // before remain.
  for (const Case& c : cases) {
    machine->SetVersion(c.version);
    TNewDirectoryListBox list(*machine);
    ASSERT_TRUE(list.SetDirectory(c.folder));
    EXPECT_EQ(list.Items(), c.items) << c.folder << " on " << rt::VersionName(c.version);
  }
}

// Each drive has its own current folder, and a pick goes back to it: D: opens at its root at first
// and at Games after a visit there.
TEST_F(FileControlsTest, PickingADriveMovesTheListToThatDrivesLastFolder) {
  TNewDirectoryListBox list(*machine);
  TNewDriveComboBox combo(*machine);
  // The link lets a pick in the combo move the list.
  combo.SetDirList(&list);
  ASSERT_TRUE(list.SetDirectory("C:\\WINDOWS"));
  combo.BuildList();
  combo.Pick(combo.FindItem("d: games"));
  EXPECT_EQ(list.Directory(), "D:\\");  // first time on D:: its root
  ASSERT_TRUE(list.OpenItem(list.FindItem("Games")));
  combo.Pick(combo.FindItem("c: kavlor"));
  EXPECT_EQ(list.Directory(), "C:\\WINDOWS");
  combo.Pick(combo.FindItem("d: games"));
  EXPECT_EQ(list.Directory(), "D:\\Games");
  // No disk in A:: the list stays, and so does the drive shown.
  const std::vector<std::string> before = list.Items();
  // The fixture never makes the folder behind A:, so the drive can't be opened. The combo goes
  // back to D: rather than show a drive that the list is not on.
  combo.Pick(combo.FindItem("a:"));
  EXPECT_EQ(list.Items(), before);
  EXPECT_EQ(combo.Drive(), 'D');
  EXPECT_EQ(combo.Text(), "d: games");
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(FileControlsTest, RowsDrawThePictureAtTheIndentAndTheTextFourPixelsAfterIt) {
  TNewDirectoryListBox list(*machine);
  ASSERT_TRUE(list.SetDirectory("D:\\Games\\Kavlor"));
  // One row for each picture: the root is open, Kavlor is current and Maps is closed.
  for (int index : {0, 2, 4}) {
    for (bool selected : {false, true}) {
      const rt::Color back = selected ? rt::kSelection : list.backColor;
      const rt::Bitmap row = list.DrawItem(index, 140, selected);
      const int indent = list.ItemIndent(index);
      const char* name = index == 0   ? "NFC_OPENFOLDER95"
                         : index == 2 ? "NFC_CURRENTFOLDER95"
                                      : "NFC_CLOSEDFOLDER95";
      EXPECT_EQ(PictureMismatches(row, indent, name, back), 0) << index;
      // The search starts just past the picture, so its own pixels don't count as text. For the
      // root, at indent 4, it starts at column 20 and the text must begin between 24 and 26; the
      // two spare columns allow for blank space at the left of a letter.
      const int text = FirstInkColumn(row, indent + 16, back);
      EXPECT_GE(text, indent + 20) << index;
      EXPECT_LE(text, indent + 22) << index;
    }
  }
  // A new back colour: the pictures' backgrounds follow it.
  list.backColor = rt::Rgb(255, 255, 192);
  // Row 4 has indent 16. The key colour must turn into the new back colour when the row is drawn,
  // not once when the picture is loaded.
  EXPECT_EQ(PictureMismatches(list.DrawItem(4, 140, false), 16, "NFC_CLOSEDFOLDER95", list.backColor), 0);
}

}  // namespace
}  // namespace setup::test
