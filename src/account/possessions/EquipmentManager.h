#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "account/possessions/EquipmentData.h"
#include "foundation/core/Singleton.h"
#include "masterdata/equipment/EquipmentBasisData.h"
#include "masterdata/equipment/cEquipmentCostExpTable.h"
#include "masterdata/equipment/cEquipmentRankPatternTable.h"
#include "masterdata/equipment/cEquipmentTable.h"
#include "server/records/client/ItemRecords.h"

// The held count of every equipment item as the server last sent it, the three equipment
// tables, and the views of one piece at an experience. Counts are not published.
class EquipmentManager : public Singleton<EquipmentManager> {
 public:
  void Init();
  void SetEquipData(const std::vector<ServerData::PlayerEquipment>& equipments);

  std::optional<EquipmentData> CreateData(std::string_view itemId) const;
  std::optional<EquipmentData> CreateData(const char* itemId) const { return CreateData(std::string_view(itemId)); }
  std::optional<EquipmentData> CreateData(int id) const;
  std::optional<EquipmentData> CreateData(const EquipmentBasisData* basisData) const;

  std::optional<cEquipmentRankPattern> GetTargetEquipmentPatterns(int id) const;
  // The item ids in the held counts, those at 0 included, in order of first arrival.
  std::vector<std::string> GetPossessKeys() const;
  int64_t GetPossessCount(std::string_view itemId) const;
  int64_t GetPossessCount(const char* itemId) const { return GetPossessCount(std::string_view(itemId)); }
  int64_t GetPossessCount(int id) const;
  bool IsExistEquipment(std::string_view itemId) const { return GetPossessCount(itemId) > 0; }
  // The held amount of a material item.
  int64_t GetSmeltingPossCount(std::string_view rid) const;
  std::vector<std::string> GetMaxCountList() const;
  // Item id to (held count, cap); counts above the int range read as its maximum.
  std::unordered_map<std::string, std::array<int, 2>> GetEquipmentDictionary() const;
  std::string GetItemId(int id) const;
  const cEquipment* GetDataByItemId(std::string_view itemId) const;
  int GetGenerateNeedPieceCount(int id) const;
  // "" for a name that is no decimal number (logged) or names no row.
  std::string GetName(std::string_view walletName) const;
  static std::string GetSlotName(int slotIndex);
  int GetMaxLevel(int id) const;
  int GetLevel(int rarity, int64_t totalExp) const;
  int64_t GetDifferenceExp(int rarity, int targetLevel, int64_t totalExp) const;
  float GetNextExpRate(int rarity, int targetLevel, int64_t totalExp) const;

 protected:
  void ActClear() override {
    m_possessEquipmentDictionary.clear();
    m_possessOrder.clear();
  }

 private:
  std::unordered_map<std::string, int64_t> m_possessEquipmentDictionary;
  std::vector<std::string> m_possessOrder;
  std::shared_ptr<const cEquipmentTable> m_equipmentTable;
  std::shared_ptr<const cEquipmentRankPatternTable> m_equipmentRankPatternTable;
  std::shared_ptr<const cEquipmentCostExpTable> m_equipmentCostExpTable;
};
