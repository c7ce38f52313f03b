#pragma once

#include "events/back/IEventCharacterEnhanceInjectionPopup.h"
#include "events/back/IEventCharacterGrowthListPopup.h"

// Stands in for the growth reward list: logs what it was asked to show.
class EventCharacterGrowthListPopupStandIn : public IEventCharacterGrowthListPopup {
 public:
  void Open(const std::vector<QuestData>& quests, const std::vector<const EventCharacterGrowthData*>& rows,
            bool sort) override;
};

// Stands in for the enhance event's data and popup until they are built: the points are the
// record's acquired points, none spent; the popup only logs that it would open.
class EventCharacterEnhanceInjectionPopupStandIn : public IEventCharacterEnhanceInjectionPopup {
 public:
  std::shared_ptr<EnhanceData> CreateEnhanceData(const pav::api::SealedCharaEventRecord& eventRecord) override;
  void Open(const std::string& prefabPath, const EventEnhanceCharaPropsData* props,
            const std::vector<const EventEnhanceCharaModsData*>& mods, std::shared_ptr<EnhanceData> enhanceData,
            std::function<void()> onStartClose) override;
};
