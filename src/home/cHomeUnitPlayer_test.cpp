/*
 * Checks the home figure's greeting choice, touch areas, idle timer, speech bubble and the
 * building and taking down of its standing picture. The fixture wires a bare unit with a picture
 * and a bubble frame, which is enough for the logic tests, and time is fed in by hand through
 * AdvanceIdle. The last test needs the unit tables, the cover manager, the loader and pose bundles
 * made in memory, because there a figure is really built by a routine that the test steps until it
 * ends.
 */
#include "home/cHomeUnitPlayer.h"

#include <gtest/gtest.h>

#include <set>

#include "account/units/UnitTablesTestSupport.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SpriteRenderer.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/screen/CanvasCoverManager.h"

#include "engine/random/Random.h"
#include "engine/testing/World.h"
#include "foundation/draw/GeneralDrawObject.h"
#include "foundation/sound/cVoiceTypeExpand.h"

namespace {

// The world is declared before the unit, so it exists when the constructor body creates objects
// and is destroyed after the unit reference.
class HomeUnitTest : public ::testing::Test {
 protected:
  HomeUnitTest() {
    engine::Ref<engine::GameObject> obj = engine::GameObject::Create("HomeUnit");
    unit = obj->AddComponent<cHomeUnitPlayer>();
    unit->m_homeUnitStandingPicture = obj->AddComponent<StandingPicture>();
    // The frame is a child with its own active state, so a test can switch it off without
    // disabling the speaker.
    engine::Ref<engine::GameObject> frame = engine::GameObject::Create("Frame", obj->transform());
    unit->m_speechFrameAnimation = frame->AddComponent<engine::Animator>();
    unit->m_speechFrameAnimation->SetController(ShowHideTriggers::Controller());
  }

