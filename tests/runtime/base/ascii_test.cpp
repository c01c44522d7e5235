#include "runtime/base/ascii.h"

#include <gtest/gtest.h>

#include <string>

namespace rt {
namespace {

TEST(AsciiLowerTest, FoldsOnlyTheLettersAToZ) {
  const struct {
    std::string text, lower;
  } cases[] = {
      {"SETUP.EXE", "setup.exe"},
      {"AZaz@[`{", "azaz@[`{"},          // the neighbours of both alphabets stay
      {"\xC3\x84RGER", "\xC3\x84rger"},  // UTF-8 bytes are no letters
      {std::string("A\0B", 3), std::string("a\0b", 3)},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AsciiLower(c.text), c.lower) << c.text;
    for (std::size_t i = 0; i < c.text.size(); ++i) EXPECT_EQ(AsciiLower(c.text[i]), c.lower[i]) << c.text;
  }
}

}  // namespace
}  // namespace rt
