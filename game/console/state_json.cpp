// The `state` answer of the console: the whole game as one JSON object.

#include <nlohmann/json.hpp>

#include "game/console/console.h"

#include "runtime/forbidden.h"

namespace kavlor {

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
  const War& war = form.war;
  json armies = json::array();
  for (int a = 1; a <= kArmies; ++a) {
    const ArmyRecord& army = war.State().armies[a];
    armies.push_back({{"name", army.name},
                      {"color", army.color},
                      {"kind", army.kind},
                      {"startCountries", army.startCountries},
                      {"mission", army.mission},
                      {"hand", army.hand},
                      {"handFree", army.handFree}});
  }
  json dice = json::array();
  for (int i = 1; i <= 6; ++i) dice.push_back(war.State().dice[i]);
  json timers = json::object();
  for (rt::Timer* timer : form.Timers())
    timers[timer->name] = {{"enabled", timer->Enabled()}, {"interval", timer->Interval()}};
  return {
      {"gameState", war.State().gameState},
      {"gameStateName", StateName(war.State().gameState)},
      {"currentArmy", war.State().currentArmy},
      {"unitsToPlace", war.State().unitsToPlace},
      {"transferRate", war.State().transferRate},
      {"sourceCountry", war.State().sourceCountry},
      {"targetCountry", war.State().targetCountry},
      {"attackForce", war.State().attackForce},
      {"mayAttack", war.State().mayAttack},
      {"conqueredThisTurn", war.State().conqueredThisTurn},
      {"cardMode", war.State().cardMode},
      {"setValue", war.State().setValue},
      {"missionsOn", war.State().missionsOn},
      {"computer",
       {{"click", war.State().computerClick},
        // A computer player's press never outlasts the command it answers;
        // the key stays for the scripts that read it.
        {"acting", false},
        {"targetContinent", war.State().targetContinent},
        {"nextDestination", war.State().nextDestination},
        {"moveOn", war.State().moveOn}}},
      {"caption", form.caption},
      {"backColor", form.backColor},
      {"clock", form.Env().clock.Now()},
      {"mouse", {form.mouseX, form.mouseY}},
      {"armies", armies},
      {"owner", CountryArray(war.State().owner)},
      {"units", CountryArray(war.State().units)},
      {"countryColor", CountryArray(war.State().countryColor)},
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

}  // namespace kavlor
