/*
 * Holds the shop rows meant for this platform together with the shop tabs, and answers queries
 * over them. Init loads both tables from the cache and passes them to SetTables, which filters the
 * shop rows once so that the queries need no platform check. Queries answer pointers to rows
 * rather than copies, and give null or an empty list while their table is absent. The step-up
 * methods build on each other: ExceptStepupShopData uses WhereStepupGroupData to order each group
 * before choosing what to show.
 */
#include "masterdata/shop/ShopDataBase.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "foundation/core/cTargetPlatformExpand.h"
#include "foundation/utils/cTableLookup.h"
#include "masterdata/tables/cLookupTableLoad.h"

namespace {
using pav::database::DataBaseManager;
}

void ShopDataBase::Init() {
  SetTables(cLookupTableLoad::FromCache<cShopDataTable>("ShopDataBase", DataBaseManager::FILE_NAME_SHOP),
            cLookupTableLoad::FromCache<cShopTabTable>("ShopDataBase", DataBaseManager::FILE_NAME_SHOP_TAB));
}

// The tabs are replaced even when shops is null, in which case the old shop rows are dropped. Row
// pointers obtained earlier belong to the previous filtered copy and must not be kept across this
// call.
void ShopDataBase::SetTables(std::shared_ptr<const cShopDataTable> shops, std::shared_ptr<const cShopTabTable> tabs) {
  m_shopTabTable = std::move(tabs);
  if (shops == nullptr) {
    m_ShopDataTable.reset();
    return;
  }
  // A filtered copy: the cached table stays as loaded for anyone else who reads it.
  auto filtered = std::make_shared<cShopDataTable>();
  for (const auto& row : shops->table) {
    if (cTargetPlatformExpand::IsTargetEnvironment(row.targetPlatform)) filtered->table.push_back(row);
  }
  m_ShopDataTable = std::move(filtered);
}

const cShopData* ShopDataBase::GetData(int key) const {
  return m_ShopDataTable == nullptr ? nullptr : m_ShopDataTable->GetData(key);
}

std::vector<const cShopData*> ShopDataBase::GetShopData() const {
  if (m_ShopDataTable == nullptr) return {};
  return cTableLookup::All(m_ShopDataTable->table, [](const cShopData&) { return true; });
}

std::vector<const cShopData*> ShopDataBase::GetHotFixIdShopData(int shopDataId) const {
  if (m_ShopDataTable == nullptr) return {};
  return cTableLookup::All(m_ShopDataTable->table, [&](const cShopData& row) { return row.IsMathHotfixId(shopDataId); });
}

std::vector<const cShopData*> ShopDataBase::GetTabShopData(int tabId) const {
  if (m_ShopDataTable == nullptr) return {};
  return cTableLookup::All(m_ShopDataTable->table, [&](const cShopData& row) { return row.tab_category == tabId; });
}

const cShopTab* ShopDataBase::GetShopTabData(int tabId) const {
  return m_shopTabTable == nullptr ? nullptr : m_shopTabTable->GetData(tabId);
}

std::vector<const cShopData*> ShopDataBase::GetTabTermShopData(int tabId) const {
  if (m_ShopDataTable == nullptr) return {};
  return cTableLookup::All(m_ShopDataTable->table,
                           [&](const cShopData& row) { return row.tab_category == tabId && row.IsInTerm(); });
}

std::vector<const cShopTab*> ShopDataBase::GetTypeShopTabData(int type) const {
  if (m_shopTabTable == nullptr) return {};
  return cTableLookup::All(m_shopTabTable->table, [&](const cShopTab& row) { return row.window_type == type; });
}

// Splits the rid at its dots and matches on the second and third parts: "x.item.gem" looks for
// "item" and "gem", ignoring "x". With fewer than three parts, as in "item.gem", nothing matches;
// parts after the third are ignored.
std::vector<const cShopData*> ShopDataBase::WherePriceRid(std::string_view rid) const {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = rid.find('.', start);
    parts.push_back(rid.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() < 3 || m_ShopDataTable == nullptr) return {};
  return cTableLookup::All(m_ShopDataTable->table,
                           [&](const cShopData& row) { return row.IsMatchPrice(parts[1], parts[2]); });
}

std::vector<const cShopData*> ShopDataBase::WhereStepupGroupData(
    std::string_view stepupGroupId, const std::optional<std::vector<const cShopData*>>& rows) const {
  if (stepupGroupId.empty()) return {};
  // Leaving rows unset searches the whole shop, whereas passing an empty list searches nothing.
  const std::vector<const cShopData*> all = rows.has_value() ? *rows : GetShopData();
  std::vector<const cShopData*> out;
  for (const cShopData* row : all) {
    if (row != nullptr && row->stepup_group_id == stepupGroupId) out.push_back(row);
  }
  // The stable sort keeps rows of equal rank in their incoming order.
  std::stable_sort(out.begin(), out.end(),
                   [](const cShopData* a, const cShopData* b) { return a->stepup_rank < b->stepup_rank; });
  return out;
}

// Reduces each step-up group to the step to show now, then sorts everything for display. With
// ranks 1, 2 and 3 and only rank 1 sold out, rank 2 stays and the others go. With all three sold
// out, rank 3 stays as the sold-out entry. Rows outside any step-up group are kept, and null rows
// are dropped.
std::vector<const cShopData*> ShopDataBase::ExceptStepupShopData(const std::vector<const cShopData*>& rows) const {
  std::vector<std::string> groups;
  for (const cShopData* row : rows) {
    if (row == nullptr || !row->IsStepupData()) continue;
    if (std::find(groups.begin(), groups.end(), row->stepup_group_id) == groups.end())
      groups.push_back(row->stepup_group_id);
  }
  std::unordered_set<int> excluded;
  for (const auto& group : groups) {
    // Only the rows passed in are considered, so a step the caller has already left out cannot
    // become the current one.
    const auto steps = WhereStepupGroupData(group, rows);
    // The current step is the lowest-ranked one still in stock; it stays null when the whole group
    // is sold out.
    const cShopData* current = nullptr;
    for (const cShopData* step : steps) {
      if (!step->IsOutOfStock()) {
        current = step;
        break;
      }
    }
    // back() needs at least one step: a non-empty group id taken from rows matches at least the
    // row it came from.
    const cShopData* last = steps.back();
    for (const cShopData* step : steps) {
      const bool keepLast = step->id == last->id && step->IsOutOfStock();
      // Comparing ranks rather than ids keeps all rows that share the current step's rank.
      const bool keepCurrent = current != nullptr && step->stepup_rank == current->stepup_rank;
      if (!keepLast && !keepCurrent) excluded.insert(step->id);
    }
  }
  // Stock is read once per row and stored, so the comparator sees the same value throughout the
  // sort, as a consistent ordering requires.
  struct Entry {
    const cShopData* row;
    bool soldOut;
  };
  std::vector<Entry> kept;
  for (const cShopData* row : rows) {
    if (row != nullptr && excluded.count(row->id) == 0) kept.push_back({row, row->IsOutOfStock()});
  }
  // Rows in stock come before sold-out ones whatever their priority: priority 1 in stock precedes
  // priority 5 sold out. Within each half the higher sort_priority comes first, and ties keep the
  // caller's order.
  std::stable_sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) {
    if (a.soldOut != b.soldOut) return !a.soldOut;
    return a.row->sort_priority > b.row->sort_priority;
  });
  std::vector<const cShopData*> out;
  out.reserve(kept.size());
  for (const auto& e : kept) out.push_back(e.row);
  return out;
}
