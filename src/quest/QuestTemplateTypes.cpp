#include "quest/QuestTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "quest/cleardeck/ClearDeckTemplateTypes.h"
#include "quest/detail/cQuestMapDetail.h"
#include "quest/detail/cQuestSortie.h"
#include "quest/detail/QuestDetailTemplateTypes.h"
#include "quest/skip/SkipTemplateTypes.h"
#include "quest/standins/cQuestStatePageEntranceStandIn.h"
#include "quest/standins/cQuestStatePageStandIn.h"
#include "quest/state/QuestListTemplateTypes.h"
#include "quest/state/QuestStateController.h"
#include "ui/pages/TemplateRegistration.h"

void RegisterQuestTemplateTypes() {
  using F = engine::FieldsOf<QuestStateController>;
  engine::ComponentRegistry::Register<QuestStateController>(
      "QuestStateController",
      {F::Value<int>("headerType", [](QuestStateController& c, int v) { c.SetHeaderType(v); }),
       F::Value<int>("bgmId", [](QuestStateController& c, int v) { c.SetBgmId(v); })});
  engine::ComponentRegistry::Register<cQuestStatePageEntranceStandIn>("cQuestStatePageEntranceStandIn", {});
  engine::ComponentRegistry::Register<cQuestStatePageStandIn>("cQuestStatePageStandIn", {});
  RegisterClearDeckTemplateTypes();
  using template_registration::Allow;
  using template_registration::Member;
  {
    using T = cQuestMapDetail;
    engine::ComponentRegistry::Register<T>(
        "cQuestMapDetail", {Member<T>("questName", &T::m_questName),
                            Member<T>("questDesc", &T::m_questDesc), Member<T>("sortieButton", &T::m_sortieButton),
                            Member<T>("recommendLevelText", &T::m_recommendLevelText),
                            Member<T>("rewardExpText", &T::m_rewardExpText), Member<T>("rewardGoldText", &T::m_rewardGoldText),
                            Member<T>("mapParent", &T::m_mapParent), Member<T>("toast", &T::m_toast),
                            Member<T>("fadeAnimation", &T::m_fadeAnimation), Member<T>("mapSortGroup", &T::m_mapSortGroup),
                            Member<T>("mapMask", &T::m_mapMask), Member<T>("delegationButton", &T::m_delegationButton),
                            Member<T>("delegationNotPossTicketText", &T::m_delegationNotPossTicketText),
                            template_registration::Members<T>("extendBehaviours", &T::m_extendBehaviours)});
    Allow<T>("Quest.Detail.OnSortieButton", [](T& c) { c.OnSortieButton(false); });
    Allow<T>("Quest.Detail.OnCloseButton", [](T& c) { c.Close(); });
    Allow<T>("Quest.Detail.OnDelegationButton", [](T& c) { c.OnDelegationButton(); });
  }
  {
    using T = cQuestSortie;
    engine::ComponentRegistry::Register<T>("cQuestSortie",
                                           {Member<T>("sortieButton", &T::m_sortieButton)});
    Allow<T>("Quest.Sortie.OnSortieButton", [](T& c) { c.OnSortieButton(false); });
  }
  RegisterQuestListTemplateTypes();
  RegisterQuestDetailTemplateTypes();
  RegisterSkipTemplateTypes();
}
