/*
 * Links the music controller to the rest of the battle: the quest's track and priority come from
 * the map manager, and track changes go to the sound manager with fade and stop times from the
 * master data.
 */
#include "battle/scene/music/InGameBgmBattleOutput.h"

#include <memory>

#include "battle/core/system/GameSystem.h"
#include "battle/stage/map/manager/MapManager.h"
#include "foundation/sound/SoundManager.h"
#include "masterdata/ExtraDefine.h"

bool InGameBgmBattleOutput::HasMap() const { return GameSystem::Instance()->MapManager() != nullptr; }

int InGameBgmBattleOutput::QuestBgmPrio() const {
  const auto& map = GameSystem::Instance()->MapManager();
  // Without a map the priority is -1 and the track id below is 0.
  return map != nullptr ? map->GetBgmPrio() : -1;
}

int InGameBgmBattleOutput::QuestBgmId() const {
  const auto& map = GameSystem::Instance()->MapManager();
  return map != nullptr ? map->GetBgmIndex() : 0;
}

void InGameBgmBattleOutput::ChangeBgm(int bgmId) {
  const auto sound = SoundManager::Instance();
  // Without a sound manager the change is silently dropped.
  if (sound == nullptr) return;
  sound->UpdateBgm(bgmId, ExtraDefine::GetDefineData(ExtraDefine::Float::Game_BgmChange_FadeTime),
                   ExtraDefine::GetDefineData(ExtraDefine::Float::Game_BgmChange_StopTime), 0.f, false);
}

void InGameBgmBattleOutput::Install() {
  InGameBgmController::Instance()->SetOutput(std::make_shared<InGameBgmBattleOutput>());
}
