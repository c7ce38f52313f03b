/*
 * Runs a StandingPicture in a test world with a director, a loader and pose bundles built in
 * memory. SetUp registers tables and types and builds a picture with a 0.3-second fade; Create
 * then sets it up and steps the world until the creation calls back. The tests read colours,
 * offsets, sorting orders and lifetimes from the figures made. A Ref equals nullptr once its
 * object is destroyed, which is how they see that a figure is gone.
 */
#include "ui/widgets/standing/StandingPicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "account/units/UnitTablesTestSupport.h"
#include "engine/anim/AnimTemplateTypes.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Renderer.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/timeline/PlayableDirector.h"
#include "foundation/draw/GeneralDrawObject.h"
#include "foundation/draw/SkeletonDrawObject.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/widgets/standing/StandingPicturePlacer.h"
#include "ui/widgets/standing/cSkeletonColorFadeSetter.h"

namespace {

// The track type must be registered before this is loaded. The clip fills the whole 0.3 seconds,
// so the fade ends when playback does.
constexpr const char* kFadeTimeline = R"({"name": "fade", "duration": 0.3,
 "tracks": [{"name": "Fade", "type": "cSkeletonColorFadeTrack", "clips": [{"start": 0, "duration": 0.3}]}]})";

// The first animation has StandingPicture's default name; the second gives ChangeNextAnimation
// something else to switch to.
constexpr const char* kPoseSkeleton = R"({"name": "pose", "bones": [{"name": "root"}],
 "animations": [{"name": "Emt1_Nor", "duration": 1.0}, {"name": "Emt2_Joy", "duration": 1.0}]})";

class StandingPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The offset table must be in the source before Load reads the tables.
    unitOffsets();
    ASSERT_TRUE(tables.Load());
    resources = tables.w.world.dataDir() / "res";
    std::filesystem::create_directories(resources);
    std::ofstream(resources / "PoseSkeleton.json") << kPoseSkeleton;
    engine::Resources::SetRoot(resources);
    engine::RegisterAnimTemplateTypes();
    engine::ComponentRegistry::Register<engine::Renderer>("Renderer", {});
    engine::ComponentRegistry::Register<engine::SpriteRenderer>("SpriteRenderer", {});
    RegisterSkeletonColorFadeTrack();
    // CreateCharacter runs its routine on this manager; without it a creation would log an error
    // and call back with none.
    engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
    engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
    // Resource 1010 is a skeleton, 1020 a sprite picture, 1030 has no pose at all.
    AddPose(1010, R"({"name": "pose_1010_0", "components": [{"type": "SkeletonAnimation",
                      "fields": {"skeleton": "PoseSkeleton"}}], "children": [{"name": "body",
                      "components": [{"type": "Renderer"}]}]})");
    AddPose(1020, R"({"name": "pose_1020_0", "components": [{"type": "SpriteRenderer"}]})");

    auto obj = engine::GameObject::Create("Picture");
    director = obj->AddComponent<engine::PlayableDirector>();
    ASSERT_TRUE(director->LoadPlayableAsset(kFadeTimeline));
    // Playback has to stop at the end of the timeline, since a fade-out is finished by the
    // director's stopped event.
    director->SetWrapMode(engine::DirectorWrapMode::None);
    picture = obj->AddComponent<StandingPicture>();
    picture->m_sdFadeAnimation = director;
    picture->m_sdFadeColorSetter = obj->AddComponent<cSkeletonColorFadeSetter>();
    picture->m_characterBasePosObject = engine::GameObject::Create("Base", obj->transform())->transform();
  }

  // The two offsets differ, so a test can tell which type was used: stand gives (10, 20) and gacha
  // gives (-5, 7).
  void unitOffsets() {
    cUnitOffsetDataTable offsets;
    cUnitOffsetDataTable::cUnitOffsetData row;
    row.unit_id = 1020;
    row.offset.stand.pos = {10.f, 20.f};
    row.offset.gacha.pos = {-5.f, 7.f};
    offsets.table.push_back(row);
    tables.w.source->AddTable("unit_offset_data.asset", offsets);
  }

  // Builds a bundle under the name the picture's pose path has to resolve to: 1020 gives
  // pose/pose_1020_0 with the asset pose_1020_0.prefab.
  void AddPose(int resourceId, const std::string& json) {
    const std::string name = "pose_" + std::to_string(resourceId) + "_0";
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("pose/" + name));
    std::string error;
    ASSERT_TRUE(builder.AddAsset(name + ".prefab", json, &error)) << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    bundles.push_back(engine::AssetBundle::LoadFromMemory(*bytes));
  }

  // Creates the figure and steps until the creation called back.
  engine::Ref<GeneralDrawObject> Create(int resourceId, int order = 40) {
    picture->Setup(resourceId, CharacterType::DrawIllust::Normal, order);
    bool called = false;
    engine::Ref<GeneralDrawObject> got;
    picture->CreateCharacter(eStandPictureAnimType::In, [&](engine::Ref<GeneralDrawObject> f) {
      called = true;
      got = f;
    });
    // Waits for the callback and not for a figure, because a missing pose calls back with none.
    // The callback writes to locals, so it has to arrive before this returns.
    EXPECT_TRUE(world().StepUntil([&] { return called; }, 60));
    return got;
  }

  engine::testing::World& world() { return tables.w.world; }

  account_test::UnitTablesWorld tables;
  std::filesystem::path resources;
  std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
  engine::Ref<engine::PlayableDirector> director;
  engine::Ref<StandingPicture> picture;
};

