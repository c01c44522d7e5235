#include "game/console/autoplay.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "runtime/raster/png.h"

#include "runtime/forbidden.h"

namespace {

const char* StrengthName(Int16 kind) {
  switch (kind) {
    case kAverageComputer:
      return "average";
    case kSmartComputer:
      return "smart";
    default:
      return "human";
  }
}

int HandCount(const ArmyRecord& army) {
  return static_cast<int>(std::count_if(army.hand.begin(), army.hand.end(), [](Int16 c) { return c != 0; }));
}

}  // namespace

void ParseArmies(const std::string& list, AutoplayOptions& options) {
  std::vector<std::string> items;
  std::istringstream in(list);
  for (std::string item; std::getline(in, item, ',');) items.push_back(item);
  if (items.size() != kArmies)
    throw std::invalid_argument("--armies needs six entries (smart, average or 0), not \"" + list + "\"");
  int inWar = 0;
  for (int k = 0; k < kArmies; ++k) {
    if (items[k] == "smart") {
      options.kind[k] = kSmartComputer;
    } else if (items[k] == "average") {
      options.kind[k] = kAverageComputer;
    } else if (items[k] == "0") {
      options.kind[k] = kSmartComputer;
    } else {
      throw std::invalid_argument("an army is smart, average or 0, not \"" + items[k] + "\"");
    }
    if (items[k] != "0") ++inWar;
  }
  if (inWar < 2) throw std::invalid_argument("--armies needs at least two armies in the war");
  int given = 0;
  for (int k = 0; k < kArmies; ++k) {
    if (items[k] == "0") {
      options.countries[k] = 0;
      continue;
    }
    options.countries[k] = static_cast<Int16>(kCountries / inWar + (given < kCountries % inWar ? 1 : 0));
    ++given;
  }
}

Int16 ParseCardMode(const std::string& mode) {
  if (mode == "none") return 0;
  if (mode == "fixed") return 1;
  if (mode == "increasing") return 2;
  throw std::invalid_argument("--cards is none, fixed or increasing, not \"" + mode + "\"");
}

AutoWar::AutoWar(const AutoplayOptions& options, std::uint64_t seed, std::string appPath)
    : options_(options), random_(seed), env_{clock_, random_, messages_, std::move(appPath)}, form_(env_) {
  result_.seed = seed;
  Wrap(form_.Timer1, false);
  Wrap(form_.Timer2, true);
}

void AutoWar::Wrap(rt::Timer& timer, bool computer) {
  std::function<void()> tick = timer.onTimer;
  timer.onTimer = [this, tick, computer] {
    stateBefore_ = form_.gameState;
    handBefore_ = HandCount(form_.armies[form_.currentArmy]);
    tick();
    Observe(computer);
  };
}

// The war is set up as a player would on the setup panel.
void AutoWar::Declare() {
  declared_ = true;
  form_.Show();
  if (form_.ExitCode() != 0)
    throw std::runtime_error("the game could not start: the world data file is missing or damaged");
  for (Int16 k = 1; k <= kArmies; ++k) form_.UpDown[k].SetValue(0);
  for (Int16 k = 1; k <= kArmies; ++k) {
    form_.UpDown[k].SetValue(options_.countries[k - 1]);
    const Int16 kind = options_.kind[k - 1];
    (kind == kHuman             ? form_.optHuman
     : kind == kAverageComputer ? form_.optAuto1
                                : form_.optAuto2)[k]
        .SetValue(true);
  }
  rt::OptionButton* cards[] = {&form_.OptionNone, &form_.OptionFixed, &form_.OptionIncrease};
  cards[options_.cardMode]->SetValue(true);
  if (options_.cardMode == 2) form_.maxCard.SetText(std::to_string(options_.maxCardValue));
  auto check = [](rt::CheckBox& box, bool on) { box.SetValue(on ? rt::kChecked : rt::kUnchecked); };
  check(form_.chkMissions, options_.missions);
  check(form_.chkLimitMoves, options_.limitSupplyLines);
  check(form_.chkFast, options_.fastWar);
  check(form_.chkFastDice, options_.fastDice);
  form_.cmdSetupOk_Click();
  if (form_.gameState != stSetup || !messages_.TakeShown().empty())
    throw std::runtime_error("the setup panel refused the war");
  lastOwner_.fill(0);
  for (Int16 c = 1; c <= kCountries; ++c) lastOwner_[c] = form_.owner[c];
}

