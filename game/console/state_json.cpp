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

}  // namespace

json GameStateJson(ZarvoForm1& form, const std::vector<ConsoleMessageBoxes::Shown>& messages) {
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
  return {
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
      {"controls", rt::console::ControlsJson(form)},
      {"timers", timers},
      {"messages", rt::console::MessagesJson(messages)},
  };
}

std::string StateJson(ZarvoForm1& form, const std::vector<ConsoleMessageBoxes::Shown>& messages) {
  return rt::console::Dump(GameStateJson(form, messages));
}
