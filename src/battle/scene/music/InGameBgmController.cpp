/*
 * Decides which music plays in a battle when several requests compete with the quest's own track.
 * PlayBgm accepts a request by priority and hands back a uid, which StopBgmFromUID later needs to
 * end it. The output object does the actual track change.
 */
#include "battle/scene/music/InGameBgmController.h"

#include <algorithm>

#include "battle/core/system/GameSystem.h"
#include "battle/stage/map/manager/MapManager.h"
#include "foundation/sound/SoundManager.h"
#include "masterdata/ExtraDefine.h"

bool InGameBgmBattleOutput::HasMap() const { return GameSystem::Instance()->MapManager() != nullptr; }

int InGameBgmBattleOutput::QuestBgmPrio() const {
  const auto& map = GameSystem::Instance()->MapManager();
  return map != nullptr ? map->GetBgmPrio() : -1;
}

int InGameBgmBattleOutput::QuestBgmId() const {
  const auto& map = GameSystem::Instance()->MapManager();
  return map != nullptr ? map->GetBgmIndex() : 0;
}

void InGameBgmBattleOutput::ChangeBgm(int bgmId) {
  const auto sound = SoundManager::Instance();
  if (sound == nullptr) return;
  sound->UpdateBgm(bgmId, ExtraDefine::GetDefineData(ExtraDefine::Float::Game_BgmChange_FadeTime),
                   ExtraDefine::GetDefineData(ExtraDefine::Float::Game_BgmChange_StopTime), 0.f, false);
}

InGameBgmController::InGameBgmController() : m_output(std::make_shared<InGameBgmBattleOutput>()) {}

bool InGameBgmController::PlayBgm(int bgmId, int prio, int& uid) {
  // A refused request leaves the caller with 0.
  uid = 0;
  if (m_output == nullptr || !m_output->HasMap()) return false;
  if (prio < m_output->QuestBgmPrio()) return false;
  // Equal priority wins, so the newer request takes over. The list thus stays in rising priority,
  // and its last entry is the track now playing: after 3, a request with 2 is refused and another
  // 3 is accepted.
  if (!m_playBgmList.empty() && prio < m_playBgmList.back().prio) return false;
  m_playBgmList.push_back(BgmData{m_uid, bgmId, prio});
  uid = m_uid;
  ++m_uid;
  m_output->ChangeBgm(bgmId);
  return true;
}

void InGameBgmController::StopBgmFromUID(int uid) {
  if (m_playBgmList.empty()) return;
  if (m_playBgmList.back().uid != uid) {
    // This request is already covered by a later one, so removing it changes nothing audible.
    std::erase_if(m_playBgmList, [uid](const BgmData& data) { return data.uid == uid; });
    return;
  }
  // Ending the playing request drops the covered ones too and returns to the quest's track, not to
  // an earlier request. Stopping a dropped uid later finds no entry and does nothing.
  m_playBgmList.clear();
  if (m_output != nullptr && m_output->HasMap()) m_output->ChangeBgm(m_output->QuestBgmId());
}
