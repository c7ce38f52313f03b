#pragma once

#include <memory>
#include <string>

#include "masterdata/unit/AttributeDataTable.h"
#include "masterdata/unit/RarityTable.h"
#include "ui/icons/data/cIconKeysData.h"

// A non-player unit (a unit or bom card shown without being owned) as an icon.
class cIconKeysDataNpc : public cIconKeysData {
 public:
  cIconKeysDataNpc(eIconType iconType, int npcId, int unitCardId);
  // A copy shown as an npc icon.
  cIconKeysDataNpc(const cIconKeysDataNpc& other);

  int NpcId = 0;
  std::shared_ptr<const AttributeData> Attribute;
  ::Rarity Rarity;
  int ResourcesId = 0;
  int ClassId = 0;
  eIconType OverRideIconType = eIconType::None;

  // "" for no class or a bom; else the class's job icon.
  std::string GetJobIconPath() const;
  // "" without an attribute or for a bom; else the attribute's type icon.
  std::string GetAttributePath() const;
  int UnitCardId() const { return m_unitCardId; }

  std::string BackPath() const override;
  std::string IconPath() const override;
  std::string FramePath() const override;
  std::string EffectPath() const override { return ""; }
  std::string IconName() const override { return m_npcName; }
  int RarityId() const override { return Rarity.id; }
  std::string GetIconName() const override { return ""; }
  std::int64_t GetPossNum() const override { return 1; }
  std::int64_t GetMaxPossNum() const override { return 1; }
  std::string GetText() const override { return ""; }
  bool Equals(const cIconKeysData* data) const override {
    const auto* other = dynamic_cast<const cIconKeysDataNpc*>(data);
    return other != nullptr && other->NpcId == NpcId;
  }
  SortKey GetComparison(eSortType) const override { return SortKey{std::int64_t{0}}; }
  using cIconKeysData::GetComparison;

 private:
  std::string m_npcName;
  int m_unitCardId = 0;
};
