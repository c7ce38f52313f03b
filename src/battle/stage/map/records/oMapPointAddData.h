#pragma once

#include <vector>

#include "battle/core/mainphase/eSimultaneousPattern.h"
#include "battle/talents/definitions/TalentDefine.h"
#include "engine/json/RecordFields.h"

enum class eTreasureBoxRarity : int { None = 0, Normal = 1, Silver = 2, Gold = 3 };
enum class eSpecialPointCategory : int { None = 0, Normal = 1, Max = 2 };

// One parameter set of a talent.
struct oParam1 {
  std::vector<int> m_param;
  const std::vector<int>& Param() const { return m_param; }
};
ENGINE_JSON_FIELDS(oParam1, m_param)

// The parameter sets of one talent of an ability.
struct oAbilityParam1 {
  std::vector<oParam1> m_params;
  const std::vector<oParam1>& Params() const { return m_params; }
};
ENGINE_JSON_FIELDS(oAbilityParam1, m_params)

// An ability of a deploy point (a row of the deploy-point ability table) with its trigger.
struct oMapAbilityData1 {
  int m_dataId = 0;
  int m_abilityId = 0;
  TalentDefine::TriggerTiming m_triggerTiming = TalentDefine::TriggerTiming::None;
  eSimultaneousPattern m_pattern = eSimultaneousPattern::Single;
  std::vector<oAbilityParam1> m_abilityParam;

  int AbiId() const { return m_abilityId; }
  TalentDefine::TriggerTiming Trig() const { return m_triggerTiming; }
  eSimultaneousPattern Patt() const { return m_pattern; }
  const std::vector<oAbilityParam1>& Params() const { return m_abilityParam; }
};
ENGINE_JSON_FIELDS(oMapAbilityData1, m_dataId, m_abilityId, m_triggerTiming, m_pattern, m_abilityParam)

// A stage's setting of one deploy point.
struct oMapPointAddData1 {
  int m_pointId = 0;
  bool m_sealed = false;
  bool m_hidden = false;
  eTreasureBoxRarity m_treasureRarity = eTreasureBoxRarity::None;
  std::vector<oMapAbilityData1> m_treasures;
  eSpecialPointCategory m_specialPointCategory = eSpecialPointCategory::None;
  std::vector<oMapAbilityData1> m_abilities;

  int PointId() const { return m_pointId; }
  bool isSealed() const { return m_sealed; }
  bool isHidden() const { return m_hidden; }
  eTreasureBoxRarity TrRarity() const { return m_treasureRarity; }
  eSpecialPointCategory SpPntCtg() const { return m_specialPointCategory; }
  const std::vector<oMapAbilityData1>& Treasures() const { return m_treasures; }
  const std::vector<oMapAbilityData1>& Abilities() const { return m_abilities; }
};
ENGINE_JSON_FIELDS(oMapPointAddData1, m_pointId, m_sealed, m_hidden, m_treasureRarity, m_treasures, m_specialPointCategory,
                   m_abilities)

struct oMapPointAddData {
  int m_stageId = 0;
  std::vector<oMapPointAddData1> m_additions;

  int StageId() const { return m_stageId; }
  void StageId(int id) { m_stageId = id; }
  const std::vector<oMapPointAddData1>& Adds() const { return m_additions; }
  // First match, or none: a point without one is neither sealed nor hidden and has nothing added.
  const oMapPointAddData1* GetPointAdd1(int pntId) const {
    for (const auto& add : m_additions)
      if (add.m_pointId == pntId) return &add;
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(oMapPointAddData, m_stageId, m_additions)
