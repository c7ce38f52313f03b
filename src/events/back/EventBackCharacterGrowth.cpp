/*
 * Gathers the growth reward rows of one event and opens the reward list with them. Setup starts
 * the gathering ahead of time, and the list button either opens the popup from the stored rows or
 * gathers first and opens it on completion. m_isTableLoad keeps two gatherings from overlapping,
 * and the optional list tells "not gathered yet" from "gathered, but empty".
 */
#include "events/back/EventBackCharacterGrowth.h"

#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/open/IEventCharacterGrowthListPopup.h"
#include "masterdata/event/EventDataBase.h"
#include "masterdata/quest/QuestDataBase.h"

void EventBackCharacterGrowth::Setup(int eventId, int chapterId, engine::Ref<cQuestStatePageEvent> ownerPage) {
  // The base runs first, because the gathering filters the table by m_eventId.
  EventBackBase::Setup(eventId, chapterId, std::move(ownerPage));
  StartLoadTableData(nullptr);
}

void EventBackCharacterGrowth::StartLoadTableData(std::function<void()> onComplete) {
  engine::Routine routine = LoadTableData(engine::Ref<EventBackCharacterGrowth>(this), std::move(onComplete));
  if (engine::Ref<CanvasCoverManager> covers = CanvasCoverManager::Instance()) {
    CoroutineRunner::Run(std::move(routine), covers);
  } else {
    CoroutineRunner::Run(std::move(routine));
  }
}

engine::Routine EventBackCharacterGrowth::LoadTableData(engine::Ref<EventBackCharacterGrowth> self,
                                                        std::function<void()> onComplete) {
  // A start during a running gathering ends here, and its onComplete is dropped.
  if (self == nullptr || self->m_isTableLoad) co_return;
  self->m_isTableLoad = true;
  if (!self->m_characterGrowthDataList) {
    self->m_growthTable = EventDataBase::Instance()->GetEventCharacterGrowthDataTable();
    std::vector<const EventCharacterGrowthData*> rows;
    if (self->m_growthTable != nullptr) {
      for (const EventCharacterGrowthData& row : self->m_growthTable->table)
        if (row.event_id == self->m_eventId) rows.push_back(&row);
    }
    // A missing table also stores a list, an empty one, so later presses do not gather again.
    self->m_characterGrowthDataList = std::move(rows);
  }
  self->m_isTableLoad = false;
  if (onComplete) onComplete();
}

void EventBackCharacterGrowth::OnRewardCheck() {
  // A press while the rows are being gathered is ignored and has to be repeated.
  if (m_isTableLoad) return;
  if (m_characterGrowthDataList) {
    OpenEventCharacterGrowthListPopup();
    return;
  }
  engine::Ref<EventBackCharacterGrowth> self(this);
  StartLoadTableData([self] {
    if (self != nullptr) self->OpenEventCharacterGrowthListPopup();
  });
}

void EventBackCharacterGrowth::OpenEventCharacterGrowthListPopup() {
  auto popup = ServiceLocator::Find<IEventCharacterGrowthListPopup>();
  if (popup == nullptr) {
    engine::Debug::LogError("event growth: no growth reward list is installed");
    return;
  }
  // The quests are fetched at each opening, unlike the stored rows. The fallback to an empty list
  // covers a call before the gathering.
  const std::vector<QuestData> quests = QuestDataBase::Instance()->GetQuestFromChapter(eQuestCategory::Event, m_chapterId);
  popup->Open(quests, m_characterGrowthDataList.value_or(std::vector<const EventCharacterGrowthData*>{}), false);
}
