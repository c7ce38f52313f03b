#include "home/cHomeUnitPlayer.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/random/Random.h"
#include "foundation/sound/cVoiceTypeExpand.h"
#include "engine/testing/World.h"

namespace {

class HomeUnitTest : public ::testing::Test {
 protected:
  HomeUnitTest() {
    engine::Ref<engine::GameObject> obj = engine::GameObject::Create("HomeUnit");
    unit = obj->AddComponent<cHomeUnitPlayer>();
    unit->m_homeUnitStandingPicture = obj->AddComponent<StandingPictureStandIn>();
    engine::Ref<engine::GameObject> frame = engine::GameObject::Create("Frame", obj->transform());
    unit->m_speechFrameAnimation = frame->AddComponent<engine::Animator>();
    unit->m_speechFrameAnimation->SetController(ShowHideTriggers::Controller());
  }

  engine::testing::World world;
  engine::Ref<cHomeUnitPlayer> unit;
};

TEST_F(HomeUnitTest, TheGreetingDependsOnTheUnitsLevel) {
  engine::Random::InitState(7);
  auto draws = [](std::optional<cVoiceTypeExpand::UnitFacts> facts) {
    std::set<int> drawn;
    for (int i = 0; i < 300; ++i) {
      drawn.insert(static_cast<int>(cHomeUnitPlayer::DrawGreeting(cVoiceTypeExpand::CanPlayMaxHomeVoice(facts))));
    }
    return drawn;
  };
  using Facts = cVoiceTypeExpand::UnitFacts;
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
  unit->SetTouchAreas({cHomeUnitTouchAreaData{1, 100, 10, 20, 30, 40, 5}, cHomeUnitTouchAreaData{2, 100, 0, 0, 100, 100, 6}});
  struct Case {
    float x, y;
    int voice;
  };
  for (const Case& c : {Case{10, 20, 5}, Case{40, 60, 5}, Case{40.5f, 60, 6}, Case{9.9f, 19.9f, 6}, Case{101, 50, 0},
                        Case{-1, 0, 0}}) {
    EXPECT_EQ(static_cast<int>(unit->GetTouchVoiceAtLocal(c.x, c.y)), c.voice) << c.x << "," << c.y;
  }
}

TEST_F(HomeUnitTest, AloneNeverStartsWhileAVoicePlaysAndAnyTouchResetsTheIdleTime) {
  unit->m_standingTime = 2;
  unit->Setup();
  unit->AdvanceIdle(1.5f, false);
  EXPECT_FLOAT_EQ(unit->NoOperationCounter(), 1.5f);
  unit->AdvanceIdle(0.1f, true);
  EXPECT_FLOAT_EQ(unit->NoOperationCounter(), 0.f);
  unit->AdvanceIdle(2.f, false);
  // Alone was asked for: the counter restarted.
  EXPECT_FLOAT_EQ(unit->NoOperationCounter(), 0.f);
}

// A home unit whose voice plays for as long as the test says.
class VoicedHomeUnit : public cHomeUnitPlayer {
 public:
  bool IsVoicePlaying() const override { return playing; }
  bool playing = false;
};

TEST(HomeUnitVoice, WhileAVoicePlaysTheIdleTimeStandsAndAloneWaits) {
  engine::testing::World world;
  engine::Ref<engine::GameObject> obj = engine::GameObject::Create("HomeUnit");
  engine::Ref<VoicedHomeUnit> unit = obj->AddComponent<VoicedHomeUnit>();
  unit->m_homeUnitStandingPicture = obj->AddComponent<StandingPictureStandIn>();
  unit->m_standingTime = 2;
  unit->Setup();
  unit->AdvanceIdle(1.5f, false);
  unit->playing = true;
  unit->AdvanceIdle(5.f, false);
  EXPECT_FLOAT_EQ(unit->NoOperationCounter(), 1.5f);
  unit->AdvanceIdle(0.f, true);
  EXPECT_FLOAT_EQ(unit->NoOperationCounter(), 0.f);
  // Past the idle time with the voice still playing: no Alone, the counter keeps its value.
  unit->playing = false;
  unit->AdvanceIdle(1.9f, false);
  unit->playing = true;
  unit->AdvanceIdle(0.5f, false);
  EXPECT_FLOAT_EQ(unit->NoOperationCounter(), 1.9f);
  unit->playing = false;
  unit->AdvanceIdle(0.2f, false);
  EXPECT_FLOAT_EQ(unit->NoOperationCounter(), 0.f);  // Alone was asked for
}

TEST_F(HomeUnitTest, TheBubbleFrameTriggersOnceForEachChangeAlsoWhileInactive) {
  unit->ShowSpeechText("hello");
  unit->ShowSpeechText("again");
  EXPECT_EQ(unit->SentFrameTriggers(), (std::vector<std::string>{"Show"}));
  unit->m_speechFrameAnimation->gameObject()->SetActive(false);
  unit->ShowSpeechText("");
  EXPECT_EQ(unit->SentFrameTriggers().back(), "Hide");
  unit->m_speechFrameAnimation->gameObject()->SetActive(true);
  // Enabling the speaker sends the frame's present look again.
  unit->gameObject()->SetActive(false);
  unit->gameObject()->SetActive(true);
  EXPECT_EQ(unit->SentFrameTriggers(), (std::vector<std::string>{"Show", "Hide", "Hide"}));
  unit->gameObject()->SetActive(false);
  unit->gameObject()->SetActive(true);
  EXPECT_EQ(unit->SentFrameTriggers().size(), 3u);
}

TEST_F(HomeUnitTest, PageCloseTakesTheFigureDownAndEndsTheSetup) {
  unit->Setup();
  EXPECT_TRUE(unit->IsInitialized());
  unit->StartRoutine(unit->PageClose());
  world.Step(3);
  EXPECT_FALSE(unit->IsInitialized());
  EXPECT_EQ(unit->ResourceId(), 0);
  EXPECT_TRUE(unit->m_homeUnitStandingPicture->IsGone());
}

}  // namespace
