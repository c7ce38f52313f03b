/*
 * Checks a toast's life from play to hiding or destruction, and the cover and host that go with
 * showing one. The simpler tests wire a toast in code to a one-second timeline. The cover tests
 * load a template from a bundle built in memory, whose toast has no timeline and so stays until
 * something removes it. The world is stepped by hand, because loading and destruction need frames
 * to take effect.
 */
#include "foundation/widgets/toast/ToastObject.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/UiTemplateTypes.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "foundation/widgets/WidgetTemplateTypes.h"
#include "foundation/widgets/toast/ToastHost.h"
#include "foundation/widgets/toast/cToastUtl.h"

namespace {

constexpr const char* kTimeline = R"({"name": "toast", "duration": 1.0,
  "tracks": [{"name": "Signals", "type": "signal", "markers": [{"time": 0.5, "name": "Half"}]}]})";

struct FastToast {
  engine::Ref<ToastFastObject> toast;
  engine::Ref<engine::Text> label;
  engine::Ref<engine::PlayableDirector> director;
  explicit FastToast(bool notAutoDestroy) {
    auto go = engine::GameObject::Create("FastToast");
    director = go->AddComponent<engine::PlayableDirector>();
    director->LoadPlayableAsset(kTimeline);
    // Without wrapping, the timeline stops by itself at 1 s, and that stop is what hides or
    // destroys the toast.
    director->SetWrapMode(engine::DirectorWrapMode::None);
    label = engine::GameObject::Create("Label", go->transform())->AddComponent<engine::Text>();
    toast = go->AddComponent<ToastFastObject>();
    toast->m_text = label;
    toast->m_animation = director;
    // Start reads this flag to choose whether the stop destroys the toast, so it is set before the
    // first frame is stepped.
    toast->m_NotAutoDestroy = notAutoDestroy;
  }
};

TEST(ToastTest, TwoQuickPlaysShowOnlyTheSecondTextAndRestartTheAnimation) {
  engine::testing::World world;
  FastToast f(true);
  cToastUtl::Setup(*f.toast);
  EXPECT_FALSE(f.toast->gameObject()->activeSelf());
  cToastUtl::Play(*f.toast, "first");
  world.StepSeconds(0.4f);
  const double before = f.director->time();
  EXPECT_GT(before, 0.3);
  cToastUtl::Play(*f.toast, "second");
  EXPECT_EQ(f.label->text(), "second");
  EXPECT_LT(f.director->time(), 0.01);  // from the start again
  // 0.4 s and 0.7 s make 1.1 s since the first play, which would have ended by now, but the second
  // play is only at 0.7 s. The next 0.5 s takes it to 1.2 s, past its end.
  world.StepSeconds(0.7f);
  EXPECT_TRUE(f.toast->gameObject()->activeSelf());  // 1 s after the second play, not the first
  world.StepSeconds(0.5f);
  EXPECT_FALSE(f.toast->gameObject()->activeSelf());  // hidden at the end, kept for the next message
  EXPECT_NE(f.toast, nullptr);
}

TEST(ToastTest, OnlyAToastThatIsNotKeptDestroysItselfWhenItsTimelineEnds) {
  engine::testing::World world;
  // Neither toast is played by the test: Start does that for both. This one has had no Init, so no
  // handler acts on its stop and it simply lives on.
  FastToast kept(true);
  FastToast once(false);
  world.StepSeconds(1.2f);
  EXPECT_NE(kept.toast, nullptr);
  EXPECT_EQ(once.toast, nullptr);
}

TEST(ToastTest, KindsOutsideTheTableHaveNoTemplate) {
  EXPECT_EQ(cToastTypeExpand::GetPrefabName(eToastType::Bottom), "UI/Common/Common_BottomToast.prefab");
  EXPECT_EQ(cToastTypeExpand::GetPrefabName(eToastType::UniqueWeaponReinforce_Failure),
            "UI/Common/Toast_UniqueWeaponReinforce_Failure.prefab");
  // A value without a table entry gives an empty name, not a failure.
  EXPECT_EQ(cToastTypeExpand::GetPrefabName(static_cast<eToastType>(13)), "");
}

