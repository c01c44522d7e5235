/*
 * Builds Setup's about box entirely in its constructor: icon, product name, the caller's version
 * text and one button. Closing is left to that button's modalResult.
 */
#include "setup/ui/about_form.h"

#include "runtime/base/translation.h"
#include "setup/art/pictures.h"

#include "runtime/forbidden.h"

namespace setup {

TAboutForm::TAboutForm(rt::Environment& env, const std::string& version) : rt::Form(env) {
  DeclareForm("AboutForm", "About Setup", 280, 128);
  borderStyle = rt::BorderStyle::Dialog;
  captionButtons = {true, false, false};
  startPosition = rt::StartPosition::OwnerCenter;
  showInTaskbar = false;
  font = {"Arial", 8};
  Declare(Icon, "Icon", nullptr, {16, 16, 32, 32});
  Icon.picture = art::Picture("SETUP_ICON");
  Icon.pictureSteps = art::Steps("SETUP_ICON");
  Declare(NameLabel, "NameLabel", nullptr, {64, 16, 200, 20}, "Kavlor Setup");
  NameLabel.font = {"Arial", 12, true};
  Declare(VersionLabel, "VersionLabel", nullptr, {64, 42, 200, 16}, rt::Tr("Version %1", {version}));
  Declare(MakerLabel, "MakerLabel", nullptr, {64, 60, 200, 16}, "Made by the Kavlor developers");
  for (rt::Label* label : {&NameLabel, &VersionLabel, &MakerLabel}) label->font.name = "Arial";
  // Only the two smaller labels get size 8; NameLabel keeps its bold 12, since the loop above
  // changes just the font name.
  VersionLabel.font.size = MakerLabel.font.size = 8;
  Declare(Button1, "Button1", nullptr, {102, 92, 75, 23}, "OK");
  // As both default and cancel button, it answers Enter and Escape alike.
  Button1.isDefault = Button1.isCancel = true;
  Button1.modalResult = static_cast<int>(rt::MsgResult::Ok);
}

}  // namespace setup
