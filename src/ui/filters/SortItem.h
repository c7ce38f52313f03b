/*
 * Holds one sort key behind ISortItem. Identity, category and type are fixed at construction,
 * while the enabled flag, direction and priority are live state that callers overwrite and Reset
 * puts back.
 */
#pragma once

#include <string>

#include "ui/filters/ISearchContext.h"

namespace Filter {

// One sort key; Reset returns it to the defaults it was made with.
class SortItem : public ISortItem {
 public:
  SortItem(std::string id, eSortCategory category, eSortType sortType, bool initialEnabled, eSortOrder initialOrder,
           int initialPriority)
      : InitialEnabled(initialEnabled),
        InitialOrder(initialOrder),
        InitialPriority(initialPriority),
        m_id(std::move(id)),
        m_category(category),
        m_sortType(sortType) {
    // Starts the live state from the Initial values, replacing the in-class initialisers below. A
    // virtual call inside a constructor runs this class's own Reset, even when a derived class
    // overrides it.
    Reset();
  }

  // Const members delete the assignment operators, so an existing item cannot be overwritten by
  // another.
  const bool InitialEnabled;
  const eSortOrder InitialOrder;
  const int InitialPriority;

  const std::string& Id() const override { return m_id; }
  bool Enabled() const override { return m_enabled; }
  void Enabled(bool enabled) override { m_enabled = enabled; }
  eSortCategory Category() const override { return m_category; }
  eSortType SortType() const override { return m_sortType; }
  eSortOrder Order() const override { return m_order; }
  void Order(eSortOrder order) override { m_order = order; }
  int Priority() const override { return m_priority; }
  void Priority(int priority) override { m_priority = priority; }
  bool IsDesc() const override { return m_order == eSortOrder::Descending; }
  void Reset() override {
    m_enabled = InitialEnabled;
    m_order = InitialOrder;
    m_priority = InitialPriority;
  }

 private:
  std::string m_id;
  eSortCategory m_category;
  eSortType m_sortType;
  bool m_enabled = false;
  eSortOrder m_order = eSortOrder::Ascending;
  int m_priority = 0;
};

}  // namespace Filter