void AutoWar::Observe(bool computer) {
  if (computer) {
    ++result_.steps;
    if (stateBefore_ == stAttackAdd) ++result_.battles;
    if (stateBefore_ == stComputerExchange)
      result_.cardsTraded += std::max(0, handBefore_ - HandCount(form_.armies[form_.currentArmy]));
  }
  for (Int16 c = 1; c <= kCountries; ++c) {
    if (form_.owner[c] != lastOwner_[c]) ++result_.conquests;
    lastOwner_[c] = form_.owner[c];
  }
  ++turnTicks_;
  if (form_.gameState != stSetup && form_.currentArmy != lastArmy_) {
    ++result_.turns;
    lastArmy_ = form_.currentArmy;
    turnTicks_ = 0;
  }
  result_.clockMs = clock_.Now();
  if (observer_) observer_(form_, computer);
}

WarResult AutoWar::Play(const TickObserver& observer) {
  observer_ = observer;
  if (!declared_) Declare();
  for (;;) {
    if (form_.gameState == stFinished) break;
    if (result_.turns > options_.turnLimit) {
      result_.turns = options_.turnLimit;
      result_.how = "turn limit";
      return result_;
    }
    const std::optional<std::int64_t> due = clock_.NextDue();
    if (!due || turnTicks_ > options_.turnTickLimit) {
      result_.how = "stalled";
      return result_;
    }
    clock_.AdvanceTo(*due);
  }
  const std::string& text = form_.victoryText;
  for (Int16 k = 1; k <= kArmies; ++k)
    if (text.starts_with(form_.armies[k].name)) result_.winner = k;
  if (text.find("By dominating") != std::string::npos) {
    result_.how = "domination";
  } else if (text.find("By wiping out") != std::string::npos) {
    result_.how = "wipe-out";
  } else {
    result_.how = "mission";
  }
  return result_;
}

int RunAutoplay(const AutoplayOptions& options, std::uint64_t seed, int wars, const std::string& png,
                const AutoplayClocks& clocks, std::ostream& out) {
  using nlohmann::json;
  const double wall0 = clocks.wallSeconds(), cpu0 = clocks.cpuSeconds();
  std::array<int, kArmies + 1> winsByArmy{};
  int smartWins = 0, averageWins = 0, limited = 0, stalled = 0;
  for (int i = 0; i < wars; ++i) {
    AutoWar war(options, seed + static_cast<std::uint64_t>(i));
    const WarResult result = war.Play();
    const ZarvoForm1& form = war.Form();
    json line{{"war", i + 1},
              {"seed", result.seed},
              {"winner", result.winner},
              {"how", result.how},
              {"turns", result.turns},
              {"battles", result.battles},
              {"conquests", result.conquests},
              {"cardsTraded", result.cardsTraded},
              {"steps", result.steps},
              {"clockMs", result.clockMs}};
    if (result.winner != 0) {
      const Int16 kind = form.armies[result.winner].kind;
      line["winnerName"] = Trimmed(form.armies[result.winner].name);
      line["strength"] = StrengthName(kind);
      ++winsByArmy[result.winner];
      ++(kind == kSmartComputer ? smartWins : averageWins);
    } else if (result.how == "turn limit") {
      ++limited;
    } else {
      ++stalled;
    }
    out << line.dump() << '\n' << std::flush;
    if (!png.empty() && i == wars - 1) rt::SavePng(war.Form().Map1.ScreenImage(), png);
  }
  int smartArmies = 0, averageArmies = 0;
  for (int k = 0; k < kArmies; ++k)
    if (options.countries[k] > 0) ++(options.kind[k] == kSmartComputer ? smartArmies : averageArmies);
  const double wall = clocks.wallSeconds() - wall0, cpu = clocks.cpuSeconds() - cpu0;
  const json summary{{"summary",
                      {{"wars", wars},
                       {"winsByArmy", std::vector<int>(winsByArmy.begin() + 1, winsByArmy.end())},
                       {"winsByStrength", {{"smart", smartWins}, {"average", averageWins}}},
                       {"armiesByStrength", {{"smart", smartArmies}, {"average", averageArmies}}},
                       {"turnLimit", limited},
                       {"stalled", stalled},
                       {"wallSeconds", wall},
                       {"cpuSeconds", cpu},
                       {"warsPerCpuSecond", cpu > 0 ? wars / cpu : 0.0}}}};
  out << summary.dump() << '\n';
  return stalled == 0 ? 0 : 1;
}
