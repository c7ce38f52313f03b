#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/filters/ISearchContext.h"

class oSearchData;

namespace Filter {

// The stored name of a sort type ("Rarity", "DeckState" ...); empty for values outside the
// enumeration.
std::string SortTypeName(eSortType sortType);

// Sort keys built from a search-data asset: the main keys, then the prior keys; their state is
// stored per save key in save kind 25.
class DefaultSortOption : public ISortOption {
 public:
  DefaultSortOption(std::string assetPath, std::string saveKey)
      : AssetPath(std::move(assetPath)), SaveKey(std::move(saveKey)) {}

  const std::string AssetPath;
  const std::string SaveKey;

  eSortType MainSortType() const override;
  const std::vector<std::shared_ptr<ISortItem>>& Items() const override { return items; }
  // Throws std::invalid_argument for an empty asset path; an asset that does not load is logged
  // and the items stay.
  void Load() override;
  virtual void Load(const oSearchData& options);
  // Throw std::invalid_argument for an empty save key.
  void LoadState() override;
  void SaveState() override;
  bool IsEnabledItem(const std::string& id) const override;
  void Reset() override { ResetAllItems(); }
  void ResetAllItems();
  void DisableItemsIf(const std::function<bool(const ISortItem&)>& predicate) override;
  void UpdateItem(const std::string& id, std::optional<bool> enabled, std::optional<int> priority,
                  std::optional<eSortOrder> order) override;
  SortFunc BuildSortFunc(const ISearchContext* context) const override;

 protected:
  std::vector<std::shared_ptr<ISortItem>> items;

 private:
  ISortItem* Find(const std::string& id) const;
};

}  // namespace Filter
