/*
 * Works out how one attribute fares against another when attacking or healing, builds icon paths
 * and orders attributes by id. Attack and heal share one search and differ only in the list they
 * pass to it.
 */
#include "masterdata/unit/AttributeDataTable.h"

#include <algorithm>

#include "foundation/utils/cTableLookup.h"

namespace {

CharacterType::AttributeResult FirstListing(const std::vector<AdvantageData>& entries, int targetId) {
  // The order of entries matters: if two of them list the target, the earlier one's type is
  // returned.
  for (const auto& entry : entries) {
    if (std::find(entry.m_attrIds.begin(), entry.m_attrIds.end(), targetId) != entry.m_attrIds.end()) {
      return entry.m_advantageType;
    }
  }
  return CharacterType::AttributeResult::Normal;
}

}  // namespace

CharacterType::AttributeResult AttributeData::CheckAttackAdvantage(const AttributeData& target) const {
  return FirstListing(m_attackAdvantageData, target.m_id);
}

CharacterType::AttributeResult AttributeData::CheckHealAdvantage(const AttributeData& target) const {
  return FirstListing(m_healAdvantageData, target.m_id);
}

std::string AttributeData::GetTypeIconPath() const { return "Icon/Icon_Type/Icon_Type_" + std::to_string(m_id) + ".png"; }

std::string AttributeData::GetFaceIconBackPath(std::string_view suff) const {
  // The 0 is fixed text before the suffix: "3" gives Bg_03, and "10" would give Bg_010.
  return "Icon/Icon_Face/Icon_Face_Thumbnail_Bg_0" + std::string(suff) + ".png";
}

std::string AttributeData::GetEnemyFaceIconBackPath(eEnemyIconType type, std::string_view suff) const {
  if (type == eEnemyIconType::Boss) return "Icon/Icon_Face/Icon_Face_Enemy_Bg_Boss_0" + std::string(suff) + ".png";
  return GetFaceIconBackPath(suff);
}

int AttributeData::CompareTo(const AttributeData* other) const {
  // A missing other compares as equal.
  if (other == nullptr) return 0;
  // Comparing instead of subtracting avoids overflow for ids far apart.
  return m_id < other->m_id ? -1 : (m_id > other->m_id ? 1 : 0);
}

const AttributeData* AttributeDataTable::GetData(int id) const {
  return cTableLookup::First(m_table, [id](const AttributeData& r) { return r.m_id == id; });
}
