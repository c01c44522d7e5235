// The `state` answer of the console: the whole game as one JSON object.

#include <nlohmann/json.hpp>

#include "game/console/console.h"

#include "runtime/forbidden.h"

namespace {

using nlohmann::json;

template <typename Table>
json CountryArray(const Table& table) {
  json array = json::array();
  for (int c = 1; c <= kCountries; ++c) array.push_back(table[c]);
  return array;
}

const char* ButtonsName(rt::MsgButtons buttons) {
  switch (buttons) {
    case rt::MsgButtons::Ok:
      return "OK";
    case rt::MsgButtons::OkCancel:
      return "OKCancel";
    case rt::MsgButtons::AbortRetryIgnore:
      return "AbortRetryIgnore";
    case rt::MsgButtons::YesNoCancel:
      return "YesNoCancel";
    case rt::MsgButtons::YesNo:
      return "YesNo";
    case rt::MsgButtons::RetryCancel:
      return "RetryCancel";
  }
  return "";
}

const char* IconName(rt::MsgIcon icon) {
  switch (icon) {
    case rt::MsgIcon::None:
      return "none";
    case rt::MsgIcon::Critical:
      return "critical";
    case rt::MsgIcon::Question:
      return "question";
    case rt::MsgIcon::Exclamation:
      return "exclamation";
    case rt::MsgIcon::Information:
      return "information";
  }
  return "";
}

json Controls(const ZarvoForm1& form) {
  json controls = json::object();
  for (rt::Control* control : form.Controls()) {
    json entry{{"enabled", control->enabled}, {"visible", control->visible}};
    switch (control->Kind()) {
      case rt::ControlKind::CommandButton:
        entry["caption"] = control->caption;
        break;
      case rt::ControlKind::OptionButton:
        entry["caption"] = control->caption;
        entry["value"] = static_cast<rt::OptionButton*>(control)->Value();
        break;
      case rt::ControlKind::CheckBox:
        entry["caption"] = control->caption;
        entry["value"] = static_cast<rt::CheckBox*>(control)->Value();
        break;
      case rt::ControlKind::TextBox:
        entry["value"] = static_cast<rt::TextBox*>(control)->Text();
        break;
      case rt::ControlKind::UpDown:
        entry["value"] = static_cast<rt::UpDown*>(control)->Value();
        break;
      default:
        continue;
    }
    controls[control->Name()] = entry;
  }
  for (rt::MenuItem* item : form.Menus()) {
    if (item->IsSeparator()) continue;
    controls[item->Name()] = {{"enabled", item->enabled},
                              {"visible", item->visible},
                              {"checked", item->checked},
                              {"caption", item->caption}};
  }
  return controls;
}

}  // namespace

std::string StateJson(ZarvoForm1& form, const std::vector<ConsoleMessageBoxes::Shown>& messages) {
  json armies = json::array();
  for (int a = 1; a <= kArmies; ++a) {
    const ArmyRecord& army = form.armies[a];
    armies.push_back({{"name", army.name},
                      {"color", army.color},
                      {"kind", army.kind},
                      {"startCountries", army.startCountries},
                      {"mission", army.mission},
                      {"hand", army.hand},
                      {"handFree", army.handFree}});
  }
  json dice = json::array();
  for (int i = 1; i <= 6; ++i) dice.push_back(form.dice[i]);
  json timers = json::object();
  for (rt::Timer* timer : form.Timers())
    timers[timer->name] = {{"enabled", timer->Enabled()}, {"interval", timer->Interval()}};
  json shown = json::array();
  for (const ConsoleMessageBoxes::Shown& box : messages)
    shown.push_back({{"title", box.request.title},
                     {"text", box.request.text},
                     {"buttons", ButtonsName(box.request.buttons)},
                     {"icon", IconName(box.request.icon)},
                     {"answer", rt::ResultName(box.answer)},
                     {"unexpected", box.unexpected}});

  const json state{
      {"gameState", form.gameState},
      {"gameStateName", StateName(form.gameState)},
      {"currentArmy", form.currentArmy},
      {"unitsToPlace", form.unitsToPlace},
      {"transferRate", form.transferRate},
      {"sourceCountry", form.sourceCountry},
      {"targetCountry", form.targetCountry},
      {"attackForce", form.attackForce},
      {"mayAttack", form.mayAttack},
      {"conqueredThisTurn", form.conqueredThisTurn},
      {"cardMode", form.cardMode},
      {"setValue", form.setValue},
      {"missionsOn", form.missionsOn},
      {"computer",
       {{"click", form.computerClick},
        {"acting", form.computerActing},
        {"targetContinent", form.targetContinent},
        {"nextDestination", form.nextDestination},
        {"moveOn", form.moveOn}}},
      {"caption", form.caption},
      {"backColor", form.backColor},
      {"clock", form.Env().clock.Now()},
      {"mouse", {form.mouseX, form.mouseY}},
      {"armies", armies},
      {"owner", CountryArray(form.owner)},
      {"units", CountryArray(form.units)},
      {"countryColor", CountryArray(form.countryColor)},
      {"dice", dice},
      {"info", form.pctInfo.TextLines()},
      {"controls", Controls(form)},
      {"timers", timers},
      {"messages", shown},
  };
  return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
