#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/RecordFields.h"
#include "masterdata/unit/CharacterType.h"

enum class eEnemyIconType : int { Default = 0, Boss = 1 };

// One advantage entry: the result against the listed target attributes.
struct AdvantageData {
  CharacterType::AttributeResult m_advantageType = CharacterType::AttributeResult::Normal;
  std::vector<int> m_attrIds;

  CharacterType::AttributeResult Type() const { return m_advantageType; }
  const std::vector<int>& Ids() const { return m_attrIds; }
};
ENGINE_JSON_FIELDS(AdvantageData, m_advantageType, m_attrIds)

// An attribute (element) and its advantages in attacks and heals.
struct AttributeData {
  int m_id = 0;
  std::string m_attr_name;
  std::vector<AdvantageData> m_attackAdvantageData;
  std::vector<AdvantageData> m_healAdvantageData;

  int Id() const { return m_id; }
  const std::string& Name() const { return m_attr_name; }
  // The first entry listing the target's id decides; Normal when none does.
  CharacterType::AttributeResult CheckAttackAdvantage(const AttributeData& target) const;
  CharacterType::AttributeResult CheckHealAdvantage(const AttributeData& target) const;
  std::string GetTypeIconPath() const;
  // No attribute has a face-icon effect.
  std::optional<std::string> GetFaceIconEffectPath() const { return std::nullopt; }
  // The path uses only the suffix, so every attribute shares it.
  std::string GetFaceIconBackPath(std::string_view suff) const;
  std::string GetEnemyFaceIconBackPath(eEnemyIconType type, std::string_view suff) const;
  // Order by id; 0 when other is not an attribute row.
  int CompareTo(const AttributeData* other) const;
};
ENGINE_JSON_FIELDS(AttributeData, m_id, m_attr_name, m_attackAdvantageData, m_healAdvantageData)

// "attr_list.asset"
struct AttributeDataTable {
  static constexpr std::string_view kSerializedType = "AttributeDataTable";
  std::vector<AttributeData> m_table;

  const std::vector<AttributeData>& AttributeDatas() const { return m_table; }
  const AttributeData* GetData(int id) const;
};
ENGINE_JSON_FIELDS(AttributeDataTable, m_table)
