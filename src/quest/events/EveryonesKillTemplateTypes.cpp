/*
 * Ties the names used in UI templates to the fields and handlers of the event's components. Each
 * registration gives a component type its name and the setters for its named fields, and the
 * allowed handlers let a template's button call a method. The names are plain strings that the
 * compiler cannot check against the templates, so renaming one here means changing the templates
 * as well.
 */
#include "quest/events/EveryonesKillTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "quest/events/cQuestEveryonesKillEventEpisode.h"
#include "quest/events/cQuestEveryonesKillEventRewardPopup.h"
#include "quest/events/cQuestEveryonesKillEventScore.h"
#include "ui/pages/TemplateRegistration.h"

void RegisterEveryonesKillTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  using template_registration::Members;
  using Kind = eEveryonesKillEventRewardType;

  using S = cQuestEveryonesKillEventScore;
  // The kind is stored as a plain int and cast without conversion, so a template must use the
  // enum's own numeric values.
  engine::ComponentRegistry::Register<S>(
      "cQuestEveryonesKillEventScore",
      {Member<S>("killScore", &S::m_killScore), Member<S>("getRewardFirstText", &S::m_getRewardFirstText),
       Member<S>("getRewardSecondText", &S::m_getRewardSecondText),
       Member<S>("rewardReceivedText", &S::m_rewardReceivedText),
       engine::FieldsOf<S>::template Value<int>("rewardType", [](S& c, int v) { c.m_rewardType = static_cast<Kind>(v); })});
  // The handler name carries the "KillEvent." prefix and takes no arguments; the component it is
  // called on supplies the kind.
  Allow<S>("KillEvent.OnRewardViewIconSelect", [](S& c) { c.OnRewardViewIconSelect(); });

  using C = cEveryonesKillEventRewardContent;
  engine::ComponentRegistry::Register<C>(
      "cEveryonesKillEventRewardContent",
      {Member<C>("getRewardCondition", &C::m_getRewardCondition), Member<C>("rewardName", &C::m_rewardName),
       Member<C>("rewardReceivedCover", &C::m_rewardReceivedCover), Member<C>("iconBase", &C::m_iconBase)});

  // Each tab carries its own kind, which the popup later uses as the button's id in the toggle
  // group.
  engine::ComponentRegistry::Register<RewardTab>(
      "RewardTab", {Member<RewardTab>("toggleButton", &RewardTab::toggleButton),
                    engine::FieldsOf<RewardTab>::template Value<int>(
                        "rewardType", [](RewardTab& c, int v) { c.rewardType = static_cast<Kind>(v); })});

  using P = cQuestEveryonesKillEventRewardPopup;
  using F = engine::FieldsOf<P>;
  // The four scroll references sit inside the nested m_rewardScroll, which a pointer to a member
  // of the popup cannot reach, so they have written-out setters. The tabs are a list and use
  // Members instead of Member.
  engine::ComponentRegistry::Register<P>(
      "cQuestEveryonesKillEventRewardPopup",
      {F::template Value<engine::Ref<engine::GameObject>>(
           "scrollRoot", [](P& c, engine::Ref<engine::GameObject> v) { c.m_rewardScroll.scrollRoot = v; }),
       F::template Value<engine::Ref<cPoolingScroll>>(
           "recycleScroll", [](P& c, engine::Ref<cPoolingScroll> v) { c.m_rewardScroll.recycleScroll = v; }),
       F::template Value<engine::Ref<engine::Transform>>(
           "contentRoot", [](P& c, engine::Ref<engine::Transform> v) { c.m_rewardScroll.contentRoot = v; }),
       F::template Value<engine::Ref<C>>("contentPrefab",
                                         [](P& c, engine::Ref<C> v) { c.m_rewardScroll.contentPrefab = v; }),
       Member<P>("rewardToggleGroup", &P::m_rewardToggleGroup), Members<P>("rewardTabs", &P::m_rewardTabs),
       Member<P>("killCountText", &P::m_killCountText)});

  using E = cQuestEveryonesKillEventEpisode;
  engine::ComponentRegistry::Register<E>(
      "cQuestEveryonesKillEventEpisode",
      {Member<E>("button", &E::m_button), Member<E>("title", &E::m_title), Member<E>("lockImage", &E::m_lockImage)});
  // The press goes straight to the component, which decides by its lock reason whether to play or
  // to hand on a text.
  Allow<E>("KillEvent.OnEpisodeSelect", [](E& c) { c.OnEpisodeSelect(); });
}
