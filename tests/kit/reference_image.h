#pragma once
// Pictures compared with reference PNGs kept in tests/reference. With
// KAVLOR_UPDATE_REFERENCES=1 in the environment the test writes the picture as
// the new reference instead, so a deliberate change of look is one run and a
// review of the images; a picture that differs is written beside the test
// output as NAME.actual.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/raster/png.h"

namespace kit {

inline ::testing::AssertionResult MatchesReference(const rt::Bitmap& picture, const std::string& name) {
  const std::string reference = std::string(KAVLOR_REFERENCE_DIR) + "/" + name + ".png";
  const char* update = std::getenv("KAVLOR_UPDATE_REFERENCES");
  if (update && std::string(update) == "1") {
    rt::SavePng(picture, reference);
    return ::testing::AssertionSuccess();
  }
  if (!std::filesystem::exists(reference))
    return ::testing::AssertionFailure()
           << "no reference " << reference << " (KAVLOR_UPDATE_REFERENCES=1 writes it)";
  const rt::Bitmap expected = rt::LoadPng(reference);
  if (expected == picture) return ::testing::AssertionSuccess();
  const std::string actual = std::string(KAVLOR_TEST_OUTPUT_DIR) + "/" + name + ".actual.png";
  std::filesystem::create_directories(KAVLOR_TEST_OUTPUT_DIR);
  rt::SavePng(picture, actual);
  return ::testing::AssertionFailure() << "differs from " << reference << "; it is in " << actual;
}

}  // namespace kit
