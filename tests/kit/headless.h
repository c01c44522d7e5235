#pragma once
// A headless environment in one line: a virtual clock, a seeded generator,
// message boxes answered by the test and a window service without a screen.
//
//   class MyTest : public ::testing::Test, protected kit::Headless<> { ... };
//   kit::Headless<rt::ConsoleMessageBoxes> h{KAVLOR_BUILD_DIR};  // boxes as the console answers them

#include <cstdint>
#include <string>
#include <utility>

#include "runtime/forms/console.h"
#include "runtime/forms/form.h"

namespace kit {

// Boxes: rt::ScriptedMessageBoxes (an unexpected box is an error) or
// rt::ConsoleMessageBoxes (an unexpected box gets its default button).
template <typename Boxes = rt::ScriptedMessageBoxes>
struct Headless {
  explicit Headless(std::string appPath = rt::ProgramDirectory(), std::uint64_t seed = 1)
      : random(seed), env{clock, random, messages, std::move(appPath), &windows} {}
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;

  rt::Clock clock;
  rt::Random random;
  Boxes messages;
  rt::PlainWindowService windows;
  rt::Environment env;
};

}  // namespace kit
