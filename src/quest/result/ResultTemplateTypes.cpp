#include "quest/result/ResultTemplateTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateEvent.h"
#include "quest/result/WindowPageResultReplay.h"
#include "battle/hud/timeline/cTimelineFadeTracks.h"
#include "quest/result/WindowPageResultSummary.h"
#include "quest/result/defeat/WindowPageResultDefeat.h"
#include "quest/result/killcount/WindowEndlessAttackSkipPopup.h"
#include "quest/result/killcount/WindowPageResultTargetCount.h"
#include "quest/result/victory/WindowPageResultVictory.h"

namespace {

template <class T, class V, class Owner>
engine::FieldSpec Field(const char* name, V Owner::*member) {
  return engine::FieldsOf<T>::template Value<V>(name, [member](T& c, V v) { c.*member = std::move(v); });
}

// The component above the sender, or of the template copy.
template <class T>
engine::Ref<T> Find(const engine::EventCall& call) {
  if (call.sender != nullptr) {
    if (auto up = call.sender->template GetComponentInParent<T>(true)) return up;
  }
  if (call.root == nullptr) return nullptr;
  auto own = call.root->template GetComponent<T>();
  return own != nullptr ? own : call.root->template GetComponentInChildren<T>(true);
}

template <class T, class F>
void Allow(const char* name, F f) {
  engine::TemplateHandlers::Allow(name, [f](const engine::EventCall& call) {
    if (auto c = Find<T>(call)) f(*c);
  });
}

void RegisterViews() {
  {
    using T = ResultSDParamView;
    engine::ComponentRegistry::Register<T>(
        "ResultSDParamView", {Field<T>("unitContent", &T::m_unitContent), Field<T>("animation", &T::m_animation),
                              Field<T>("fadeRegister", &T::m_fadeRegister), Field<T>("slider", &T::m_slider),
                              Field<T>("level", &T::m_level), Field<T>("exp", &T::m_exp)});
  }
  {
    using T = ResultUserParamView;
    engine::ComponentRegistry::Register<T>(
        "ResultUserParamView", {Field<T>("level", &T::m_level), Field<T>("exp", &T::m_exp), Field<T>("next", &T::m_next),
                                Field<T>("rankAndGoldRoot", &T::m_rankAndGoldRoot), Field<T>("expRoot", &T::m_expRoot)});
  }
  {
    using T = ResultTrainingParamView;
    engine::ComponentRegistry::Register<T>("ResultTrainingParamView", {Field<T>("trainingRank", &T::m_TrainingRank)});
  }
  {
    using T = ResultIcon;
    engine::ComponentRegistry::Register<T>(
        "ResultIcon", {Field<T>("animation", &T::m_animation), Field<T>("baseIcon", &T::m_baseIcon),
                       Field<T>("particle", &T::m_particle), Field<T>("particleAnimator", &T::m_particleAnimator)});
  }
}

void RegisterPages() {
  {
    using T = WindowPageResultSummary;
    engine::ComponentRegistry::Register<T>(
        "WindowPageResultSummary",
        {Field<T>("gold", &T::m_gold), Field<T>("userView", &T::m_userView), Field<T>("unit", &T::m_unit),
         Field<T>("viewOrigin", &T::m_viewOrigin), Field<T>("rewardRoot", &T::m_rewardRoot),
         Field<T>("rewardContent", &T::m_rewardContent), Field<T>("resultItemIcon", &T::m_resultItemIcon),
         Field<T>("resultItemContentText", &T::m_resultItemContentText), Field<T>("skillRewardRoot", &T::m_skillRewardRoot),
         Field<T>("skillRewardContent", &T::m_skillRewardContent), Field<T>("resultSkillIcon", &T::m_resultSkillIcon),
         Field<T>("resultSkillContentText", &T::m_resultSkillContentText), Field<T>("delegateField", &T::m_delegateField),
         Field<T>("delegateNum", &T::m_delegateNum), Field<T>("animation", &T::m_animation),
         Field<T>("skipButton", &T::m_skipButton), Field<T>("nextButton", &T::m_nextButton),
         Field<T>("levelUpEffect", &T::m_LevelUpEffect), Field<T>("trainingView", &T::m_trainingView)});
    Allow<T>("Result.Summary.OnSkipButton", [](T& c) { c.OnSkipButton(); });
    Allow<T>("Result.Summary.OnDecideButton", [](T& c) { c.OnDecideButton(); });
  }
  {
    using T = WindowPageResultVictory;
    using F = engine::FieldsOf<T>;
    // The animation sets as two lists of the same length: the star counts and their timelines.
    engine::ComponentRegistry::Register<T>(
        "WindowPageResultVictory",
        {F::List<int>("animationRanks",
                      [](T& c, std::vector<int> ranks) {
                        c.m_animationAssets.resize(ranks.size());
                        for (std::size_t i = 0; i < ranks.size(); ++i) c.m_animationAssets[i].rank = ranks[i];
                      }),
         F::List<engine::Ref<engine::PlayableDirector>>("animations", [](T& c, std::vector<engine::Ref<engine::PlayableDirector>> a) {
           if (c.m_animationAssets.size() < a.size()) c.m_animationAssets.resize(a.size());
           for (std::size_t i = 0; i < a.size(); ++i) c.m_animationAssets[i].animation = a[i];
         })});
  }
  {
    using T = WindowPageDungeonAttackResultVictory;
    using F = engine::FieldsOf<T>;
    engine::ComponentRegistry::Register<T>(
        "WindowPageDungeonAttackResultVictory",
        {F::List<int>("animationRanks",
                      [](T& c, std::vector<int> ranks) {
                        c.m_animationAssets.resize(ranks.size());
                        for (std::size_t i = 0; i < ranks.size(); ++i) c.m_animationAssets[i].rank = ranks[i];
                      }),
         F::List<engine::Ref<engine::PlayableDirector>>("animations", [](T& c, std::vector<engine::Ref<engine::PlayableDirector>> a) {
           if (c.m_animationAssets.size() < a.size()) c.m_animationAssets.resize(a.size());
           for (std::size_t i = 0; i < a.size(); ++i) c.m_animationAssets[i].animation = a[i];
         }),
         Field<T>("originalContent", &T::m_originalContent), Field<T>("contentParent", &T::m_contentParent)});
  }
  {
    using T = WindowPageResultTrainingEventVictory;
    engine::ComponentRegistry::Register<T>("WindowPageResultTrainingEventVictory", {Field<T>("animation", &T::m_animation)});
  }
  {
    using T = WindowPageResultDefeat;
    engine::ComponentRegistry::Register<T>(
        "WindowPageResultDefeat",
        {Field<T>("unitView", &T::m_unitView), Field<T>("unitViewOrder", &T::m_unitViewOrder),
         Field<T>("adviceImageList", &T::m_adviceImageList), Field<T>("carousel", &T::m_carousel),
         Field<T>("reinforce", &T::m_reinforce), Field<T>("retry", &T::m_retry)});
    Allow<T>("Result.Defeat.OnDecideButton", [](T& c) { c.OnDecideButton(); });
    Allow<T>("Result.Defeat.OnRetryButton", [](T& c) { c.OnRetryButton(); });
    Allow<T>("Result.Defeat.OnReinforceUnitButton", [](T& c) { c.OnReinforceUnitButton(); });
    Allow<T>("Result.Defeat.OnRetireButton", [](T& c) { c.OnRetireButton(); });
  }
  {
    using T = WindowPageResultTargetCount;
    using F = engine::FieldsOf<T>;
    engine::ComponentRegistry::Register<T>(
        "WindowPageResultTargetCount",
        {Field<T>("killCountText", &T::m_killCountText), Field<T>("formulaText", &T::m_killCountFormulaText),
         Field<T>("animation", &T::m_animation), Field<T>("newRecordAnimation", &T::m_newRecordAnimation),
         Field<T>("nextButtonRoot", &T::m_nextButtonRoot), Field<T>("battleEndSprite", &T::m_battleEndSprite),
         F::List<engine::Ref<engine::Image>>("resultLogoImages",
                                             [](T& c, std::vector<engine::Ref<engine::Image>> v) { c.m_resultLogoImages = std::move(v); })});
    Allow<T>("Result.TargetCount.OnNextButton", [](T& c) { c.OnNextButton(); });
  }
  {
    using T = cTargetCheckPointContent;
    engine::ComponentRegistry::Register<T>("cTargetCheckPointContent",
                                           {Field<T>("text", &T::m_text), Field<T>("firstSprite", &T::m_firstSprite),
                                            Field<T>("sprite", &T::m_sprite), Field<T>("image", &T::m_image)});
    Allow<T>("Result.CheckPoint.OnPushButton", [](T& c) { c.OnPushButton(); });
  }
  {
    using T = WindowEndlessAttackSkipPopup;
    using F = engine::FieldsOf<T>;
    engine::ComponentRegistry::Register<T>(
        "WindowEndlessAttackSkipPopup",
        {Field<T>("titleText", &T::m_titleText), Field<T>("messageText", &T::m_messageText),
         F::Value<engine::Ref<cPoolingScroll>>("recycleScroll", [](T& c, engine::Ref<cPoolingScroll> v) { c.m_contentScroll.RecycleScroll = v; }),
         F::Value<engine::Ref<engine::GameObject>>("contentRoot", [](T& c, engine::Ref<engine::GameObject> v) { c.m_contentScroll.ContentRoot = v; }),
         F::Value<engine::Ref<cTargetCheckPointContent>>("contentPrefab", [](T& c, engine::Ref<cTargetCheckPointContent> v) { c.m_contentScroll.ContentPrefab = v; }),
         Field<T>("canvasOrderController", &T::m_canvasOrderController)});
  }
  {
    using T = WindowPageResultReplay;
    engine::ComponentRegistry::Register<T>("WindowPageResultReplay", {});
    Allow<T>("Result.Replay.OnClose", [](T& c) { c.OnClose(); });
  }
}

}  // namespace

void RegisterResultTemplateTypes() {
  RegisterViews();
  RegisterPages();
}
