#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/filters/ISearchContext.h"

class oSearchData;

namespace Filter {

// Filter toggles built from a search-data asset; their state is stored per save key in save
// kind 24.
class DefaultFilterOption : public IFilterOption {
 public:
  DefaultFilterOption(std::string assetPath, std::string saveKey)
      : AssetPath(std::move(assetPath)), SaveKey(std::move(saveKey)) {}

  const std::string AssetPath;
  const std::string SaveKey;

  bool Enabled() const override;
  const std::vector<std::shared_ptr<IFilterItem>>& Items() const override { return items; }
  // Throws std::invalid_argument for an empty asset path; an asset that does not load is logged
  // and the items stay.
  void Load() override;
  virtual void Load(const oSearchData& options);
  // Throw std::invalid_argument for an empty save key.
  void LoadState() override;
  void SaveState() override;
  bool IsEnabledItem(const std::string& id) const override;
  void Reset() override;
  void UpdateItem(const std::string& id, std::optional<bool> enabled) override;
  FilterFunc BuildFilterFunc(const ISearchContext* context) const override;

 protected:
  std::vector<std::shared_ptr<IFilterItem>> items;

 private:
  IFilterItem* Find(const std::string& id) const;
};

}  // namespace Filter
