#pragma once
// The commands a player gives a war from a screen: clicks on the map and the
// card box, the turn buttons, the transfer rate. At the war's own screen the
// war takes them (WarCommands); a screen that follows a war hosted elsewhere
// sends them there instead, and the host lets its own screen act only in its
// own players' turns.

#include "game/war/war.h"

namespace kavlor {

class Commands {
 public:
  virtual ~Commands() = default;
  virtual void ClickMap(Int16 country) = 0;
  virtual void DoubleClickMap(Int16 country) = 0;
  virtual void Attack() = 0;
  virtual void Move() = 0;
  virtual void Pass() = 0;
  virtual void PickRate(Int16 rate) = 0;
  virtual void ClickCards(int x) = 0;
  virtual void Exchange() = 0;
  virtual void CancelCards() = 0;
  // Whether `army` is played at this screen, so that its hidden things (its
  // cards, its mission) may be shown here.
  virtual bool PlaysHere(Int16 army) const {
    (void)army;
    return true;
  }
};

// A war taking its commands itself, when the screen may act.
class WarCommands : public Commands {
 public:
  explicit WarCommands(War& war) : war_(war) {}
  void ClickMap(Int16 country) override {
    if (MayAct()) war_.ClickMap(country);
  }
  void DoubleClickMap(Int16 country) override {
    if (MayAct()) war_.DoubleClickMap(country);
  }
  void Attack() override {
    if (MayAct()) war_.Attack();
  }
  void Move() override {
    if (MayAct()) war_.Move();
  }
  void Pass() override {
    if (MayAct()) war_.Pass();
  }
  void PickRate(Int16 rate) override {
    if (MayAct()) war_.PickRate(rate);
  }
  void ClickCards(int x) override {
    if (MayAct()) war_.ClickCards(x);
  }
  void Exchange() override {
    if (MayAct()) war_.Exchange();
  }
  void CancelCards() override {
    if (MayAct()) war_.CancelCards();
  }

 protected:
  // Whether this screen may act in the turn as it stands: at the war's own
  // screen always, at a host's only in the turns of the armies played there.
  virtual bool MayAct() const { return true; }

 private:
  War& war_;
};

}  // namespace kavlor
