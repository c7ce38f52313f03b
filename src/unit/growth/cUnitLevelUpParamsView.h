/*
 * Declares a view that compares a unit before and after feeding, using paired texts of which one
 * is shown at a time. Callers normally enter through a Setup overload, which applies the
 * visibility rules itself.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

class PlayerData;

// The before/after comparison of the level-up popup; every text is optional.
class cUnitLevelUpParamsView : public engine::Cloneable<cUnitLevelUpParamsView> {
 public:
  // Hidden for the inventory id -1; otherwise the owned unit now against comparisonData.
  void Setup(int unitInvId, const PlayerData* comparisonData, int orderInLayer);
  // With null on either side the numbers stay unwritten and only the visibility is updated.
  void Setup(const PlayerData* beforePlayerData, const PlayerData* afterPlayerData);
  void SetupActiveTexts(const PlayerData* beforePlayerData, const PlayerData* afterPlayerData);

  engine::Ref<engine::Text> m_unitName;
  engine::Ref<engine::Text> m_level;
  // Scaled along x by the after unit's experience rate, where 1 is the full bar.
  engine::Ref<engine::Transform> m_expBar;
  engine::Ref<engine::Text> m_nextLevel;
  engine::Ref<engine::Text> m_nextLevelTitle;
  engine::Ref<engine::Text> m_maxLevelBeforeText;
  // In each before/after pair, the second text replaces the first when the values differ.
  engine::Ref<engine::Text> m_levelBefore, m_levelAfter;
  engine::Ref<engine::Text> m_hpBefore, m_hpAfter;
  engine::Ref<engine::Text> m_atkBefore, m_atkAfter;
  engine::Ref<engine::Text> m_defBefore, m_defAfter;
  engine::Ref<engine::Text> m_resistBefore, m_resistAfter;
  engine::Ref<engine::Text> m_nextLevelAfter;
  engine::Ref<engine::Text> m_maxLevelAfterText;

  void OnCloned(const engine::CloneMap& map) override;
};
