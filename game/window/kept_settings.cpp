// What the window keeps between runs in the user's settings: the setup
// panel's last choices, the options and the zoom. A value that is not one the
// window could have written (an edited or half-written file) is passed over,
// and that choice keeps its default.

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "game/window/zarvo_form.h"
#include "runtime/base/settings.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

// Reads the window's choices from the settings and writes them back. RestoreSettings passes each
// text through Number or Flag, or compares it with the known words, and applies only what is
// valid; a missing or odd value leaves its control alone. Number accepts a text only if all of it
// is a number within the bounds. KeepSettings writes the same keys in the same words, so a change
// to either must be made in both.
std::optional<int> Number(const rt::Settings& settings, const std::string& key, int least, int most) {
  const std::optional<std::string> text = settings.Get(key);
  if (!text) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc() || end != text->data() + text->size() || value < least || value > most)
    return std::nullopt;
  return value;
}

// Only the exact words count. A missing key equals neither, so it gives no value as well.
std::optional<bool> Flag(const rt::Settings& settings, const std::string& key) {
  const std::optional<std::string> text = settings.Get(key);
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

const char* Word(bool on) { return on ? "true" : "false"; }

void Check(rt::CheckBox& box, std::optional<bool> on) {
  if (on) box.SetValue(*on ? rt::kChecked : rt::kUnchecked);
}

// The order is shared: RestoreSettings pairs these with its three player buttons, and KeepSettings
// picks one by the same index.
const char* const kPlayers[] = {"human", "average", "smart"};

}  // namespace

// Sets the controls in an order that matters for the counts, then brings the war's options in
// line.
void ZarvoForm1::RestoreSettings(const rt::Settings& settings) {
  // The armies' counts together, or none: six counts that the panel could
  // not have shown would be cut short one by one.
  std::optional<int> counts[kArmies];
  int sum = 0;
  bool countsWhole = true;
  for (Int16 k = 1; k <= kArmies; ++k) {
    // The panel's own bounds are the limits, so SetValue is never handed a count outside them.
    counts[k - 1] = Number(settings, "setup/countries" + std::to_string(k), UpDown[k].min, UpDown[k].max);
    countsWhole = countsWhole && counts[k - 1].has_value();
    sum += counts[k - 1].value_or(0);
  }
  // Each count is held to what the others leave of the 42: all go first.
  const bool countsFit = countsWhole && sum <= kCountries;
  if (countsFit)
    for (Int16 k = 1; k <= kArmies; ++k) UpDown[k].SetValue(0);
  for (Int16 k = 1; k <= kArmies; ++k) {
    // countsFit implies that every count was read, so the dereference holds.
    if (countsFit) UpDown[k].SetValue(*counts[k - 1]);
    const std::optional<std::string> player = settings.Get("setup/player" + std::to_string(k));
    rt::OptionButton* const buttons[] = {&optHuman[k], &optAuto1[k], &optAuto2[k]};
    // A missing or unknown word matches none of the three and leaves the buttons as they are.
    for (int i = 0; i < 3; ++i)
      if (player == kPlayers[i]) buttons[i]->SetValue(true);
  }
  if (const std::optional<int> mode = Number(settings, "setup/cards", 0, 2)) {
    rt::OptionButton* const modes[] = {&OptionNone, &OptionFixed, &OptionIncrease};
    modes[*mode]->SetValue(true);
    // The buttons and the card mode share the numbers 0 to 2, and both are set here.
    SetCardMode(static_cast<Int16>(*mode));
  }
  if (const std::optional<int> most = Number(settings, "setup/maximum", UpDown7.min, UpDown7.max))
    UpDown7.SetValue(*most);
  Check(chkHidden, Flag(settings, "setup/hidden"));
  Check(chkMissions, Flag(settings, "setup/missions"));
  Check(chkLimitMoves, Flag(settings, "setup/limitSupplyLines"));
  if (const std::optional<bool> first = Flag(settings, "setup/playerOneFirst"))
    (*first ? optPlr1 : optRandom).SetValue(true);

  // The options can only be toggled here, so each is flipped only when the kept value differs from
  // the war's. Without that test a kept "true" would switch off an option that is already on.
  if (const std::optional<bool> on = Flag(settings, "options/optimiseDefence");
      on && *on != war.State().optimiseDefence)
    ToggleOptimiseDefence();
  // The war keeps a speed, not a flag: any value but 100 counts as fast. The dice interval below
  // is read the same way against 300.
  if (const std::optional<bool> on = Flag(settings, "options/fastWar");
      on && *on != (war.State().warSpeed != 100))
    ToggleFastWar();
  if (const std::optional<bool> on = Flag(settings, "options/fastDice");
      on && *on != (war.State().diceInterval != 300))
    ToggleFastDice();
  if (const std::optional<bool> on = Flag(settings, "options/borderShowsColor");
      on && *on != war.State().borderShowsColor)
    ToggleBorderColor();
  if (const std::optional<bool> on = Flag(settings, "options/expert")) mnuOptExpert.checked = *on;

  const std::optional<std::string> zoom = settings.Get("view/zoom");
  // The word is tried before the number. The "fit-larger" that KeepSettings may write is neither,
  // so it leaves the zoom untouched.
  if (zoom == "fit") {
    SetZoom(ZoomMode::Fit);
  } else if (const std::optional<int> percent = Number(settings, "view/zoom", 50, 400)) {
    // The percentage becomes a factor: 125 gives 1.25.
    SetZoom(ZoomMode::Fixed, *percent / 100.0);
  }
}

void ZarvoForm1::KeepSettings(rt::Settings& settings) const {
  for (Int16 k = 1; k <= kArmies; ++k) {
    settings.Set("setup/countries" + std::to_string(k), std::to_string(StartCountriesShown(k)));
    // With neither of the first two buttons set, the player is written as "smart".
    const int player = optHuman[k].Value() ? 0 : optAuto1[k].Value() ? 1 : 2;
    settings.Set("setup/player" + std::to_string(k), kPlayers[player]);
  }
  settings.Set("setup/cards", OptionNone.Value() ? "0" : OptionFixed.Value() ? "1" : "2");
  settings.Set("setup/maximum", std::to_string(UpDown7.Value()));
  settings.Set("setup/hidden", Word(chkHidden.Value() == rt::kChecked));
  settings.Set("setup/missions", Word(chkMissions.Value() == rt::kChecked));
  settings.Set("setup/limitSupplyLines", Word(chkLimitMoves.Value() == rt::kChecked));
  settings.Set("setup/playerOneFirst", Word(optPlr1.Value()));
  settings.Set("options/optimiseDefence", Word(war.State().optimiseDefence));
  settings.Set("options/fastWar", Word(war.State().warSpeed != 100));
  settings.Set("options/fastDice", Word(war.State().diceInterval != 300));
  settings.Set("options/borderShowsColor", Word(war.State().borderShowsColor));
  settings.Set("options/expert", Word(mnuOptExpert.checked));
  // Rounding matters, as a factor of 0.57 times 100 falls just short of 57 and would be cut to 56.
  settings.Set("view/zoom", zoomMode_ == ZoomMode::Fit     ? std::string("fit")
                            : zoomMode_ == ZoomMode::Fixed ? std::to_string(std::lround(fixedZoom_ * 100))
                                                           : std::string("fit-larger"));
}

}  // namespace kavlor
