#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "unit/detail/cUnitParamsView.h"

class PlayerData;

// The status header of one unit: name, attribute, rarity, class, level and experience, and its
// parameters. Every element is optional.
class cUnitStatusView : public engine::Cloneable<cUnitStatusView> {
 public:
  static constexpr const char* kNoClassName = "無し";

  void Setup(const PlayerData* selectUnitData);
  // Shown only for an inventory id other than -1: the owned unit of that id.
  void Setup(int unitIndex);

  engine::Ref<engine::Text> m_unitName;
  engine::Ref<engine::Image> m_attributeIcon;
  engine::Ref<engine::Image> m_rarity;
  engine::Ref<engine::Image> m_classIcon;
  engine::Ref<engine::Text> m_className;
  engine::Ref<engine::Text> m_level;
  engine::Ref<engine::Text> m_nextLevel;
  engine::Ref<engine::Text> m_maxLevel;
  engine::Ref<engine::Text> m_nextLevelTitle;
  engine::Ref<engine::Transform> m_expBar;
  engine::Ref<cUnitParamsView> m_unitParamsView;
  engine::Ref<engine::GameObject> m_maxText;

  void OnCloned(const engine::CloneMap& map) override;
};

// The status header with the unit's tribe and class texts.
class cUnitStatusDialog : public engine::Cloneable<cUnitStatusDialog> {
 public:
  void Setup(PlayerData* selectUnitData);
  void Setup(int unitIndex);

  engine::Ref<cUnitStatusView> m_unitStatusView;
  std::string m_tribeTextPrefix;
  engine::Ref<engine::Text> m_tribeAbilityName;
  engine::Ref<engine::Text> m_tribeText;
  engine::Ref<engine::Text> m_classText;

  void OnCloned(const engine::CloneMap& map) override;
};
