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

// One answer for Setup and the machine alike: the folder a path names is the
// one the system makes of it, and a path it refuses is refused everywhere.
TEST(WindowsPathTest, APathIsNormalisedAsTheSystemMakesItOrRefused) {
  const NormalCase cases[] = {
      {"C:\\Program Files\\Kavlor", "", ERROR_SUCCESS, "C:\\Program Files\\Kavlor"},
      {"C:\\a\\.\\b\\..\\c", "", ERROR_SUCCESS, "C:\\a\\c"},
      {"C:\\..\\..\\etc", "", ERROR_SUCCESS, "C:\\etc"},  // ".." never climbs out of the drive
      {"C:\\a\\b\\..\\..\\..", "", ERROR_SUCCESS, "C:\\"},
      {"Z:\\media\\CD\\..\\DISK2\\SETUP.2", "", ERROR_SUCCESS, "Z:\\media\\DISK2\\SETUP.2"},
      {"C:\\a\\\\b\\", "", ERROR_SUCCESS, "C:\\a\\b"},
      {"C:", "", ERROR_SUCCESS, "C:\\"},
      // A name keeps no trailing dots or blanks, in the middle of a path too.
      {"C:\\Games\\Kavlor.", "", ERROR_SUCCESS, "C:\\Games\\Kavlor"},
      {"C:\\Games\\Kavlor ", "", ERROR_SUCCESS, "C:\\Games\\Kavlor"},
      {"C:\\Games\\Kavlor.\\", "", ERROR_SUCCESS, "C:\\Games\\Kavlor"},
      {"C:\\Games. \\Kavlor", "", ERROR_SUCCESS, "C:\\Games\\Kavlor"},
      {"C:\\a\\...", "", ERROR_SUCCESS, "C:\\a"},
      {"C:\\a\\...\\b", "", ERROR_SUCCESS, "C:\\a\\b"},
      {"C:\\a\\.b", "", ERROR_SUCCESS, "C:\\a\\.b"},
      // "/" separates as "\\" does.
      {"C:/Games/Kavlor", "", ERROR_SUCCESS, "C:\\Games\\Kavlor"},
      {"c:/a//b/", "", ERROR_SUCCESS, "C:\\a\\b"},
      // The drive letter is upper case, as every dialog of the machine shows it.
      {"c:\\games\\kavlor", "", ERROR_SUCCESS, "C:\\games\\kavlor"},
      // Relative paths are taken from the current folder.
      {"sub\\file", "D:\\base", ERROR_SUCCESS, "D:\\base\\sub\\file"},
      {"\\top", "D:\\base", ERROR_SUCCESS, "D:\\top"},
      {"..\\up", "D:\\base\\deep", ERROR_SUCCESS, "D:\\base\\up"},
      {"D:rel", "D:\\base", ERROR_SUCCESS, "D:\\base\\rel"},
      {"d:rel", "D:\\base", ERROR_SUCCESS, "D:\\base\\rel"},
      {"E:rel", "D:\\base", ERROR_SUCCESS, "E:\\rel"},
      {"relative", "", ERROR_BAD_PATHNAME, ""},
      {"a\\..\\..\\b", "", ERROR_BAD_PATHNAME, ""},
      {"\\top\\x", "", ERROR_BAD_PATHNAME, ""},
      // A UNC path names no drive of the machine.
      {"\\\\server\\share\\Kavlor", "C:\\", ERROR_BAD_PATHNAME, ""},
      {"//server/share", "", ERROR_BAD_PATHNAME, ""},
      {"C:\\a<b", "", ERROR_INVALID_NAME, ""},
      {"C:\\a:b", "", ERROR_INVALID_NAME, ""},
      {"C:\\a*", "", ERROR_INVALID_NAME, ""},
      {"1:\\a", "", ERROR_INVALID_NAME, ""},
      // Device names, in any case and with any extension, as files or folders.
      {"C:\\Games\\CON", "", ERROR_INVALID_NAME, ""},
      {"C:\\Games\\nul.txt", "", ERROR_INVALID_NAME, ""},
      {"C:\\Aux.tar.gz", "", ERROR_INVALID_NAME, ""},
      {"C:\\prn \\x", "", ERROR_INVALID_NAME, ""},
      {"C:\\CON.\\x", "", ERROR_INVALID_NAME, ""},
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
    // Without a current folder, text that is refused stays as given (a UNC
    // path is not made a path on the current drive).
    if (*c.current == 0) {
      EXPECT_EQ(FullPathOrAsGiven(c.path), c.error == ERROR_SUCCESS ? c.expected : c.path) << c.path;
    }
  }
  std::string out;
  EXPECT_EQ(NormalizeWindowsPath("C:\\dir\\*.t?t", "", out, true), ERROR_SUCCESS);
  EXPECT_EQ(NormalizeWindowsPath("C:\\d*r\\x", "", out, true), ERROR_INVALID_NAME) << "wildcards only last";
  EXPECT_EQ(NormalizeWindowsPath("C:\\" + std::string(256, 'a'), "", out), ERROR_FILENAME_EXCED_RANGE);
}

TEST(WindowsPathTest, PartsOfAPath) {
  const struct {
    const char* path;
    const char* dir;
    const char* name;
  } cases[] = {
      {"C:\\a\\b", "C:\\a", "b"},
      {"C:\\a", "C:\\", "a"},
      {"C:\\", "C:\\", ""},
      {"C:x", "C:", "x"},
      {"Z:\\media\\SETUP.0", "Z:\\media", "SETUP.0"},
      {"name", "", "name"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtractFileDir(c.path), c.dir) << c.path;
    EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
  }
  EXPECT_EQ(JoinPath("C:\\", "x"), "C:\\x");
  EXPECT_EQ(JoinPath("C:\\a", "x"), "C:\\a\\x");
  EXPECT_EQ(WithTrailingBackslash(""), "");
  EXPECT_EQ(WithoutTrailingBackslash("C:\\"), "C:");
  EXPECT_EQ(WithoutBackslashUnlessRoot("C:\\"), "C:\\");
  EXPECT_EQ(WithoutBackslashUnlessRoot("C:\\x\\"), "C:\\x");
  EXPECT_EQ(PathNames("C:\\a\\b"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(WithoutTrailingDotsAndBlanks("name. ."), "name");
  EXPECT_EQ(WithoutTrailingDotsAndBlanks(".."), "");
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
