/*
 * Plays whole wars on a clock of its own and reports each as a line of JSON, with a summary after
 * the last. The two parsers turn option text into settings; an AutoWar then builds a war, either
 * bare or inside the window's form, and wraps both of its timers so that every tick is measured
 * from outside. Play declares the war once, then moves the clock from one due tick to the next
 * until the war finishes, passes its turn limit or stalls. The ticks do the playing: Observe
 * compares the board after a tick with what was noted before it, and adds the differences to the
 * one result that Play returns.
 */
#include "game/console/autoplay.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "game/art/art.h"
#include "game/computer/computer.h"
#include "runtime/raster/png.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

const char* StrengthName(Int16 kind) {
  switch (kind) {
    case kAverageComputer:
      return "average";
    case kSmartComputer:
      return "smart";
    case kExpertComputer:
      return "expert";
    default:
      return "human";
  }
}

// A slot holding 0 is empty, and gaps may stand anywhere in the hand, so the whole hand is
// counted.
int HandCount(const ArmyRecord& army) {
  return static_cast<int>(std::count_if(army.hand.begin(), army.hand.end(), [](Int16 c) { return c != 0; }));
}

}  // namespace

// Kinds are written entry by entry, before the later checks, so a throw can leave the options
// partly changed. One trailing comma is accepted, because getline yields no item after it, but an
// empty entry between commas is refused as an unknown army.
void ParseArmies(const std::string& list, AutoplayOptions& options) {
  std::vector<std::string> items;
  std::istringstream in(list);
  for (std::string item; std::getline(in, item, ',');) items.push_back(item);
  if (items.size() != kArmies)
    throw std::invalid_argument("--armies needs six entries (expert, smart, average or 0), not \"" + list +
                                "\"");
  int inWar = 0;
  for (int k = 0; k < kArmies; ++k) {
    if (items[k] == "smart") {
      options.kind[k] = kSmartComputer;
    } else if (items[k] == "expert") {
      options.kind[k] = kExpertComputer;
    } else if (items[k] == "average") {
      options.kind[k] = kAverageComputer;
    } else if (items[k] == "0") {
      // The kind is only a filler, since an army given 0 gets no countries below and is left out
      // of the count of armies by strength.
      options.kind[k] = kSmartComputer;
    } else {
      throw std::invalid_argument("an army is expert, smart, average or 0, not \"" + items[k] + "\"");
    }
    if (items[k] != "0") ++inWar;
  }
  // Besides being a rule of the game, this keeps the division by inWar below from dividing by
  // zero.
  if (inWar < 2) throw std::invalid_argument("--armies needs at least two armies in the war");
  int given = 0;
  for (int k = 0; k < kArmies; ++k) {
    if (items[k] == "0") {
      options.countries[k] = 0;
      continue;
    }
    // The remainder goes one each to the first armies in the war. With 42 countries and four
    // armies, 42 / 4 is 10 and 2 are left over, so the first two get 11 and the others 10.
    options.countries[k] = static_cast<Int16>(kCountries / inWar + (given < kCountries % inWar ? 1 : 0));
    ++given;
  }
}

// The numbers matter beyond this function: Declare uses them as an index into the panel's three
// card buttons.
Int16 ParseCardMode(const std::string& mode) {
  if (mode == "none") return 0;
  if (mode == "fixed") return 1;
  if (mode == "increasing") return 2;
  throw std::invalid_argument("--cards is none, fixed or increasing, not \"" + mode + "\"");
}

AutoWar::AutoWar(const AutoplayOptions& options, std::uint64_t seed, std::string appPath, Display display)
    : options_(options),
      appPath_(std::move(appPath)),
      random_(seed),
      env_{clock_, random_, messages_, appPath_} {
  result_.seed = seed;
  if (display == Display::Window) {
    form_ = std::make_unique<ZarvoForm1>(env_);
    war_ = &form_->war;
  } else {
    bare_ = std::make_unique<War>(clock_, random_, nullptr, &TheComputerPlayers());
    war_ = bare_.get();
  }
  // Both timers belong to the war just chosen, so war_ must be set before they are wrapped.
  Wrap(war_->Timer1(), false);
  Wrap(war_->Timer2(), true);
}

