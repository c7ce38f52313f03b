/*
 * Keeps the standing music requests in order of arrival and switches the output's music when one
 * is accepted or the newest ends.
 */
#include "battle/core/music/InGameBgmController.h"

#include <algorithm>

bool InGameBgmController::PlayBgm(int bgmId, int prio, int& uid) {
  // The first accepted request also has id 0, so only the return value tells a refusal.
  uid = 0;
  if (m_output == nullptr || !m_output->HasMap()) return false;
  if (prio < m_output->QuestBgmPrio()) return false;
  // Accepted priorities never fall along the list, so the last entry is also the strongest.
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
    std::erase_if(m_playBgmList, [uid](const BgmData& data) { return data.uid == uid; });
    return;
  }
  m_playBgmList.clear();
  if (m_output != nullptr && m_output->HasMap()) m_output->ChangeBgm(m_output->QuestBgmId());
}