// The picture's offset type is None, so the stand offset (10, 20) applies. The alpha is read right
// after creation, near the start of the fade from clear, and again after 15 steps, when the fade
// has to be over.
TEST_F(StandingPictureTest, ANewFigureIsPlacedOrderedAndFadesInFromClear) {
  auto figure = Create(1020, 55);
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(picture->Character(), figure);
  EXPECT_EQ(figure->transform()->parent(), picture->m_characterBasePosObject.get());
  EXPECT_FLOAT_EQ(figure->transform()->localPosition().x, 10.f);
  EXPECT_FLOAT_EQ(figure->transform()->localPosition().y, 20.f);
  EXPECT_EQ(figure->GetComponent<engine::Renderer>()->sortingOrder(), 55);
  EXPECT_LT(figure->GetColor().a, 0.5f);
  world().Step(15);
  EXPECT_FLOAT_EQ(figure->GetColor().a, 1.f);
  EXPECT_FLOAT_EQ(figure->GetColor().r, 1.f);
}

TEST_F(StandingPictureTest, ASkeletonStartsTheDefaultAnimationAndTakesNamedOnesLooping) {
  auto figure = Create(1010);
  ASSERT_NE(figure, nullptr);
  ASSERT_NE(dynamic_cast<SkeletonDrawObject*>(figure.get()), nullptr);
  auto* skeleton = static_cast<SkeletonDrawObject*>(figure.get())->m_skeletonAnimation();
  auto current = [&] { return skeleton->state()->GetCurrent(0); };
  ASSERT_NE(current(), nullptr);
  EXPECT_EQ(current()->animation()->name, "Emt1_Nor");
  picture->ChangeNextAnimation("Emt2_Joy");
  EXPECT_EQ(current()->animation()->name, "Emt2_Joy");
  EXPECT_TRUE(current()->loop);
  picture->SetupMask();
  EXPECT_EQ(skeleton->materialShader(), StandingPicture::MaskedShaderName);
  // Every renderer of the figure takes the order.
  picture->SetOrderinLayer(90);
  // This renderer sits on a child object, so the check fails if just the figure's root takes the
  // order.
  EXPECT_EQ(figure->transform()->Find("body")->gameObject()->GetComponent<engine::Renderer>()->sortingOrder(), 90);
}

// The callback runs after the swap, so the old figure must already read as null inside it. That
// depends on DeleteCharacter destroying it at once.
TEST_F(StandingPictureTest, CreatingAgainReplacesTheFigureWhenTheNewOneArrives) {
  auto first = Create(1020);
  ASSERT_NE(first, nullptr);
  picture->Setup(1010, CharacterType::DrawIllust::Normal, 40);
  engine::Ref<GeneralDrawObject> second;
  bool oldGoneOnArrival = false;
  picture->CreateCharacter(eStandPictureAnimType::In, [&](engine::Ref<GeneralDrawObject> f) {
    second = f;
    oldGoneOnArrival = first == nullptr;
  });
  ASSERT_TRUE(world().StepUntil([&] { return second != nullptr; }, 60));
  EXPECT_TRUE(oldGoneOnArrival);
  EXPECT_EQ(picture->Character(), second);
  EXPECT_LT(second->GetColor().a, 0.5f);
}

// No pose was added for 1030, so the load yields nothing and CreateTask returns before it deletes
// the old figure.
TEST_F(StandingPictureTest, AMissingPoseKeepsThePresentFigureAndCallsBackWithNone) {
  auto first = Create(1020);
  ASSERT_NE(first, nullptr);
  auto none = Create(1030);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(picture->Character(), first);
  EXPECT_NE(first, nullptr);
}

