/*
 * Checks how raises and releases spread between cover types, how scopes behave after a reset or
 * the manager's destruction, and how fades end. CoverWorld builds a manager with an object for
 * each cover type except None, plus a fade image and an input cover, and the tests compare the
 * counts with the objects' active state. A raise can move counts of other types, so the expected
 * numbers include the holds taken by the caption.
 */
#include "foundation/CanvasCoverManager.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"

namespace {

using Type = CanvasCoverManager::Type;

struct CoverWorld {
  // Declared first, the world is there before any object is created and is destroyed after the
  // references below.
  engine::testing::World world;
  engine::Ref<CanvasCoverManager> covers;
  std::map<Type, engine::Ref<engine::GameObject>> objects;

  CoverWorld() {
    auto host = engine::GameObject::Create("CanvasCoverManager");
    covers = host->AddComponent<CanvasCoverManager>();
    std::vector<CanvasCoverManager::CoverTypeData> entries;
    for (Type t : {Type::CanvasCover, Type::Connecting, Type::LoadingUnit, Type::Download, Type::Tips,
                   Type::LoadingText}) {
      // The name ends in the enum's number, which the name test at the end depends on: CanvasCover
      // is "Cover1".
      objects[t] = engine::GameObject::Create("Cover" + std::to_string(static_cast<int>(t)), host->transform());
      entries.push_back({t, objects[t]});
    }
    covers->SetCoverObjects(entries);
    auto fade = engine::GameObject::Create("Fade", host->transform());
    covers->SetFadeCover(fade->AddComponent<engine::Image>());
    auto input = engine::GameObject::Create("Input", host->transform());
    covers->SetInputCoverObject(input);
  }
  int Count(Type t) const { return covers->GetCoverCount(t); }
  bool Shown(Type t) { return objects[t]->activeSelf(); }
};

TEST(CanvasCoverManagerTest, TheManagerDrawsOnItsOwnCanvasAt1920) {
  CoverWorld w;
  EXPECT_EQ(w.covers->GetComponent<engine::Canvas>()->sortingOrder(), 1920);
  EXPECT_FALSE(w.Shown(Type::CanvasCover));
}

TEST(CanvasCoverManagerTest, OneLoadingUnitRaiseHoldsTheCaptionAndThePlainCoverTwice) {
  CoverWorld w;
  w.covers->SetActiveCover(Type::LoadingUnit, true);
  EXPECT_EQ(w.Count(Type::LoadingUnit), 1);
  EXPECT_EQ(w.Count(Type::LoadingText), 1);
  // LoadingUnit holds the plain cover once itself and once more through the caption it raises.
  EXPECT_EQ(w.Count(Type::CanvasCover), 2);
  EXPECT_TRUE(w.Shown(Type::LoadingUnit));
  EXPECT_TRUE(w.Shown(Type::LoadingText));
  w.covers->SetActiveCover(Type::LoadingUnit, false);
  EXPECT_EQ(w.Count(Type::LoadingUnit), 0);
  EXPECT_EQ(w.Count(Type::LoadingText), 0);
  EXPECT_EQ(w.Count(Type::CanvasCover), 0);
  EXPECT_FALSE(w.Shown(Type::CanvasCover));
  EXPECT_FALSE(w.covers->IsAnyCoverCalled());
}

TEST(CanvasCoverManagerTest, ConnectingIsCountedPerHolder) {
  CoverWorld w;
  w.covers->SetActiveCover(Type::Connecting, true);
  w.covers->SetActiveCover(Type::Connecting, true);
  w.covers->SetActiveCover(Type::Connecting, false);
  // Two raises and one release leave a count of 1, so both objects stay up until the second holder
  // lets go.
  EXPECT_TRUE(w.Shown(Type::Connecting));
  EXPECT_TRUE(w.Shown(Type::CanvasCover));
  w.covers->SetActiveCover(Type::Connecting, false);
  EXPECT_FALSE(w.Shown(Type::Connecting));
  EXPECT_FALSE(w.Shown(Type::CanvasCover));
}

TEST(CanvasCoverManagerTest, TipsRaisesTheCaptionWhichHoldsThePlainCoverOnce) {
  CoverWorld w;
  w.covers->SetActiveCover(Type::Tips, true);
  EXPECT_EQ(w.Count(Type::Tips), 1);
  EXPECT_EQ(w.Count(Type::LoadingText), 1);
  // Tips takes no direct hold on the plain cover; the single one comes through LoadingText.
  EXPECT_EQ(w.Count(Type::CanvasCover), 1);
}

TEST(CanvasCoverManagerTest, NoneHoldsOnlyThePlainCover) {
  CoverWorld w;
  w.covers->SetActiveCover(Type::None, true);
  EXPECT_EQ(w.Count(Type::CanvasCover), 1);
  EXPECT_TRUE(w.covers->IsAnyCoverCalled());
}

TEST(CanvasCoverManagerTest, AReleaseWithNothingRaisedKeepsWhatOthersHold) {
  CoverWorld w;
  w.covers->SetActiveCover(Type::Connecting, true);  // a running request
  // These three types are at zero, so each release returns before it reaches the plain cover that
  // Connecting still holds.
  w.covers->SetActiveCover(Type::Download, false);
  w.covers->SetActiveCover(Type::LoadingUnit, false);
  w.covers->SetActiveCover(Type::LoadingText, false);
  EXPECT_EQ(w.Count(Type::Connecting), 1);
  EXPECT_EQ(w.Count(Type::CanvasCover), 1);
  EXPECT_TRUE(w.Shown(Type::CanvasCover));
  EXPECT_EQ(w.Count(Type::Download), 0);
}

TEST(CanvasCoverManagerTest, AScopeLowersOnceAndNothingAfterAReset) {
  CoverWorld w;
  auto scope = w.covers->CreateCoverScope(Type::Connecting);
  EXPECT_EQ(w.Count(Type::Connecting), 1);
  scope->Dispose();
  scope->Dispose();
  EXPECT_EQ(w.Count(Type::Connecting), 0);

  // This raise sets Download to 1, LoadingText to 1 and CanvasCover to 2, and the reset has to
  // bring all three back to zero.
  auto old = w.covers->CreateCoverScope(Type::Download);
  w.covers->SetInputCover(true);
  w.covers->ResetAllCover();
  for (Type t : {Type::CanvasCover, Type::Download, Type::LoadingText}) EXPECT_EQ(w.Count(t), 0);
  // The input object still exists at this path, so the check relies on Find passing over inactive
  // objects.
  EXPECT_FALSE(engine::GameObject::Find("CanvasCoverManager/Input"));
  w.covers->SetActiveCover(Type::Connecting, true);  // raised after the reset
  // The scope still carries the revision from before the reset, so deleting it must leave the
  // newer Connecting raise alone.
  old.reset();
  EXPECT_EQ(w.Count(Type::Connecting), 1);
  EXPECT_EQ(w.Count(Type::CanvasCover), 1);
}

TEST(CanvasCoverManagerTest, AScopeDisposedAfterTheManagerWentAwayDoesNothing) {
  CoverWorld w;
  auto scope = w.covers->CreateCoverScope(Type::Connecting);
  // Destroying the manager advances the revision, and the scope is dropped only afterwards, when
  // no instance is left to call.
  engine::DestroyImmediate(w.covers->gameObject());
  EXPECT_NO_FATAL_FAILURE(scope.reset());
  EXPECT_FALSE(CanvasCoverManager::Instance());
}

TEST(CanvasCoverManagerTest, FadesEndActiveAndOpaqueOrHiddenAndClear) {
  CoverWorld w;
  int called = 0;
  // False means from clear to black. The image is active as soon as the call returns, before the
  // first step.
  w.covers->FadeScreen(3, false, [&] { ++called; });
  EXPECT_TRUE(w.covers->IsFadeScreenActive());
  w.world.Step(2);
  EXPECT_EQ(called, 0);
  // Two of three steps are done, so the alpha is about 2/3 and the callback has not run yet.
  EXPECT_GT(w.covers->FadeScreenColorNow().a, 0.f);
  EXPECT_LT(w.covers->FadeScreenColorNow().a, 1.f);
  w.world.Step(1);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(w.covers->IsFadeScreenActive());
  EXPECT_FLOAT_EQ(w.covers->FadeScreenColorNow().a, 1.f);

  w.covers->FadeOutScreen([&] { ++called; });
  // The fade takes one step per unit of its time, so exactly this many steps bring it to clear,
  // hide the image and run the callback.
  w.world.Step(CanvasCoverManager::ScreenFadeActionTime);
  EXPECT_EQ(called, 2);
  EXPECT_FALSE(w.covers->IsFadeScreenActive());
  EXPECT_FLOAT_EQ(w.covers->FadeScreenColorNow().a, 0.f);
}

TEST(CanvasCoverManagerTest, CoverNamesAreKnown) {
  CoverWorld w;
  EXPECT_EQ(w.covers->GetCanvasCoverName(), "Cover1");
  EXPECT_TRUE(w.covers->IsCanvasCoverName("Cover2"));
  EXPECT_FALSE(w.covers->IsCanvasCoverName("Panel_Bg"));
}

}  // namespace
