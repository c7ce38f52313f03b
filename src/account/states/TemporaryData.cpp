/*
 * Compares the state before and after an action, for a quest's sub-skill and for limited shop
 * offers. In both cases the earlier state must be captured before the action, because the later
 * check reads the live data again.
 */
#include "account/states/TemporaryData.h"

#include <algorithm>

#include "account/mirror/UserData.h"
#include "masterdata/quest/QuestDataBase.h"

namespace {

bool IsPremiumDungeon(const std::optional<QuestData>& quest) {
  return quest && quest->IsValid() && quest->Category() == eQuestCategory::PremiumDungeon;
}

}  // namespace

TemporaryData::CheckQuestBeforeAfter::CheckQuestBeforeAfter(std::optional<QuestData> quest) : m_quest(std::move(quest)) {
  if (IsPremiumDungeon(m_quest)) {
    // Two different prize tables here mean the sub-skill was already acquired, which makes the
    // later check answer false.
    m_isPrevAcquiredUniqueSubSkill = m_quest->GetSubSkillPrizeTable(true) != m_quest->GetSubSkillPrizeTable(false);
  }
}

bool TemporaryData::CheckQuestBeforeAfter::CheckAfterAcquiredUniqueSubSkill() const {
  if (!IsPremiumDungeon(m_quest) || m_isPrevAcquiredUniqueSubSkill) return false;
  // Battle results update the record, so it is looked up again.
  const QuestData current = QuestDataBase::Instance()->GetDataFromId(m_quest->Id());
  if (!current.IsValid()) return false;
  const auto baseTable = current.GetSubSkillPrizeTable(false);
  return baseTable != nullptr && current.IsAcquiredUniqueSubSkill(baseTable.get());
}

void TemporaryData::CheckQuestBeforeAfter::Clear() {
  m_quest.reset();
  m_isPrevAcquiredUniqueSubSkill = false;
}

void TemporaryData::CheckRecomendData::SetBeforeRecomend() {
  // Emptied at once, so CheckRecomend answers false until the second half has run.
  NewRecomendShopItemList.clear();
  PrevRecomendShopItemList = UserData::Instance()->ShopState.GetLimitedItemList();
}

void TemporaryData::CheckRecomendData::SetAfterRecomend() {
  NewRecomendShopItemList.clear();
  for (int id : UserData::Instance()->ShopState.GetLimitedItemList()) {
    // Only ids absent before count: with 1, 2 before and 2, 3 now, the new list is 3. Offers that
    // vanished are ignored.
    if (std::find(PrevRecomendShopItemList.begin(), PrevRecomendShopItemList.end(), id) == PrevRecomendShopItemList.end()) {
      NewRecomendShopItemList.push_back(id);
    }
  }
}
