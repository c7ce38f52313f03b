#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "masterdata/event/training/EventCharacterGrowth.h"
#include "quest/pages/event/EventBackBase.h"

// The character growth event's back screen: its reward list button opens the list of the event's
// growth rewards, gathered once from the growth table.
class EventBackCharacterGrowth : public engine::Cloneable<EventBackCharacterGrowth, EventBackBase> {
 public:
  void Setup(int eventId, int chapterId, engine::Ref<cQuestStatePageEvent> ownerPage) override;
  void OnRewardCheck();
  void OpenEventCharacterGrowthListPopup();

  bool IsTableLoad() const { return m_isTableLoad; }
  const std::optional<std::vector<const EventCharacterGrowthData*>>& CharacterGrowthDataList() const {
    return m_characterGrowthDataList;
  }

 private:
  // Runs the gathering as a step-wise task on the cover manager, so that it outlives the screen.
  void StartLoadTableData(std::function<void()> onComplete);
  static engine::Routine LoadTableData(engine::Ref<EventBackCharacterGrowth> self, std::function<void()> onComplete);

  bool m_isTableLoad = false;
  std::optional<std::vector<const EventCharacterGrowthData*>> m_characterGrowthDataList;
  // Keeps the rows' table alive while the list points into it.
  std::shared_ptr<const EventCharacterGrowthDataTable> m_growthTable;
};
