#include "quest/QuestTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "quest/cleardeck/ClearDeckTemplateTypes.h"
#include "quest/detail/QuestDetailTemplateTypes.h"
#include "quest/standins/cQuestStatePageEntranceStandIn.h"
#include "quest/standins/cQuestStatePageStandIn.h"
#include "quest/state/QuestListTemplateTypes.h"
#include "quest/state/QuestStateController.h"

void RegisterQuestTemplateTypes() {
  using F = engine::FieldsOf<QuestStateController>;
  engine::ComponentRegistry::Register<QuestStateController>(
      "QuestStateController",
      {F::Value<int>("headerType", [](QuestStateController& c, int v) { c.SetHeaderType(v); }),
       F::Value<int>("bgmId", [](QuestStateController& c, int v) { c.SetBgmId(v); })});
  engine::ComponentRegistry::Register<cQuestStatePageEntranceStandIn>("cQuestStatePageEntranceStandIn", {});
  engine::ComponentRegistry::Register<cQuestStatePageStandIn>("cQuestStatePageStandIn", {});
  RegisterClearDeckTemplateTypes();
  RegisterQuestListTemplateTypes();
  RegisterQuestDetailTemplateTypes();
}