// The old handler is copied before it is replaced; a wrapper that looked up timer.onTimer when it
// ran would call itself without end. The wrapper also keeps a pointer to this object, which
// therefore has to stay at its address while the timers can fire.
void AutoWar::Wrap(rt::Timer& timer, bool computer) {
  std::function<void()> tick = timer.onTimer;
  timer.onTimer = [this, tick, computer] {
    // Noted before the tick, because the tick may change the state, the hand and even the current
    // army.
    stateBefore_ = war_->State().gameState;
    handBefore_ = HandCount(war_->State().armies[war_->State().currentArmy]);
    tick();
    Observe(computer);
  };
}

// The setup panel as a player would fill it in; the rest stays as the panel
// shows it at the start.
WarSetup AutoWar::Setup() const {
  // The card mode is not part of this record; Declare hands it to the war separately. The window's
  // path fills in the same options through the controls instead.
  WarSetup setup;
  for (int k = 0; k < kArmies; ++k) {
    setup.startCountries[k] = options_.countries[k];
    setup.kinds[k] = options_.kind[k];
  }
  setup.maxCardValue = options_.maxCardValue;
  setup.missions = options_.missions;
  setup.limitSupplyLines = options_.limitSupplyLines;
  setup.fastWar = options_.fastWar;
  setup.fastDice = options_.fastDice;
  return setup;
}

void AutoWar::Declare() {
  declared_ = true;
  if (form_) {
    // In the window the war is set up on the setup panel, as a player would.
    ZarvoForm1& form = *form_;
    form.Show();
    if (form.ExitCode() != 0)
      throw std::runtime_error("the game could not start: the world data file is missing or damaged");
    // All six counts are cleared before any is set, so the panel's starting counts never mix with
    // the new ones.
    for (Int16 k = 1; k <= kArmies; ++k) form.UpDown[k].SetValue(0);
    // The panel's smart computer is the expert while the Options menu says so.
    const bool expert =
        std::find(options_.kind.begin(), options_.kind.end(), kExpertComputer) != options_.kind.end();
    // A press flips the menu item, so it is pressed only when its check mark differs from what is
    // wanted.
    if (expert != form.mnuOptExpert.checked) form.mnuOptExpert.Press();
    for (Int16 k = 1; k <= kArmies; ++k) {
      form.UpDown[k].SetValue(options_.countries[k - 1]);
      const Int16 kind = options_.kind[k - 1];
      (kind == kHuman             ? form.optHuman
       : kind == kAverageComputer ? form.optAuto1
                                  : form.optAuto2)[k]
          .SetValue(true);
    }
    rt::OptionButton* cards[] = {&form.OptionNone, &form.OptionFixed, &form.OptionIncrease};
    cards[options_.cardMode]->SetValue(true);
    if (options_.cardMode == 2) form.maxCard.SetText(std::to_string(options_.maxCardValue));
    auto check = [](rt::CheckBox& box, bool on) { box.SetValue(on ? rt::kChecked : rt::kUnchecked); };
    check(form.chkMissions, options_.missions);
    check(form.chkLimitMoves, options_.limitSupplyLines);
    check(form.chkFast, options_.fastWar);
    check(form.chkFastDice, options_.fastDice);
    form.cmdSetupOk_Click();
    // Success leaves the war in stSetup with no message shown; either a different state or a
    // message means that the panel did not accept the values.
    if (war_->State().gameState != stSetup || !messages_.TakeShown().empty())
      throw std::runtime_error("the setup panel refused the war");
  } else {
    const auto [mapWidth, mapHeight] = art::Size(art::kMap);
    const auto [maskWidth, maskHeight] = art::Size(art::kMask);
    war_->Start(ReadWorldFile(appPath_ + "/" + kWorldFileName, {mapWidth, mapHeight, maskWidth, maskHeight}));
    war_->OpenSetup();
    war_->SetCardMode(options_.cardMode);
    war_->Declare(Setup());
  }
  // Conquests are counted against this picture of the board, so it is taken after the declaration
  // and before the first tick.
  lastOwner_.fill(0);
  for (Int16 c = 1; c <= kCountries; ++c) lastOwner_[c] = war_->State().owner[c];
}

