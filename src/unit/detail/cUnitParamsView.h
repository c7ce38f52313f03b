#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account/units/UnitParamValues.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class PlayerData;
class cIconKeysDataEquip;

// The ten status numbers of a unit. Every label may be missing from a template.
class cUnitParamsView : public engine::Cloneable<cUnitParamsView> {
 public:
  static constexpr const char* NULL_TEXT = "ーーー";

  engine::Ref<engine::Text> m_hp;
  engine::Ref<engine::Text> m_blockNum;
  engine::Ref<engine::Text> m_atk;
  engine::Ref<engine::Text> m_range;
  engine::Ref<engine::Text> m_def;
  engine::Ref<engine::Text> m_attackSpeed;
  engine::Ref<engine::Text> m_resist;
  engine::Ref<engine::Text> m_cost;
  engine::Ref<engine::Text> m_critical;
  engine::Ref<engine::Text> m_criticalRate;

  // No unit shows the null text on every label.
  void Setup(const PlayerData* playerData);
  // Absolute values, or differences written with their sign.
  void Setup(const UnitParamValues& values, bool isDiffValue);
  // Skipped for an absent label; the format takes the one number.
  void SetText(const engine::Ref<engine::Text>& text, const std::string& format, int value);

  // The values a player's unit shows: its stats with its drawn range and deploy cost.
  static UnitParamValues ValuesOf(const PlayerData& playerData);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  // Reused for every label.
  std::string m_stringBuilder;
};

// The status numbers with the values after equipping a set of equipment; a row holder is shown
// exactly when its value rises.
class cUnitEquipStatusListView : public engine::Cloneable<cUnitEquipStatusListView, cUnitParamsView> {
 public:
  engine::Ref<engine::Text> m_hpAfter;
  engine::Ref<engine::Text> m_atkAfter;
  engine::Ref<engine::Text> m_defAfter;
  engine::Ref<engine::Text> m_resistAfter;
  engine::Ref<engine::Text> m_blockNumAfter;
  engine::Ref<engine::Text> m_rangeAfter;
  engine::Ref<engine::Text> m_agilityAfter;
  engine::Ref<engine::Text> m_costAfter;
  engine::Ref<engine::GameObject> m_hpContent;
  engine::Ref<engine::GameObject> m_atkContent;
  engine::Ref<engine::GameObject> m_defContent;
  engine::Ref<engine::GameObject> m_resistContent;
  engine::Ref<engine::GameObject> m_blockNumContent;
  engine::Ref<engine::GameObject> m_rangeContent;
  engine::Ref<engine::GameObject> m_agilityContent;
  engine::Ref<engine::GameObject> m_costContent;

  using cUnitParamsView::Setup;
  void Setup(int unitInvId, const std::vector<std::shared_ptr<cIconKeysDataEquip>>& equipData, int orderInLayer);

  void OnCloned(const engine::CloneMap& map) override;
};
