/*
 * Stores a copy of the quest record, so the caller's may go.
 */
#include "battle/core/system/BattleQuestState.h"

#include "masterdata/quest/QuestData.h"

void BattleQuestState::SetQuest(const QuestData* quest) {
  m_quest = quest != nullptr ? std::make_shared<const QuestData>(*quest) : nullptr;
}
