/*
 * Answers unit lookups by asking the manager's cache for the named table on each call and
 * searching it by key. The classes here keep no table of their own, so results follow whatever the
 * cache holds at that moment. An absent manager, table, group or row all end in an empty pointer,
 * which callers must check.
 */
#include "masterdata/battle/BattleMemberDataBase.h"

#include "masterdata/DataBaseManager.h"

namespace {

// Hands out a row that keeps its cached table alive.
template <class Row, class Table>
std::shared_ptr<const Row> Share(const std::shared_ptr<const Table>& table, const Row* row) {
  // The aliasing constructor points at the row but shares ownership of the whole table. A null row
  // needs its own branch, or the empty-looking result would still hold the table.
  return row != nullptr ? std::shared_ptr<const Row>(table, row) : nullptr;
}

template <class Table>
std::shared_ptr<const Table> Cached(const char* name) {
  engine::Ref<pav::database::DataBaseManager> manager = pav::database::DataBaseManager::Instance();
  return manager != nullptr ? manager->LoadFromCache<Table>(name) : nullptr;
}

}  // namespace

std::shared_ptr<const cBattleMemberGroupData> BattleMemberDataBase::GetGroupData(int key) const {
  auto table = Cached<cBattleMemberDataTable>(AssetName);
  return table != nullptr ? Share(table, table->GetGroupData(key)) : nullptr;
}

std::shared_ptr<const cBattleNPCGroupData> BattleNPCDataBase::GetGroupData(int key) const {
  auto table = Cached<cBattleNPCDataTable>(AssetName);
  return table != nullptr ? Share(table, table->GetGroupData(key)) : nullptr;
}

std::shared_ptr<const cBattleNPCData> BattleNPCDataBase::GetData(int key, int summonPointId) const {
  auto table = Cached<cBattleNPCDataTable>(AssetName);
  return table != nullptr ? Share(table, table->GetData(key, summonPointId)) : nullptr;
}