void AutoWar::Observe(bool computer) {
  if (computer) {
    ++result_.steps;
    if (stateBefore_ == stAttackAdd) ++result_.battles;
    // The cards traded are the drop in the hand over this tick: from 5 cards to 2 counts 3. The
    // second count reads whichever army is current after the tick, and max keeps a larger hand
    // from lowering the total.
    if (stateBefore_ == stComputerExchange)
      result_.cardsTraded +=
          std::max(0, handBefore_ - HandCount(war_->State().armies[war_->State().currentArmy]));
  }
  for (Int16 c = 1; c <= kCountries; ++c) {
    if (war_->State().owner[c] != lastOwner_[c]) ++result_.conquests;
    lastOwner_[c] = war_->State().owner[c];
  }
  // Ticks of both timers count towards the stall limit. During stSetup a change of army does not
  // reset the count, so the setup is bounded by the same limit as a turn.
  ++turnTicks_;
  if (war_->State().gameState != stSetup && war_->State().currentArmy != lastArmy_) {
    ++result_.turns;
    lastArmy_ = war_->State().currentArmy;
    turnTicks_ = 0;
  }
  result_.clockMs = clock_.Now();
  if (observer_) observer_(*war_, computer);
}

WarResult AutoWar::Play(const TickObserver& observer) {
  observer_ = observer;
  if (!declared_) Declare();
  for (;;) {
    if (war_->State().gameState == stFinished) break;
    // A turn is counted as it begins, so the war stops only when the turn after the limit has
    // started. With a limit of 100, the start of turn 101 ends it and the count is put back to
    // 100.
    if (result_.turns > options_.turnLimit) {
      result_.turns = options_.turnLimit;
      result_.how = "turn limit";
      return result_;
    }
    // With no timer due, nothing could ever change the war again. The tick limit catches the other
    // case, where timers keep firing but the same army stays current.
    const std::optional<std::int64_t> due = clock_.NextDue();
    if (!due || turnTicks_ > options_.turnTickLimit) {
      result_.how = "stalled";
      return result_;
    }
    clock_.AdvanceTo(*due);
  }
  // Who won and how, from the war's data rather than from the victory's
  // words, which are in the player's language: every victory gives the info
  // panel the winner's colour.
  const WarData& w = war_->State();
  if (!w.victoryText.empty())
    for (Int16 k = 1; k <= kArmies; ++k)
      if (w.infoColor == w.armies[k].color) result_.winner = k;
  const auto holdsNothing = [&w](Int16 army) {
    return std::none_of(w.owner.begin() + 1, w.owner.begin() + 1 + kCountries,
                        [army](Int16 o) { return o == army; });
  };
  // A mission number from 1 to 6 is read as the army to be destroyed. Domination is tested first,
  // because a winner who owns every country also leaves its target with none. If army 2 wins with
  // mission 5 while army 5 holds nothing and others still hold land, the result is a wipe-out.
  const Int16 winner = result_.winner, target = winner ? w.armies[winner].mission : Int16{0};
  if (winner && std::all_of(w.owner.begin() + 1, w.owner.begin() + 1 + kCountries,
                            [winner](Int16 o) { return o == winner; })) {
    result_.how = "domination";
  } else if (target >= 1 && target <= kArmies && target != winner && holdsNothing(target)) {
    result_.how = "wipe-out";
  } else {
    result_.how = "mission";
  }
  return result_;
}

