#pragma once

#include <string>

#include "battle/scene/game/IBattleSceneParts.h"

class GameScene;
class IBoardGameBattle;

// How the battle's pause pages are configured.
class BattlePauseMenu {
 public:
  static constexpr const char* PausePrefabPath = "UI/Game/Game_Pause.prefab";
  static constexpr const char* ReplayPausePrefabPath = "UI/Game/Game_ReplayPause.prefab";
  static constexpr const char* EndlessRetirePrefabName = "UI/Game/Game_EndlessRetire.prefab";
  static constexpr const char* SugorokuRetireBossPrefabName = "UI/Game/Game_SugorokuRetireBoss.prefab";
  static constexpr const char* SugorokuRetireForceBattlePrefabName = "UI/Game/Game_SugorokuRetireForceBattle.prefab";
  static constexpr const char* SugorokuRetirePrefabName = "UI/Game/Game_SugorokuRetire.prefab";

  // The board-game retire page of the cell the piece stands on; a random cell follows the cell it
  // chose this turn.
  static std::string GetSugorokuRetirePrefabName(const IBoardGameBattle* context);
  // The pause page's settings for the scene's battle.
  static IBattleSceneParts::PauseSetup CreatePauseSetup(GameScene& scene, bool isEndless, bool isSugoroku);
};
