#pragma once

#include "unit/detail/cUnitParamView.h"

// A unit's numbers before and after a level-up, in the level-up popup. Every label may be missing.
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
  engine::Ref<engine::Text> m_maxLevelAfterText;

  using cUnitParamView::Setup;
  // -1 hides the view and shows nothing; otherwise the owned unit now against comparisonData.
  void Setup(int unitInvId, const PlayerData* comparisonData, int orderInLayer);
  // The before and after labels; nothing but the visibility without an after unit.
  void Setup(const PlayerData* beforePlayerData, const PlayerData* afterPlayerData);
  // A value's before label shows while it stays, its after label once it changes.
  void SetupActiveTexts(const PlayerData* beforePlayerData, const PlayerData* afterPlayerData);

  void OnCloned(const engine::CloneMap& map) override;
};
