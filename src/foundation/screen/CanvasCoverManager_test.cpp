/*
 * Checks the counts, scopes, fades, names, loading figure and caption pulse of CanvasCoverManager.
 * CoverWorld builds a manager with simple named objects for the tests of counting and fading.
 * CoverContentTest adds a unit holder, a caption and a recording figure loader, whose completion
 * callbacks the tests call themselves to choose when a figure arrives. Fades and pulses are driven
 * by stepping the world, so a step count is a frame count.
 */
#include "foundation/screen/CanvasCoverManager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/ExtraDefineManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/Property.h"

namespace {

using Type = CanvasCoverManager::Type;

// The world is declared first, so it exists before the objects made in the constructor and is
// destroyed after the references to them.
struct CoverWorld {
  engine::testing::World world;
  engine::Ref<CanvasCoverManager> covers;
  std::map<Type, engine::Ref<engine::GameObject>> objects;

  CoverWorld() {
    auto host = engine::GameObject::Create("CanvasCoverManager");
    covers = host->AddComponent<CanvasCoverManager>();
    std::vector<CanvasCoverManager::CoverTypeData> entries;
    // None gets no object here, so raising it takes the path for a type without an entry: it is
    // counted and holds the plain cover, nothing more.
    for (Type t : {Type::CanvasCover, Type::Connecting, Type::LoadingUnit, Type::Download, Type::Tips, Type::LoadingText}) {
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

// The plain cover is held once by LoadingUnit itself and once by the LoadingText it raises, giving
// 1 + 1 = 2. The release must undo both, or the plain cover would stay up.
TEST(CanvasCoverManagerTest, OneLoadingUnitRaiseHoldsTheCaptionAndThePlainCoverTwice) {
  CoverWorld w;
  w.covers->SetActiveCover(Type::LoadingUnit, true);
  EXPECT_EQ(w.Count(Type::LoadingUnit), 1);
  EXPECT_EQ(w.Count(Type::LoadingText), 1);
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

// Two raises put both Connecting and the plain cover at 2. The first release brings each to 1,
// which is still enough to show them; the second hides both.
TEST(CanvasCoverManagerTest, ConnectingIsCountedPerHolder) {
  CoverWorld w;
  w.covers->SetActiveCover(Type::Connecting, true);
  w.covers->SetActiveCover(Type::Connecting, true);
  w.covers->SetActiveCover(Type::Connecting, false);
  EXPECT_TRUE(w.Shown(Type::Connecting));
  EXPECT_TRUE(w.Shown(Type::CanvasCover));
  w.covers->SetActiveCover(Type::Connecting, false);
  EXPECT_FALSE(w.Shown(Type::Connecting));
  EXPECT_FALSE(w.Shown(Type::CanvasCover));
}

// Tips takes no hold on the plain cover itself, so the count of 1 comes wholly from its caption.
TEST(CanvasCoverManagerTest, TipsRaisesTheCaptionWhichHoldsThePlainCoverOnce) {
  CoverWorld w;
  w.covers->SetActiveCover(Type::Tips, true);
  EXPECT_EQ(w.Count(Type::Tips), 1);
  EXPECT_EQ(w.Count(Type::LoadingText), 1);
  EXPECT_EQ(w.Count(Type::CanvasCover), 1);
}

TEST(CanvasCoverManagerTest, NoneHoldsOnlyThePlainCover) {
  CoverWorld w;
  w.covers->SetActiveCover(Type::None, true);
  EXPECT_EQ(w.Count(Type::CanvasCover), 1);
  EXPECT_TRUE(w.covers->IsAnyCoverCalled());
}

// Each of the three stray releases has to return before it reaches the plain cover. Otherwise the
// first would take its count from 1 to 0 and hide the cover under the running request.
TEST(CanvasCoverManagerTest, AReleaseWithNothingRaisedKeepsWhatOthersHold) {
  CoverWorld w;
  w.covers->SetActiveCover(Type::Connecting, true);  // a running request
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

  auto old = w.covers->CreateCoverScope(Type::Download);
  w.covers->SetInputCover(true);
  w.covers->ResetAllCover();
  for (Type t : {Type::CanvasCover, Type::Download, Type::LoadingText}) EXPECT_EQ(w.Count(t), 0);
  EXPECT_FALSE(engine::GameObject::Find("CanvasCoverManager/Input"));
  w.covers->SetActiveCover(Type::Connecting, true);  // raised after the reset
  // This scope carries the revision from before the reset, so dropping it leaves the later
  // Connecting raise at 1.
  old.reset();
  EXPECT_EQ(w.Count(Type::Connecting), 1);
  EXPECT_EQ(w.Count(Type::CanvasCover), 1);
}

// Destroying the manager moves the revision on and leaves no instance; either is enough for
// Dispose to skip the release.
TEST(CanvasCoverManagerTest, AScopeDisposedAfterTheManagerWentAwayDoesNothing) {
  CoverWorld w;
  auto scope = w.covers->CreateCoverScope(Type::Connecting);
  engine::DestroyImmediate(w.covers->gameObject());
  EXPECT_NO_FATAL_FAILURE(scope.reset());
  EXPECT_FALSE(CanvasCoverManager::Instance());
}

TEST(CanvasCoverManagerTest, FadesEndActiveAndOpaqueOrHiddenAndClear) {
  CoverWorld w;
  int called = 0;
  w.covers->FadeScreen(3, false, [&] { ++called; });
  EXPECT_TRUE(w.covers->IsFadeScreenActive());
  // Two of three frames put the alpha at 2/3, between the bounds, with the callback still due. The
  // third frame sets 1 and calls back.
  w.world.Step(2);
  EXPECT_EQ(called, 0);
  EXPECT_GT(w.covers->FadeScreenColorNow().a, 0.f);
  EXPECT_LT(w.covers->FadeScreenColorNow().a, 1.f);
  w.world.Step(1);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(w.covers->IsFadeScreenActive());
  EXPECT_FLOAT_EQ(w.covers->FadeScreenColorNow().a, 1.f);

  w.covers->FadeOutScreen([&] { ++called; });
  w.world.Step(CanvasCoverManager::ScreenFadeActionTime);
  EXPECT_EQ(called, 2);
  EXPECT_FALSE(w.covers->IsFadeScreenActive());
  EXPECT_FLOAT_EQ(w.covers->FadeScreenColorNow().a, 0.f);
}

TEST(CanvasCoverManagerTest, AnAsyncFadeEndsAfterItsCallbackAndWhenALaterFadeTakesOver) {
  CoverWorld w;
  int called = 0;
  engine::RoutineHandle fadeIn = w.covers->StartRoutine(w.covers->FadeInScreenAsync([&] { ++called; }));
  ASSERT_TRUE(w.world.StepUntil([&] { return !fadeIn.IsRunning(); }, 100));
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(w.covers->IsFadeScreenActive());
  EXPECT_FLOAT_EQ(w.covers->FadeScreenColorNow().a, 1.f);

  // A fade started on top of a running one cuts it short; its waiting task still ends.
  engine::RoutineHandle fadeOut = w.covers->StartRoutine(w.covers->FadeOutScreenAsync([&] { called += 10; }));
  w.world.Step(2);
  w.covers->FadeInScreen();
  // The fade out would still need 28 frames, so ending within 5 shows that the task reacted to the
  // new serial. Its callback would have added 10, and the count staying at 1 shows that it did not
  // run.
  ASSERT_TRUE(w.world.StepUntil([&] { return !fadeOut.IsRunning(); }, 5));
  EXPECT_EQ(called, 1);
}

TEST(CanvasCoverManagerTest, CoverNamesAreKnown) {
  CoverWorld w;
  // Names are built from the enum value, so these expectations also depend on CanvasCover being 1
  // and another registered type being 2.
  EXPECT_EQ(w.covers->GetCanvasCoverName(), "Cover1");
  EXPECT_TRUE(w.covers->IsCanvasCoverName("Cover2"));
  EXPECT_FALSE(w.covers->IsCanvasCoverName("Panel_Bg"));
}

// A cover manager over a table manager, with the loading-unit holder, the caption and the tips
// panel set as the manager's screen template would set them.
class CoverContentTest : public ::testing::Test {
 protected:
  // One recorded figure request. Calling done acts as the figure's arrival, which lets a test
  // delay it past a release or a second raise.
  struct Load {
    int unitCardId = 0;
    int order = 0;
    engine::Ref<engine::RectTransform> parent;
    std::function<void(engine::Ref<engine::GameObject>)> done;
  };

  void SetUp() override {
    auto host = engine::GameObject::Create("CanvasCoverManager");
    covers = host->AddComponent<CanvasCoverManager>();
    std::vector<CanvasCoverManager::CoverTypeData> entries;
    for (Type t : {Type::CanvasCover, Type::LoadingUnit, Type::Download, Type::LoadingText}) {
      entries.push_back({t, engine::GameObject::Create("Cover" + std::to_string(static_cast<int>(t)), host->transform())});
    }
    covers->SetCoverObjects(entries);
    holder = engine::GameObject::Create("UnitParent", host->transform())->AddComponent<engine::RectTransform>();
    // The size has to be set before SetUnitParent, which remembers it and folds the holder to
    // zero.
    holder->SetSizeDelta({200.f, 150.f});
    covers->SetUnitParent(holder);
    caption = engine::GameObject::Create("LoadingText", host->transform())->AddComponent<engine::Text>();
    covers->SetLoadingText(caption);
    CanvasCoverManager::SetUnitFigureLoader([this](int id, engine::Ref<engine::RectTransform> parent, int order,
                                                   std::function<void(engine::Ref<engine::GameObject>)> done) {
      loads.push_back({id, order, parent, std::move(done)});
    });
  }

  // Puts the unit ids in the property table and installs that table's list as the id source. Call
  // it before raising LoadingUnit, since the ids are asked for at that moment.
  void LoadSheet(std::vector<int> loadingUnits) {
    Property p;
    p.m_propertyIntArray = {{ExtraDefine::IntArray::Game_PlayerProp_LoadingUnit, std::move(loadingUnits)}};
    w.source->AddTable("property_sheet.asset", p);
    ASSERT_TRUE(w.Run(w.manager->PreloadBeforeTitle()));
    ExtraDefineManager::Instance()->Init();
    CanvasCoverManager::SetLoadingUnitIds(
        [] { return ExtraDefine::GetDefineData(ExtraDefine::IntArray::Game_PlayerProp_LoadingUnit); });
  }

  int Count(Type t) const { return covers->GetCoverCount(t); }

  masterdata_test::MasterDataWorld w;
  engine::Ref<CanvasCoverManager> covers;
  engine::Ref<engine::RectTransform> holder;
  engine::Ref<engine::Text> caption;
  std::vector<Load> loads;
};

TEST_F(CoverContentTest, LoadingUnitLoadsOneListedFigureAndDestroysItOnRelease) {
  LoadSheet({7, 8, 9});
  covers->SetActiveCover(Type::LoadingUnit, true);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_TRUE(loads[0].unitCardId == 7 || loads[0].unitCardId == 8 || loads[0].unitCardId == 9);
  EXPECT_EQ(loads[0].order, 1920);
  EXPECT_EQ(loads[0].parent, holder);
  EXPECT_EQ(holder->sizeDelta().x, 0.f);  // folded until the figure is there
  EXPECT_EQ(Count(Type::LoadingText), 1);

  auto figure = engine::GameObject::Create("Figure", holder.get());
  // Arrival restores the remembered 200 by 150; the release below folds the holder again and
  // requests the figure's destruction.
  loads[0].done(figure);
  EXPECT_EQ(covers->UnitObject(), figure);
  EXPECT_EQ(holder->sizeDelta().x, 200.f);
  EXPECT_EQ(holder->sizeDelta().y, 150.f);

  covers->SetActiveCover(Type::LoadingUnit, false);
  EXPECT_EQ(covers->UnitObject(), nullptr);
  EXPECT_TRUE(figure->IsDestroyRequested());
  EXPECT_EQ(holder->sizeDelta().x, 0.f);
  EXPECT_EQ(Count(Type::LoadingText), 0);
  EXPECT_EQ(Count(Type::CanvasCover), 0);
}

TEST_F(CoverContentTest, EveryListedUnitCanBePicked) {
  LoadSheet({7, 8, 9});
  std::set<int> seen;
  // With even, independent draws, 60 tries miss a given one of the three units with a chance of
  // (2/3)^60, about 3 in 100 billion, so a missing id points to the index range.
  for (int i = 0; i < 60; ++i) {
    covers->SetActiveCover(Type::LoadingUnit, true);
    covers->SetActiveCover(Type::LoadingUnit, false);
  }
  for (const Load& l : loads) seen.insert(l.unitCardId);
  EXPECT_EQ(seen, (std::set<int>{7, 8, 9}));
}

// The empty list ends the figure step before the loader is called, but the first raise goes on to
// the caption, so the plain cover is still held twice.
TEST_F(CoverContentTest, AnEmptyUnitListShowsNoFigureButTheCaptionComesUp) {
  LoadSheet({});
  covers->SetActiveCover(Type::LoadingUnit, true);
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(Count(Type::LoadingText), 1);
  EXPECT_EQ(Count(Type::CanvasCover), 2);
}

// The release finds no figure to destroy, and the late callback is accepted even with the cover
// down. The next raise destroys that figure before it asks for its own.
TEST_F(CoverContentTest, AFigureArrivingAfterTheReleaseStaysUntilTheNextRaise) {
  LoadSheet({7});
  covers->SetActiveCover(Type::LoadingUnit, true);
  covers->SetActiveCover(Type::LoadingUnit, false);
  auto late = engine::GameObject::Create("Late", holder.get());
  loads[0].done(late);
  EXPECT_EQ(covers->UnitObject(), late);
  covers->SetActiveCover(Type::LoadingUnit, true);
  EXPECT_TRUE(late->IsDestroyRequested());
  EXPECT_EQ(covers->UnitObject(), nullptr);
  ASSERT_EQ(loads.size(), 2u);
}

// Figures are taken in order of arrival, whichever raise asked for them: the first raise's figure
// is accepted, then replaced by the second's.
TEST_F(CoverContentTest, AnOlderFigureIsDestroyedWhenANewerOneArrives) {
  LoadSheet({7});
  covers->SetActiveCover(Type::LoadingUnit, true);
  covers->SetActiveCover(Type::LoadingUnit, false);
  covers->SetActiveCover(Type::LoadingUnit, true);
  ASSERT_EQ(loads.size(), 2u);
  auto first = engine::GameObject::Create("First", holder.get());
  auto second = engine::GameObject::Create("Second", holder.get());
  loads[0].done(first);
  loads[1].done(second);
  EXPECT_TRUE(first->IsDestroyRequested());
  EXPECT_EQ(covers->UnitObject(), second);
}

TEST_F(CoverContentTest, TheCaptionPulsesBetweenOpaqueAndHalfEvery30Frames) {
  covers->SetActiveCover(Type::Download, true);
  EXPECT_FLOAT_EQ(caption->color().a, 1.f);
  // Halfway through the 30 frames the alpha is 1 - 0.5 * 15 / 30 = 0.75. Frame 30 reaches 0.5,
  // frame 60 is back at 1 and frame 90 at 0.5 again.
  w.world.Step(15);
  EXPECT_NEAR(caption->color().a, 0.75f, 1e-5f);
  w.world.Step(15);
  EXPECT_FLOAT_EQ(caption->color().a, 0.5f);
  w.world.Step(30);
  EXPECT_FLOAT_EQ(caption->color().a, 1.f);
  w.world.Step(30);
  EXPECT_FLOAT_EQ(caption->color().a, 0.5f);
  EXPECT_FLOAT_EQ(caption->color().r, 1.f);
}

TEST_F(CoverContentTest, ANewCaptionRaiseRestartsThePulseInsteadOfStackingOne) {
  covers->SetActiveCover(Type::Download, true);
  // Ten frames in, the alpha is about 0.83. The second raise must return it to 1 and count its 30
  // frames from there, with a single routine running.
  w.world.Step(10);
  covers->SetActiveCover(Type::Download, false);
  covers->SetActiveCover(Type::Download, true);
  EXPECT_FLOAT_EQ(caption->color().a, 1.f);
  EXPECT_EQ(covers->RunningRoutineCount(), 1);
  w.world.Step(30);
  EXPECT_FLOAT_EQ(caption->color().a, 0.5f);
}

}  // namespace
