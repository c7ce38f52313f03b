/*
 * Publishes the battle-log components to the screen templates under fixed names. For each type it
 * registers the fields a template may fill, and for some types also the actions a template's
 * buttons may call. The strings are the contract with the template data: renaming a C++ member is
 * harmless as long as its string stays, while changing a string cuts off the templates that use
 * it.
 */
#include "feeds/battlelog/BattleLogBanner.h"
#include "feeds/battlelog/HomeWindowPageBattleLog.h"
#include "feeds/battlelog/cFollowStateView.h"
#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "ui/pages/TemplateRegistration.h"

// Each block opens a scope of its own, so that T can stand for a different type in each one and
// the member pointers stay short.
void RegisterBattleLogTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  using template_registration::Members;
  // The unit slot has its own registration function; unitSlots, bomSlot and rentalSlot of the
  // banner below refer to that type.
  RegisterBattleLogBannerUnitSlotType();
  {
    using T = BattleLogQuestCategory;
    // Members is used for a vector and Member for a single value. The order of the categories list
    // matters, since the sprite names are indexed by the category's value: the third name belongs
    // to value 2. The template names drop the m_ prefix, so endlessSprite fills m_endlessSprite.
    engine::ComponentRegistry::Register<T>("BattleLogQuestCategory",
                                           {Members<T>("categories", &T::categories), Member<T>("image", &T::image),
                                            Member<T>("endlessSprite", &T::m_endlessSprite)});
  }
  {
    using T = BattleLogQuestStar;
    // The two sprite names are shared by the whole row of stars, while images lists one image for
    // each star position.
    engine::ComponentRegistry::Register<T>(
        "BattleLogQuestStar",
        {Member<T>("star", &T::star), Member<T>("emptyStar", &T::emptyStar), Members<T>("images", &T::images)});
  }
  {
    using T = BattleLogBanner;
    // Lists just what a template sets. The node's data, the callbacks and the default bottom rect
    // are left out, so a template cannot fill them; they belong to the running row.
    // derivedBehaviour is what turns a plain row into a feed row: it takes a reference to a
    // component such as BattleLogShareBanner.
    engine::ComponentRegistry::Register<T>("BattleLogBanner",
                                           {Member<T>("derivedBehaviour", &T::m_derivedBehaviour),
                                            Member<T>("questCategory", &T::questCategory),
                                            Member<T>("questName", &T::questName),
                                            Member<T>("questResult", &T::questResult),
                                            Member<T>("questStar", &T::questStar),
                                            Member<T>("dateText", &T::dateText),
                                            Member<T>("timeText", &T::timeText),
                                            Members<T>("unitSlots", &T::unitSlots),
                                            Member<T>("bomSlot", &T::bomSlot),
                                            Member<T>("rentalSlot", &T::rentalSlot),
                                            Member<T>("replayButton", &T::replayButton),
                                            Member<T>("questKillCount", &T::questKillCount),
                                            Member<T>("killCountText", &T::killCountText),
                                            Member<T>("trainingRank", &T::trainingRank),
                                            Member<T>("trainingRankText", &T::trainingRankText),
                                            Member<T>("closeButton", &T::m_closeButton),
                                            Member<T>("showButton", &T::m_showButton),
                                            Member<T>("bottomAreaCanvasGroup", &T::m_bottomAreaCanvasGroup),
                                            Member<T>("shareButton", &T::m_shareButton),
                                            Member<T>("stopShareButton", &T::m_stopShareButton),
                                            Member<T>("likeText", &T::m_likeText),
                                            Member<T>("statusViewHeaderCustomId", &T::m_statusViewHeaderCustomId),
                                            Member<T>("statusViewHelpId", &T::m_statusViewHelpId),
                                            Member<T>("limitLikeNum", &T::m_limitLikeNum),
                                            Member<T>("dateFormat", &T::m_dateFormat),
                                            Member<T>("timeFormat", &T::m_timeFormat)});
    // An action gets the component and passes on no arguments, so the handler must work from what
    // the row already holds. That is why Setup has to give the row its log and callbacks before a
    // button can do useful work.
    Allow<T>("BattleLog.Banner.OnReplayButton", [](T& c) { c.OnReplayButton(); });
    Allow<T>("BattleLog.Banner.OnShareButton", [](T& c) { c.OnShareButton(); });
    Allow<T>("BattleLog.Banner.OnStopShareButton", [](T& c) { c.OnStopShareButton(); });
    // OnToggleFold overrides a virtual method of the fold base, so a subclass registered through
    // this type would get its own version called.
    Allow<T>("BattleLog.Banner.OnToggleFold", [](T& c) { c.OnToggleFold(); });
  }
  {
    using T = BattleLogShareBanner;
    // The shared part is a component of its own with its own references, and the banner reaches it
    // through derivedBehaviour rather than by holding these fields itself.
    engine::ComponentRegistry::Register<T>(
        "BattleLogShareBanner",
        {Member<T>("nameText", &T::m_nameText), Member<T>("commentArea", &T::m_commentArea),
         Member<T>("commentText", &T::m_commentText), Member<T>("likeButton", &T::m_likeButton),
         Member<T>("deckCopyButton", &T::m_deckCopyButton), Member<T>("unreadBadge", &T::m_unreadBadge),
         Member<T>("commentOneLineLimitNum", &T::m_commentOneLineLimitNum)});
    // Like and deck copy are called on the shared part, not on the banner, because only this part
    // has those buttons.
    Allow<T>("BattleLog.ShareBanner.OnLikeButton", [](T& c) { c.OnLikeButton(); });
    Allow<T>("BattleLog.ShareBanner.OnDeckCopyButton", [](T& c) { c.OnDeckCopyButton(); });
  }
  {
    using T = cFollowStateView;
    // Fields only: a template can supply the four views but cannot call anything on this
    // component.
    engine::ComponentRegistry::Register<T>(
        "cFollowStateView", {Member<T>("noneView", &T::noneView), Member<T>("followView", &T::followView),
                             Member<T>("followerView", &T::followerView), Member<T>("mutualView", &T::mutualView)});
  }
  {
    using T = HomeWindowPageBattleLog;
    using F = engine::FieldsOf<T>;
    // The fields of each tab sit inside the tabDatas array, where a plain member pointer cannot
    // reach them, so they are set through small functions. Index 0 takes the mine entries and
    // index 1 the share entries; these must agree with the LogType values the page uses as
    // indexes, or a list would be filled with the other tab's logs.
    engine::ComponentRegistry::Register<T>(
        "HomeWindowPageBattleLog",
        {Member<T>("titleText", &T::titleText), Member<T>("messageText", &T::messageText),
         Member<T>("emptyText", &T::emptyText), Member<T>("allShowButton", &T::allShowButton),
         Member<T>("allFoldButton", &T::allFoldButton), Member<T>("fastToast", &T::fastToast),
         Member<T>("toggleButtonGroup", &T::m_toggleButtonGroup),
         F::Value<engine::Ref<cPoolingScroll>>("mineScroll",
                                               [](T& c, engine::Ref<cPoolingScroll> v) { c.tabDatas[0].Scroll = v; }),
         F::Value<engine::Ref<BattleLogBanner>>(
             "mineBannerTemplate", [](T& c, engine::Ref<BattleLogBanner> v) { c.tabDatas[0].BannerTemplate = v; }),
         F::Value<engine::Ref<engine::GameObject>>(
             "mineAttention", [](T& c, engine::Ref<engine::GameObject> v) { c.tabDatas[0].Attention = v; }),
         F::Value<engine::Ref<cPoolingScroll>>("shareScroll",
                                               [](T& c, engine::Ref<cPoolingScroll> v) { c.tabDatas[1].Scroll = v; }),
         F::Value<engine::Ref<BattleLogBanner>>(
             "shareBannerTemplate", [](T& c, engine::Ref<BattleLogBanner> v) { c.tabDatas[1].BannerTemplate = v; }),
         F::Value<engine::Ref<engine::GameObject>>(
             "shareAttention", [](T& c, engine::Ref<engine::GameObject> v) { c.tabDatas[1].Attention = v; })});
    // Shows all rows of the current tab; the counterpart below is called OnFoldAll in templates
    // but OnAllCloseButton in the code.
    Allow<T>("BattleLog.Page.OnShowAll", [](T& c) { c.OnAllShowButton(); });
    Allow<T>("BattleLog.Page.OnFoldAll", [](T& c) { c.OnAllCloseButton(); });
    // Goes through the page's Close, so that the finish-close work added in Setup, sending likes
    // and saving read marks, belongs to this way out too.
    Allow<T>("BattleLog.Page.OnCloseButton", [](T& c) { c.Close(); });
  }
}