  engine::testing::World world;
  engine::Ref<cHomeUnitPlayer> unit;
};

TEST_F(HomeUnitTest, TheGreetingDependsOnTheUnitsLevel) {
  // A fixed seed makes the random draws repeat from run to run, so the sets compared below are
  // stable.
  engine::Random::InitState(7);
  auto draws = [](std::optional<cVoiceTypeExpand::UnitFacts> facts) {
    std::set<int> drawn;
    for (int i = 0; i < 300; ++i) {
      drawn.insert(static_cast<int>(cHomeUnitPlayer::DrawGreeting(cVoiceTypeExpand::CanPlayMaxHomeVoice(facts))));
    }
    return drawn;
  };
  using Facts = cVoiceTypeExpand::UnitFacts;
  // A missing unit and level 19 draw the same set. Level 20 is the first to add 5, and by level 60
  // both 6 and 7 have joined.
  EXPECT_EQ(draws(std::nullopt), (std::set<int>{2, 3, 4}));
  EXPECT_EQ(draws(Facts{19}), (std::set<int>{2, 3, 4}));
  EXPECT_EQ(draws(Facts{20}), (std::set<int>{2, 3, 4, 5}));
  EXPECT_EQ(draws(Facts{60}), (std::set<int>{2, 3, 4, 5, 6, 7}));
  // Without a unit the figure greets as a unit below level 20.
  std::set<int> drawn;
  for (int i = 0; i < 100; ++i) drawn.insert(static_cast<int>(unit->GetPlayableVoice()));
  EXPECT_EQ(drawn, (std::set<int>{2, 3, 4}));
}

TEST_F(HomeUnitTest, TouchAreasIncludeTheirRightAndTopEdges) {
  // The first area starts at 10,20 and is 30 wide and 40 high, so it spans 10 to 40 and 20 to 60.
  // It lies inside the second, and the earlier entry wins where they overlap.
  unit->SetTouchAreas(
      {cHomeUnitTouchAreaData{1, 100, 10, 20, 30, 40, 5}, cHomeUnitTouchAreaData{2, 100, 0, 0, 100, 100, 6}});
  struct Case {
    float x, y;
    int voice;
  };
  // The corner 40,60 still gives voice 5, while 40.5 is past the right edge and falls through to
  // the larger area's 6. Points outside both areas give 0.
  for (const Case& c :
       {Case{10, 20, 5}, Case{40, 60, 5}, Case{40.5f, 60, 6}, Case{9.9f, 19.9f, 6}, Case{101, 50, 0}, Case{-1, 0, 0}}) {
    EXPECT_EQ(static_cast<int>(unit->GetTouchVoiceAtLocal(c.x, c.y)), c.voice) << c.x << "," << c.y;
  }
}

TEST_F(HomeUnitTest, AloneNeverStartsWhileAVoicePlaysAndAnyTouchResetsTheIdleTime) {
  unit->m_standingTime = 2;
  unit->Setup();
  unit->AdvanceIdle(1.5f, false);
  EXPECT_FLOAT_EQ(unit->NoOperationCounter(), 1.5f);
  // The touch sets the counter to zero and the 0.1 passed with it is not added.
  unit->AdvanceIdle(0.1f, true);
  EXPECT_FLOAT_EQ(unit->NoOperationCounter(), 0.f);
  // Reaching the limit of 2 exactly is enough; it need not be passed.
  unit->AdvanceIdle(2.f, false);
  // Alone was asked for: the counter restarted.
  EXPECT_FLOAT_EQ(unit->NoOperationCounter(), 0.f);
}

// A home unit whose voice plays for as long as the test says.
class VoicedHomeUnit : public cHomeUnitPlayer {
 public:
  // The base method is virtual, so the idle code reads this flag and the test needs no real sound.
  bool IsVoicePlaying() const override { return playing; }
  bool playing = false;
};

TEST(HomeUnitVoice, WhileAVoicePlaysTheIdleTimeStandsAndAloneWaits) {
  engine::testing::World world;
  engine::Ref<engine::GameObject> obj = engine::GameObject::Create("HomeUnit");
  engine::Ref<VoicedHomeUnit> unit = obj->AddComponent<VoicedHomeUnit>();
  unit->m_homeUnitStandingPicture = obj->AddComponent<StandingPicture>();
  unit->m_standingTime = 2;
  unit->Setup();
  unit->AdvanceIdle(1.5f, false);
  unit->playing = true;
  // Adding 5 to 1.5 would pass the limit of 2, but time under a playing voice is not counted, so
  // 1.5 remains.
  unit->AdvanceIdle(5.f, false);
  EXPECT_FLOAT_EQ(unit->NoOperationCounter(), 1.5f);
  // A touch resets the counter even while the voice plays.
  unit->AdvanceIdle(0.f, true);
  EXPECT_FLOAT_EQ(unit->NoOperationCounter(), 0.f);
  // Past the idle time with the voice still playing: no Alone, the counter keeps its value.
  unit->playing = false;
  unit->AdvanceIdle(1.9f, false);
  unit->playing = true;
  // Counted, this would make 2.4 and ask for Alone; the voice holds the counter at 1.9.
  unit->AdvanceIdle(0.5f, false);
  EXPECT_FLOAT_EQ(unit->NoOperationCounter(), 1.9f);
  unit->playing = false;
  // With the voice over, 1.9 plus 0.2 passes 2 and the counter restarts.
  unit->AdvanceIdle(0.2f, false);
  EXPECT_FLOAT_EQ(unit->NoOperationCounter(), 0.f);  // Alone was asked for
}

TEST_F(HomeUnitTest, TheBubbleFrameTriggersOnceForEachChangeAlsoWhileInactive) {
  unit->ShowSpeechText("hello");
  // The bubble is already shown, so the text changes but no second Show is sent.
  unit->ShowSpeechText("again");
  EXPECT_EQ(unit->SentFrameTriggers(), (std::vector<std::string>{"Show"}));
  // With the frame inactive, Hide is still recorded, and the speaker also remembers that it has to
  // be sent again.
  unit->m_speechFrameAnimation->gameObject()->SetActive(false);
  unit->ShowSpeechText("");
  EXPECT_EQ(unit->SentFrameTriggers().back(), "Hide");
  unit->m_speechFrameAnimation->gameObject()->SetActive(true);
  // Enabling the speaker sends the frame's present look again.
  unit->gameObject()->SetActive(false);
  unit->gameObject()->SetActive(true);
  EXPECT_EQ(unit->SentFrameTriggers(), (std::vector<std::string>{"Show", "Hide", "Hide"}));
  // The first enabling cleared that memory, so a second one adds nothing and the count stays at 3.
  unit->gameObject()->SetActive(false);
  unit->gameObject()->SetActive(true);
  EXPECT_EQ(unit->SentFrameTriggers().size(), 3u);
}

TEST_F(HomeUnitTest, PageCloseTakesTheFigureDownAndEndsTheSetup) {
  unit->Setup();
  EXPECT_TRUE(unit->IsInitialized());
  unit->StartRoutine(unit->PageClose());
  // PageClose is a routine that waits for the picture to report itself gone, so the world has to
  // step before the results are read.
  world.Step(3);
  EXPECT_FALSE(unit->IsInitialized());
  EXPECT_EQ(unit->ResourceId(), 0);
  EXPECT_EQ(unit->m_homeUnitStandingPicture->Character(), nullptr);
}

// The home figure is a real standing picture: built from the unit's pose, replaced, taken down.
TEST(HomeUnitFigure, TheFigureIsBuiltFromThePoseReplacedAndTakenDown) {
  account_test::UnitTablesWorld tables;
  ASSERT_TRUE(tables.Load());
  // The prefab text below names its component by this string, so the type must be registered
  // before a pose is loaded.
  engine::ComponentRegistry::Register<engine::SpriteRenderer>("SpriteRenderer", {});
  // CreateHomeCharacter runs its routine on this manager when there is one, and on the unit itself
  // otherwise.
  engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
  engine::GameObject::Create("Loader")->AddComponent<GeneralResourceLoader>();
  std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
  // Bundles are made for 1020 and 1021 alone; 1030 is left out so that it can serve as the unit
  // without a pose.
  for (int id : {1020, 1021}) {
    const std::string name = "pose_" + std::to_string(id) + "_0";
    engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("pose/" + name));
    std::string error;
    ASSERT_TRUE(builder.AddAsset(name + ".prefab",
                                 R"({"name": ")" + name + R"(", "components": [{"type": "SpriteRenderer"}]})", &error))
        << error;
    auto bytes = builder.Build(&error);
    ASSERT_TRUE(bytes) << error;
    bundles.push_back(engine::AssetBundle::LoadFromMemory(*bytes));
  }
  engine::Ref<engine::GameObject> obj = engine::GameObject::Create("HomeUnit");
  engine::Ref<cHomeUnitPlayer> unit = obj->AddComponent<cHomeUnitPlayer>();
  engine::Ref<StandingPicture> picture = obj->AddComponent<StandingPicture>();
  picture->m_characterBasePosObject = engine::GameObject::Create("Base", obj->transform())->transform();
  unit->m_homeUnitStandingPicture = picture;

