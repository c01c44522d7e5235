#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/runtime/win32/temp_dir.h"
#include "tools/mksetup/description.h"

namespace mksetup {
namespace {

const std::string kHead =
    "[Setup]\nProductName = Pebble\nDefaultFolderName = Pebble\nMinNtVersion = 4.0\n[Files]\n";  // 5 lines

class SourcesTest : public ::testing::Test {
 protected:
  TempDir dir;

  void SetUp() override {
    for (const char* name : {"docs/b.txt", "docs/a/z.txt", "docs/a/b/c.TXT", "docs/.hidden", "docs/Z.txt"})
      dir.Write(name, name);
  }

  std::vector<std::pair<std::string, std::string>> Installed(const std::string& files) {
    const MediumDescription medium = ReadDescription(dir.Write("medium.txt", kHead + files));
    std::vector<std::pair<std::string, std::string>> out;
    for (const FileEntry& file : medium.files) {
      // Sources come back as full paths, so the temporary folder is taken off to make them
      // comparable.
      out.emplace_back(std::filesystem::path(file.source).lexically_relative(dir.Path()).string(),
                       file.record.destName);
      EXPECT_EQ(file.line, 6);
    }
    return out;
  }
};

TEST_F(SourcesTest, AFolderInstallsItsWholeTreeBelowDestInByteOrder) {
  using Files = std::vector<std::pair<std::string, std::string>>;
  // Byte order puts the dot (0x2E) before Z (0x5A) and Z before a (0x61). The tree keeps its
  // subfolders and the hidden file, and the backslash that ends Dest is not doubled.
  EXPECT_EQ(Installed("Source: docs; Dest: {app}\\Docs\\; Flags: readme; Time: 2026-12-01 12:00:00\n"),
            (Files{{"docs/.hidden", "{app}\\Docs\\.hidden"},
                   {"docs/Z.txt", "{app}\\Docs\\Z.txt"},
                   {"docs/a/b/c.TXT", "{app}\\Docs\\a\\b\\c.TXT"},
                   {"docs/a/z.txt", "{app}\\Docs\\a\\z.txt"},
                   {"docs/b.txt", "{app}\\Docs\\b.txt"}}));
  // A pattern takes the files of its own folder, none below it and no hidden one.
  EXPECT_EQ(Installed("Source: docs/*.txt; Dest: {app}\n"),
            (Files{{"docs/Z.txt", "{app}\\Z.txt"}, {"docs/b.txt", "{app}\\b.txt"}}));
}

TEST_F(SourcesTest, WhatASourceCannotNameIsRefusedAtItsLine) {
  ::mkfifo((dir / "docs/a/pipe").c_str(), 0600);
  std::filesystem::create_directories(dir / "loop");
  // The link is the only thing in loop, so the refusal can come from nothing else.
  std::filesystem::create_directory_symlink(dir / "docs", dir / "loop/docs");
  std::filesystem::create_directories(dir / "empty");
  // The pipe made above lies inside docs and spoils the whole folder, though not a file named
  // directly. The last destination has 6 + 60 = 66 characters, over the limit of 63.
  const std::pair<std::string, std::string> cases[] = {
      {"Source: docs/*.pdf; Dest: {app}", "/docs/*.pdf\" matches no file"},
      {"Source: d*/b.txt; Dest: {app}",
       "has wildcards outside its last part; name a folder for its whole tree"},
      {"Source: docs; Dest: {app}", "/docs/a/pipe\" is not a regular file"},
      {"Source: loop; Dest: {app}", "/loop/docs\" is a link to a folder, which mksetup does not follow"},
      {"Source: empty; Dest: {app}", "/empty\" holds no file"},
      {"Source: docs/b.txt; Dest: {app}\\" + std::string(60, 'x'), "is longer than 63 characters"},
  };
  for (const auto& [line, message] : cases) {
    SCOPED_TRACE(line);
    try {
      ReadDescription(dir.Write("medium.txt", kHead + line + "\n"));
      ADD_FAILURE() << "accepted";
    } catch (const DescriptionError& error) {
      const std::string text = error.what();
      EXPECT_TRUE(text.starts_with(dir / "medium.txt:6: ")) << text;
      EXPECT_NE(text.find(message), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace mksetup
