/*
 * Turns a search-data asset into filter toggles, keeps the ids of the enabled ones in the save
 * data and joins them into one predicate. The items list is the shared state: Load fills it,
 * LoadState and UpdateItem switch its entries by id, and SaveState and BuildFilterFunc read it.
 * Load has to run before LoadState, which only switches items that already exist and adds none.
 */
#include "ui/filters/DefaultFilterOption.h"

#include <algorithm>

#include "foundation/save/cSaveUtl.h"
#include "ui/filters/FilterItem.h"
#include "ui/filters/SearchDataAssets.h"
#include "ui/filters/SearchSaveFormats.h"
#include "ui/filters/conditions/oConditionBase.h"
#include "ui/filters/oSearchData.h"

namespace Filter {

bool DefaultFilterOption::Enabled() const {
  return std::any_of(items.begin(), items.end(), [](const auto& item) { return item->Enabled(); });
}

void DefaultFilterOption::Load() {
  if (const auto options = LoadSearchDataAsset(AssetPath)) Load(*options);
}

void DefaultFilterOption::Load(const oSearchData& options) {
  std::vector<std::shared_ptr<IFilterItem>> built;
  for (const FilterData& section : options.ConditionList()) {
    for (const auto& condition : section.Condition()) {
      if (condition == nullptr) continue;
      built.push_back(std::make_shared<FilterItem>(condition->Key(), condition->GetButtonMessage(), section.Key(), condition,
                                                   condition->GetIconPath()));
    }
  }
  // The new list replaces the old one only once it is complete; the reset then gives the fresh
  // items their starting state.
  items = std::move(built);
  Reset();
}

void DefaultFilterOption::LoadState() {
  CheckOptionSaveKey(SaveKey);
  const auto saved = cSaveUtl::Load(cSaveUtl::SaveKind::SearchFilterOption, FilterOptionSaveMap{});
  const auto it = saved.find(SaveKey);
  // Resetting before the early return means a save key without a record also ends with reset
  // items, not with the toggles of the moment.
  Reset();
  if (it == saved.end()) return;
  for (const auto& key : it->second.m_conditionKeyList) {
    // A saved id that matches no current item is skipped.
    if (IFilterItem* item = Find(key)) item->Enabled(true);
  }
}

void DefaultFilterOption::SaveState() {
  CheckOptionSaveKey(SaveKey);
  // The stored map can hold records of other save keys too, so it is read and written back whole
  // with just this entry replaced.
  auto saved = cSaveUtl::Load(cSaveUtl::SaveKind::SearchFilterOption, FilterOptionSaveMap{});
  FilterOptionSaveFormat record;
  for (const auto& item : items) {
    if (item->Enabled()) record.m_conditionKeyList.push_back(item->Id());
  }
  saved[SaveKey] = std::move(record);
  cSaveUtl::Save(saved, cSaveUtl::SaveKind::SearchFilterOption);
}

bool DefaultFilterOption::IsEnabledItem(const std::string& id) const {
  const IFilterItem* item = Find(id);
  return item != nullptr && item->Enabled();
}

void DefaultFilterOption::Reset() {
  for (const auto& item : items) item->Reset();
}

void DefaultFilterOption::UpdateItem(const std::string& id, std::optional<bool> enabled) {
  if (id.empty()) return;
  IFilterItem* item = Find(id);
  if (item != nullptr && enabled) item->Enabled(*enabled);
}

// Categories are joined with AND, the enabled items inside one with OR. With a and b on in one
// category and c in another, an entry passes if it matches a or b and also c. A category with
// nothing enabled lets everything through.
FilterFunc DefaultFilterOption::BuildFilterFunc(const ISearchContext*) const {
  // Groups hold the live items, so later toggles take effect in the predicate.
  std::vector<std::pair<eFilterCategory, std::vector<std::shared_ptr<IFilterItem>>>> groups;
  for (const auto& item : items) {
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == item->Category(); });
    if (it == groups.end()) {
      groups.emplace_back(item->Category(), std::vector<std::shared_ptr<IFilterItem>>{});
      it = std::prev(groups.end());
    }
    it->second.push_back(item);
  }
  return [groups = std::move(groups)](const ISortData& data) {
    for (const auto& [category, members] : groups) {
      bool anyEnabled = false;
      bool matched = false;
      for (const auto& item : members) {
        if (!item->Enabled()) continue;
        anyEnabled = true;
        const auto condition = item->Condition();
        if (condition != nullptr && condition->IsMatch(data)) {
          matched = true;
          break;
        }
      }
      if (anyEnabled && !matched) return false;
    }
    return true;
  };
}

IFilterItem* DefaultFilterOption::Find(const std::string& id) const {
  for (const auto& item : items) {
    if (item->Id() == id) return item.get();
  }
  return nullptr;
}

}  // namespace Filter
