#pragma once

#include <memory>
#include <string>

#include "account/units/UnitParamValues.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class PlayerData;

// Ten unit parameters, as plain values or as signed differences; every text is optional.
class cUnitParamsView : public engine::Cloneable<cUnitParamsView> {
 public:
  static constexpr const char* NULL_TEXT = "ーーー";

  // Without a unit every present text shows NULL_TEXT.
  void Setup(const PlayerData* playerData);
  void Setup(const UnitParamValues& paramValues, bool isDiffValue);
  void SetText(engine::Ref<engine::Text> text, const std::string& format, int value);

  // The unit's parameters as these panels show them (draw range and cost of the unit data).
  static UnitParamValues ValuesOf(const PlayerData& playerData);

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

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::string m_stringBuilder;
};

// A title and two values switched on and off together.
class cParamBox : public engine::Cloneable<cParamBox> {
 public:
  engine::Ref<engine::Text> Title() const { return m_title; }
  engine::Ref<engine::Text> Param1() const { return m_param1; }
  engine::Ref<engine::Text> Param2() const { return m_param2; }
  void SetActive(bool isActive);

  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_param1;
  engine::Ref<engine::Text> m_param2;

  void OnCloned(const engine::CloneMap& map) override;
};
