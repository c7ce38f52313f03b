#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/Singleton.h"
#include "masterdata/event/cEventDataTable.h"
#include "masterdata/event/training/EventCharacterGrowth.h"
#include "masterdata/event/training/EventEnhanceCharacter.h"
#include "masterdata/event/training/TrainingEventViewData.h"
#include "masterdata/event/training/cTrainingEventMenuDataTable.h"
#include "masterdata/story/StoryData.h"

class QuestData;

// The limited-time events: found by id, tag, chapter or quest, with their kinds, periods,
// shops, points and training menus. Every answer is computed from the tables, the clock and the
// player's records at the time of the call.
class EventDataBase : public Singleton<EventDataBase> {
 public:
  using Predicate = std::function<bool(const cEventData&)>;

  // Drops what the last load left, takes the three tables and makes the growth and
  // sealed-character objects anew.
  void Init();
  void AllClear();
  // Tests hand the tables in directly.
  void SetTables(std::shared_ptr<const cEventDataTable> events, std::shared_ptr<const cSubStoryDataTable> subStories,
                 std::shared_ptr<const cTrainingEventMenuDataTable> menus);
  EventCharacterGrowth& CharacterGrowth() { return m_eventCharacterGrowth; }
  EventEnhanceCharacter& EnhanceCharacter() { return m_eventEnhanceCharacter; }

  const std::shared_ptr<const cEventDataTable>& GetEventDataTable() const { return m_eventDataTable; }
  const std::shared_ptr<const cSubStoryDataTable>& GetSubStoryDataTable() const { return m_subStoryDataTable; }
  const cEventData* GetEventData(int eventId) const;
  const cEventData* GetEventDataFromTableId(int tableId) const;
  const cEventData* GetEventDataFromTag(std::string_view eventTag) const;
  // A row's own chapter wins over another row's contained chapters.
  const cEventData* GetEventDataFromChapter(int chapter, const Predicate& predicate = nullptr) const;
  const cEventData* GetEventData(int questId, int chapterId, std::string_view tag) const;
  const cEventData* FindEventData(const QuestData& questData) const;
  std::vector<const cEventData*> FindReleaseEventDataList() const;
  std::vector<const cEventData*> EnumerateReleaseEventDataList(const Predicate& predicate = nullptr) const;
  bool IsPrologueEventCleared() const;
  // False when no row is tagged "welcome_event".
  bool IsWelcomeEventCleared() const;
  bool IsTrainingEvent(int eventId) const { return IsType(eventId, cEventData::TypeTraining); }
  bool IsEveryonesKillEvent(int eventId) const { return IsType(eventId, cEventData::TypeEveryonesKill); }
  bool IsEnhanceCharaEvent(int eventId) const { return IsType(eventId, cEventData::TypeSealedCharacter); }

  bool IsSubStoryEvent(int eventId) const;
  bool IsChapterOfSubStoryEvent(int chapter) const;
  bool IsShopOfSubStoryEvent(int shopTabId) const;
  std::optional<int> GetEventShopId(int eventId) const;
  // The held amount of the event's shop-tab currency; 0 without an event or tab.
  int64_t GetEventPoint(int eventId) const;
  bool CanExchangeEventRewards(int eventId) const;
  std::optional<int> GetEventUnitId(int eventId) const;

  const std::shared_ptr<const EventCharacterGrowthDataTable>& GetEventCharacterGrowthDataTable() const {
    return m_eventCharacterGrowth.GetEventCharacterGrowthDataTable();
  }
  std::vector<const EventCharacterGrowthData*> FindEventCharacterGrowthData(const cEventData& eventData) const {
    return m_eventCharacterGrowth.FindEventCharacterGrowthData(eventData);
  }
  std::vector<const EventCharacterGrowthData*> FindEventCharacterGrowthData(const std::vector<int>& ids) const {
    return m_eventCharacterGrowth.FindEventCharacterGrowthData(ids);
  }
  bool IsEventCharacterGrowth(const cEventData& eventData) const { return !FindEventCharacterGrowthData(eventData).empty(); }
  std::vector<const EventCharacterGrowthData*> GetEventCharacterGrowthDataFromEventId(int eventId) const;
  std::vector<int> FindReleaseEventCharacterGrowthTargetUnitIds() const {
    return m_eventCharacterGrowth.FindEventTargetUnitIds(FindReleaseEventDataList());
  }
  bool IsEventGrowthTargetUnit(int unitCardId) const;
  const EventEnhanceCharaPropsData* GetEnhanceEventProps(int eventId) const {
    return m_eventEnhanceCharacter.FindEventEnhanceCharacterProps(eventId);
  }
  std::vector<const EventEnhanceCharaModsData*> GetEnhanceEventMods(int eventId) const {
    return m_eventEnhanceCharacter.FindEventEnhanceCharacterMods(eventId);
  }

  bool IsTrainingEventForChapter(int chapter) const;
  int GetTrainingEventQuestMaxRank(int questId) const;
  // 0 for an event no row has.
  int GetTrainingEventTotalMaxRank(int eventId) const;
  TrainingEventContentViewData GetTrainingEventContentViewData(int eventId) const;
  TrainingEventDetailViewData GetTrainingEventDetailViewData(int questId) const;
  int64_t GetClearRewardEventPoints(const QuestData& questData) const;
  bool IsLockedTrainingEventMenu(const cTrainingEventMenuData& menu) const;
  // Empty when the menu has no premise or the premise row is missing.
  std::string GetTrainingEventMenuOpenTermsText(const cTrainingEventMenuData& menu) const;
  // False for a menu no row has.
  bool IsClearedTrainingEventMenu(int menuId) const;
  std::vector<const cTrainingEventMenuData*> GetTrainingData(const std::vector<int>& ids) const;

 private:
  bool IsType(int eventId, int type) const {
    const cEventData* event = GetEventData(eventId);
    return event != nullptr && event->event_type == type;
  }

  std::shared_ptr<const cEventDataTable> m_eventDataTable;
  std::shared_ptr<const cSubStoryDataTable> m_subStoryDataTable;
  std::shared_ptr<const cTrainingEventMenuDataTable> m_TrainingEventMenuTable;
  EventCharacterGrowth m_eventCharacterGrowth;
  EventEnhanceCharacter m_eventEnhanceCharacter;
};
