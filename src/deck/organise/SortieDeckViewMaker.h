#pragma once

#include "quest/detail/IQuestSortieDeckView.h"

// Adds the deck organisation screen to a sortie window.
class SortieDeckViewMaker : public IQuestSortieDeckViewMaker {
 public:
  engine::Ref<IQuestSortieDeckView> AddTo(engine::GameObject& window) override;
};
