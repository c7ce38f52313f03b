/*
 * Fills the engine's component registry with the component types that result screen templates may
 * name, and allows the handlers their buttons may call. Each type gets a name and a list of named
 * fields, and each field knows how to store its value in the component.
 * RegisterResultTemplateTypes runs the small views first and then the pages, and has to run before
 * a template that uses these names is loaded. The strings are the contract with the templates:
 * renaming a C++ member is harmless as long as its string stays, while changing a string must go
 * together with the templates.
 */
#include "quest/result/ResultTemplateTypes.h"

#include "battle/hud/timeline/cTimelineFadeTracks.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "quest/result/WindowPageResult.h"
#include "quest/result/WindowPageResultReplay.h"
#include "quest/result/WindowPageResultSummary.h"
#include "quest/result/cResultRetryConfirm.h"
#include "quest/result/defeat/WindowPageResultDefeat.h"
#include "quest/result/killcount/WindowEndlessAttackSkipPopup.h"
#include "quest/result/killcount/WindowPageResultTargetCount.h"
#include "quest/result/victory/WindowPageResultVictory.h"
#include "quest/skip/WindowPageResultSummaryDelegate.h"
#include "ui/pages/TemplateRegistration.h"

namespace {

using template_registration::Allow;
using template_registration::Member;

// A victory page's animation sets as two lists of the same length: the star counts and their timelines.
template <class T>
engine::FieldSpec AnimationRanks() {
  // Writes only the rank of each entry and leaves its timeline alone, so timelines that were
  // stored first survive. The list sets the exact length: ranks 1, 2, 3 give three entries, and a
  // shorter list cuts off the entries beyond it.
  return engine::FieldsOf<T>::template List<int>("animationRanks", [](T& c, std::vector<int> ranks) {
    c.m_animationAssets.resize(ranks.size());
    for (std::size_t i = 0; i < ranks.size(); ++i) c.m_animationAssets[i].rank = ranks[i];
  });
}

// Second half of the pair: the timeline at index i joins the rank at index i, so both lists in a
// template must use the same order.
template <class T>
engine::FieldSpec Animations() {
  return engine::FieldsOf<T>::template List<engine::Ref<engine::PlayableDirector>>(
      "animations", [](T& c, std::vector<engine::Ref<engine::PlayableDirector>> a) {
        // Only grows the list, so ranks already stored are kept. With equal lengths the two fields
        // may arrive in either order. With three ranks and two timelines, the third entry keeps
        // its rank and gets no timeline here.
        if (c.m_animationAssets.size() < a.size()) c.m_animationAssets.resize(a.size());
        for (std::size_t i = 0; i < a.size(); ++i) c.m_animationAssets[i].animation = a[i];
      });
}

// The parts that result pages show inside themselves. They have fields but no button handlers.
// Each block has its own T, so the short alias can be reused without clashing.
void RegisterViews() {
  {
    using T = ResultSDParamView;
    engine::ComponentRegistry::Register<T>(
        "ResultSDParamView", {Member<T>("unitContent", &T::m_unitContent), Member<T>("animation", &T::m_animation),
                              Member<T>("fadeRegister", &T::m_fadeRegister), Member<T>("slider", &T::m_slider),
                              Member<T>("level", &T::m_level), Member<T>("exp", &T::m_exp)});
  }
  {
    using T = ResultUserParamView;
    engine::ComponentRegistry::Register<T>(
        "ResultUserParamView", {Member<T>("level", &T::m_level), Member<T>("exp", &T::m_exp), Member<T>("next", &T::m_next),
                                Member<T>("rankAndGoldRoot", &T::m_rankAndGoldRoot), Member<T>("expRoot", &T::m_expRoot)});
  }
  {
    using T = ResultTrainingParamView;
    // The template's name starts with a small letter although the member does not, so the two
    // cannot be derived from each other.
    engine::ComponentRegistry::Register<T>("ResultTrainingParamView", {Member<T>("trainingRank", &T::m_TrainingRank)});
  }
  {
    using T = ResultIcon;
    engine::ComponentRegistry::Register<T>(
        "ResultIcon", {Member<T>("animation", &T::m_animation), Member<T>("baseIcon", &T::m_baseIcon),
                       Member<T>("abilityContent", &T::m_abilityContent), Member<T>("particle", &T::m_particle),
                       Member<T>("particleAnimator", &T::m_particleAnimator)});
  }
}

// The summary's fields, shared by the skip summary that derives from it.
template <class T>
std::vector<engine::FieldSpec> SummaryFields() {
  // Being a template, it builds the setters for the class being registered, so both summaries
  // accept the same names. A field added here reaches both at once. Note levelUpEffect, whose
  // member is spelled with a capital L.
  return {Member<T>("gold", &T::m_gold),
          Member<T>("userView", &T::m_userView),
          Member<T>("unit", &T::m_unit),
          Member<T>("viewOrigin", &T::m_viewOrigin),
          Member<T>("rewardRoot", &T::m_rewardRoot),
          Member<T>("rewardContent", &T::m_rewardContent),
          Member<T>("resultItemIcon", &T::m_resultItemIcon),
          Member<T>("resultItemContentText", &T::m_resultItemContentText),
          Member<T>("skillRewardRoot", &T::m_skillRewardRoot),
          Member<T>("skillRewardContent", &T::m_skillRewardContent),
          Member<T>("resultSkillIcon", &T::m_resultSkillIcon),
          Member<T>("resultSkillContentText", &T::m_resultSkillContentText),
          Member<T>("delegateField", &T::m_delegateField),
          Member<T>("delegateNum", &T::m_delegateNum),
          Member<T>("animation", &T::m_animation),
          Member<T>("skipButton", &T::m_skipButton),
          Member<T>("nextButton", &T::m_nextButton),
          Member<T>("levelUpEffect", &T::m_LevelUpEffect),
          Member<T>("trainingView", &T::m_trainingView)};
}

// Registers the pages, the popup and the retry dialog, each with its fields next to its allowed
// handlers, so a new button needs an entry in the same block as its class.
void RegisterPages() {
  {
    using T = WindowPageResultSummary;
    engine::ComponentRegistry::Register<T>("WindowPageResultSummary", SummaryFields<T>());
    // Registered under its own name with the same field list, so a template chooses between the
    // two summaries by component name alone.
    engine::ComponentRegistry::Register<WindowPageResultSummaryDelegate>("WindowPageResultSummaryDelegate",
                                                                         SummaryFields<WindowPageResultSummaryDelegate>());
    // A template's button refers to the handler by this string, and the lambda calls it on the
    // component it is given.
    Allow<T>("Result.Summary.OnSkipButton", [](T& c) { c.OnSkipButton(); });
    Allow<T>("Result.Summary.OnDecideButton", [](T& c) { c.OnDecideButton(); });
  }
  {
    using T = WindowPageResultVictory;
    engine::ComponentRegistry::Register<T>("WindowPageResultVictory", {AnimationRanks<T>(), Animations<T>()});
  }
  {
    using T = WindowPageDungeonAttackResultVictory;
    // Takes the same two ranked lists as the plain victory page, plus the content to show and the
    // parent it belongs under.
    engine::ComponentRegistry::Register<T>(
        "WindowPageDungeonAttackResultVictory",
        {AnimationRanks<T>(), Animations<T>(), Member<T>("originalContent", &T::m_originalContent),
         Member<T>("contentParent", &T::m_contentParent)});
  }
  {
    using T = WindowPageResultTrainingEventVictory;
    // This victory has a single timeline, so it uses a plain field and not the ranked lists.
    engine::ComponentRegistry::Register<T>("WindowPageResultTrainingEventVictory",
                                           {Member<T>("animation", &T::m_animation)});
  }
  {
    using T = WindowPageResultDefeat;
    engine::ComponentRegistry::Register<T>(
        "WindowPageResultDefeat",
        {Member<T>("unitView", &T::m_unitView), Member<T>("unitViewOrder", &T::m_unitViewOrder),
         Member<T>("adviceImageList", &T::m_adviceImageList), Member<T>("carousel", &T::m_carousel),
         Member<T>("reinforce", &T::m_reinforce), Member<T>("retry", &T::m_retry)});
    // The four choices on the defeat page, each with its own event name so that one template can
    // wire them to separate buttons.
    Allow<T>("Result.Defeat.OnDecideButton", [](T& c) { c.OnDecideButton(); });
    Allow<T>("Result.Defeat.OnRetryButton", [](T& c) { c.OnRetryButton(); });
    Allow<T>("Result.Defeat.OnReinforceUnitButton", [](T& c) { c.OnReinforceUnitButton(); });
    Allow<T>("Result.Defeat.OnRetireButton", [](T& c) { c.OnRetireButton(); });
  }
  {
    using T = WindowPageResultTargetCount;
    using F = engine::FieldsOf<T>;
    // Here formulaText fills m_killCountFormulaText, so search for the string and not the member
    // when following a template's field.
    engine::ComponentRegistry::Register<T>(
        "WindowPageResultTargetCount",
        {Member<T>("killCountText", &T::m_killCountText), Member<T>("formulaText", &T::m_killCountFormulaText),
         Member<T>("animation", &T::m_animation), Member<T>("newRecordAnimation", &T::m_newRecordAnimation),
         Member<T>("nextButtonRoot", &T::m_nextButtonRoot), Member<T>("battleEndSprite", &T::m_battleEndSprite),
         F::List<engine::Ref<engine::Image>>("resultLogoImages", [](T& c, std::vector<engine::Ref<engine::Image>> v) {
           // Replaces the whole list with the template's images, in the template's order.
           c.m_resultLogoImages = std::move(v);
         })});
    Allow<T>("Result.TargetCount.OnNextButton", [](T& c) { c.OnNextButton(); });
  }
  {
    using T = cTargetCheckPointContent;
    engine::ComponentRegistry::Register<T>("cTargetCheckPointContent",
                                           {Member<T>("text", &T::m_text), Member<T>("firstSprite", &T::m_firstSprite),
                                            Member<T>("sprite", &T::m_sprite), Member<T>("image", &T::m_image)});
    Allow<T>("Result.CheckPoint.OnPushButton", [](T& c) { c.OnPushButton(); });
  }
  {
    using T = WindowEndlessAttackSkipPopup;
    using F = engine::FieldsOf<T>;
    // The scroll, its root and its content prefab live inside m_contentScroll. A member pointer of
    // the popup cannot reach into a nested object, so these three use small setters of their own.
    engine::ComponentRegistry::Register<T>(
        "WindowEndlessAttackSkipPopup",
        {Member<T>("titleText", &T::m_titleText), Member<T>("messageText", &T::m_messageText),
         F::Value<engine::Ref<cPoolingScroll>>(
             "recycleScroll", [](T& c, engine::Ref<cPoolingScroll> v) { c.m_contentScroll.RecycleScroll = v; }),
         F::Value<engine::Ref<engine::GameObject>>(
             "contentRoot", [](T& c, engine::Ref<engine::GameObject> v) { c.m_contentScroll.ContentRoot = v; }),
         F::Value<engine::Ref<cTargetCheckPointContent>>(
             "contentPrefab", [](T& c, engine::Ref<cTargetCheckPointContent> v) { c.m_contentScroll.ContentPrefab = v; }),
         Member<T>("canvasOrderController", &T::m_canvasOrderController)});
  }
  {
    using T = WindowPageResultReplay;
    // No fields to fill, but the type still has to be registered for a template to name it. Its
    // one button ends the replay result.
    engine::ComponentRegistry::Register<T>("WindowPageResultReplay", {});
    Allow<T>("Result.Replay.OnClose", [](T& c) { c.OnClose(); });
  }
  engine::ComponentRegistry::Register<WindowPageResult>("WindowPageResult", {});
  {
    using T = cResultRetryConfirm;
    // Stamina and challenge count each have a content root and a pair of texts, before and after.
    engine::ComponentRegistry::Register<T>(
        "cResultRetryConfirm",
        {Member<T>("staminaContent", &T::m_staminaContent), Member<T>("staminaBeforeText", &T::m_staminaBeforeText),
         Member<T>("staminaAfterText", &T::m_staminaAfterText), Member<T>("challengeContent", &T::m_challengeContent),
         Member<T>("challengeBeforeText", &T::m_challengeBeforeText),
         Member<T>("challengeAfterText", &T::m_challengeAfterText)});
    Allow<T>("Result.RetryConfirm.OnDecideButton", [](T& c) { c.OnDecideButton(); });
    Allow<T>("Result.RetryConfirm.OnCancelButton", [](T& c) { c.OnCancelButton(); });
  }
}

}  // namespace

// The single entry point, called by the test fixtures in SetUp before they load a template.
void RegisterResultTemplateTypes() {
  RegisterViews();
  RegisterPages();
}
