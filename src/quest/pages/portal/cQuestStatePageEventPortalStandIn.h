#pragma once

#include "quest/standins/cQuestStatePageStandIn.h"

// Stands in for the event portal page until its own work builds it: the event's portal template
// names the portal page, and this lists the event chapter's quests as the plain stand-in does.
class cQuestStatePageEventPortalStandIn
    : public engine::Cloneable<cQuestStatePageEventPortalStandIn, cQuestStatePageStandIn> {
 protected:
  void ActStartOpenFunction() override;
};

// Registers the stand-in under the portal page's template name.
void RegisterEventPortalStandInType();
