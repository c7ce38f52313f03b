/*
 * Hands a finished battle back to whichever board-game scene is bound, passing the evaluation,
 * restart flag and answer on unchanged; with none bound, the answer is dropped.
 */
#include "battle/scene/entry/ISugorokuScene.h"

#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"

void ISugorokuScene::ReturnFromBattle(int evaluation, bool restart,
                                      std::shared_ptr<ServerData::EndSugorokuIngameBattleResponseData> battleResponse) {
  const auto boardGame = ServiceLocator::Find<ISugorokuScene>();
  if (boardGame == nullptr) {
    engine::Debug::LogError("battle: no board-game scene to return to");
    return;
  }
  boardGame->CallFromBattle(evaluation, restart, std::move(battleResponse));
}
