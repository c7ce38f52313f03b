#pragma once

#include <memory>

#include "account/states/events/EveryonesKillSessionData.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

// The count of one kind of threshold, with the next reward or the all-received text. It reads the
// progress when it is set up and does not follow later changes.
class cQuestEveryonesKillEventScore : public engine::Cloneable<cQuestEveryonesKillEventScore> {
 public:
  void Setup(eEveryonesKillEventRewardType kind, std::shared_ptr<const EveryonesKillSessionData> sessionData);
  // Opens the reward list of this kind.
  void OnRewardViewIconSelect();

  engine::Ref<engine::Text> m_killScore;
  engine::Ref<engine::Text> m_getRewardFirstText;
  engine::Ref<engine::Text> m_getRewardSecondText;
  engine::Ref<engine::Text> m_rewardReceivedText;
  eEveryonesKillEventRewardType m_rewardType = eEveryonesKillEventRewardType::EVERYONE_COUNT;
  std::shared_ptr<const EveryonesKillSessionData> m_sessionData;

  void OnCloned(const engine::CloneMap& map) override {
    m_killScore = map(m_killScore);
    m_getRewardFirstText = map(m_getRewardFirstText);
    m_getRewardSecondText = map(m_getRewardSecondText);
    m_rewardReceivedText = map(m_rewardReceivedText);
  }
};
