/*
 * Checks path handling as work on text alone, with no file on disk. Tables feed
 * NormalizeWindowsPath and WildcardMatch with inputs next to their expected answers, and single
 * checks cover the functions that split and join a path.
 */
#include "runtime/win32/win_path.h"

#include <gtest/gtest.h>

namespace {

using namespace rt;

// path is resolved against current. expected is compared only when error is ERROR_SUCCESS, so rows
// that are refused say nothing about the output.
struct NormalCase {
  const char* path;
  const char* current;
  DWORD error;
  const char* expected;
};

TEST(WindowsPathTest, NormalisingResolvesDotsSeparatorsAndRefusesWhatTheSystemRefuses) {
  // current is used in three ways: sub\file is added to the whole folder, \top takes only its
  // drive, and D:rel takes the folder because the drives agree. Device names are compared up to
  // the first dot and without trailing blanks, so Aux.tar.gz is refused while my.con passes. Only
  // whole names with the digits 1 to 9 count for the ports shown, so COM0 and LPT10 are ordinary
  // names.
  const NormalCase cases[] = {
      {"C:\\Program Files\\Kavlor", "", ERROR_SUCCESS, "C:\\Program Files\\Kavlor"},
      {"c:/a//b/", "", ERROR_SUCCESS, "C:\\a\\b"},
      {"C:\\a\\.\\b\\..\\c", "", ERROR_SUCCESS, "C:\\a\\c"},
      {"C:\\..\\..\\etc", "", ERROR_SUCCESS, "C:\\etc"},  // ".." never climbs out of the drive
      {"C:\\a\\b\\..\\..\\..", "", ERROR_SUCCESS, "C:\\"},
      {"C:\\name. \\x", "", ERROR_SUCCESS, "C:\\name\\x"},  // trailing dots and blanks go
      {"C:", "", ERROR_SUCCESS, "C:\\"},
      {"sub\\file", "D:\\base", ERROR_SUCCESS, "D:\\base\\sub\\file"},
      {"\\top", "D:\\base", ERROR_SUCCESS, "D:\\top"},
      {"..\\up", "D:\\base\\deep", ERROR_SUCCESS, "D:\\base\\up"},
      {"D:rel", "D:\\base", ERROR_SUCCESS, "D:\\base\\rel"},
      {"\\\\server\\share\\x", "C:\\", ERROR_BAD_PATHNAME, ""},
      {"relative", "", ERROR_BAD_PATHNAME, ""},
      {"C:\\a<b", "", ERROR_INVALID_NAME, ""},
      {"C:\\a:b", "", ERROR_INVALID_NAME, ""},
      {"C:\\a*", "", ERROR_INVALID_NAME, ""},
      {"1:\\a", "", ERROR_INVALID_NAME, ""},
      // Device names, in any case and with any extension, as files or folders.
      {"C:\\CON", "", ERROR_INVALID_NAME, ""},
      {"C:\\dir\\nul.txt", "", ERROR_INVALID_NAME, ""},
      {"C:\\Aux.tar.gz", "", ERROR_INVALID_NAME, ""},
      {"C:\\prn \\x", "", ERROR_INVALID_NAME, ""},
      {"C:\\com1\\x", "", ERROR_INVALID_NAME, ""},
      {"C:\\LPT9.log", "", ERROR_INVALID_NAME, ""},
      {"C:\\COM0", "", ERROR_SUCCESS, "C:\\COM0"},
      {"C:\\LPT10", "", ERROR_SUCCESS, "C:\\LPT10"},
      {"C:\\console", "", ERROR_SUCCESS, "C:\\console"},
      {"C:\\null.txt", "", ERROR_SUCCESS, "C:\\null.txt"},
      {"C:\\my.con", "", ERROR_SUCCESS, "C:\\my.con"},
      {"", "", ERROR_PATH_NOT_FOUND, ""},
  };
  for (const NormalCase& c : cases) {
    std::string out;
    EXPECT_EQ(NormalizeWindowsPath(c.path, c.current, out), c.error) << c.path;
    if (c.error == ERROR_SUCCESS) {
      EXPECT_EQ(out, c.expected) << c.path;
    }
  }
  std::string out;
  // The last argument permits wildcards, so a star passes here that the table refuses in C:\a*.
  EXPECT_EQ(NormalizeWindowsPath("C:\\dir\\*.t?t", "", out, true), ERROR_SUCCESS);
  EXPECT_EQ(NormalizeWindowsPath("C:\\d*r\\x", "", out, true), ERROR_INVALID_NAME) << "wildcards only last";
  // One character more than the 255 a single name may have on Windows file systems.
  EXPECT_EQ(NormalizeWindowsPath("C:\\" + std::string(256, 'a'), "", out), ERROR_FILENAME_EXCED_RANGE);
}

TEST(WindowsPathTest, PartsOfAPath) {
  EXPECT_EQ(ParentPath("C:\\a\\b"), "C:\\a");
  // The root keeps its backslash, because on Windows C: alone means the current folder of that
  // drive. JoinPath therefore adds none after C:\.
  EXPECT_EQ(ParentPath("C:\\a"), "C:\\");
  EXPECT_EQ(LastName("C:\\a\\b"), "b");
  EXPECT_EQ(LastName("C:\\"), "");
  EXPECT_EQ(JoinPath("C:\\", "x"), "C:\\x");
  EXPECT_EQ(JoinPath("C:\\a", "x"), "C:\\a\\x");
  EXPECT_EQ(PathNames("C:\\a\\b"), (std::vector<std::string>{"a", "b"}));
}

TEST(WindowsPathTest, WildcardsMatchAsTheSystemDoes) {
  // A question mark takes exactly one character, so a?c does not match ac, and UNINST?.000 does
  // not match unins0.000, which lacks the t. For *x against xxxx the star has to take three
  // letters: stopping at the first x would leave the rest unmatched.
  const struct {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*", "anything.txt", true},
      {"*.*", "noextension", true},
      {"UNINST?.000", "unins0.000", false},
      {"UNINST?.000", "uninst1.000", true},
      {"*.TXT", "a.txt", true},
      {"a*b*c", "aXbYc", true},
      {"a*b*c", "aXbY", false},
      {"?", "", false},
      {"*x", "xxxx", true},
      {"readme", "README", true},
      {"a?c", "ac", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

}  // namespace
