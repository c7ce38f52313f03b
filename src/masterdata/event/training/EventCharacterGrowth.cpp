/*
 * Finds the growth steps of events, by event or by step id, in one table shared with the manager's
 * cache, and names each event's target card. Init() loads that table and the finders scan it;
 * while it is null they return empty lists, or nulls for a list of ids. Returned pointers aim into
 * the table, so they must not outlast it once Clear(), Init() or SetTable() lets go of it.
 */
#include "masterdata/event/training/EventCharacterGrowth.h"

#include "masterdata/DataBaseManager.h"
#include "masterdata/event/cEventDataTable.h"
#include "masterdata/tables/IMasterDataPlayer.h"

bool EventCharacterGrowthData::IsGetDungeonAttackRewardCharacter() const {
  if (!IsGetDungeonAttackReward()) return false;
  const auto& player = cMasterDataPlayer::Get();
  return player.IsUnitRid(reward) || player.IsBomRid(reward);
}

void EventCharacterGrowth::Init() {
  // Drops the old table first, so a missing manager leaves none instead of a stale one.
  m_eventCharacterGrowthDataTabele.reset();
  const auto manager = pav::database::DataBaseManager::Instance();
  if (manager == nullptr) return;
  m_eventCharacterGrowthDataTabele = manager->LoadFromCache<EventCharacterGrowthDataTable>(
      pav::database::DataBaseManager::FILE_NAME_EVENT_CHARACTER_GROWTH_DATA);
}

std::vector<const EventCharacterGrowthData*> EventCharacterGrowth::FindEventCharacterGrowthData(
    const cEventData& eventData) const {
  std::vector<const EventCharacterGrowthData*> out;
  if (m_eventCharacterGrowthDataTabele == nullptr) return out;
  for (const auto& row : m_eventCharacterGrowthDataTabele->table) {
    if (row.event_id == eventData.id) out.push_back(&row);
  }
  return out;
}

std::vector<const EventCharacterGrowthData*> EventCharacterGrowth::FindEventCharacterGrowthData(
    const std::vector<int>& characterGrowthIds) const {
  std::vector<const EventCharacterGrowthData*> out;
  out.reserve(characterGrowthIds.size());
  for (int id : characterGrowthIds) {
    out.push_back(m_eventCharacterGrowthDataTabele ? m_eventCharacterGrowthDataTabele->GetData(id) : nullptr);
  }
  return out;
}

std::vector<int> EventCharacterGrowth::FindEventTargetUnitIds(const std::vector<const cEventData*>& eventData) const {
  std::vector<int> out;
  if (m_eventCharacterGrowthDataTabele == nullptr) return out;
  for (const cEventData* event : eventData) {
    if (event == nullptr) continue;
    for (const auto& row : m_eventCharacterGrowthDataTabele->table) {
      if (row.event_id == event->id) {
        out.push_back(row.card_id);
        // Stops at the event's first row. Two events that start with the same card add it twice.
        break;
      }
    }
  }
  return out;
}
