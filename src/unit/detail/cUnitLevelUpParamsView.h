#pragma once

#include <memory>

#include "unit/detail/cUnitParamView.h"

// A unit's numbers before and after a level-up, in the level-up popup.
class cUnitLevelUpParamsView : public engine::Cloneable<cUnitLevelUpParamsView, cUnitParamView> {
 public:
  engine::Ref<engine::Text> m_levelBefore;
  engine::Ref<engine::Text> m_levelAfter;
  engine::Ref<engine::Text> m_hpBefore;
  engine::Ref<engine::Text> m_hpAfter;
  engine::Ref<engine::Text> m_atkBefore;
  engine::Ref<engine::Text> m_atkAfter;
  engine::Ref<engine::Text> m_defBefore;
  engine::Ref<engine::Text> m_defAfter;
  engine::Ref<engine::Text> m_resistBefore;
  engine::Ref<engine::Text> m_resistAfter;
  engine::Ref<engine::Text> m_nextLevelAfter;
  engine::Ref<engine::GameObject> m_maxLevelAfterText;

  using cUnitParamView::Setup;
  // -1 hides the view and shows nothing.
  void Setup(int unitInvId, std::shared_ptr<PlayerData> comparisonData, int orderInLayer);
  // The before and after labels.
  void Setup(const PlayerData& before, const PlayerData& after);

  void OnCloned(const engine::CloneMap& map) override;
};
