#pragma once
// Dice the players of a war over the network can check. The host commits to
// the war's beginning, its generator with it, before any die is thrown: the
// SHA-256 of the war as declared goes to every player ("dice-commitment").
// Each player's program notes every die it is shown. When the war is over
// the host reveals the record ("dice-reveal"): the beginning must have the
// committed hash, no step may set a chance by hand or draw one outside the
// war, and the war played again from it must throw every die the player was
// shown. A host that changed a die after its commitment is caught.
//
// The host still knows every die before it is thrown (it holds the
// generator). Keeping the dice from it too would take every player's share
// of the seed before the deal, and fresh shares, a round trip to every
// player, for each battle round.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/war/war.h"

namespace kavlor::net {

// The commitment to a war's dice: its beginning's hash ("" without a record).
std::string DiceCommitment(const WarRecord& record);

class DiceCheck {
 public:
  // The host's commitment, before the war's dice.
  void Commit(std::string hash);
  bool Committed() const { return !hash_.empty(); }
  // Notes the dice of a war state received, when a round was fought since the last.
  void See(const War& followed);
  // Checks every die seen against the record revealed; "checked" or what does
  // not match, naming the first die.
  std::string Check(const WorldTable& world, std::string_view record, ComputerPlayers* computer) const;

 private:
  struct Seen {
    long long index = 0;  // the dice thrown in the war so far, this round's included
    int turn = 0;
    OneBased<Int16, 6> dice{};
  };
  std::string hash_;
  std::vector<Seen> seen_;
};

// Every die thrown in a war so far, by its statistics.
long long DiceThrown(const War& war);

}  // namespace kavlor::net
