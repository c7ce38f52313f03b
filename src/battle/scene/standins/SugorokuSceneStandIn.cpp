/*
 * Remembers the latest return to the board game, overwriting the one before. Of the server's
 * answer it keeps just whether there was one.
 */
#include "battle/scene/standins/SugorokuSceneStandIn.h"

#include <string>

#include "engine/core/Debug.h"

void SugorokuSceneStandIn::CallFromBattle(int evaluation, bool restart,
                                          std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> battleResponse) {
  m_last = Call{evaluation, restart, battleResponse != nullptr};
  engine::Debug::Log("battle: back to the board game with evaluation " + std::to_string(evaluation) +
                     (restart ? ", to fight the cell again" : "") + "; the board-game scene is not built yet");
}
