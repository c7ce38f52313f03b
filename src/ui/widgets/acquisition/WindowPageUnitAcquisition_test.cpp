/*
 * Runs the page in a simulated world, with its templates built into bundles in memory, and steps
 * frames until a wanted state is reached. The fixture's Open starts a show and returns once it can
 * be skipped; Watch then records which cards are shown until the finish callback raises the
 * finished counter. The tests cover the order of units, leaving out units that are not new, skips
 * before and after a unit's end, a missing voice, lists without units and the back key.
 */
#include "ui/widgets/acquisition/WindowPageUnitAcquisition.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Renderer.h"
#include "engine/core/Time.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "gacha/event/cGachaEvent.h"
#include "ui/icons/data/cIconKeysDataPlane.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/input/InputManager.h"
#include "ui/pages/UiPageTemplateTypes.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/standing/StandingPicture.h"

namespace {

using Pair = WindowPageUnitAcquisition::UnitPair;

// The page, its shipped template and timeline, master data with units, and the effect, standing
// picture and pose templates in bundles.
class UnitAcquisitionTest : public ::testing::Test {
 protected:
  // The tables are loaded first because the pose bundles at the end look up cards 101 and 103 and
  // use the result at once.
  void SetUp() override {
    ASSERT_TRUE(tables.Load());
    engine::Resources::SetRoot(uipages_test::ResourceRoot());
    // The player loop is static, so a system added by an earlier test can still be there; the
    // check by name avoids adding a second one.
    if (!engine::PlayerLoop::HasSystem("assets.operations")) {
      engine::PlayerLoop::AddSystem(engine::LoopPhase::PreUpdate, "assets.operations",
                                    [] { engine::AssetOperations::Update(); });
    }
    RegisterUiPageTemplateTypes();
    RegisterGachaEventTemplateType();
    engine::ComponentRegistry::Register<engine::Renderer>("Renderer", {});
    covers = engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
    auto fade = engine::GameObject::Create("Fade", covers->transform())->AddComponent<engine::Image>();
    covers->SetFadeCover(fade);
    pages = engine::GameObject::Create("WindowPageManager")->AddComponent<WindowPageManager>();
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    auto main = engine::GameObject::Create("UICanvasMain")->AddComponent<engine::Canvas>();
    pages->SetPageParent(WindowPageManager::ParentType::Main, main->transform());
    pages->SetPageParent(WindowPageManager::ParentType::UnitDetail, main->transform());

    std::vector<std::pair<std::string, std::string>> effects;
    // One effect template for each rarity name. The field values are paths from the template's
    // root, so for SR actionBase is Gacha_C_SR/Base. The children start inactive, so finding them
    // active later proves that the show switched them on.
    for (const char* rarity : {"R", "HR", "SR", "SSR"}) {
      effects.push_back({std::string("Gacha_C_") + rarity + ".prefab",
                         std::string(R"({"name": "Gacha_C_)") + rarity +
                             R"(", "components": [{"type": "cGachaEvent", "fields": {"actionBase": "Gacha_C_)" + rarity +
                             R"(/Base", "bgColor": "Gacha_C_)" + rarity + R"(/BgColor", "backParticle": "Gacha_C_)" +
                             rarity + R"(/Particle"}}, {"type": "Renderer"}],
                           "children": [{"name": "Base", "active": false, "components": [{"type": "PlayableDirector"}]},
                                        {"name": "BgColor", "active": false, "components": [{"type": "PlayableDirector"}]},
                                        {"name": "Particle", "active": false, "components": [{"type": "ParticleSystem"}]}]})"});
    }
    effects.push_back({"Gacha_C_StandingPicture.prefab",
                       R"({"name": "Gacha_C_StandingPicture", "rectTransform": {},
                           "components": [{"type": "StandingPicture", "fields": {
                             "characterBasePosObject": "Gacha_C_StandingPicture/Base:RectTransform"}}],
                           "children": [{"name": "Base", "rectTransform": {}}]})"});
    AddBundle("Motion/Gacha_C", effects);
    for (int card : {101, 103}) {
      // Poses are named by the card's resource number, not by its id: a resource of 7 would give
      // the bundle key pose/pose_7_0 with the asset pose_7_0.prefab.
      const int resource = GameDataFactory::Instance()->GetPlayerUnitCard(card)->resource;
      const std::string name = "pose_" + std::to_string(resource) + "_0";
      AddBundle("pose/" + name,
                {{name + ".prefab", R"({"name": ")" + name + R"(", "components": [{"type": "Renderer"}]})"}});
    }
  }

  // Builds a bundle in memory under the file name the loader derives from the key. The fixture
  // keeps the bundle in its vector, so it lives as long as the test. A failed ASSERT_TRUE leaves
  // only this helper, which must therefore return void.
  void AddBundle(const std::string& key, const std::vector<std::pair<std::string, std::string>>& assets) {
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName(key));
    std::string error;
    for (const auto& [name, json] : assets) ASSERT_TRUE(builder.AddAsset(name, json, &error)) << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    bundles.push_back(engine::AssetBundle::LoadFromMemory(*bytes));
  }

