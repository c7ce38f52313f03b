/*
 * Supplies the parts of the event page that vary by event kind, with a base strategy that loads
 * nothing, keeps the list's own rows and picks the last quest. Loading comes first: the custom row
 * is taken only from the cache that LoadAsync fills. Dispose then gives up the row and the cached
 * assets. Templates are chosen separately from strategies, by event id rather than by the event's
 * row.
 */
#include "quest/pages/event/cQuestStateEventStrategy.h"

#include "engine/assets/Template.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "masterdata/event/EventDataBase.h"
#include "quest/state/cQuestContent.h"

engine::Routine cQuestStateEventStrategy::LoadAsync(const cEventData&, int) { co_return; }

engine::Ref<cQuestContent> cQuestStateEventStrategy::GetQuestScrollCustomContent(const QuestData&) { return nullptr; }

std::optional<QuestData> cQuestStateEventStrategy::SelectQuest(const cEventData&, const std::vector<QuestData>& quests) {
  if (quests.empty()) return std::nullopt;
  return quests.back();
}

void cQuestStateEventStrategy::Dispose() {
  if (m_resourceLoader != nullptr) m_resourceLoader->Dispose();
}

engine::Routine cQuestStateEveryonesKillEventStrategy::LoadAsync(const cEventData&, int) {
  auto done = std::make_shared<bool>(false);
  std::shared_ptr<MemoryCachedResourceLoader> loader = m_resourceLoader;
  // The flag is shared because the callback may outlive this routine's frame. The wait also ends
  // when the load stops running, so a load that ends without calling back cannot hold the page
  // forever.
  engine::RoutineHandle load = loader->LoadAssetAsync<engine::Template>(
      ContentPath,
      GeneralResourceLoader::Callback<engine::Template>([done](ResourcePtr<engine::Template>) { *done = true; }));
  while (!*done && load.IsRunning()) co_yield nullptr;
}

// Reads the cache only, so before LoadAsync has finished it returns null and the list uses its own
// row. A null result is not remembered: a later call tries again, while a found row is reused for
// every quest.
engine::Ref<cQuestContent> cQuestStateEveryonesKillEventStrategy::GetQuestScrollCustomContent(const QuestData&) {
  if (m_content != nullptr) return m_content;
  ResourcePtr<engine::Template> cached = m_resourceLoader->LoadAssetFromCache<engine::Template>(ContentPath);
  if (cached == nullptr) return nullptr;
  // The list copies rows from this origin; it is kept hidden and lives with the strategy's page.
  engine::Ref<engine::GameObject> origin = cached->Instantiate(nullptr);
  if (origin == nullptr) return nullptr;
  origin->SetActive(false);
  m_content = origin->GetComponentInChildren<cQuestContent>(true);
  if (m_content == nullptr) {
    engine::Debug::LogError(std::string("quest: ") + ContentPath + " has no quest row");
    engine::Destroy(origin);
  }
  return m_content;
}

// The row goes before the loader that holds its template, and clearing the reference makes a
// second call skip the destruction.
void cQuestStateEveryonesKillEventStrategy::Dispose() {
  if (m_content != nullptr) engine::Destroy(m_content->gameObject());
  m_content = nullptr;
  cQuestStateEventStrategy::Dispose();
}

// Walks from the back. With clear counts 1, 0, 0, 2 it picks the third quest; with 1, 3, 2 it
// falls back to the first; an empty list gives none.
std::optional<QuestData> cQuestStateTrainingEventStrategy::SelectQuest(const cEventData&,
                                                                       const std::vector<QuestData>& quests) {
  for (auto it = quests.rbegin(); it != quests.rend(); ++it)
    if (it->ClearCount() == 0) return *it;
  if (quests.empty()) return std::nullopt;
  return quests.front();
}

// The first matching kind wins, and an event of no special kind gets the default templates and no
// help id.
cQuestStatePageEventResourceSelector::ResourceInfo cQuestStatePageEventResourceSelector::Select(int eventId) const {
  const EventDataBase& events = *EventDataBase::Instance();
  if (events.IsTrainingEvent(eventId))
    return {"training_event", "UI/Quest/Quest_Event_Training.prefab", "UI/Quest/QuestDetail_TrainingEvent.prefab"};
  if (events.IsEveryonesKillEvent(eventId))
    return {"everyoens_kill_event", "UI/Quest/Quest_Event_ScrollBar.prefab", "UI/Quest/QuestDetail_EveryonesKill.prefab"};
  if (events.IsEnhanceCharaEvent(eventId))
    return {"character_enhance_event", "UI/Quest/Quest_Event_CharacterEnhance.prefab", "UI/Quest/QuestDetail.prefab"};
  return {std::nullopt, "UI/Quest/Quest_Event_Default.prefab", "UI/Quest/QuestDetail.prefab"};
}

// Character-enhancement events have templates of their own above but no case here.
std::unique_ptr<cQuestStateEventStrategy> MakeQuestStateEventStrategy(const cEventData& data) {
  if (data.event_type == cEventData::TypeTraining) return std::make_unique<cQuestStateTrainingEventStrategy>();
  if (data.event_type == cEventData::TypeEveryonesKill) return std::make_unique<cQuestStateEveryonesKillEventStrategy>();
  return std::make_unique<cQuestStateEventStrategy>();
}
