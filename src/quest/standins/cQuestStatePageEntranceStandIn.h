#pragma once

#include <functional>
#include <string>

#include "masterdata/quest/eQuestCategory.h"
#include "masterdata/tables/cTextTables.h"
#include "quest/state/cQuestStatePageBase.h"

// Stands in for the quest entrance page until its own work builds it: carries the callbacks the
// quest state wires into the entrance and offers a category by name to a driver or a test.
class cQuestStatePageEntranceStandIn
    : public engine::Cloneable<cQuestStatePageEntranceStandIn, cQuestStatePageBase> {
 public:
  std::function<void(eQuestCategory)> OnCategory;
  std::function<void()> OnSubStory;
  std::function<void(const std::string&)> OnEventBanner;
  std::function<void(const std::string&, TransitionCategory)> OnResidentEvent;

  void ChooseCategory(eQuestCategory category) {
    if (OnCategory) OnCategory(category);
  }

 protected:
  void ActStartOpenFunction() override;
};