// Sets up what a covered toast needs: the template types, the resource loader, the cover manager
// and a bundle that holds one toast template, the one the Center kind uses.
struct CoverToastTest : ::testing::Test {
  engine::testing::World world;
  engine::Ref<CanvasCoverManager> covers;
  void SetUp() override {
    engine::RegisterUiTemplateTypes();
    RegisterWidgetTemplateTypes();
    auto host = engine::GameObject::Create("Managers");
    host->AddComponent<GeneralResourceLoader>();
    covers = host->AddComponent<CanvasCoverManager>();
    // A toast without a timeline stays until it is cancelled.
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("UI/Common"));
    std::string error;
    ASSERT_TRUE(builder.AddAsset("Common_BaseToast.prefab", R"({"name": "Common_BaseToast",
        "components": [{"type": "ToastObject", "fields": {"text": "Common_BaseToast/Label:Text"}}],
        "children": [{"name": "Label", "components": [{"type": "Text", "fields": {"text": ""}}]}]})",
                                 &error))
        << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    ASSERT_NE(engine::AssetBundle::LoadFromMemory(*bytes), nullptr);
  }
  int Covers() const { return covers->GetCoverCount(CanvasCoverManager::Type::CanvasCover); }
};

TEST_F(CoverToastTest, TheCoverBlocksTouchesExactlyUntilTheToastHasGone) {
  auto task = cToastUtl::PlayToastWithCover(eToastType::Center, "saved");
  ASSERT_NE(task, nullptr);
  // The template is loaded over some frames, so the toast is waited for, up to 100 steps.
  ASSERT_TRUE(world.StepUntil([] { return engine::FindObjectOfType<ToastObject>() != nullptr; }, 100));
  auto toast = engine::FindObjectOfType<ToastObject>();
  EXPECT_EQ(toast->m_text->text(), "saved");
  // Further frames show that the cover stays while the toast lives, not just while it loads.
  world.Step(5);
  EXPECT_EQ(Covers(), 1);
  toast->Cancel();
  world.Step();  // destroyed at the end of this frame
  // One more frame lets the waiting task see that the toast has gone and give back the cover.
  world.Step();
  EXPECT_EQ(Covers(), 0);
  EXPECT_FALSE(task->IsRunning());
}

// A free function, because a Finder is a plain function pointer and can hold no state. It searches
// on every call, so once the manager is destroyed it finds none and Current gives null.
engine::Ref<engine::Behaviour> FindCoversAsToastHost() {
  return engine::Ref<engine::Behaviour>(engine::FindObjectOfType<CanvasCoverManager>());
}

TEST_F(CoverToastTest, TheToastIsPlacedUnderTheHostAndShownByItsRoutines) {
  // Registered before the toast is asked for, so that the host is known when the toast is placed
  // and its routine starts.
  ToastHost::Register(&FindCoversAsToastHost);
  auto task = cToastUtl::PlayToastWithCover(eToastType::Center, "saved");
  ASSERT_TRUE(world.StepUntil([] { return engine::FindObjectOfType<ToastObject>() != nullptr; }, 100));
  EXPECT_EQ(engine::FindObjectOfType<ToastObject>()->transform()->parent(), covers->transform());
  engine::DestroyImmediate(covers->gameObject());  // the host's routines end with it
  EXPECT_FALSE(task->IsRunning());
  EXPECT_EQ(ToastHost::Current(), nullptr);
}

TEST_F(CoverToastTest, AKindWithoutATemplateReleasesTheCoverAtOnceAndCancellingLeavesTheToast) {
  auto none = cToastUtl::PlayToastWithCover(eToastType::Bottom, "missing");  // not in the bundle
  world.StepUntil([&] { return !none->IsRunning(); }, 100);
  EXPECT_EQ(Covers(), 0);

  engine::CancellationTokenSource source;
  auto task = cToastUtl::PlayToastWithCover(eToastType::Center, "x", source.Token());
  ASSERT_TRUE(world.StepUntil([] { return engine::FindObjectOfType<ToastObject>() != nullptr; }, 100));
  // Cancelling ends the wait and gives back the cover, but does not destroy the toast. With no
  // timeline to stop it, the toast is still there afterwards.
  source.Cancel();
  world.Step(2);
  EXPECT_EQ(Covers(), 0);
  EXPECT_NE(engine::FindObjectOfType<ToastObject>(), nullptr);
}

}  // namespace