// Returns 0 when no war was counted as stalled and 1 otherwise; reaching the turn limit is not a
// failure.
int RunAutoplay(const AutoplayOptions& options, std::uint64_t seed, int wars, const std::string& png,
                const AutoplayClocks& clocks, std::ostream& out) {
  using nlohmann::json;
  const double wall0 = clocks.wallSeconds(), cpu0 = clocks.cpuSeconds();
  std::array<int, kArmies + 1> winsByArmy{};
  std::array<int, kExpertComputer + 1> winsByKind{}, armiesByKind{};
  int limited = 0, stalled = 0;
  for (int i = 0; i < wars; ++i) {
    // The last war is played in the window's form when its map is wanted.
    const bool drawn = !png.empty() && i == wars - 1;
    // Each war has its own seed, counted up from the first: seed 100 and three wars give 100, 101
    // and 102. The seed is printed with the result, so a single war can be picked out by it.
    AutoWar war(options, seed + static_cast<std::uint64_t>(i), rt::ProgramDirectory(),
                drawn ? AutoWar::Display::Window : AutoWar::Display::None);
    const WarResult result = war.Play();
    const War& played = war.GetWar();
    // A few of the war's statistics: the battles won, and the dice of all
    // armies by face, attack and defence.
    int battlesWon = 0;
    // Indexed by face from 1 to 6; slot 0 is unused and is dropped when the line is written.
    std::array<int, 7> attackDice{}, defenceDice{};
    for (int a = 1; a <= kArmies; ++a) {
      const ArmyStatistics& s = played.Statistics().armies[a];
      battlesWon += s.battlesWon;
      for (int face = 1; face <= 6; ++face) {
        attackDice[face] += s.attackDice[face];
        defenceDice[face] += s.defenceDice[face];
      }
    }
    json line{{"war", i + 1},
              {"seed", result.seed},
              {"winner", result.winner},
              {"how", result.how},
              {"turns", result.turns},
              {"battles", result.battles},
              {"conquests", result.conquests},
              {"cardsTraded", result.cardsTraded},
              {"battlesWon", battlesWon},
              {"attackDice", std::vector<int>(attackDice.begin() + 1, attackDice.end())},
              {"defenceDice", std::vector<int>(defenceDice.begin() + 1, defenceDice.end())},
              {"steps", result.steps},
              {"clockMs", result.clockMs}};
    if (result.winner != 0) {
      const Int16 kind = played.State().armies[result.winner].kind;
      line["winnerName"] = Trimmed(played.State().armies[result.winner].name);
      line["strength"] = StrengthName(kind);
      ++winsByArmy[result.winner];
      ++winsByKind[kind];
    } else if (result.how == "turn limit") {
      ++limited;
    } else {
      // Takes every other war without a winner, whatever its result says.
      ++stalled;
    }
    // Flushed after each war, so the finished results are already out if a long run is broken off.
    out << line.dump() << '\n' << std::flush;
    // Only a war played in the window has a form to draw from, and it must be saved here, before
    // the war is destroyed at the end of this pass.
    if (drawn) rt::SavePng(war.Form().Map1.ScreenImage(), png);
  }
  // Counts the armies of one war, not of the whole run, whereas the wins add up over all wars. Two
  // smart armies in ten wars still count as 2.
  for (int k = 0; k < kArmies; ++k)
    if (options.countries[k] > 0) ++armiesByKind[options.kind[k]];
  // Only wars with an expert army name the expert, so the others' summaries read as they did.
  auto byStrength = [&armiesByKind](const std::array<int, kExpertComputer + 1>& count) {
    json strengths{{"smart", count[kSmartComputer]}, {"average", count[kAverageComputer]}};
    if (armiesByKind[kExpertComputer] > 0) strengths["expert"] = count[kExpertComputer];
    return strengths;
  };
  const double wall = clocks.wallSeconds() - wall0, cpu = clocks.cpuSeconds() - cpu0;
  const json summary{{"summary",
                      {{"wars", wars},
                       {"winsByArmy", std::vector<int>(winsByArmy.begin() + 1, winsByArmy.end())},
                       {"winsByStrength", byStrength(winsByKind)},
                       {"armiesByStrength", byStrength(armiesByKind)},
                       {"turnLimit", limited},
                       {"stalled", stalled},
                       {"wallSeconds", wall},
                       {"cpuSeconds", cpu},
                       {"warsPerCpuSecond", cpu > 0 ? wars / cpu : 0.0}}}};
  out << summary.dump() << '\n';
  return stalled == 0 ? 0 : 1;
}

}  // namespace kavlor
