/*
 * Gives each named state code its enumerator's own spelling through one switch, with no table that
 * has to match the gaps in the numbering.
 */
#include "game/war/game_state.h"

#include "runtime/forbidden.h"

namespace kavlor {

// The pointer is to a string literal, so it stays valid for the whole run and must not be freed.
// The parameter is a plain Int16, so a compiler won't point out a missing enumerator: a new state
// without its own case here comes back as "".
const char* StateName(Int16 state) {
  switch (state) {
    case stIdle:
      return "stIdle";
    case stPlacing:
      return "stPlacing";
    case stSetup:
      return "stSetup";
    case stCardPanel:
      return "stCardPanel";
    case stMustExchange:
      return "stMustExchange";
    case stComputerExchange:
      return "stComputerExchange";
    case stComputerPickCards:
      return "stComputerPickCards";
    case stMoveTarget:
      return "stMoveTarget";
    case stMoveSource:
      return "stMoveSource";
    case stMoving:
      return "stMoving";
    case stGameOver:
      return "stGameOver";
    case stComputerPass:
      return "stComputerPass";
    case stFinished:
      return "stFinished";
    case stAttackTarget:
      return "stAttackTarget";
    case stAttackFrom:
      return "stAttackFrom";
    case stAttackAdd:
      return "stAttackAdd";
    case stBattle:
      return "stBattle";
    case stRetreat:
      return "stRetreat";
    case stAutoBattle:
      return "stAutoBattle";
    default:
      return "";
  }
}

}  // namespace kavlor
