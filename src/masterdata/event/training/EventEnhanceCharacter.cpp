/*
 * Takes the two event tables from the table manager's cache and collects the mod rows of one
 * event. Init drops the held tables before it looks for the manager, so without one both stay
 * empty.
 */
#include "masterdata/event/training/EventEnhanceCharacter.h"

#include "masterdata/DataBaseManager.h"

using pav::database::DataBaseManager;

void EventEnhanceCharacter::Init() {
  Clear();
  const auto manager = DataBaseManager::Instance();
  if (manager == nullptr) return;
  m_propsDataTable =
      manager->LoadFromCache<EventEnhanceCharaPropsDataTable>(DataBaseManager::FILE_NAME_EVENT_ENHANCE_CHARA_PROPS);
  m_modsDataTable =
      manager->LoadFromCache<EventEnhanceCharaModsDataTable>(DataBaseManager::FILE_NAME_EVENT_ENHANCE_CHARA_MODS);
}

std::vector<const EventEnhanceCharaModsData*> EventEnhanceCharacter::FindEventEnhanceCharacterMods(int eventId) const {
  std::vector<const EventEnhanceCharaModsData*> out;
  if (m_modsDataTable == nullptr) return out;
  for (const auto& row : m_modsDataTable->table) {
    // The pointers lead into the shared table and are good only while it lives.
    if (row.event_id == eventId) out.push_back(&row);
  }
  return out;
}
