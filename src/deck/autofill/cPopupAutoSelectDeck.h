#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "deck/autofill/IAutoSelectDeckPopup.h"
#include "foundation/widgets/buttons/cToggleButton.h"
#include "ui/pages/WindowCreatePage.h"

namespace Filter {
class IFilterItem;
}

// The attribute choice asked before a deck is filled automatically: one toggle per attribute of
// the unit list's filter.
class cPopupAutoSelectDeck : public engine::Cloneable<cPopupAutoSelectDeck, WindowCreatePage> {
 public:
  struct FilterState {
    std::shared_ptr<Filter::IFilterItem> Item;
    engine::Ref<cToggleButton> Button;
  };
  using DecideAction = std::function<void(engine::Ref<cPopupAutoSelectDeck>)>;

  engine::Ref<cToggleButton> m_filterButtonBase;
  DecideAction m_onDecideAction;
  std::vector<FilterState> m_filterStateList;

  // Created with the loading cover, dropped when the menu state changes meanwhile; opens with a
  // panel back under the main parent.
  static void Open(DecideAction onDecideAction);
  void Setup(DecideAction onDecideAction);
  // Every unit while no attribute is on; else the units matching no attribute that is off.
  bool IsTargetData(const PlayerData& data) const;
  void OnDecideButton();
  void OnCancelButton();
  int SortingOrder() const;
};

// The deck screen's auto-fill popup service on top of the popup.
class AutoSelectDeckPopup : public IAutoSelectDeckPopup {
 public:
  void Open(Decide onDecide) override;
};