  static Pair Unit(int cardId, bool isNew) {
    return {std::make_shared<cIconKeysDataUnit>(eIconType::Unit, GameDataBuilders::CreatePlayerData(cardId), cardId), isNew};
  }

  // Waits at most 120 frames for a page that accepts a skip, so a test can press skip right after
  // this call. The finished counter is raised by the callback, which lets tests check that it ran
  // exactly once.
  void Open(std::vector<Pair> pairs, bool skipAcquired) {
    WindowPageUnitAcquisition::Open(std::move(pairs), skipAcquired, 10, [this] { ++finished; });
    ASSERT_TRUE(world().StepUntil([&] { return Page() != nullptr && Page()->CanSkip(); }, 120));
  }
  // Looked up anew on each call, because the page is gone once the show has finished.
  engine::Ref<WindowPageUnitAcquisition> Page() const { return pages->FindPageType<WindowPageUnitAcquisition>(); }
  // The unit now shown, once its show has started.
  int ShownCard() const {
    // A result of 0 means that there is no page or that no unit has been set up yet.
    auto page = Page();
    return page != nullptr && page->NowPlayerData() != nullptr ? page->NowPlayerData()->Id() : 0;
  }
  // Cards in the order they were shown, until the callback ran; a skip-all is pressed once the
  // card skipAllAt is shown.
  std::vector<int> Watch(int skipAllAt = 0, int maxFrames = 2000) {
    std::vector<int> seen;
    world().StepUntil(
        [&] {
          auto page = Page();
          if (page != nullptr && page->IsEventPlaying()) {
            const int card = ShownCard();
            // A card is recorded when it is the first, when its id differs from the last one, or
            // when the page holds another event object. The last check is what counts two shows of
            // the same card in a row as two entries instead of one.
            if (seen.empty() || seen.back() != card || page->Event() != lastEvent) seen.push_back(card);
            lastEvent = page->Event();
            if (card == skipAllAt) {
              // Cleared before the press, so skip-all is pressed only once even if the same card
              // is shown again later.
              skipAllAt = 0;
              page->OnSkipAllButton();
            }
          }
          return finished > 0;
        },
        maxFrames);
    // Running out of frames is not reported here; the list then holds what was seen so far, and
    // callers check finished as well.
    return seen;
  }

  engine::testing::World& world() { return tables.w.world; }

  account_test::UnitTablesWorld tables;
  std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
  engine::Ref<CanvasCoverManager> covers;
  engine::Ref<WindowPageManager> pages;
  // Outlives a single Watch call, so a test that plays several shows resets it between them.
  engine::Ref<UnitAcquisitionShow> lastEvent;
  int finished = 0;
};

TEST_F(UnitAcquisitionTest, UnitsAreShownInOrderWithTheirEffectAndStandingPicture) {
  Open({Unit(101, true), Unit(103, false)}, false);
  auto page = Page();
  ASSERT_NE(page->Event(), nullptr);
  EXPECT_EQ(page->NowPlayerData()->Id(), 101);
  // The gacha screens' show is the effect template's component.
  const auto* show = dynamic_cast<const cGachaEvent*>(page->Event().get());
  ASSERT_NE(show, nullptr);
  // These parts are found only if the field paths in the template's text were resolved to its
  // child objects.
  ASSERT_NE(show->ActionBaseDrawObject(), nullptr);
  ASSERT_NE(show->BackParticleDrawObject(), nullptr);
  EXPECT_NE(page->BackContent(), nullptr);
  // The timeline's marks reach the effect and bring the unit's figure above it.
  ASSERT_TRUE(world().StepUntil([&] { return page->CreatedObjects().size() == 2; }, 60));
  EXPECT_TRUE(page->Event()->transform()->Find("Base")->gameObject()->activeSelf());
  EXPECT_TRUE(page->Event()->transform()->Find("Particle")->gameObject()->activeSelf());
  auto picture = page->CreatedObjects()[1]->GetComponent<StandingPicture>();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->ResourceId(), page->NowPlayerData()->OriginResourceId());
  // The effect template made in SetUp has no NodeA child, so this path must have been added at run
  // time.
  EXPECT_NE(page->Event()->transform()->Find("NodeA/NodeB"), nullptr);
  EXPECT_EQ(page->Event()->gameObject()->GetComponent<engine::Renderer>()->sortingOrder(),
            WindowPageUnitAcquisition::EffectSortingOrder);
  // Unit 101 is still playing at this point, so Watch records it too although the show began
  // earlier.
  const std::vector<int> seen = Watch();
  EXPECT_EQ(seen, (std::vector<int>{101, 103}));
  EXPECT_EQ(finished, 1);
}

