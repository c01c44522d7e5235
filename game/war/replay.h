#pragma once
// A war played again from its record (war_record.h), to any moment of it:
// tick by tick, command by command, or turn by turn, forward and back.
//
// The replay plays a war of its own, on a clock of its own, with the computer
// players it is given; the war file it came from is never touched. Opening
// it plays the whole war once, noting where each turn begins, and checks
// that it ends as the file's war stands.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/war/war.h"
#include "game/war/war_file.h"

namespace kavlor {

class WarReplay {
 public:
  // Throws WarFileError for bytes that are no war this program opens, for a
  // war kept without its record (Kind::NoRecord), and for a record that does
  // not play to the war that was saved with it.
  WarReplay(const WorldTable& world, std::string_view bytes, const std::string& name,
            ComputerPlayers* computer, View* view = nullptr);
  // A record alone, as a war's host reveals it at the end: the war it ends
  // on is not known, and not checked; its turns are not known ahead (Turns()
  // is 0, SeekTurn goes to the beginning) and a step that leaves the war throws.
  // With `indexed`, it is played through once first as a file's war is.
  WarReplay(const WorldTable& world, WarRecord record, const std::string& name, ComputerPlayers* computer,
            bool indexed = false);
  ~WarReplay();
  WarReplay(const WarReplay&) = delete;
  WarReplay& operator=(const WarReplay&) = delete;

  // The war as the replay stands.
  const War& Played() const { return *war_; }
  War& Played() { return *war_; }
  // Everything but what `army` could see is blanked in Shown() (0: all is shown).
  void ShowOnlyTo(Int16 army);
  // What the replay shows: the war, or what the army it is shown to saw of it.
  const War& Shown() const;

  // The turn begun (0 during the deal) and the war's last.
  int Turn() const;
  int Turns() const { return static_cast<int>(turnStarts_.size()); }
  bool AtEnd() const { return next_ == record_.steps.size(); }
  // Where the replay stands: the steps done and the ticks done of the next.
  std::size_t StepsDone() const { return next_; }

  // One tick or one command; false at the end.
  bool Step();
  // On to the start of the next turn, or the end.
  void StepTurn();
  // The war as it stood when `turn` began (0: as it was declared); past the
  // last turn, at its end.
  void SeekTurn(int turn);
  void ToEnd();

  // The war at this moment with its record so far, as a war file: "Play from
  // here" takes it up as a new war.
  std::string SaveHere();

 private:
  struct Mark {
    std::size_t next = 0;
    std::uint32_t ticks = 0;
    std::uint64_t drawn = 0;  // by the ticks done of the next step
    std::string war;
  };
  void Restore(const Mark& mark);
  void PlayThrough();
  void StepOrThrow();
  [[noreturn]] void Diverged(const char* what) const;
  void Refresh();
  // The generator's count less what the screen drew.
  std::uint64_t Drawn() const { return random_.Generated() - war_->screenDrawn_; }

  std::string name_;
  ComputerPlayers* computer_;
  rt::Clock clock_;
  rt::Random random_;
  std::unique_ptr<War> war_;
  std::unique_ptr<War> shown_;  // what an army saw, when the replay is shown to one
  Int16 shownTo_ = 0;
  WarRecord record_;
  std::size_t next_ = 0;          // the next step
  std::uint32_t ticks_ = 0;       // ticks done of the next step, a run of ticks
  std::uint64_t drawnFrom_ = 0;   // the generator's count when the next step began
  std::vector<Mark> turnStarts_;  // [t - 1]: where turn t began
};

}  // namespace kavlor
