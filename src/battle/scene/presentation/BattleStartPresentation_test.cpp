/*
 * Checks the timing of the battle's opening and the loading of phase motions. Two probe bars
 * record the animator states they are asked to play and end when a test sets their flag, so the
 * wait for the header can be told apart from the wait for the footer. The start effect is followed
 * by counting its live copies while the world is stepped by seconds. The last test compares motion
 * paths and needs no scene.
 */
#include "battle/scene/presentation/BattleStartPresentation.h"

#include <gtest/gtest.h>

#include "battle/scene/game/GameSceneTestSupport.h"
#include "battle/scene/presentation/cBattleMotionDataExpand.h"
#include "engine/assets/Template.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "foundation/routines/WaitForAnimation.h"

namespace {

using scene_test::SceneFixture;

// A bar whose animation ends when the test says so.
class ProbeBarState : public cAnimatorStateSource {
 public:
  // The hash stays the same throughout, so the wait can end only through the normalized time
  // reaching 1.
  int CurrentStateHash(int) const override { return 7; }
  float CurrentNormalizedTime(int) const override { return done ? 1.f : 0.f; }
  bool done = false;
};

class BattleStartPresentationTest : public ::testing::Test, public SceneFixture {
 protected:
  BattleStartPresentationTest() {
    auto bar = [this](const char* name, std::shared_ptr<ProbeBarState> state) {
      return BattleStartPresentation::Bar{
          [this, name](const std::string& s) { played.push_back(std::string(name) + " " + s); }, state};
    };
    scene->Presentation().SetHeaderAnimasion(bar("header", header));
    scene->Presentation().SetFooterAnimasion(bar("footer", footer));
    // The zoom buttons start hidden, so finding them active later shows that the Start phase
    // revealed them.
    zoom = engine::GameObject::Create("MapZoomButtons");
    zoom->SetActive(false);
    scene->Presentation().SetMapZoomButtonsView(zoom);
    scene->ChangePhase(eGamePhase::Start);
  }
  std::shared_ptr<ProbeBarState> header = std::make_shared<ProbeBarState>();
  std::shared_ptr<ProbeBarState> footer = std::make_shared<ProbeBarState>();
  engine::Ref<engine::GameObject> zoom;
  std::vector<std::string> played;
};

TEST_F(BattleStartPresentationTest, TheClockWaitsForTheBarsToComeInTwentyTicksLaterAtTheEarliest) {
  scene->StartLoadAfterAction(false);
  EXPECT_FALSE(scene->TimeUpdateFlag());
  TickAndFrame(GameScene::HeaderFooterStartCallTime);
  EXPECT_TRUE(played.empty());  // the bars start on the 21st tick's reserved actions
  EXPECT_EQ(GameSystem::Instance()->GameTime(), 0);
  TickAndFrame(1);
  EXPECT_EQ(played, (std::vector<std::string>{"header In", "footer In"}));
  EXPECT_TRUE(zoom->activeSelf());
  // Only the header is finished here. The clock must stay halted until the footer is through as
  // well, whichever bar ends first.
  header->done = true;
  TickAndFrame(3);
  EXPECT_FALSE(scene->TimeUpdateFlag());  // the footer is still coming in
  footer->done = true;
  TickAndFrame(2);
  EXPECT_TRUE(scene->TimeUpdateFlag());
  TickAndFrame(1);
  EXPECT_GT(GameSystem::Instance()->GameTime(), 0);
}

TEST_F(BattleStartPresentationTest, AStartEffectWithoutDirectorLeavesNothingBehindAfterItsDelay) {
  auto effect = engine::GameObject::Create("StartEffect");
  effect->SetActive(false);
  scene->Presentation().SetStartEffect(effect);
  scene->StartLoadAfterAction(false);
  // Copies are told from the master by the "(Clone)" added to the name on instantiation.
  const auto count = [] {
    int n = 0;
    for (const auto& object : engine::FindObjectsOfType<engine::Transform>())
      if (object->gameObject()->name() == "StartEffect(Clone)") ++n;
    return n;
  };
  world.StepSeconds(0.5f);
  EXPECT_EQ(count(), 0);
  // 0.5 and 0.3 seconds make 0.8, just past the 0.75 second delay, so the effect has had its turn
  // by now.
  world.StepSeconds(0.3f);
  world.Step();
  EXPECT_EQ(count(), 0);  // made and removed in the same pass: no timeline holds it
}

TEST_F(BattleStartPresentationTest, CreateActionObjectAlwaysCallsBack) {
  for (eBattleMotionData motion : {eBattleMotionData::None, eBattleMotionData::Win}) {
    int calls = 0;
    // The variable starts with a real object, so a null at the end proves that the callback wrote
    // it and was not merely skipped.
    engine::Ref<engine::GameObject> got = engine::GameObject::Create("stale");
    scene->StartRoutine(BattleStartPresentation::CreateActionObject(motion, true, [&](engine::Ref<engine::GameObject> o) {
      ++calls;
      got = o;
    }));
    TickAndFrame(2);
    EXPECT_EQ(calls, 1) << static_cast<int>(motion);
    EXPECT_EQ(got, nullptr);  // no template ships in this world
  }
}

TEST_F(BattleStartPresentationTest, AStartEffectWithATimelineShowsACopyUntilItHasPlayed) {
  auto effect = engine::GameObject::Create("StartEffect");
  std::string error;
  effect->AddComponent<engine::PlayableDirector>()->SetPlayableAsset(
      engine::TimelineAsset::Parse(R"({"name": "start", "duration": 1.0, "tracks": []})", &error));
  effect->SetActive(false);
  scene->Presentation().SetStartEffect(effect);
  scene->StartLoadAfterAction(false);
  // The inactive master carries a director too, yet the first count is 0: the search passes over
  // inactive objects and finds only the shown copy.
  const auto shown = [] { return engine::FindObjectsOfType<engine::PlayableDirector>().size(); };
  world.StepSeconds(0.5f);
  EXPECT_EQ(shown(), 0u) << "three quarters of a second first";
  // One second has passed in all, so the copy appeared at 0.75 and its one second timeline is
  // still running.
  world.StepSeconds(0.5f);
  EXPECT_EQ(shown(), 1u);
  // Another 1.2 seconds carry the timeline past its end, and the extra step lets the removal take
  // effect.
  world.StepSeconds(1.2f);
  world.Step();
  EXPECT_EQ(shown(), 0u);
  EXPECT_NE(effect, nullptr) << "the master stays";
}

TEST(BattleMotionPaths, EachMotionHasItsTemplateAndNoneTheBareFolder) {
  EXPECT_EQ(cBattleMotionDataExpand::GetPrefabPath(eBattleMotionData::None), "Battle/Btl_Motion/");
  EXPECT_EQ(cBattleMotionDataExpand::GetPrefabPath(eBattleMotionData::EvaluationStar2),
            "Battle/Btl_Motion/Btl_Phase_Win_Star/Btl_Phase_Win_Star_2.prefab");
  EXPECT_EQ(cBattleMotionDataExpand::GetPrefabPath(eBattleMotionData::LoseHeaderFadeOut),
            "Battle/Btl_Motion/Btl_Phase_Lose_Header_FadeOut/Btl_Phase_Lose_Header_FadeOut.prefab");
  // 40 has no case in the path switch, so it takes the same way out as None.
  EXPECT_EQ(cBattleMotionDataExpand::GetPrefabPath(static_cast<eBattleMotionData>(40)), "Battle/Btl_Motion/");
}

}  // namespace
