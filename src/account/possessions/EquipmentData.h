#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <tsl/ordered_map.h>

#include "masterdata/equipment/cEquipmentTable.h"

// One piece of equipment at a given total experience: its level and its stats at that level.
class EquipmentData {
 public:
  // The value shown now and, in a comparison, the compared piece's value.
  struct ParamSet {
    std::string Param;
    std::optional<std::string> PredictParam;
  };

  EquipmentData(const cEquipment& baseData, int64_t exp);

  // ((max - default) x rate + default) x revision / 100 in single precision, truncated.
  static int CalcParam(int defaultNum, int maxNum, float levelRate, int revisionNum);

  // Life, power, defense and magic resistance keyed by their message texts, in that order.
  tsl::ordered_map<std::string, ParamSet> GetExistParamData(const EquipmentData* predictEquipmentData) const;
  std::string GetIconPath() const;

  int Id() const { return m_data.id; }
  const std::string& ItemId() const { return m_data.item_id; }
  const std::string& Name() const { return m_data.name; }
  const std::string& Text() const { return m_data.text; }
  int Rarity() const { return m_data.rarity; }
  int MaxValue() const { return m_data.val_cap; }
  const std::string& SmeltingCost() const { return m_data.smelting_cost_1; }
  int64_t SalePrice() const { return m_data.sale_price; }
  bool Salable() const { return m_data.salable; }
  int SortPriority() const { return m_data.sort_priority; }
  int Level() const { return m_level; }
  int64_t Exp() const { return m_exp; }
  int64_t NextExp() const { return m_nextExp; }
  float NowExpRate() const { return m_nowExpRate; }
  int Life() const { return m_life; }
  int Power() const { return m_power; }
  int Defense() const { return m_defense; }
  int MagicResist() const { return m_equipmentMagicRegist; }
  int Range() const { return m_equipmentRange; }
  int AttackSpeed() const { return m_equipmentAttackSpeed; }
  int AttackInterval() const { return m_equipmentAttackInterval; }
  const cEquipment& Data() const { return m_data; }

  cEquipment m_data;
  int m_level = 0;
  int64_t m_exp = 0;
  int64_t m_nextExp = 0;
  float m_nowExpRate = 0.f;
  int m_life = 0;
  int m_power = 0;
  int m_defense = 0;
  int m_equipmentMagicRegist = 0;
  int m_equipmentRange = 0;
  int m_equipmentAttackSpeed = 0;
  int m_equipmentAttackInterval = 0;
};
