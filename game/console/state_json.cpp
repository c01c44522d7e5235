// The `state` answer of the console: the whole game as one JSON object.

#include <nlohmann/json.hpp>

#include "game/console/console.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

using nlohmann::json;

// The tables count countries from 1, so slot 0 is skipped and the JSON array is shifted by one:
// country 1 is at index 0 and country 42 at index 41.
template <typename Table>
json CountryArray(const Table& table) {
  json array = json::array();
  for (int c = 1; c <= kCountries; ++c) array.push_back(table[c]);
  return array;
}

}  // namespace

// Reads the form and its war as they are at the time of the call; the messages are the ones the
// caller passes in.
json GameStateJson(ZarvoForm1& form, const std::vector<ConsoleMessageBoxes::Shown>& messages) {
  const War& war = form.war;
  json armies = json::array();
  for (int a = 1; a <= kArmies; ++a) {
    const ArmyRecord& army = war.armies[a];
    // The hand is written slot by slot with its zeros, so a reader must skip those to count cards.
    // The name is written as stored, without the trimming that the statistics apply.
    armies.push_back({{"name", army.name},
                      {"color", army.color},
                      {"kind", army.kind},
                      {"startCountries", army.startCountries},
                      {"mission", army.mission},
                      {"hand", army.hand},
                      {"handFree", army.handFree}});
  }
  json dice = json::array();
  for (int i = 1; i <= 6; ++i) dice.push_back(war.dice[i]);
  json timers = json::object();
  // Timers are keyed by name, so their names must differ or a later one would overwrite an earlier
  // one.
  for (rt::Timer* timer : form.Timers())
    timers[timer->name] = {{"enabled", timer->Enabled()}, {"interval", timer->Interval()}};
  // nlohmann turns a brace list into an object when its elements are pairs that begin with a
  // string, and into an array otherwise. That is why "mouse" comes out as the array [x, y] while
  // "computer" becomes an object.
  return {
      {"gameState", war.gameState},
      {"gameStateName", StateName(war.gameState)},
      {"currentArmy", war.currentArmy},
      {"unitsToPlace", war.unitsToPlace},
      {"transferRate", war.transferRate},
      {"sourceCountry", war.sourceCountry},
      {"targetCountry", war.targetCountry},
      {"attackForce", war.attackForce},
      {"mayAttack", war.mayAttack},
      {"conqueredThisTurn", war.conqueredThisTurn},
      {"cardMode", war.cardMode},
      {"setValue", war.setValue},
      {"missionsOn", war.missionsOn},
      {"computer",
       {{"click", war.computerClick},
        {"acting", war.computerActing},
        {"targetContinent", war.targetContinent},
        {"nextDestination", war.nextDestination},
        {"moveOn", war.moveOn}}},
      {"caption", form.caption},
      {"backColor", form.backColor},
      {"clock", form.Env().clock.Now()},
      {"mouse", {form.mouseX, form.mouseY}},
      {"armies", armies},
      {"owner", CountryArray(war.owner)},
      {"units", CountryArray(war.units)},
      {"countryColor", CountryArray(war.countryColor)},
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
