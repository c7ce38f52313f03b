#pragma once

#include "events/back/IEventCharacterEnhanceInjectionPopup.h"

// The enhance back screen's data and popup: the event's enhance data kept by the popup, which
// its modify answers update, and the injection popup opened over the State parent.
class EventCharacterEnhanceInjectionOpener : public IEventCharacterEnhanceInjectionPopup {
 public:
  std::shared_ptr<EnhanceData> CreateEnhanceData(const pav::api::SealedCharaEventRecord& eventRecord) override;
  void Open(const std::string& prefabPath, const EventEnhanceCharaPropsData* props,
            const std::vector<const EventEnhanceCharaModsData*>& mods, std::shared_ptr<EnhanceData> enhanceData,
            std::function<void()> onStartClose) override;
};
