#pragma once

#include "quest/state/cQuestStatePageBase.h"

// Stands in for the event, portal, boss, dungeon and dungeon-attack pages until their own work
// builds them: lists the quests of the chosen chapter in the page's
// list view and selects the chosen quest, so that the detail window and the sortie road work.
class cQuestStatePageStandIn : public engine::Cloneable<cQuestStatePageStandIn, cQuestStatePageBase> {
 public:
  void Setup(int chapterId, int questId, engine::Ref<cHeader> header) override;

 protected:
  void ActStartOpenFunction() override;
};
