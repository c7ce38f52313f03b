#pragma once

#include "quest/state/cQuestStatePageBase.h"

// Stands in for the event portal page until its own work builds it: the event's portal template
// names the portal page, and this lists the quests of the event's chapter in the page's list view
// and selects the chosen quest, so that the detail window and the sortie road work.
class cQuestStatePageEventPortalStandIn
    : public engine::Cloneable<cQuestStatePageEventPortalStandIn, cQuestStatePageBase> {
 public:
  void Setup(int chapterId, int questId, engine::Ref<cHeader> header) override;

 protected:
  void ActStartOpenFunction() override;
};

// Registers the stand-in under the portal page's template name.
void RegisterEventPortalStandInType();
