/*
 * Holds the sort keys of a list and turns the enabled ones into a function that orders entries.
 * Load builds the items, LoadState and UpdateItem change which are on and with what priority and
 * direction, and SaveState records the enabled ones. Main keys start at priority 0 and prior keys
 * below it, and that sign is how LoadState tells the two apart. Load must come before LoadState,
 * which looks saved ids up among the existing items.
 */
#include "ui/filters/DefaultSortOption.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "foundation/save/cSaveUtl.h"
#include "masterdata/sort/cSortTypeExpand.h"
#include "ui/filters/SearchDataAssets.h"
#include "ui/filters/SearchSaveFormats.h"
#include "ui/filters/SortItem.h"
#include "ui/filters/oSearchData.h"

namespace Filter {

std::string SortTypeName(eSortType sortType) {
  static constexpr std::array<const char*, 34> kNames = {"None",         "Rarity",         "Attribute",
                                                         "Class",        "Level",          "Rank",
                                                         "Get",          "Reinforce",      "Type",
                                                         "Id",           "AttributeEqual", "Login",
                                                         "UserRank",     "Name",           "HP",
                                                         "AttackPower",  "DefensePower",   "MagicDefensePower",
                                                         "BlockCount",   "AttackRange",    "AttackSpeed",
                                                         "SortieCost",   "ExSkillLevel",   "AwakingAbilityCount",
                                                         "DeckState",    "Acquired",       "PossCount",
                                                         "Remaining",    "Availability",   "MyPageSelect",
                                                         "UniqueWeapon", "RemainCount",    "PopularVoteSelect",
                                                         "Unspecified"};
  // The names start one step below zero: value -1 gives "None", 0 gives "Rarity" and 32 gives
  // "Unspecified". Value 33 becomes index 34, past the end, and yields an empty string.
  const int index = static_cast<int>(sortType) + 1;
  if (index < 0 || index >= static_cast<int>(kNames.size())) return {};
  return kNames[static_cast<std::size_t>(index)];
}

eSortType DefaultSortOption::MainSortType() const {
  for (const auto& item : items) {
    // Prior keys are built with negative priorities, so an enabled one is passed over here.
    if (item->Enabled() && item->Priority() == 0) return item->SortType();
  }
  return eSortType::None;
}

void DefaultSortOption::Load() {
  if (const auto options = LoadSearchDataAsset(AssetPath)) Load(*options);
}

void DefaultSortOption::Load(const oSearchData& options) {
  std::vector<std::shared_ptr<ISortItem>> built;
  for (eSortType t : options.SortList()) {
    built.push_back(std::make_shared<SortItem>(SortTypeName(t), cSortTypeExpand::GetCategory(t), t,
                                               t == options.DefaultSort(), cSortTypeExpand::GetDefaultOrder(t), 0));
  }
  // Prior keys count down from -1. Two of them get -1 and -2, and because BuildSortFunc compares
  // lower priorities first, the second is compared before the first and both before the main keys.
  int p = -1;
  for (eSortType t : options.PriorSortParamList()) {
    built.push_back(std::make_shared<SortItem>(SortTypeName(t), cSortTypeExpand::GetCategory(t), t,
                                               options.PriorSortDefaultEnable(), cSortTypeExpand::GetDefaultOrder(t), p));
    --p;
  }
  items = std::move(built);
  ResetAllItems();
}

void DefaultSortOption::LoadState() {
  CheckOptionSaveKey(SaveKey);
  const auto saved = cSaveUtl::Load(cSaveUtl::SaveKind::SearchSortOption, SortOptionSaveMap{});
  const auto it = saved.find(SaveKey);
  ResetAllItems();
  // The reset may have switched default keys on; they go off again so that just the saved ones end
  // up enabled.
  for (const auto& item : items) item->Enabled(false);
  bool anyFound = false;
  if (it != saved.end()) {
    for (const auto& entry : it->second.m_sortList) {
      ISortItem* item = Find(entry.m_key);
      if (item == nullptr) continue;
      anyFound = true;
      item->Enabled(true);
      // A prior key keeps its own priority and direction.
      if (item->Priority() >= 0) {
        item->Priority(entry.m_priority);
        item->Order(entry.m_order);
      }
    }
  }
  // With no record, an empty one or only unknown ids, everything would be off, so the defaults
  // return. Saving with all keys off therefore loads as the defaults.
  if (!anyFound) ResetAllItems();
}

void DefaultSortOption::SaveState() {
  CheckOptionSaveKey(SaveKey);
  auto saved = cSaveUtl::Load(cSaveUtl::SaveKind::SearchSortOption, SortOptionSaveMap{});
  SortOptionSaveFormat record;
  for (const auto& item : items) {
    if (item->Enabled()) record.m_sortList.push_back({item->Id(), item->Priority(), item->Order()});
  }
  saved[SaveKey] = std::move(record);
  cSaveUtl::Save(saved, cSaveUtl::SaveKind::SearchSortOption);
}

bool DefaultSortOption::IsEnabledItem(const std::string& id) const {
  const ISortItem* item = Find(id);
  return item != nullptr && item->Enabled();
}

void DefaultSortOption::ResetAllItems() {
  for (const auto& item : items) item->Reset();
}

void DefaultSortOption::DisableItemsIf(const std::function<bool(const ISortItem&)>& predicate) {
  for (const auto& item : items) {
    if (predicate(*item)) item->Enabled(false);
  }
}

void DefaultSortOption::UpdateItem(const std::string& id, std::optional<bool> enabled, std::optional<int> priority,
                                   std::optional<eSortOrder> order) {
  if (id.empty()) return;
  ISortItem* item = Find(id);
  if (item == nullptr) return;
  if (enabled) item->Enabled(*enabled);
  if (priority) item->Priority(*priority);
  if (order) item->Order(*order);
}

SortFunc DefaultSortOption::BuildSortFunc(const ISearchContext* context) const {
  // The copied list shares its items with this object, so later toggles count at the next call.
  // The context is held as a plain pointer and must still exist whenever the function is called.
  return [items = items, context](const std::vector<const ISortData*>& source) {
    // The result is a list of positions, not of entries: {2, 0, 1} means source[2] comes first,
    // then source[0].
    std::vector<std::size_t> order(source.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<const ISortItem*> keys;
    for (const auto& item : items) {
      if (item->Enabled()) keys.push_back(item.get());
    }
    // Keys of equal priority keep the order of the items list.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const ISortItem* a, const ISortItem* b) { return a->Priority() < b->Priority(); });
    if (keys.empty()) return order;
    // Each entry's keys are read once.
    std::vector<std::vector<SortKey>> values(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
      for (const ISortItem* key : keys) {
        // A null entry gets an empty value for each key, which keeps its row as long as keys for
        // the comparison below.
        values[i].push_back(source[i] != nullptr ? source[i]->GetComparison(key->SortType(), context)
                                                 : SortKey{std::monostate{}});
      }
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      for (std::size_t k = 0; k < keys.size(); ++k) {
        const int c = CompareSortKeys(values[a][k], values[b][k]);
        // The first key that differs decides. A positive c puts a first on a descending key and b
        // first on an ascending one. Ties on every key return false, and the stable sort then
        // keeps the source order.
        if (c != 0) return keys[k]->IsDesc() ? c > 0 : c < 0;
      }
      return false;
    });
    return order;
  };
}

ISortItem* DefaultSortOption::Find(const std::string& id) const {
  for (const auto& item : items) {
    if (item->Id() == id) return item.get();
  }
  return nullptr;
}

}  // namespace Filter
