/*
 * Tracks whether one standby entry can be deployed, from its cool-down, stock and cost and the
 * limits of the battle. UpdateStandbyTime runs the cool-down toward 0,
 * ReduceAndCheckExhaustTheStock books a deployment, and SetStandbyCount makes a used entry
 * available again. IsReady reads what they leave behind. An entry without data costs nothing and
 * is never ready.
 */
#include "battle/units/standby/CharacterStandbyData.h"

#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "battle/core/cost/SortieCostManager.h"
#include "battle/core/system/GameSystem.h"
#include "battle/units/objects/cBattleObjectTypeExpand.h"
#include "battle/units/players/PlayerManager.h"

int CharacterStandbyData::StockCount() const { return m_characterData != nullptr ? m_characterData->Stock() : 0; }

int CharacterStandbyData::SortieCount() const { return m_characterData != nullptr ? m_characterData->SortieCount() : 0; }

CharacterStandbyData::CharacterStandbyData(std::shared_ptr<PlayerData> data, int index)
    : m_characterData(std::move(data)), m_index(index) {
  // A new entry starts with the cool-down of its data, so it may not be ready at once.
  if (m_characterData != nullptr) m_standbyCount = m_characterData->Standby();
}

int CharacterStandbyData::SummonCost() const {
  if (m_characterData == nullptr) return 0;
  return SortieCostManager::Instance()->ConvertCost(m_characterData->Cost(), *m_characterData);
}

void CharacterStandbyData::SetStandbyCount(int count) {
  m_standbyCount = count;
  m_isExhausted = false;
}

void CharacterStandbyData::UpdateStandbyTime() {
  if (m_standbyCount > 0) --m_standbyCount;
}

bool CharacterStandbyData::ReduceAndCheckExhaustTheStock() {
  // Without data there is no stock to use, which counts as exhausted.
  if (m_characterData == nullptr) return true;
  const bool exhausted = m_characterData->ReduceAndCheckExhaustTheStock();
  if (cBattleObjectTypeExpand::IsToken(m_characterData->ObjectType())) {
    // A token starts a new cool-down with each use; other kinds keep the count they had.
    if (const auto* token = dynamic_cast<const TokenData*>(m_characterData.get())) m_standbyCount = token->Interval();
  }
  m_isExhausted = exhausted;
  return exhausted;
}

bool CharacterStandbyData::IsReady() const {
  if (m_characterData == nullptr) return false;
  // A deployed unit card (its one stock used) waits for its return to the bar; a token or bom
  // without stock has nothing left to deploy.
  const eBattleObjectType type = m_characterData->ObjectType();
  // A token is judged by its present stock, not the flag, so added stock makes it ready again.
  if (cBattleObjectTypeExpand::IsToken(type) ? m_characterData->Stock() < 1 : m_isExhausted) return false;
  if (m_standbyCount > 0) return false;
  // A cost equal to the points at hand is still affordable.
  if (SummonCost() > SortieCostManager::Instance()->GetPoint()) return false;
  if (GameSystem::Instance()->SortieCount() < m_characterData->SortieCount()) return false;
  if (!m_characterData->WithinSimultaneous()) return false;
  if (cBattleObjectTypeExpand::IsBom(type) && m_characterData->Stock() < 1) return false;
  if (PlayerManager::Instance()->CheckSummonRestrict(*m_characterData, m_characterData->IsAddBattleMember)) return false;
  return true;
}
