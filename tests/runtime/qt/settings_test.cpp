// The user's settings file: kept across a restart, and a damaged file set
// aside with a message and written anew, never read.

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/qt/settings.h"

namespace rt {
namespace {

// Binary mode and a byte by byte read keep zeros and invalid UTF-8, so a damaged file can be
// compared exactly. A file that cannot be opened gives an empty string.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SettingsFileTest : public ::testing::Test {
 protected:
  QTemporaryDir folder;
  // Built from folder, so it has to be declared after it. The kavlor folder does not exist yet; a
  // save into it must work all the same.
  std::string path = folder.path().toStdString() + "/kavlor/kavlor.conf";
};

TEST_F(SettingsFileTest, WhatWasSavedIsReadAtTheNextStart) {
  {
    // The inner scope ends this object before the file is read again, so the second one can know
    // the values only from disk.
    SettingsFile settings(path);
    EXPECT_EQ(settings.Problem(), "");
    EXPECT_EQ(settings.Get("view/zoom"), std::nullopt);
    settings.Set("view/zoom", "150");
    settings.Set("window/place", "AdnQywADAAAAAAAA/w==");
    ASSERT_TRUE(settings.Save());
  }
  const SettingsFile again(path);
  EXPECT_EQ(again.Problem(), "");
  EXPECT_EQ(again.Get("view/zoom"), "150");
  EXPECT_EQ(again.Get("window/place"), "AdnQywADAAAAAAAA/w==");
}

TEST_F(SettingsFileTest, ADamagedFileIsSetAsideAndWrittenAnew) {
  // The length is given because a plain C string would end at the first zero: 16 bytes of text, 3
  // zeros and the 5 letters "garba" make 24.
  const std::string damaged[] = {
      std::string("[view]\nzoom=150\n\0\0\0garbage", 24),  // binary
      "[view]\nzoom=\xff\xfe\x80\n",                       // not UTF-8
  };
  for (const std::string& bytes : damaged) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before SettingsFile opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    {
      SettingsFile settings(path);
      EXPECT_NE(settings.Problem().find("is damaged and was not read"), std::string::npos);
      EXPECT_EQ(settings.Get("view/zoom"), std::nullopt) << "nothing of it is read";
      // On the second pass a .damaged file from the first is still there, so this also needs the
      // newer one to replace it.
      EXPECT_EQ(Contents(path + ".damaged"), bytes) << "nothing is lost";
      settings.Set("view/zoom", "200");
      ASSERT_TRUE(settings.Save());
    }
    const SettingsFile again(path);
    EXPECT_EQ(again.Problem(), "");
    EXPECT_EQ(again.Get("view/zoom"), "200");
  }
  // A folder where the file should be is no settings either, and stays.
  std::filesystem::remove(path);
  std::filesystem::remove(path + ".damaged");
  std::filesystem::create_directory(path);
  const SettingsFile settings(path);
  EXPECT_NE(settings.Problem(), "");
  EXPECT_TRUE(std::filesystem::is_directory(path + ".damaged"));
}

TEST(UserSettingsPath, FollowsXdgConfigHomeElseTheHome) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // Copied because setenv may invalidate what getenv returned; the pointers themselves serve later
  // only to tell set from unset.
  const std::string savedConfig = config ? config : "", savedHome = home ? home : "";
  setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(UserSettingsPath("kavlor"), "/tmp/cfg/kavlor/kavlor.conf");
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored, as the desktop's rules say
  setenv("HOME", "/home/ann", 1);
  EXPECT_EQ(UserSettingsPath("kavlor"), "/home/ann/.config/kavlor/kavlor.conf");
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  EXPECT_EQ(UserSettingsPath("kavlor"), "");
  // A variable that was unset at the start needs nothing, as both are unset by now.
  if (config) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
  if (home) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace rt
