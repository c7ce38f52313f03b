#include "quest/pages/portal/cQuestStatePageEventPortalStandIn.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"

void cQuestStatePageEventPortalStandIn::ActStartOpenFunction() {
  cQuestStatePageStandIn::ActStartOpenFunction();
  engine::Debug::Log("quest: the event portal page is a stand-in (its screen is not built yet)");
}

void RegisterEventPortalStandInType() {
  engine::ComponentRegistry::Register<cQuestStatePageEventPortalStandIn>("cQuestStatePageEventPortal", {});
}
