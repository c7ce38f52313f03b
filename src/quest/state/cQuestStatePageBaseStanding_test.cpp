/*
 * Runs the page's standing picture call against a stepped engine world with a hand-built asset
 * bundle. The fixture loads the unit tables, creates the resource loader and puts one pose prefab
 * in memory, so the figure load can finish without files on disk. The tests pass a callback that
 * counts completions, step the world until it fires, and then look at the picture's settings and
 * its figure.
 */
#include <gtest/gtest.h>

#include "account/units/UnitTablesTestSupport.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Renderer.h"
#include "engine/core/SpriteRenderer.h"
#include "foundation/draw/GeneralDrawObject.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "quest/state/cQuestStatePageBase.h"
#include "ui/widgets/standing/StandingPicture.h"

namespace {

// Holds one page and one picture wired by hand; resource 1020 is the one id this fixture builds a
// pose for.
class QuestPageStandingPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tables.Load());
    // The prefab below names its component by the string SpriteRenderer, so the types are
    // registered before anything is loaded from the bundle.
    engine::ComponentRegistry::Register<engine::Renderer>("Renderer", {});
    engine::ComponentRegistry::Register<engine::SpriteRenderer>("SpriteRenderer", {});
    engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
    engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    // Resource 1020 has a sprite pose picture.
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("pose/pose_1020_0"));
    std::string error;
    // The asset name must match the pose in the bundle name, pose_1020_0, for the figure of
    // resource 1020 to be found.
    ASSERT_TRUE(builder.AddAsset("pose_1020_0.prefab",
                                 R"({"name": "pose_1020_0", "components": [{"type": "SpriteRenderer"}]})", &error))
        << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    // Kept in a member so that the bundle outlives SetUp and is still there when a test asks for
    // the figure.
    bundle = engine::AssetBundle::LoadFromMemory(*bytes);
    page = engine::GameObject::Create("Page")->AddComponent<cQuestStatePageBase>();
    auto obj = engine::GameObject::Create("Picture");
    stand = obj->AddComponent<StandingPicture>();
    // No prefab fills this field here, so the test supplies the base transform itself.
    stand->m_characterBasePosObject = engine::GameObject::Create("Base", obj->transform())->transform();
  }

  // Declared first, so it is built before the other members and destroyed after them; its world is
  // the one the tests step.
  account_test::UnitTablesWorld tables;
  std::shared_ptr<engine::AssetBundle> bundle;
  engine::Ref<cQuestStatePageBase> page;
  engine::Ref<StandingPicture> stand;
};

// Checks the order -50 twice: on the picture right after the call, and on the renderer of the
// loaded figure once the callback has run.
TEST_F(QuestPageStandingPictureTest, TheUnitsPictureComesInBehindThePageThenTheCallerGoesOn) {
  int completed = 0;
  page->CreateUnitStandingPicture(1020, stand, [&] { ++completed; });
  EXPECT_EQ(stand->ResourceId(), 1020);
  EXPECT_EQ(stand->IllustType(), CharacterType::DrawIllust::Normal);
  EXPECT_EQ(stand->OrderInLayer(), -50);
  // The callback comes from a task, so the world gets up to 60 steps; a callback that never comes
  // fails here instead of hanging.
  ASSERT_TRUE(tables.w.world.StepUntil([&] { return completed > 0; }, 60));
  EXPECT_EQ(completed, 1);
  ASSERT_NE(stand->Character(), nullptr);
  EXPECT_EQ(stand->Character()->GetComponent<engine::Renderer>()->sortingOrder(), -50);
}

// Covers two different outcomes: a null picture returns before the callback is used, while a
// figure that cannot load still runs it.
TEST_F(QuestPageStandingPictureTest, AMissingPictureOrFigureNeverHoldsTheCaller) {
  int completed = 0;
  page->CreateUnitStandingPicture(1020, nullptr, [&] { ++completed; });
  // The steps give a late callback the chance to show up. The count must still be 0 afterwards, so
  // the wait below can be ended by the second call alone.
  tables.w.world.Step(5);
  EXPECT_EQ(completed, 0);
  // Resource 1030 has no pose: the caller still goes on, with no figure shown.
  page->CreateUnitStandingPicture(1030, stand, [&] { ++completed; });
  ASSERT_TRUE(tables.w.world.StepUntil([&] { return completed > 0; }, 60));
  EXPECT_EQ(stand->Character(), nullptr);
}

}  // namespace
