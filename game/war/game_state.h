#pragma once
// The game state codes: what a click on the map, a button or a timer tick
// does depends on this one number. The codes are kept as numbers because they
// are stored and compared as such; the gaps are codes that are not used.

#include "game/rules/tables.h"

namespace kavlor {

enum GameState : Int16 {
  stIdle = 1,
  stPlacing = 2,
  stSetup = 3,
  stCardPanel = 5,
  stMustExchange = 6,
  stComputerExchange = 7,
  stComputerPickCards = 8,
  stMoveTarget = 10,
  stMoveSource = 11,
  stMoving = 12,
  stGameOver = 13,
  stComputerPass = 14,
  stFinished = 18,
  stAttackTarget = 20,
  stAttackFrom = 21,
  stAttackAdd = 22,
  stBattle = 23,
  stRetreat = 24,
  stAutoBattle = 25,
};

const char* StateName(Int16 state);  // "stPlacing", ...; "" for an unused code

}  // namespace kavlor