  int created = 0;
  engine::RoutineHandle first = unit->CreateHomeCharacter(1020, CharacterType::DrawIllust::Normal, [&] { ++created; });
  ASSERT_TRUE(tables.w.world.StepUntil([&] { return !first.IsRunning(); }, 60));
  EXPECT_EQ(created, 1);
  ASSERT_NE(picture->Character(), nullptr);
  // This reference is kept across the replacement to show that the old figure is destroyed and not
  // just swapped out of the picture.
  engine::Ref<GeneralDrawObject> firstFigure = picture->Character();
  EXPECT_EQ(firstFigure->transform()->parent(), picture->m_characterBasePosObject.get());
  EXPECT_EQ(picture->OrderInLayer(), cSpeechUnitPlayer::HomeEmoteOrder);
  EXPECT_TRUE(tables.w.world.HasLog("home: the home unit 1020 stands"));

  engine::RoutineHandle second = unit->CreateHomeCharacter(1021, CharacterType::DrawIllust::Normal, [&] { ++created; });
  ASSERT_TRUE(tables.w.world.StepUntil([&] { return !second.IsRunning(); }, 60));
  EXPECT_EQ(created, 2);
  EXPECT_EQ(firstFigure, nullptr) << "the old figure is gone";
  ASSERT_NE(picture->Character(), nullptr);
  EXPECT_EQ(picture->ResourceId(), 1021);
  EXPECT_EQ(unit->ResourceId(), 1021);

  // A unit without a pose still ends the build and calls back, with nothing shown.
  engine::RoutineHandle missing = unit->CreateHomeCharacter(1030, CharacterType::DrawIllust::Normal, [&] { ++created; });
  ASSERT_TRUE(tables.w.world.StepUntil([&] { return !missing.IsRunning(); }, 60));
  EXPECT_EQ(created, 3);
  EXPECT_EQ(picture->Character(), nullptr);
  EXPECT_TRUE(tables.w.world.HasLog("no figure of unit 1030"));

  // An empty callback is allowed, since the routine tests it before calling.
  engine::RoutineHandle again = unit->CreateHomeCharacter(1020, CharacterType::DrawIllust::Normal, nullptr);
  ASSERT_TRUE(tables.w.world.StepUntil([&] { return !again.IsRunning(); }, 60));
  ASSERT_NE(picture->Character(), nullptr);
  engine::RoutineHandle close = unit->StartRoutine(unit->PageClose());
  ASSERT_TRUE(tables.w.world.StepUntil([&] { return !close.IsRunning(); }, 60));
  EXPECT_EQ(picture->Character(), nullptr);
  EXPECT_EQ(unit->ResourceId(), 0);
}

}  // namespace
