/*
 * Tells the component registry which quest screen types exist, which of their fields a template
 * may fill, and which of their methods a template may call by name. Each block pairs a type's
 * public string names with member pointers or small lambdas, so the strings form the contract with
 * the templates while the C++ members can be renamed behind them. Types owned by other quest
 * folders are added through those folders' own register functions, called from the same place.
 * Nothing is built or shown here; the code only fills the registry, so it has to run before a
 * template naming one of these types is loaded.
 */
#include "quest/QuestTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "quest/cleardeck/ClearDeckTemplateTypes.h"
#include "quest/detail/QuestDetailTemplateTypes.h"
#include "quest/detail/cQuestDetail.h"
#include "quest/detail/cQuestEnemyIcon.h"
#include "quest/detail/cQuestMapDetail.h"
#include "quest/detail/cQuestSortie.h"
#include "quest/pages/QuestEntrancePagesTemplateTypes.h"
#include "quest/pages/QuestPageTemplateTypes.h"
#include "quest/skip/SkipTemplateTypes.h"
#include "quest/state/QuestListTemplateTypes.h"
#include "quest/state/QuestStateController.h"
#include "quest/state/WindowPageQuestSelect.h"
#include "ui/pages/TemplateRegistration.h"

void RegisterQuestTemplateTypes() {
  using F = engine::FieldsOf<QuestStateController>;
  // Both values go in through the controller's setters instead of member pointers, so whatever
  // SetHeaderType and SetBgmId do also happens for values coming from a template.
  engine::ComponentRegistry::Register<QuestStateController>(
      "QuestStateController", {F::Value<int>("headerType", [](QuestStateController& c, int v) { c.SetHeaderType(v); }),
                               F::Value<int>("bgmId", [](QuestStateController& c, int v) { c.SetBgmId(v); })});
  // These types register themselves in their own folders; a new type there belongs in that
  // folder's function, not in this list.
  RegisterClearDeckTemplateTypes();
  RegisterQuestPageTemplateTypes();
  using template_registration::Allow;
  using template_registration::Member;
  {
    using T = cQuestMapDetail;
    // The left string is what a template writes, the right side the member that receives it. A
    // field missing from this list cannot be set by its name, so a new member that a template must
    // fill needs an entry here. The behaviours are bound with Members, the others with Member.
    engine::ComponentRegistry::Register<T>(
        "cQuestMapDetail",
        {Member<T>("questName", &T::m_questName), Member<T>("questDesc", &T::m_questDesc),
         Member<T>("sortieButton", &T::m_sortieButton), Member<T>("recommendLevelText", &T::m_recommendLevelText),
         Member<T>("rewardExpText", &T::m_rewardExpText), Member<T>("rewardGoldText", &T::m_rewardGoldText),
         Member<T>("mapParent", &T::m_mapParent), Member<T>("toast", &T::m_toast),
         Member<T>("fadeAnimation", &T::m_fadeAnimation), Member<T>("mapSortGroup", &T::m_mapSortGroup),
         Member<T>("mapMask", &T::m_mapMask), Member<T>("delegationButton", &T::m_delegationButton),
         Member<T>("delegationNotPossTicketText", &T::m_delegationNotPossTicketText),
         template_registration::Members<T>("extendBehaviours", &T::m_extendBehaviours)});
    // Allow publishes a handler under a fixed name. The lambda supplies the false argument itself,
    // so a button naming this handler passes no value of its own.
    Allow<T>("Quest.Detail.OnSortieButton", [](T& c) { c.OnSortieButton(false); });
    // The public name and the method differ here: the close button's handler runs Close().
    Allow<T>("Quest.Detail.OnCloseButton", [](T& c) { c.Close(); });
    Allow<T>("Quest.Detail.OnDelegationButton", [](T& c) { c.OnDelegationButton(); });
  }
  {
    using T = cQuestSortie;
    engine::ComponentRegistry::Register<T>("cQuestSortie", {Member<T>("sortieButton", &T::m_sortieButton)});
    // Same method name and argument as on the map detail, but under the "Quest.Sortie" prefix,
    // which keeps the two handler names apart.
    Allow<T>("Quest.Sortie.OnSortieButton", [](T& c) { c.OnSortieButton(false); });
  }
  {
    // The two fade registers the quest map page's timeline is driven through.
    using M = cTimelineMapViewFadeProxyRegister;
    using S = cTimelineSkeletonFadeProxyRegister;
    // The two registers have the same three fields but are separate C++ types, so each needs its
    // own registration with its own member pointers.
    engine::ComponentRegistry::Register<M>("cTimelineMapViewFadeProxyRegister",
                                           {Member<M>("timeline", &M::m_timeline), Member<M>("trackName", &M::m_trackName),
                                            Member<M>("clipName", &M::m_clipName)});
    engine::ComponentRegistry::Register<S>("cTimelineSkeletonFadeProxyRegister",
                                           {Member<S>("timeline", &S::m_timeline), Member<S>("trackName", &S::m_trackName),
                                            Member<S>("clipName", &S::m_clipName)});
  }
  {
    using T = WindowPageQuestSelect;
    using template_registration::Members;
    // Watch the names that differ only slightly: "questDetail" fills m_questDetail while
    // "questDetailArea" fills m_QuestDetail, and "mapTapZones" fills the m_mapTapZones list while
    // "mapTapZone" fills m_MapTapZone. Swapping two of them would bind a template's value to the
    // wrong member.
    engine::ComponentRegistry::Register<T>("WindowPageQuestSelect",
                                           {Member<T>("underUILayer", &T::UnderUILayer),
                                            Member<T>("mapParent", &T::m_mapParent),
                                            Member<T>("fadeAnimation", &T::m_fadeAnimation),
                                            Member<T>("mapFadeColorSetter", &T::m_mapFadeColorSetter),
                                            Member<T>("sdFadeColorSetter", &T::m_sdFadeColorSetter),
                                            Member<T>("questDetail", &T::m_questDetail),
                                            Member<T>("enemyViewMotion", &T::m_enemyViewMotion),
                                            Member<T>("questViewMotion", &T::m_questViewMotion),
                                            Member<T>("unitView", &T::m_unitView),
                                            Member<T>("unitName", &T::m_unitName),
                                            Member<T>("unitType", &T::m_unitType),
                                            Member<T>("unitDesc", &T::m_unitDesc),
                                            Members<T>("mapTapZones", &T::m_mapTapZones),
                                            Member<T>("mapSize", &T::m_mapSize),
                                            Member<T>("scroll", &T::m_scroll),
                                            Member<T>("icon", &T::m_icon),
                                            Member<T>("backGround", &T::m_backGround),
                                            Member<T>("attribute", &T::m_Attribute),
                                            Member<T>("questDetailArea", &T::m_QuestDetail),
                                            Member<T>("mapTapZone", &T::m_MapTapZone),
                                            Member<T>("baseCanvas", &T::m_BaseCanvas)});
    // The page's four button handlers; each simply forwards to the method of the same name.
    Allow<T>("Quest.Select.OnDecideButton", [](T& c) { c.OnDecideButton(); });
    Allow<T>("Quest.Select.OnDelegationButton", [](T& c) { c.OnDelegationButton(); });
    Allow<T>("Quest.Select.OnCancelButton", [](T& c) { c.OnCancelButton(); });
    Allow<T>("Quest.Select.OnMapInfoButton", [](T& c) { c.OnMapInfoButton(); });
  }
  RegisterQuestListTemplateTypes();
  RegisterQuestEntrancePagesTemplateTypes();
  RegisterQuestDetailTemplateTypes();
  RegisterSkipTemplateTypes();
}