TEST_F(StandingPictureTest, DestroyObjectFadesOutAndCallsOnlyTheNewestCallbackOnce) {
  auto figure = Create(1020);
  // Lets the fade-in finish, so an alpha below 1 later on comes from the fade-out.
  world().Step(15);
  int first = 0, second = 0;
  picture->DestroyObject([&] { ++first; });
  world().Step(2);
  EXPECT_NE(figure, nullptr);
  EXPECT_LT(figure->GetColor().a, 1.f);
  // Comes two steps into the first fade-out: its hook is removed and its callback replaced, so
  // first stays 0 and second reaches 1 when the restarted fade ends.
  picture->DestroyObject([&] { ++second; });
  world().Step(20);
  EXPECT_EQ(figure, nullptr);
  EXPECT_EQ(picture->Character(), nullptr);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// Both cases take the branch without a fade, where the callback runs inside DestroyObject, so the
// count is checked without a step.
TEST_F(StandingPictureTest, DestroyObjectWithoutAFadeToRunEndsAtOnce) {
  struct Case {
    const char* name;
    bool withFigure;
    bool active;
  };
  for (const Case& c : {Case{"no figure", false, true}, Case{"inactive picture", true, false}}) {
    engine::Ref<GeneralDrawObject> figure;
    if (c.withFigure) figure = Create(1020);
    picture->gameObject()->SetActive(c.active);
    int called = 0;
    picture->DestroyObject([&] { ++called; });
    EXPECT_EQ(called, 1) << c.name;
    EXPECT_EQ(picture->Character(), nullptr) << c.name;
    picture->gameObject()->SetActive(true);
  }
}

TEST_F(StandingPictureTest, CreateObjectMakesAnExtraFigureWithTheRequestedOffset) {
  auto first = Create(1020);
  engine::Ref<GeneralDrawObject> extra;
  bool called = false;
  // CreateObject returns a routine and does not start it, so the test runs it on the cover
  // manager. Character must stay the first figure throughout.
  CanvasCoverManager::Instance()->StartRoutine(picture->CreateObject(
      [&](engine::Ref<GeneralDrawObject> f) {
        called = true;
        extra = f;
      },
      cUnitOffsetDataTable::Type::Gacha));
  ASSERT_TRUE(world().StepUntil([&] { return called; }, 60));
  ASSERT_NE(extra, nullptr);
  EXPECT_NE(extra, first);
  EXPECT_EQ(picture->Character(), first);
  EXPECT_FLOAT_EQ(extra->transform()->localPosition().x, -5.f);
  EXPECT_FLOAT_EQ(extra->transform()->localPosition().y, 7.f);
}

TEST_F(StandingPictureTest, EmoteEntriesAreFoundByVoiceId) {
  // The lookup uses the stored resource id, so no figure is needed. Voice 2 has no entry under
  // 1010 and voice 1 has none under 1020; both give an empty result.
  picture->Setup(1010, CharacterType::DrawIllust::Normal, 0);
  auto found = picture->GetEmoteDataType(1);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->emote, "smile");
  EXPECT_FALSE(picture->GetEmoteDataType(2).has_value());
  picture->Setup(1020, CharacterType::DrawIllust::Normal, 0);
  EXPECT_FALSE(picture->GetEmoteDataType(1).has_value());
}

// With card 101 not owned, the base-state unit supplies the resource id; outfit and order are
// stored as passed.
TEST_F(StandingPictureTest, SetupWithCardIdTakesTheCardsResourceWhenNoUnitIsOwned) {
  picture->SetupWithCardId(101, CharacterType::DrawIllust::Casual, 12);
  EXPECT_EQ(picture->ResourceId(), GameDataFactory::Instance()->GetPlayerUnitCard(101)->resource);
  EXPECT_EQ(picture->IllustType(), CharacterType::DrawIllust::Casual);
  EXPECT_EQ(picture->OrderInLayer(), 12);
}

TEST_F(StandingPictureTest, APlacerSetsItselfUpOnlyWithAResourceId) {
  struct Case {
    const char* name;
    int templateId;
    bool expectFigure;
  };
  // Both cases share one picture, so the one that must leave it empty runs first. With id 0 the 30
  // steps pass without a setup; with 1020, Start sets the picture up at the placer's default order
  // of 700.
  for (const Case& c : {Case{"id 0 does nothing", 0, false}, Case{"template id creates", 1020, true}}) {
    auto placer = engine::GameObject::Create("Placer")->AddComponent<StandingPicturePlacer>();
    placer->m_standingPicture = picture;
    placer->m_resourceId = c.templateId;
    world().StepUntil([&] { return picture->Character() != nullptr; }, 30);
    EXPECT_EQ(placer->AlreadySetup(), c.expectFigure) << c.name;
    EXPECT_EQ(picture->Character() != nullptr, c.expectFigure) << c.name;
    if (c.expectFigure) {
      EXPECT_EQ(picture->ResourceId(), 1020) << c.name;
      EXPECT_EQ(picture->OrderInLayer(), 700) << c.name;
    }
  }
}

}  // namespace
