#pragma once
// Setup's about box, opened from the background window's system menu.

#include <string>

#include "runtime/forms/form.h"

namespace setup {

class TAboutForm : public rt::Form {
 public:
  TAboutForm(rt::Environment& env, const std::string& version);

  rt::ImageBox Icon;
  rt::Label NameLabel, VersionLabel, MakerLabel;
  rt::CommandButton Button1;
};

}  // namespace setup
