/*
 * Turns an equipment row and a total experience into a level, the progress to the next level and
 * stats interpolated between the row's minimum and maximum. The constructor does all of this once,
 * asking EquipmentManager for the level cap and the experience figures, so the manager must exist
 * before a piece is built. Later calls only read the stored results.
 */
#include "account/possessions/EquipmentData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "account/possessions/EquipmentManager.h"
#include "engine/text/Format.h"
#include "masterdata/messages/cMessageExpand.h"

namespace {

// Truncates toward zero; values past the int range saturate.
int TruncToInt(float v) {
  // NaN fails both range checks below and would reach the cast, which is undefined for it.
  if (std::isnan(v)) return 0;
  // The bound is 2^31 because a float cannot hold the int maximum exactly.
  if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

EquipmentData::EquipmentData(const cEquipment& baseData, int64_t exp) : m_data(baseData), m_exp(exp) {
  const auto& manager = *EquipmentManager::Instance();
  const int maxLevel = manager.GetMaxLevel(m_data.id);
  m_level = std::min(maxLevel, manager.GetLevel(m_data.rarity, exp));
  float t = 0.f;
  // An unknown id has a cap of 0; t then stays 0 and the division is skipped.
  if (maxLevel != 0) {
    // The divisor is the cap itself: level 3 of 3 gives 2/3, so a life of 100..400 becomes 300.
    // Level 0 gives a negative rate, which the clamp raises to 0.
    t = static_cast<float>(m_level - 1) / static_cast<float>(maxLevel);
    t = std::clamp(t, 0.f, 1.f);
  }
  if (int64_t{m_level} + 1 > maxLevel) {
    m_nextExp = 0;
    m_nowExpRate = 100.f;
  } else {
    m_nextExp = manager.GetDifferenceExp(m_data.rarity, m_level + 1, exp);
    m_nowExpRate = manager.GetNextExpRate(m_data.rarity, m_level, exp);
  }
  m_life = CalcParam(m_data.min_life, m_data.max_life, t, 100);
  m_power = CalcParam(m_data.min_power, m_data.max_power, t, 100);
  m_defense = CalcParam(m_data.min_defense, m_data.max_defense, t, 100);
  m_equipmentMagicRegist = CalcParam(m_data.min_magic_resist, m_data.max_magic_resist, t, 100);
  m_equipmentRange = CalcParam(m_data.min_range, m_data.max_range, t, 100);
  m_equipmentAttackSpeed = CalcParam(m_data.min_attack_speed, m_data.max_attack_speed, t, 100);
  m_equipmentAttackInterval = CalcParam(m_data.min_attack_interval, m_data.max_attack_interval, t, 100);
}

int EquipmentData::CalcParam(int defaultNum, int maxNum, float levelRate, int revisionNum) {
  // Subtracting in 64 bits keeps the span of two extreme ints from overflowing.
  const float span = static_cast<float>(int64_t{maxNum} - int64_t{defaultNum});
  const float scaled = span * levelRate;
  const float value = scaled + static_cast<float>(defaultNum);
  const float revised = value * static_cast<float>(revisionNum);
  return TruncToInt(revised / 100.f);
}

tsl::ordered_map<std::string, EquipmentData::ParamSet> EquipmentData::GetExistParamData(
    const EquipmentData* predictEquipmentData) const {
  tsl::ordered_map<std::string, ParamSet> out;
  const auto add = [&](eMessage key, int mine, int EquipmentData::*field) {
    ParamSet set{std::to_string(mine), std::nullopt};
    if (predictEquipmentData != nullptr) set.PredictParam = std::to_string(predictEquipmentData->*field);
    out.insert_or_assign(cMessageExpand::GetMessage(key).message(), std::move(set));
  };
  add(eMessage::UNIT_HP_TITLE, m_life, &EquipmentData::m_life);
  add(eMessage::UNIT_ATTACK_TITLE, m_power, &EquipmentData::m_power);
  add(eMessage::UNIT_DEFENSE_TITLE, m_defense, &EquipmentData::m_defense);
  add(eMessage::UNIT_MAGICRESIST_TITLE, m_equipmentMagicRegist, &EquipmentData::m_equipmentMagicRegist);
  return out;
}

std::string EquipmentData::GetIconPath() const { return engine::text::Format("Icon/Equipment/eq_{0}.png", m_data.id); }
