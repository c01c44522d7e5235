#pragma once
// Every translated caption of a form within its control, as the runtime draws
// it (shrunk if need be): the controls whose text would be cut off fail.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/forms/form.h"
#include "runtime/forms/shown_text.h"

namespace kit {

// Every captioned control counts, composed ones too; the result is how many
// were translated.
inline int ExpectCaptionsFit(const rt::Form& form, const std::string& language) {
  int translated = 0;
  for (const rt::Control* control : form.Controls()) {
    const rt::CaptionRoom room = rt::RoomOf(*control);
    if (room.width <= 0 || control->caption.empty()) continue;
    const std::string shown = rt::ShownCaption(*control);
    if (shown != control->caption) ++translated;
    EXPECT_TRUE(rt::Fits(rt::ShownFont(*control), shown, room))
        << language << ": " << form.Name() << "." << control->Name() << " \"" << shown << "\"";
  }
  return translated;
}

// The languages the build compiles catalogues for, given as "de,fr,...".
inline std::vector<std::string> SplitLanguages(const std::string& list) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at <= list.size();) {
    const std::size_t end = std::min(list.find(',', at), list.size());
    if (end > at) out.push_back(list.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

}  // namespace kit
