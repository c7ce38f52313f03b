/*
 * Connects the strings used in the event, boss-challenge, dungeon and dungeon-attack templates to
 * C++ types, members and calls. Each block registers one component under its template name with a
 * list of field specs, and the Allow calls tie event names to methods of that component. Direct
 * members use member pointers, while nested fields and the category stored as a number go through
 * setter lambdas. The function must have run before such a template is loaded, and its key strings
 * have to agree with the template files.
 */
#include "quest/pages/QuestPageTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "quest/pages/boss/cQuestBossChallengeContent.h"
#include "quest/pages/boss/cQuestBossChallengePopup.h"
#include "quest/pages/boss/cQuestStatePageBossChallenge.h"
#include "quest/pages/dungeon/cQuestStatePageDungeon.h"
#include "quest/pages/dungeon/cQuestStatePageDungeonAttack.h"
#include "quest/pages/event/EventBackBase.h"
#include "quest/pages/event/QuestStatePageEventContent.h"
#include "quest/pages/event/cQuestStatePageEvent.h"
#include "quest/pages/event/cTrainingEventQuestMapDetail.h"
#include "ui/pages/TemplateRegistration.h"

void RegisterQuestPageTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  {
    using T = cQuestStatePageEvent;
    // The event page takes just these three references. Unlike the entrance page, it does not
    // start from the shared list of quest-page fields.
    engine::ComponentRegistry::Register<T>(
        "cQuestStatePageEvent",
        {Member<T>("main", &T::m_main), Member<T>("right", &T::m_right), Member<T>("bgObject", &T::m_bgObject)});
  }
  {
    using T = QuestStatePageDefaultEventContent;
    // The default content needs the quest list and nothing else; the training content below has
    // the same key plus its own counters and marks.
    engine::ComponentRegistry::Register<T>("QuestStatePageDefaultEventContent",
                                           {Member<T>("questViewController", &T::questViewController)});
  }
  {
    using T = QuestStatePageTrainingEventContent;
    // The key missionImae is spelled like the member and has to stay in step with the template.
    // Correcting the key alone would leave the template's value without a matching field.
    engine::ComponentRegistry::Register<T>(
        "QuestStatePageTrainingEventContent",
        {Member<T>("questViewController", &T::questViewController), Member<T>("icon", &T::m_icon),
         Member<T>("pointText", &T::pointText), Member<T>("totalMaxRankText", &T::totalMaxRankText),
         Member<T>("exchangeAttention", &T::exchangeAttention), Member<T>("missionAttention", &T::missionAttention),
         Member<T>("missionButton", &T::missionButton), Member<T>("missionImae", &T::missionImae)});
    // The event name is what a template refers to, and the lambda is the call it leads to.
    // Renaming the method therefore needs no template change, while renaming the string does.
    Allow<T>("Quest.TrainingEvent.OnMissionButton", [](T& c) { c.OnMissionButton(); });
    Allow<T>("Quest.TrainingEvent.OnExchangeButton", [](T& c) { c.OnExchangeButton(); });
  }
  // The empty list still makes the component's name known to the registry; the template just has
  // no fields to fill in it.
  engine::ComponentRegistry::Register<EventBackBase>("EventBackBase", {});
  // The key counters; the gacha screens register the same view when they come first.
  if (engine::ComponentRegistry::Find("CostView") == nullptr) {
    using T = CostView;
    // When the name is already known this block does nothing, so the keys listed here count only
    // if this registration comes first.
    engine::ComponentRegistry::Register<T>(
        "CostView", {Member<T>("icon", &T::m_icon), Member<T>("name", &T::m_name), Member<T>("before", &T::m_before)});
  }
  {
    using T = cQuestBossChallengeContentThumbnail;
    engine::ComponentRegistry::Register<T>("cQuestBossChallengeContentThumbnail",
                                           {Member<T>("activeObj", &T::m_activeObj), Member<T>("lockObj", &T::m_lockObj)});
  }
  {
    using T = cQuestBossChallengeContent;
    using F = engine::FieldsOf<T>;
    using O = engine::Ref<engine::GameObject>;
    // One type serves both the boss cards and the endless cards, so the list holds the parts of
    // either, such as levelSelectButton and killCountText. The reward keys look flat in the
    // template but fill the nested m_reward. C++ has no member pointer to a field inside a nested
    // struct, which is why they use lambdas.
    engine::ComponentRegistry::Register<T>(
        "cQuestBossChallengeContent",
        {Member<T>("stamina", &T::m_stamina), Member<T>("thumbnailParent", &T::m_thumbnailParent),
         Member<T>("sortieButton", &T::m_sortieButton), Member<T>("levelSelectButton", &T::m_levelSelectButton),
         Member<T>("clearFlg", &T::m_clearFlg), Member<T>("lockFlg", &T::m_lockFlg), Member<T>("level", &T::m_level),
         Member<T>("shopPointView", &T::m_shopPointView), Member<T>("killCountText", &T::m_killCountText),
         F::Value<O>("rewardSkillRoot", [](T& c, O v) { c.m_reward.m_rewardSkillRoot = v; }),
         F::Value<engine::Ref<engine::Text>>("rewardSkillText",
                                             [](T& c, engine::Ref<engine::Text> v) { c.m_reward.m_rewardSkillText = v; }),
         F::Value<O>("rewardBaseRoot", [](T& c, O v) { c.m_reward.m_rewardBaseRoot = v; }),
         F::Value<engine::Ref<engine::Image>>("rewardIcon",
                                              [](T& c, engine::Ref<engine::Image> v) { c.m_reward.m_rewardIcon = v; }),
         F::Value<engine::Ref<engine::Text>>("rewardNum",
                                             [](T& c, engine::Ref<engine::Text> v) { c.m_reward.m_rewardNum = v; }),
         F::Value<O>("firstRewardGetRoot", [](T& c, O v) { c.m_reward.m_firstRewardGetRoot = v; })});
    Allow<T>("Quest.BossChallenge.OnSortieButton", [](T& c) { c.OnSortieButton(); });
    Allow<T>("Quest.BossChallenge.OnDetailButton", [](T& c) { c.OnDetailButton(); });
    Allow<T>("Quest.BossChallenge.OnLevelSelectButton", [](T& c) { c.OnLevelSelectButton(); });
    // This handler takes the whole event call, because OnShopButton needs the argument the
    // template sends. The three handlers above need the component alone.
    Allow<T>("Quest.BossChallenge.OnShopButton", [](T& c, const engine::EventCall& call) { c.OnShopButton(call.argument); });
  }
  {
    using T = cQuestStatePageBossChallenge;
    using F = engine::FieldsOf<T>;
    // The category arrives as a plain integer and is cast, where the chapter pages check against a
    // list of enum values. The number in the template therefore has to be a value of
    // eQuestCategory, and renumbering that enum would change what existing templates mean.
    engine::ComponentRegistry::Register<T>(
        "cQuestStatePageBossChallenge",
        {F::Value<int>("category", [](T& c, int v) { c.m_category = static_cast<eQuestCategory>(v); }),
         Member<T>("content", &T::m_content), Member<T>("contentOrigin", &T::m_contentOrigin),
         Member<T>("endlessContentOrigin", &T::m_endlessContentOrigin)});
  }
  {
    using T = cQuestBossChallengePopup;
    // The popup needs one card to start from and the scroll that shows the cards, and its test
    // requires both.
    engine::ComponentRegistry::Register<T>(
        "cQuestBossChallengePopup", {Member<T>("contentOrigin", &T::m_contentOrigin), Member<T>("scroll", &T::m_scroll)});
  }
  {
    using T = cQuestStatePageDungeon;
    // The two scroll views keep normal and premium dungeons apart, and costKeyViewOrigin refers to
    // the view used for the key counters.
    engine::ComponentRegistry::Register<T>(
        "cQuestStatePageDungeon",
        {Member<T>("scrollView", &T::m_scrollView), Member<T>("premiumScrollView", &T::m_premiumScrollView),
         Member<T>("costKeyViewOrigin", &T::m_costKeyViewOrigin)});
    // Making this an event lets the template trigger the first selection. The dungeon-attack page
    // has a method of the same name, and the different prefixes keep the two events distinct.
    Allow<T>("Quest.Dungeon.SetupFirstSelect", [](T& c) { c.SetupFirstSelect(); });
  }
  {
    using T = cQuestStatePageDungeonAttack;
    using F = engine::FieldsOf<T>;
    // Besides references, the list takes plain values: nodeSize and keyExchangeShopId are data
    // that can be changed in the template without touching code. The four mission keys fill the
    // nested m_missionScroll through lambdas, each writing one member, so a key left out of the
    // template affects that member alone.
    engine::ComponentRegistry::Register<T>(
        "cQuestStatePageDungeonAttack",
        {Member<T>("scrollView", &T::m_scrollView), Member<T>("costKeyViewOrigin", &T::m_costKeyViewOrigin),
         Member<T>("keyNum", &T::m_keyNum), Member<T>("starNum", &T::m_starNum), Member<T>("nodeSize", &T::m_nodeSize),
         Member<T>("keyExchangeShopId", &T::m_keyExchangeShopId),
         F::Value<engine::Ref<cPoolingScroll>>(
             "missionRecycleScroll", [](T& c, engine::Ref<cPoolingScroll> v) { c.m_missionScroll.RecycleScroll = v; }),
         F::Value<engine::Ref<engine::Transform>>(
             "missionContentRoot", [](T& c, engine::Ref<engine::Transform> v) { c.m_missionScroll.ContentRoot = v; }),
         F::Value<engine::Ref<cDungeonAttackMissionListContent>>(
             "missionContentPrefab",
             [](T& c, engine::Ref<cDungeonAttackMissionListContent> v) { c.m_missionScroll.ContentPrefab = v; }),
         F::Value<engine::Ref<engine::ScrollRect>>(
             "missionScrollView", [](T& c, engine::Ref<engine::ScrollRect> v) { c.m_missionScroll.ScrollView = v; })});
    Allow<T>("Quest.DungeonAttack.SetupFirstSelect", [](T& c) { c.SetupFirstSelect(); });
    Allow<T>("Quest.DungeonAttack.OnExchangeButton", [](T& c) { c.OnExchangeButton(); });
    Allow<T>("Quest.DungeonAttack.OnRewardButton", [](T& c) { c.OnRewardButton(); });
  }
  {
    using T = TrainingEventQuestMapDetailMenuToggle;
    // The toggle has one button for an open menu and another for a locked one, and both are
    // template references, so the look of each state is decided in the template.
    engine::ComponentRegistry::Register<T>("TrainingEventQuestMapDetailMenuToggle",
                                           {Member<T>("rankText", &T::rankText), Member<T>("toggleButton", &T::toggleButton),
                                            Member<T>("lockedButton", &T::lockedButton)});
  }
  {
    using T = TrainingEventQuestMapDetailMenu;
    engine::ComponentRegistry::Register<T>("TrainingEventQuestMapDetailMenu", {Member<T>("descText", &T::descText)});
  }
  {
    using T = cTrainingEventQuestMapDetail;
    // The fields are written out in full and not built from a shared list as the entrance and
    // chapter pages do. A new member that templates should set, in the common part or in the
    // training part, needs its own entry here. The keys menuPrefab and menuTogglePrefab refer to
    // the two types registered just above.
    engine::ComponentRegistry::Register<T>(
        "cTrainingEventQuestMapDetail",
        {Member<T>("questName", &T::m_questName), Member<T>("questDesc", &T::m_questDesc),
         Member<T>("sortieButton", &T::m_sortieButton), Member<T>("mapParent", &T::m_mapParent),
         Member<T>("delegationButton", &T::m_delegationButton), Member<T>("rankText", &T::rankText),
         Member<T>("maxRankText", &T::maxRankText), Member<T>("rewardEventPointText", &T::rewardEventPointText),
         Member<T>("fastToast", &T::fastToast), Member<T>("menuScrollView", &T::menuScrollView),
         Member<T>("menuToggleScrollView", &T::menuToggleScrollView), Member<T>("menuPrefab", &T::menuPrefab),
         Member<T>("menuTogglePrefab", &T::menuTogglePrefab), Member<T>("infoRoot", &T::infoRoot),
         Member<T>("mapRoot", &T::mapRoot)});
    // The template's switch button reaches the detail through this name, and infoRoot and mapRoot
    // above are the two roots the detail holds.
    Allow<T>("Quest.TrainingDetail.OnSwitchMapButton", [](T& c) { c.OnSwitchMapButton(); });
  }
  {
    using T = cTrainingEventQuestContent;
    // The entry for a training quest is registered apart from the detail window. Its maxRankText
    // has the same key as the one in the detail, but keys belong to their component, so the two do
    // not clash.
    engine::ComponentRegistry::Register<T>("cTrainingEventQuestContent",
                                           {Member<T>("name", &T::m_name), Member<T>("stamina", &T::m_stamina),
                                            Member<T>("button", &T::m_button), Member<T>("maxRankText", &T::maxRankText)});
  }
}
