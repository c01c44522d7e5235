/*
 * Checks how ExpandConstants puts the values of a TSetupFolders into a text. A table covers the
 * four folders, the next test the two uninstall files, whose constants are replaced only once they
 * are set, and the last the order of the passes, which shows when a folder's own value holds a
 * constant.
 */
#include "setup/script/constants.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

TEST(ExpandConstants, ReplacesTheFourFoldersAsTheTableSays) {
  const TSetupFolders folders{"Z:\\media\\CD", "C:\\Program Files\\Kavlor", "C:\\WINDOWS",
                              "C:\\WINDOWS\\SYSTEM"};
  // The Windows folder ends in a backslash here too, so the joining rule is tested on more than a
  // drive root.
  const TSetupFolders atRoot{"Z:\\", "C:\\", "C:\\WINDOWS\\", "C:\\WINDOWS\\SYSTEM"};
  struct Case {
    const char* text;
    const TSetupFolders& folders;
    const char* expanded;
  };
  // What is no complete constant stays as typed: in "{ap{app}p}" only the inner one is replaced.
  const Case cases[] = {
      {"{app}\\kavlor", folders, "C:\\Program Files\\Kavlor\\kavlor"},
      {"{app}kavlor", folders, "C:\\Program Files\\Kavlorkavlor"},
      {"{app}\\kavlor", atRoot, "C:\\kavlor"},  // one backslash after a drive root
      {"{app}kavlor", atRoot, "C:\\kavlor"},    // the root already ends in one
      {"{win}\\kavlor.ini", atRoot, "C:\\WINDOWS\\kavlor.ini"},
      {"{src}\\SETUP.1 and {sys}\\x.dll", folders, "Z:\\media\\CD\\SETUP.1 and C:\\WINDOWS\\SYSTEM\\x.dll"},
      {"{app}\\a;{app}\\b;{app}", folders,
       "C:\\Program Files\\Kavlor\\a;C:\\Program Files\\Kavlor\\b;C:\\Program Files\\Kavlor"},
      {"{APP}\\kavlor {Win} {SRC}", folders, "{APP}\\kavlor {Win} {SRC}"},  // case-sensitive
      {"{ap{app}p}", folders, "{apC:\\Program Files\\Kavlorp}"},
      {"", folders, ""},
      {"{app", folders, "{app"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandConstants(c.text, c.folders), c.expanded) << c.text;
}

TEST(ExpandConstants, TheUninstallFilesAreNamedOnceTheyAreKnown) {
  // The two uninstall files are left unset, so their constants survive the first expansion while
  // {app} is replaced.
  TSetupFolders folders{"Z:\\cd", "C:\\Kavlor", "C:\\WINNT", "C:\\WINNT\\system32"};
  const std::string text = "/U \"{uninstdata}\" \"{uninstlog}\" {app}";
  EXPECT_EQ(ExpandConstants(text, folders), "/U \"{uninstdata}\" \"{uninstlog}\" C:\\Kavlor");
  folders.uninstallData = "C:\\Kavlor\\UNINST0.001";
  folders.uninstallLog = "C:\\Kavlor\\UNINST1.001";
  EXPECT_EQ(ExpandConstants(text, folders),
            "/U \"C:\\Kavlor\\UNINST0.001\" \"C:\\Kavlor\\UNINST1.001\" C:\\Kavlor");
  EXPECT_EQ(ExpandConstants("{uninstlog}\\x {UNINSTLOG}", folders), "C:\\Kavlor\\UNINST1.001\\x {UNINSTLOG}");
}

TEST(ExpandConstants, APassSkipsWhatItInsertedButLaterPassesSeeIt) {
  // The "{app}\" pass does not search its own insertion again (or it would
  // never end); the later passes run over the whole text.
  EXPECT_EQ(ExpandConstants("{app}\\f", {"S", "A{app}\\", "W", "Y"}), "AA{app}\\\\f");
  // Both {app} forms first become "X\{win}", then the later {win} pass turns each into "X\W".
  EXPECT_EQ(ExpandConstants("{app}\\f {app}", {"S", "X\\{win}", "W", "Y"}), "X\\W\\f X\\W");
}

}  // namespace
}  // namespace setup
