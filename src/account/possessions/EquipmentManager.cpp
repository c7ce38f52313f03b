/*
 * Keeps the held count of each equipment item and answers lookups in the equipment, rank pattern
 * and experience tables. Init fetches the tables from the database cache and empties the counts,
 * so it has to run after the tables are loaded and before SetEquipData. CreateData finds a row and
 * hands it to EquipmentData, whose constructor calls back into GetMaxLevel, GetLevel and the
 * experience methods here. Lookups on a missing table or row give a neutral result instead of
 * failing.
 */
#include "account/possessions/EquipmentManager.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "account/possessions/cWalletManager.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "masterdata/DataBaseManager.h"

namespace {

// Gives null when there is no database manager, which callers treat like a missing table.
template <class T>
std::shared_ptr<const T> Cached(std::string_view name) {
  const auto db = pav::database::DataBaseManager::Instance();
  return db != nullptr ? db->LoadFromCache<T>(name) : nullptr;
}

int SaturateToInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void EquipmentManager::Init() {
  using pav::database::DataBaseManager;
  m_equipmentTable = Cached<cEquipmentTable>(DataBaseManager::FILE_NAME_EQUIPMENT_FILE);
  m_equipmentRankPatternTable = Cached<cEquipmentRankPatternTable>(DataBaseManager::FILE_NAME_EQUIPMENT_RANK_PATTERN);
  m_equipmentCostExpTable = Cached<cEquipmentCostExpTable>(DataBaseManager::FILE_NAME_EQUIPMENT_COST_EXP_TABLE);
  // Only this table's absence is logged; the other two simply make their lookups return defaults.
  if (m_equipmentTable == nullptr) engine::Debug::LogError("equipment table is not loaded");
  // Counts from before are dropped, so the server's list has to be applied again after each Init.
  m_possessEquipmentDictionary.clear();
  m_possessOrder.clear();
}

void EquipmentManager::SetEquipData(const std::vector<ServerData::PlayerEquipment>& equipments) {
  for (const auto& e : equipments) {
    // The sent count replaces the old one instead of adding to it, and items absent from the list
    // keep theirs. If an item occurs twice in one list, the later count wins.
    const auto [it, inserted] = m_possessEquipmentDictionary.insert_or_assign(e.equipmentId, int64_t{e.count});
    // Only a new key is appended, so the order list holds each id once and matches the map's keys.
    if (inserted) m_possessOrder.push_back(e.equipmentId);
  }
}

std::optional<EquipmentData> EquipmentManager::CreateData(std::string_view itemId) const {
  const cEquipment* row = GetDataByItemId(itemId);
  if (row == nullptr) return std::nullopt;
  // Without basis data the piece starts at experience 0.
  return EquipmentData(*row, 0);
}

std::optional<EquipmentData> EquipmentManager::CreateData(int id) const {
  const cEquipment* row = m_equipmentTable != nullptr ? m_equipmentTable->GetData(id) : nullptr;
  if (row == nullptr) return std::nullopt;
  return EquipmentData(*row, 0);
}

std::optional<EquipmentData> EquipmentManager::CreateData(const EquipmentBasisData* basisData) const {
  if (basisData == nullptr) return std::nullopt;
  const cEquipment* row = GetDataByItemId(basisData->Id);
  if (row == nullptr) return std::nullopt;
  return EquipmentData(*row, basisData->Exp);
}

std::optional<cEquipmentRankPattern> EquipmentManager::GetTargetEquipmentPatterns(int id) const {
  if (m_equipmentRankPatternTable == nullptr) return std::nullopt;
  const auto rows = m_equipmentRankPatternTable->GetPatterns(id);
  if (rows.empty()) return std::nullopt;
  // Copies the first matching pattern, so the result does not depend on the table staying loaded;
  // further matches are ignored.
  return *rows.front();
}

std::vector<std::string> EquipmentManager::GetPossessKeys() const { return m_possessOrder; }

int64_t EquipmentManager::GetPossessCount(std::string_view itemId) const {
  const auto it = m_possessEquipmentDictionary.find(std::string(itemId));
  return it != m_possessEquipmentDictionary.end() ? it->second : 0;
}

int64_t EquipmentManager::GetPossessCount(int id) const {
  // Counts are keyed by item id, so the numeric id is translated through the equipment table
  // first; an id without a row counts as 0.
  const std::string itemId = GetItemId(id);
  return itemId.empty() ? 0 : GetPossessCount(std::string_view(itemId));
}

int64_t EquipmentManager::GetSmeltingPossCount(std::string_view rid) const {
  const auto wallet = cWalletManager::Instance();
  return wallet != nullptr ? wallet->GetValue(rid) : 0;
}

std::vector<std::string> EquipmentManager::GetMaxCountList() const {
  std::vector<std::string> out;
  for (const auto& itemId : m_possessOrder) {
    const cEquipment* row = GetDataByItemId(itemId);
    // The server can send an id the table does not know; it is logged and left out while the rest
    // are still listed.
    if (row == nullptr) {
      engine::Debug::LogError("held equipment " + itemId + " has no equipment row");
      continue;
    }
    // A count equal to the cap already qualifies: 5 held with a cap of 5 is listed.
    if (GetPossessCount(std::string_view(itemId)) >= row->val_cap) out.push_back(itemId);
  }
  return out;
}

std::unordered_map<std::string, std::array<int, 2>> EquipmentManager::GetEquipmentDictionary() const {
  std::unordered_map<std::string, std::array<int, 2>> out;
  for (const auto& itemId : m_possessOrder) {
    const cEquipment* row = GetDataByItemId(itemId);
    if (row == nullptr) {
      engine::Debug::LogError("held equipment " + itemId + " has no equipment row");
      continue;
    }
    // Counts are 64-bit but the pair holds ints, so the count is clamped rather than wrapped.
    out[itemId] = {SaturateToInt(GetPossessCount(std::string_view(itemId))), row->val_cap};
  }
  return out;
}

std::string EquipmentManager::GetItemId(int id) const {
  const cEquipment* row = m_equipmentTable != nullptr ? m_equipmentTable->GetData(id) : nullptr;
  return row != nullptr ? row->item_id : std::string();
}

const cEquipment* EquipmentManager::GetDataByItemId(std::string_view itemId) const {
  return m_equipmentTable != nullptr ? m_equipmentTable->GetData(itemId) : nullptr;
}

int EquipmentManager::GetGenerateNeedPieceCount(int id) const {
  const cEquipment* row = m_equipmentTable != nullptr ? m_equipmentTable->GetData(id) : nullptr;
  return row != nullptr ? row->smelting_count_1 : 0;
}

std::string EquipmentManager::GetName(std::string_view walletName) const {
  int id = 0;
  // Parsing stops at the first character that is no digit, so "12x" yields 12 with text left over.
  // The check on end rejects that, and ec covers text with no number or one too large for an int.
  const auto [end, ec] = std::from_chars(walletName.data(), walletName.data() + walletName.size(), id);
  if (walletName.empty() || ec != std::errc() || end != walletName.data() + walletName.size()) {
    engine::Debug::LogError("equipment name asked for with \"" + std::string(walletName) + "\", not an equipment id");
    return "";
  }
  const cEquipment* row = m_equipmentTable != nullptr ? m_equipmentTable->GetData(id) : nullptr;
  return row != nullptr ? row->name : std::string();
}

std::string EquipmentManager::GetSlotName(int slotIndex) {
  static constexpr const char* kSlots[] = {"A", "B", "C", "D"};
  if (slotIndex < 0 || slotIndex > 3) {
    engine::Debug::LogError(engine::text::Format("不正なスロットインデックス{0}です。", slotIndex));
    return "";
  }
  return kSlots[slotIndex];
}

int EquipmentManager::GetMaxLevel(int id) const {
  const cEquipment* row = m_equipmentTable != nullptr ? m_equipmentTable->GetData(id) : nullptr;
  // A cap of 0 marks an unknown id, and EquipmentData tests for it before dividing.
  return row != nullptr ? row->max_level : 0;
}

int EquipmentManager::GetLevel(int rarity, int64_t totalExp) const {
  // Level 0 lies below the first real level and leads to minimum stats in EquipmentData.
  return m_equipmentCostExpTable != nullptr ? m_equipmentCostExpTable->GetLevel(rarity, totalExp) : 0;
}

int64_t EquipmentManager::GetDifferenceExp(int rarity, int targetLevel, int64_t totalExp) const {
  return m_equipmentCostExpTable != nullptr ? m_equipmentCostExpTable->GetDifferenceExp(rarity, targetLevel, totalExp) : 0;
}

float EquipmentManager::GetNextExpRate(int rarity, int targetLevel, int64_t totalExp) const {
  return m_equipmentCostExpTable != nullptr
             ? static_cast<float>(m_equipmentCostExpTable->GetNextExpRate(rarity, targetLevel, totalExp))
             : 1.f;
}
