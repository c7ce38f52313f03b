#pragma once

#include <string>

#include "foundation/transitions/BaseTransitionQuestData.h"

// A jump from an item detail popup of the item list, back to the item page at its tab.
class ItemTransionQuestData : public BaseTransitionQuestData {
 public:
  // mainState is the item page's tab (-1 none); an absent item id is the empty text.
  ItemTransionQuestData(int questId, int mainState, std::string itemId)
      : BaseTransitionQuestData(questId), MainState(mainState), ItemId(std::move(itemId)) {}

  bool IsValid() const override { return BaseTransitionQuestData::IsValid() && MainState != -1 && !ItemId.empty(); }
  // The Other menu's sub-menu, then its item page at MainState with ItemId open.
  bool CallTransition() const override;

  int MainState = -1;
  std::string ItemId;
};
