#pragma once

#include <string>

#include "account/states/transitions/BaseTransitionQuestData.h"

// A jump from an item or equipment-item quest popup, back to the home state it was opened in.
class ItemTransionQuestData : public BaseTransitionQuestData {
 public:
  ItemTransionQuestData(int questId, int mainState, std::string itemId)
      : BaseTransitionQuestData(questId), MainState(mainState), ItemId(std::move(itemId)) {}

  bool IsValid() const override { return QuestId != 0 && MainState != -1 && !ItemId.empty(); }

  int MainState = -1;
  std::string ItemId;
};
