#pragma once
// Wars of computer armies played on the virtual clock: `kavlor --autoplay`,
// the soak test and the benchmark all play them here. A war is played bare,
// with nothing shown, or in the main window's form (headless), painted as a
// window would paint it.

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "game/console/console.h"
#include "game/war/war.h"
#include "game/window/zarvo_form.h"

namespace kavlor {

struct AutoplayOptions {
  std::array<Int16, kArmies> kind{kSmartComputer, kSmartComputer, kSmartComputer,
                                  kSmartComputer, kSmartComputer, kSmartComputer};
  std::array<Int16, kArmies> countries{7, 7, 7, 7, 7, 7};  // 0: not in the war
  Int16 cardMode = 1;
  Int16 maxCardValue = 50;
  bool missions = false;
  bool limitSupplyLines = true;
  bool fastWar = false;
  bool fastDice = false;
  int turnLimit = 1000;  // army turns; the war is stopped when one more would begin
  // Timer ticks within one turn: a turn that goes on longer has stalled (the
  // longest turns of the soak take a few thousand).
  std::int64_t turnTickLimit = 100000;
};

// "smart,smart,average,average,0,0": each army's strength, 0 for an army not in
// the war; the 42 countries are shared out evenly, earlier armies first.
// Throws std::invalid_argument with a message for the user.
void ParseArmies(const std::string& list, AutoplayOptions& options);
Int16 ParseCardMode(const std::string& mode);  // none, fixed or increasing

struct WarResult {
  std::uint64_t seed = 0;
  Int16 winner = 0;  // 0 when nobody won
  std::string how;   // domination, mission, wipe-out, turn limit, stalled (no timer left, or a turn past
                     // turnTickLimit)
  int turns = 0;
  int battles = 0;    // attacks launched
  int conquests = 0;  // countries that changed hands
  int cardsTraded = 0;
  std::int64_t steps = 0;  // ticks of Timer2
  std::int64_t clockMs = 0;
};

// One war, from the setup panel to the victory picture.
class AutoWar {
 public:
  enum class Display { None, Window };
  // Called after every tick of either timer, with whether it was Timer2's.
  using TickObserver = std::function<void(const War&, bool computerTick)>;

  AutoWar(const AutoplayOptions& options, std::uint64_t seed, std::string appPath = rt::ProgramDirectory(),
          Display display = Display::None);
  AutoWar(const AutoWar&) = delete;
  AutoWar& operator=(const AutoWar&) = delete;

  // Plays to the end: a victory, the turn limit, or no timer left running.
  WarResult Play(const TickObserver& observer = {});

  War& GetWar() { return *war_; }
  // The main window's form; only with Display::Window.
  ZarvoForm1& Form() { return *form_; }
  ConsoleMessageBoxes& Messages() { return messages_; }
  rt::Clock& Clock() { return clock_; }
  // Declares the war; Play does it when it has not been done.
  void Declare();

 private:
  void Wrap(rt::Timer& timer, bool computer);
  void Observe(bool computer);
  WarSetup Setup() const;

  AutoplayOptions options_;
  std::string appPath_;
  rt::Clock clock_;
  rt::Random random_;
  ConsoleMessageBoxes messages_;
  rt::Environment env_;
  std::unique_ptr<ZarvoForm1> form_;
  std::unique_ptr<War> bare_;
  War* war_ = nullptr;
  bool declared_ = false;
  WarResult result_;
  TickObserver observer_;
  Int16 lastArmy_ = 0;
  std::int64_t turnTicks_ = 0;
  Int16 stateBefore_ = 0;
  std::array<Int16, kCountries + 1> lastOwner_{};
  int handBefore_ = 0;
};

// Time as the program measures it for the summary: wall and processor seconds.
struct AutoplayClocks {
  std::function<double()> wallSeconds;
  std::function<double()> cpuSeconds;
};

// Plays `wars` wars with seeds seed, seed + 1, ... and prints one JSON line per
// war and a summary line; `png` gets the last war's final map. The exit status.
int RunAutoplay(const AutoplayOptions& options, std::uint64_t seed, int wars, const std::string& png,
                const AutoplayClocks& clocks, std::ostream& out);

}  // namespace kavlor
