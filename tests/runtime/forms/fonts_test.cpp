#include "runtime/forms/fonts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

TEST(FontsTest, DesignNamesMapToTheCarriedFamilies) {
  struct Case {
    std::string design, family;
  };
  const std::vector<Case> cases = {
      {"MS Sans Serif", "Liberation Sans"},
      {"ms sans serif", "Liberation Sans"},
      {"Arial", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      {"Some Serif", "Liberation Serif"},
      {"Courier New", "Liberation Sans"},
      {"", "Liberation Sans"},
  };
  for (const Case& c : cases) EXPECT_EQ(CarriedFamily(c.design), c.family) << c.design;
  // The carried font measures as the design font: the renderer and the presenter agree on sizes.
  const Font design{"Times New Roman", 12, true};
  EXPECT_EQ(CarriedFont(design).name, "Liberation Serif");
  EXPECT_EQ(TextWidth(CarriedFont(design), "Kavlor"), TextWidth(design, "Kavlor"));
}

}  // namespace
}  // namespace rt