TEST_F(UnitAcquisitionTest, LeavingOutUnitsThatAreNotNewShowsOnlyTheNewOnes) {
  struct Case {
    const char* name;
    bool skipAcquired;
    std::vector<int> shown;
  };
  for (const Case& c : {Case{"all", false, {101, 103, 101}}, Case{"new only", true, {103}}}) {
    // Watch stops as soon as finished is above 0, so the count left by the case before has to be
    // cleared first.
    finished = 0;
    lastEvent = nullptr;
    Open({Unit(101, false), Unit(103, true), Unit(101, false)}, c.skipAcquired);
    EXPECT_EQ(Watch(), c.shown) << c.name;
    EXPECT_EQ(finished, 1) << c.name;
    // Lets some frames pass, so the next case does not open its page in the very frame in which
    // this one finished.
    world().Step(5);
  }
}

// Skip-all is pressed during the first 103. The 101 after it is not new and is dropped, the second
// 103 is new and is shown, and the last 101 is dropped, which leaves 103 twice.
TEST_F(UnitAcquisitionTest, SkipAllLeavesOutLaterUnitsThatAreNotNewButShowsLaterNewOnes) {
  Open({Unit(103, true), Unit(101, false), Unit(103, true), Unit(101, false)}, false);
  EXPECT_EQ(Watch(103), (std::vector<int>{103, 103}));
  EXPECT_EQ(finished, 1);
}

TEST_F(UnitAcquisitionTest, ASkipInTheFirstPhaseSpeedsTimeUntilTheNextUnitStarts) {
  Open({Unit(101, false), Unit(103, false)}, false);
  auto page = Page();
  page->OnSkipButton(false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), WindowPageUnitAcquisition::SkipTimeScale);
  EXPECT_FALSE(page->SkipAcquired());
  // At 100 times the speed the rest of the first show fits into 60 frames. The scale is checked
  // only once 103 is playing, to prove that the speed-up does not carry over to the next unit.
  ASSERT_TRUE(world().StepUntil([&] { return ShownCard() == 103 && page->IsEventPlaying(); }, 60));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(UnitAcquisitionTest, AUnitThatIsNotNewWaitsItsTimeAfterTheShowAndASkipEndsTheWait) {
  Open({Unit(101, false), Unit(103, false)}, false);
  auto page = Page();
  // Called by hand in place of the timeline's mark, so the wait starts now. It lasts
  // m_acquiredWaitTime, 1.8 seconds by default, so after 1.5 seconds 101 must still be there.
  page->EndAnimation();
  world().StepSeconds(1.5f);
  EXPECT_EQ(ShownCard(), 101);
  // The show has ended: a skip only ends the wait, time is not sped up.
  page->OnSkipButton(false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
  // At 60 frames a second three frames are 0.05 seconds, less than the 0.3 left of the wait, so it
  // is the skip that brings up 103.
  world().Step(3);
  EXPECT_EQ(ShownCard(), 103);
}

TEST_F(UnitAcquisitionTest, ANewUnitWhoseVoiceCannotPlayDoesNotHoldTheShow) {
  // No sound manager: the join voice never starts.
  Open({Unit(101, true), Unit(103, true)}, false);
  auto page = Page();
  page->PlayVoice();
  EXPECT_FALSE(page->IsVoicePlaying());
  page->EndAnimation();
  // A new unit is held by its voice and not by the fixed wait, so with no voice playing the next
  // unit follows within three frames.
  world().Step(3);
  EXPECT_EQ(ShownCard(), 103);
}

TEST_F(UnitAcquisitionTest, NoUnitsStillFadesClosesAndCallsBack) {
  struct Case {
    const char* name;
    std::vector<Pair> pairs;
  };
  // Not a unit key, so there is nothing to show for it even though its pair is marked as new.
  std::shared_ptr<cIconKeysData> item = std::make_shared<cIconKeysDataPlane>(eIconType::None);
  for (const Case& c : {Case{"empty", {}}, Case{"only a non-unit key", {{item, true}}}}) {
    finished = 0;
    // Calls the page directly, since the fixture's Open waits for a show that can be skipped and
    // this test waits for the callback.
    WindowPageUnitAcquisition::Open(c.pairs, false, 10, [this] { ++finished; });
    ASSERT_TRUE(world().StepUntil([&] { return finished > 0; }, 300)) << c.name;
    // By the time the callback has run, the page must be gone and the black cover lifted again.
    EXPECT_EQ(Page(), nullptr) << c.name;
    EXPECT_FALSE(covers->IsFadeScreenActive()) << c.name;
  }
}

TEST_F(UnitAcquisitionTest, TheBackKeySkipsAndNeverClosesAndSkipsAfterTheEndChangeNothing) {
  Open({Unit(101, false)}, false);
  auto page = Page();
  // Before the show starts skipping is refused; here it has started.
  EXPECT_TRUE(page->Back());
  // No frame has been stepped since Back, so the show ended within that call, and closing has not
  // begun: Back acted as a skip.
  EXPECT_FALSE(page->IsEventPlaying());
  EXPECT_FALSE(page->IsStartClosing());
  world().Step(2);
  // The last unit is over: a skip during the fade to black leaves the time scale alone.
  page->OnSkipButton(false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
  ASSERT_TRUE(world().StepUntil([&] { return finished > 0; }, 300));
}

}  // namespace
