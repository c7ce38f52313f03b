/*
 * Splits the narrowing and ordering of a list between an engine, a filter option, a sort option
 * and the context that ties them together. The options hold the toggles and sort keys and turn
 * them into plain functions: a predicate on one entry, and an ordering that answers with
 * positions. A caller passes its own list to Search, which hands the engine a view of bare entry
 * pointers and picks the results back out of the list by position, so lists of different pointer
 * types can share one engine.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/sort/Filter.h"
#include "masterdata/sort/eFilterCategory.h"
#include "masterdata/sort/eSortType.h"
#include "ui/filters/ISortData.h"

namespace Filter {

class ISearchEngine;
class IFilterOption;
class ISortOption;

// Decides whether one list entry matches a filter toggle.
class IFilterCondition {
 public:
  virtual ~IFilterCondition() = default;
  virtual bool IsMatch(const ISortData& data) const = 0;
};

// One filter toggle.
class IFilterItem {
 public:
  virtual ~IFilterItem() = default;
  virtual const std::string& Id() const = 0;
  virtual const std::string& Name() const = 0;
  virtual bool Enabled() const = 0;
  virtual void Enabled(bool enabled) = 0;
  virtual eFilterCategory Category() const = 0;
  virtual std::shared_ptr<const IFilterCondition> Condition() const = 0;
  virtual const std::string& IconPath() const = 0;
  virtual void Reset() = 0;
};

// One sort key with its live priority, direction and enabled flag.
class ISortItem {
 public:
  virtual ~ISortItem() = default;
  virtual const std::string& Id() const = 0;
  virtual bool Enabled() const = 0;
  virtual void Enabled(bool enabled) = 0;
  virtual eSortCategory Category() const = 0;
  virtual eSortType SortType() const = 0;
  virtual eSortOrder Order() const = 0;
  virtual void Order(eSortOrder order) = 0;
  virtual int Priority() const = 0;
  virtual void Priority(int priority) = 0;
  virtual bool IsDesc() const = 0;
  virtual void Reset() = 0;
};

using FilterFunc = std::function<bool(const ISortData&)>;
// The order in which to show the source: positions into it.
using SortFunc = std::function<std::vector<std::size_t>(const std::vector<const ISortData*>&)>;

// The filter toggles of one list. Load brings in the toggles and LoadState then sets them from the
// save, so the two run in that order.
class IFilterOption {
 public:
  virtual ~IFilterOption() = default;
  virtual bool Enabled() const = 0;
  virtual const std::vector<std::shared_ptr<IFilterItem>>& Items() const = 0;
  virtual void Load() = 0;
  virtual void LoadState() = 0;
  virtual void SaveState() = 0;
  virtual bool IsEnabledItem(const std::string& id) const = 0;
  virtual void Reset() = 0;
  virtual void UpdateItem(const std::string& id, std::optional<bool> enabled) = 0;
  virtual FilterFunc BuildFilterFunc(const ISearchContext* context) const = 0;
};

class ISortOption {
 public:
  virtual ~ISortOption() = default;
  virtual eSortType MainSortType() const = 0;
  virtual const std::vector<std::shared_ptr<ISortItem>>& Items() const = 0;
  virtual void Load() = 0;
  virtual void LoadState() = 0;
  virtual void SaveState() = 0;
  virtual bool IsEnabledItem(const std::string& id) const = 0;
  virtual void Reset() = 0;
  virtual void DisableItemsIf(const std::function<bool(const ISortItem&)>& predicate) = 0;
  virtual void UpdateItem(const std::string& id, std::optional<bool> enabled, std::optional<int> priority,
                          std::optional<eSortOrder> order) = 0;
  // The positions count within the vector handed to the function. After filtering that vector may
  // be shorter than the list, so the engine has to map them back.
  virtual SortFunc BuildSortFunc(const ISearchContext* context) const = 0;
};

// Filters, then sorts.
class ISearchEngine {
 public:
  virtual ~ISearchEngine() = default;
  // Positions of the entries that pass, in display order.
  virtual std::vector<std::size_t> SearchOrder(const std::vector<const ISortData*>& source,
                                               const ISearchContext& context) const = 0;

  // P is a pointer-like type: it must compare with nullptr and dereference to something that
  // converts to ISortData. The results are copies of the P values, so with shared_ptr the entries
  // themselves are shared with the source.
  template <class P>
  std::vector<P> Search(const std::vector<P>& source, const ISearchContext& context) const {
    std::vector<const ISortData*> view;
    view.reserve(source.size());
    // A null entry stays in the view as null, which keeps view and source positions the same;
    // leaving it out would make the lookup below pick the wrong entries.
    for (const P& entry : source) view.push_back(entry == nullptr ? nullptr : &*entry);
    std::vector<P> out;
    for (std::size_t i : SearchOrder(view, context)) out.push_back(source[i]);
    return out;
  }
};

}  // namespace Filter

// One list's filter and sort state with the engine that applies it.
class ISearchContext {
 public:
  virtual ~ISearchContext() = default;
  virtual const std::string& Id() const = 0;
  virtual const std::shared_ptr<Filter::ISearchEngine>& SearchEngine() const = 0;
  // Either option may be null, which the engine reads as no filtering or no sorting.
  virtual const std::shared_ptr<Filter::IFilterOption>& FilterOption() const = 0;
  virtual const std::shared_ptr<Filter::ISortOption>& SortOption() const = 0;
  virtual bool FilterEnabled() const = 0;
  virtual void LoadOptions() = 0;
  virtual void LoadOptionState() = 0;
  virtual void SaveOptionState() = 0;
};
