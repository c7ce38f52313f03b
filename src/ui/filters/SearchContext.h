#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/filters/ISearchContext.h"

class cIconKeysDataUnit;

namespace Filter {

// Filters with the context's filter option, then orders with its sort option. No state.
class SearchEngine : public ISearchEngine {
 public:
  std::vector<std::size_t> SearchOrder(const std::vector<const ISortData*>& source,
                                       const ISearchContext& context) const override;
};

class SearchContext : public ISearchContext {
 public:
  // Throws std::invalid_argument for a null id; an absent engine is replaced by a new one.
  SearchContext(const char* id, std::shared_ptr<ISearchEngine> searchEngine, std::shared_ptr<IFilterOption> filterOption,
                std::shared_ptr<ISortOption> sortOption);

  const std::string& Id() const override { return m_id; }
  const std::shared_ptr<ISearchEngine>& SearchEngine() const override { return m_searchEngine; }
  const std::shared_ptr<IFilterOption>& FilterOption() const override { return m_filterOption; }
  const std::shared_ptr<ISortOption>& SortOption() const override { return m_sortOption; }
  bool FilterEnabled() const override { return m_filterOption != nullptr && m_filterOption->Enabled(); }
  void LoadOptions() override;
  void LoadOptionState() override;
  void SaveOptionState() override;

 private:
  std::string m_id;
  std::shared_ptr<ISearchEngine> m_searchEngine;
  std::shared_ptr<IFilterOption> m_filterOption;
  std::shared_ptr<ISortOption> m_sortOption;
};

// A sub-skill list's context: the unit the sub-skills are listed for, read by their comparisons.
class SubSkillSearchContext : public SearchContext {
 public:
  SubSkillSearchContext(const char* id, std::shared_ptr<ISearchEngine> searchEngine,
                        std::shared_ptr<IFilterOption> filterOption, std::shared_ptr<ISortOption> sortOption,
                        std::shared_ptr<cIconKeysDataUnit> selectedUnit)
      : SearchContext(id, std::move(searchEngine), std::move(filterOption), std::move(sortOption)),
        SelectedUnit(std::move(selectedUnit)) {}

  std::shared_ptr<cIconKeysDataUnit> SelectedUnit;
};

class SortOptionExtension {
 public:
  // The first item, in item order, matching every criterion given; none for an absent option.
  static std::shared_ptr<ISortItem> First(const ISortOption* option, std::optional<bool> enabled = std::nullopt,
                                          std::optional<eSortType> sortType = std::nullopt,
                                          std::optional<int> priority = std::nullopt);
};

class SortCategoryExtension {
 public:
  // The section title; empty for None and unknown values.
  static std::string GetMessage(eSortCategory category);
};

// The contexts of the game's lists; each named maker uses its id as both save keys.
class SearchContextFactory {
 public:
  static std::shared_ptr<SearchContext> CreateSearchContext(const std::string& id, const std::string& filterOptionPath,
                                                            const std::string& sortOptionPath,
                                                            const std::string& filterOptionSaveKey,
                                                            const std::string& sortOptionSaveKey);
  static std::shared_ptr<SearchContext> CreateUnitSearchContext();
  static std::shared_ptr<SearchContext> CreatePlayerUnitSearchContext();
  static std::shared_ptr<SearchContext> CreatePlayerBomSearchContext();
  static std::shared_ptr<SearchContext> CreatePictureUnitSearchContext();
  static std::shared_ptr<SearchContext> CreateDeckUnitSearchContext();
  static std::shared_ptr<SearchContext> CreateNotMainGameDeckUnitSearchContext();
  static std::shared_ptr<SearchContext> CreateDeckBomSearchContext();
  static std::shared_ptr<SearchContext> CreateLendUnitSearchContext();
  static std::shared_ptr<SearchContext> CreateRentalUnitSearchContext();
  static std::shared_ptr<SearchContext> CreateStandUnitSearchContext();
  static std::shared_ptr<SearchContext> CreatePresentSearchContext();
  static std::shared_ptr<SubSkillSearchContext> CreateSubSkillSearchContext(const std::string& id,
                                                                            std::shared_ptr<cIconKeysDataUnit> selectedUnit);
  static std::shared_ptr<SubSkillSearchContext> CreateSubSkillSaleSearchContext();
  static std::shared_ptr<SubSkillSearchContext> CreateAttachSubSkillSearchContext(
      const std::string& id, std::shared_ptr<cIconKeysDataUnit> selectedUnit);
  static std::shared_ptr<SearchContext> CreateMyPageUnitSearchContext();
  static std::shared_ptr<SearchContext> CreateUniqueWeaponSearchContext();
  static std::shared_ptr<SearchContext> CreatePopularVoteSearchContext();
};

}  // namespace Filter
