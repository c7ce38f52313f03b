#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "ui/filters/ISearchContext.h"

// The bar above a list that shows whether a filter is active and hands the list's apply callback
// the edited context.
class cSortFilterMenu : public engine::Cloneable<cSortFilterMenu, engine::Behaviour> {
 public:
  engine::Ref<engine::GameObject> m_filterOnButton;
  engine::Ref<engine::GameObject> m_filterOffButton;
  // The canvas order given to the dialog (the order of the unit-detail add popups).
  int m_sortingOrder = 1400;

  static constexpr const char* DialogPath = "UI/Common/Common_SortFilter.prefab";

  const std::shared_ptr<ISearchContext>& SearchContext() const { return m_searchContext; }

  // An absent context changes nothing; otherwise loads its options and saved state.
  void Setup(std::shared_ptr<ISearchContext> searchContext, std::function<bool(ISearchContext*)> onFilterButton);
  void ChangeButton();
  // Bound to both filter buttons.
  void OnFilterButton() { PopUpFilter(); }
  void PopUpFilter();
  // False when the list refused the result (it would be empty).
  bool ActionFilter(std::shared_ptr<ISearchContext> context);
  bool ActionFilter() { return ActionFilter(m_searchContext); }

 private:
  std::shared_ptr<ISearchContext> m_searchContext;
  std::function<bool(ISearchContext*)> m_onFilterButton;
};
