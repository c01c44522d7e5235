// The `state` answer of the console: the whole game as one JSON object.

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/console/console.h"
#include "runtime/base/translation.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

using nlohmann::json;

// The game's tables count countries from 1 and the JSON array from 0, so country 1 is at index 0
// and country 42 at index 41. Slot 0 of the table is left out.
template <typename Table>
json CountryArray(const Table& table) {
  json array = json::array();
  for (int c = 1; c <= kCountries; ++c) array.push_back(table[c]);
  return array;
}

// The map's zoom in whole percent, and how it was chosen.
json ZoomJson(const ZarvoForm1& form) {
  // Any mode other than Fit and Fixed is reported as fit-larger, so a new ZoomMode needs its own
  // case here.
  const char* mode = form.Zooming() == ZarvoForm1::ZoomMode::Fit     ? "fit"
                     : form.Zooming() == ZarvoForm1::ZoomMode::Fixed ? "fixed"
                                                                     : "fit-larger";
  // Rounded and not cut off: a zoom of 1.256 gives 126.
  return {{"percent", std::lround(form.MapZoom() * 100)}, {"mode", mode}};
}

}  // namespace

// Builds a snapshot: the values are copied into the JSON, so later moves do not change it. Army
// and country numbers inside it keep counting from 1 while the arrays start at 0, so an owner of 3
// means armies[2], and sourceCountry 5 is found at units[4].
json GameStateJson(ZarvoForm1& form, const std::vector<ConsoleMessageBoxes::Shown>& messages) {
  const War& war = form.war;
  const WarData& state = war.State();
  json armies = json::array();
  for (int a = 1; a <= kArmies; ++a) {
    const ArmyRecord& army = state.armies[a];
    // The name goes out as it is stored, whereas StatisticsJson trims it; a script comparing the
    // two must allow for that.
    armies.push_back({{"name", army.name},
                      {"color", army.color},
                      {"kind", army.kind},
                      {"startCountries", army.startCountries},
                      {"mission", army.mission},
                      {"hand", army.hand},
                      {"handFree", army.handFree}});
  }
  // Slots 1 to 6 of the dice become indexes 0 to 5.
  json dice = json::array();
  for (int i = 1; i <= 6; ++i) dice.push_back(state.dice[i]);
  // Keyed by name, so the timers' names must differ: a second one of the same name would replace
  // the first.
  json timers = json::object();
  for (rt::Timer* timer : form.Timers())
    timers[timer->name] = {{"enabled", timer->Enabled()}, {"interval", timer->Interval()}};
  // nlohmann's braces make an object only when each element is a pair starting with a string;
  // otherwise they make an array, which is why mouse comes out as [x, y].
  return {
      {"gameState", state.gameState},
      {"gameStateName", StateName(state.gameState)},
      {"currentArmy", state.currentArmy},
      {"unitsToPlace", state.unitsToPlace},
      {"transferRate", state.transferRate},
      {"sourceCountry", state.sourceCountry},
      {"targetCountry", state.targetCountry},
      {"attackForce", state.attackForce},
      {"mayAttack", state.mayAttack},
      {"conqueredThisTurn", state.conqueredThisTurn},
      {"cardMode", state.cardMode},
      {"setValue", state.setValue},
      {"missionsOn", state.missionsOn},
      {"zoom", ZoomJson(form)},
      {"computer",
       {{"click", state.computerClick},
        // A computer player's press never outlasts the command it answers;
        // the key stays for the scripts that read it.
        {"acting", false},
        {"targetContinent", state.targetContinent},
        {"nextDestination", state.nextDestination},
        {"moveOn", state.moveOn}}},
      {"caption", rt::Tr(form.caption)},
      {"backColor", form.backColor},
      {"clock", form.Env().clock.Now()},
      {"mouse", {form.mouseX, form.mouseY}},
      {"armies", armies},
      {"owner", CountryArray(state.owner)},
      {"units", CountryArray(state.units)},
      {"countryColor", CountryArray(state.countryColor)},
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
