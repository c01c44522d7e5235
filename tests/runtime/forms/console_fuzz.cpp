// The console of forms on hostile input: every line gets one answer at most,
// each a valid JSON line, and the run ends without a crash, whatever the
// lines do to the forms (a modal dialog reads on from the same input).

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "runtime/forms/console.h"
#include "tests/kit/headless.h"
#include "tests/runtime/forms/console_forms.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kit::Headless<rt::ConsoleMessageBoxes> headless;
  std::ostringstream out;
  rt::FormConsole console(headless.env, headless.messages, out);
  headless.env.windows = &console;
  rt::demo::Dialog dialog(headless.env);
  rt::demo::MainForm main(headless.env, dialog);
  console.AddForm(main);
  console.AddForm(dialog);
  // No files written wherever a mutated line points.
  console.onCommand = [](const std::string& command, const rt::console::Args&) {
    return command == "screenshot";
  };
  main.Show();

  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  console.Run(in);

  std::istringstream written(out.str());
  for (std::string line; std::getline(written, line);)
    if (nlohmann::json::parse(line, nullptr, false).is_discarded()) std::abort();
  return 0;
}
