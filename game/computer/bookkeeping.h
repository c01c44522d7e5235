#pragma once
// The computer players' own presses of the buttons.

// Marks a computer player's press for as long as it lives, so that
// ComputerTurnGuard lets it through; cleared on leaving, whatever happened.
class ComputerActing {
 public:
  explicit ComputerActing(bool& acting) : acting_(acting) { acting_ = true; }
  ~ComputerActing() { acting_ = false; }
  ComputerActing(const ComputerActing&) = delete;
  ComputerActing& operator=(const ComputerActing&) = delete;

 private:
  bool& acting_;
};
