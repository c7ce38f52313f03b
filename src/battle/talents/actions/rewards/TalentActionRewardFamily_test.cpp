/*
 * Runs the reward actions of talents through Execute and reads each effect back from the
 * singletons they reach: the drop list, late actions and main phase events of GameSystem, the
 * requests of InGameBgmController and the timers of InGameTimerManager. Music is observed through
 * an output that records the played ids. The treasure tests first build summon points, let Execute
 * queue a main phase event and then step the queued coroutines to their end. State in the
 * singletons outlives a test, so both fixtures clear it in TearDown.
 */
#include "battle/talents/actions/rewards/TalentActionRewardFamily.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/core/music/InGameBgmController.h"
#include "battle/core/random/GameRandom.h"
#include "battle/core/system/GameSystem.h"
#include "battle/core/timers/InGameTimerManager.h"
#include "battle/stage/points/SummonPointsTestSupport.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "foundation/routines/CoroutineRunner.h"

namespace {

using TalentDefine::ActivateTiming;
using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;
using VT = TalentOption::ValueType;
using talents_test::Params;

// Sets every action up with type 1 and no range, which is enough because the tests call Execute
// directly with a null owner and guest. Each inner list is one parameter: {{4}, {100}} gives p0 =
// 4 and p1 = 100.
template <class A>
std::shared_ptr<A> Make(const std::vector<std::vector<int>>& params, TriggerTiming trigger = TriggerTiming::Passive) {
  auto action = std::make_shared<A>();
  action->Setup(1, Params(params), nullptr, trigger, BuffParamData::BuffTiming::Normal, RangeType::None,
                eSimultaneousPattern::Single, 0.f, 0);
  return action;
}

// Keeps the ids in call order. The quest's own music is 7, so a 7 at the end of the list means the
// controller fell back to it once no request was left.
class RecordingOutput : public IInGameBgmOutput {
 public:
  bool HasMap() const override { return true; }
  int QuestBgmPrio() const override { return 0; }
  int QuestBgmId() const override { return 7; }
  void ChangeBgm(int bgmId) override { played.push_back(bgmId); }
  std::vector<int> played;
};

class TalentRewardActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixed seed makes the random draws repeat from run to run.
    GameRandom::Init(12345);
    InGameBgmController::Instance()->SetOutput(output);
  }
  void TearDown() override {
    InGameTimerManager::Instance()->Clear();
    InGameBgmController::Instance()->Clear();
    GameSystem::Instance()->Clear();
  }
  const std::vector<InGameBgmController::BgmData>& Requests() { return InGameBgmController::Instance()->PlayBgmList(); }
  std::shared_ptr<RecordingOutput> output = std::make_shared<RecordingOutput>();
};

TEST_F(TalentRewardActionTest, DropChanceOfNoneAndAllPercent) {
  struct Case {
    int chance;
    std::size_t drops;
  };
  for (const Case c : {Case{0, 0}, Case{100, 50}}) {
    GameSystem::Instance()->Clear();
    // p0 is the item and p1 the chance in percent. At 0 none of the 50 runs may drop and at 100
    // each one must, so the sizes 0 and 50 hold for any seed. Execute returns true even when
    // nothing drops.
    auto drop = Make<TalentActionDropItem>({{4}, {c.chance}});
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(drop->Execute(nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(GameSystem::Instance()->DropItemList().size(), c.drops) << c.chance;
    for (int item : GameSystem::Instance()->DropItemList()) EXPECT_EQ(item, 4);
  }
}

TEST_F(TalentRewardActionTest, ResistWeatherCountsOnlyForItsWeatherAndAnswersTheWeatherCheck) {
  // The values 1 and 3 lie on either side of p0 = 2, so a comparison by order instead of equality
  // would be noticed.
  for (int weather : {1, 2, 3}) {
    TalentOption option;
    option.Set(VT::Weather, weather);
    ASSERT_TRUE(Make<TalentActionResistWeather>({{2}})->Execute(nullptr, nullptr, &option, nullptr));
    EXPECT_EQ(option.GetListData(VT::Result).size(), weather == 2 ? 1u : 0u) << weather;
  }
  auto resist = Make<TalentActionResistWeather>({{2}});
  EXPECT_EQ(resist->PassiveTriggerTiming(), TriggerTiming::CheckWeather);
  EXPECT_EQ(resist->GetActivateTiming(TriggerTiming::Passive), ActivateTiming::CheckWeather);
  EXPECT_EQ(resist->GetActivateTiming(TriggerTiming::CheckWeather), ActivateTiming::CheckWeather);
}

TEST_F(TalentRewardActionTest, GoldAndExperienceRatesGoToTheirOptionValues) {
  // Both actions write into one option, so a rate stored under the other's value would show up as
  // an extra list entry.
  TalentOption option;
  ASSERT_TRUE(Make<TalentActionChangeGoldRate>({{30}})->Execute(nullptr, nullptr, &option, nullptr));
  ASSERT_TRUE(Make<TalentActionChangePlayerExpRate>({{15}})->Execute(nullptr, nullptr, &option, nullptr));
  EXPECT_EQ(option.GetListData(VT::Gold), (std::vector<int>{30}));
  EXPECT_EQ(option.GetListData(VT::PlayerExp), (std::vector<int>{15}));
}

TEST_F(TalentRewardActionTest, MusicLastsAsLongAsTheTalentForLengthZero) {
  // The parameters are music, length and priority. Length 0 ties the request to the talent, so
  // Deactivate is what removes it and brings the quest's music back.
  auto bgm = Make<TalentActionChangeBgm>({{101}, {0}, {1}});
  EXPECT_EQ(bgm->GetActivateTiming(TriggerTiming::Passive), ActivateTiming::Instant);
  ASSERT_TRUE(bgm->Execute(nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(output->played, (std::vector<int>{101}));
  bgm->Deactivate();
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(output->played.back(), 7);
}

TEST_F(TalentRewardActionTest, MusicWithALengthEndsByItsTimerAndANegativeLengthNever) {
  auto timed = Make<TalentActionChangeBgm>({{101}, {90}});
  ASSERT_TRUE(timed->Execute(nullptr, nullptr, nullptr, nullptr));
  // After 89 steps the request of length 90 must still be there; the next call of Action ends it,
  // which pins the end to exactly the 90th step.
  for (int step = 1; step < 90; ++step) InGameTimerManager::Instance()->Action();
  EXPECT_EQ(Requests().size(), 1u);
  InGameTimerManager::Instance()->Action();
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(output->played.back(), 7);

  auto lasting = Make<TalentActionChangeBgm>({{102}, {-1}});
  ASSERT_TRUE(lasting->Execute(nullptr, nullptr, nullptr, nullptr));
  // Neither the talent's end nor 200 timer steps may remove a request of negative length.
  lasting->Deactivate();
  for (int step = 0; step < 200; ++step) InGameTimerManager::Instance()->Action();
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests().back().bgmId, 102);
}

TEST_F(TalentRewardActionTest, ARefusedMusicStartsNoTimerAndNoUndo) {
  // Priority 5 without an end holds the music throughout the test, so both requests of priority 4
  // below are refused.
  ASSERT_TRUE(Make<TalentActionChangeBgm>({{101}, {-1}, {5}})->Execute(nullptr, nullptr, nullptr, nullptr));
  auto weaker = Make<TalentActionChangeBgm>({{102}, {0}, {4}});
  // A refusal is no failure: Execute still returns true, and it shows only in the missing timer,
  // request and played id.
  ASSERT_TRUE(weaker->Execute(nullptr, nullptr, nullptr, nullptr));
  auto timedWeaker = Make<TalentActionChangeBgm>({{103}, {30}, {4}});
  ASSERT_TRUE(timedWeaker->Execute(nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(InGameTimerManager::Instance()->Count(), 0u);
  // An undo armed for the refused request would act here on music that this action never started.
  weaker->Deactivate();
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(output->played, (std::vector<int>{101}));
}

TEST_F(TalentRewardActionTest, ChangeWeatherWaitsForTheLateActions) {
  auto weather = Make<TalentActionChangeWeather>({{2}, {900}});
  ASSERT_TRUE(weather->Execute(nullptr, nullptr, nullptr, nullptr));
  // Only the queueing is checked. The late action itself is not run here.
  EXPECT_EQ(GameSystem::Instance()->LateActionCount(), 1);
}

TEST(TalentTreasureKindTest, OnlyTheKnownKindsGainAReward) {
  for (const char* kind : {"cost_exp", "weapon_exp", "unit_exp", "ticket", "potion", "skill_exp"})
    EXPECT_TRUE(TalentActionGetTreasureItem::IsTreasureKind(kind)) << kind;
  // Matching is exact: a capital letter or a trailing space already makes a kind unknown.
  for (const char* kind : {"", "gold", "Ticket", "unit_exp "})
    EXPECT_FALSE(TalentActionGetTreasureItem::IsTreasureKind(kind)) << kind;
}

// A treasure action whose parameters carry texts, as the ability rows give them.
class TextTreasure : public TalentActionGetTreasureItem {
 public:
  // Setup is given only numbers here, so the texts are put into the action directly.
  void SetTexts(std::vector<std::vector<std::string>> texts) { m_paramText = std::move(texts); }
};

class TalentTreasureActionTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running without its tables.
  void SetUp() override { ASSERT_TRUE(world.loaded); }
  void TearDown() override {
    PlayerManager::Instance()->Clear();
    GameSystem::Instance()->Clear();
  }
  // Creates count Near points numbered from 1, one unit apart, and registers their manager with
  // GameSystem, where the actions look for it.
  std::shared_ptr<SummonPointManager> Points(int count) {
    records.clear();
    for (int i = 0; i < count; ++i)
      records.push_back(points_test::Record(i + 1, eSummonPointType::Near, {static_cast<float>(i), 0.f}));
    // Pointers are taken only after records is complete, since a later push_back could move the
    // rows. The rows sit in a member so that they outlive this call.
    std::vector<const cMapSummonPointData*> list;
    for (const auto& r : records) list.push_back(&r);
    auto manager = std::make_shared<SummonPointManager>();
    EXPECT_TRUE(world.tables.w.Run(manager->CreateSummonPoints(list, nullptr, false, nullptr)));
    GameSystem::Instance()->SetSummonPointManager(manager);
    return manager;
  }
  // Runs the queued events one after another and returns false as soon as one is not done within
  // the limit of 120.
  bool RunMainPhase() {
    auto data = std::make_shared<MainPhaseFunctionData>();
    // This is a copy, so clearing the queue or adding to it while an event runs does not disturb
    // the loop.
    auto events = GameSystem::Instance()->GetMainPhaseEvent();
    GameSystem::Instance()->ClearMainPhaseEvent();
    for (const auto& event : events) {
      auto runner = CoroutineRunner::Run(event.Func()(data));
      // A null runner counts as finished.
      if (!world.tables.w.world.StepUntil([&] { return runner == nullptr || !runner->IsRunning(); }, 120)) return false;
    }
    return true;
  }

  players_test::PlayersWorld world;
  std::vector<cMapSummonPointData> records;
};

TEST_F(TalentTreasureActionTest, AnUnknownKindStillOpensTheBoxOfTheRaisingPoint) {
  Points(2);
  auto treasure = std::make_shared<TextTreasure>();
  treasure->Setup(1048, Params({{1}, {0}}), nullptr, TriggerTiming::Passive, BuffParamData::BuffTiming::Normal,
                  RangeType::None, eSimultaneousPattern::Single, 0.f, 0);
  treasure->SetTexts({{"gem"}, {"item_1"}});
  TalentOption option;
  // The second of two points is named, so falling back to the first one would be noticed.
  option.Set(VT::SummonPoint, 2);
  ASSERT_TRUE(treasure->Execute(nullptr, nullptr, &option, nullptr));
  EXPECT_EQ(treasure->TargetSummonPoint(), 2);
  EXPECT_EQ(GameSystem::Instance()->GetMainPhaseEvent().size(), 1u);
  // The box is opened directly, ahead of the queued event, which must still run to its end
  // afterwards.
  EXPECT_EQ(treasure->OpenTreasure(), TalentActionGetTreasureItem::TreasureStep::Opened);
  EXPECT_TRUE(RunMainPhase());
}

TEST_F(TalentTreasureActionTest, AMissingPointEndsQuietly) {
  Points(1);
  auto treasure = Make<TalentActionGetTreasureItem>({{1}});
  // Until Execute has read the option there is no target, which is answered with -1.
  EXPECT_EQ(treasure->TargetSummonPoint(), -1);
  TalentOption option;
  // Only point 1 exists, so 9 finds nothing, yet Execute succeeds and the main phase still
  // finishes.
  option.Set(VT::SummonPoint, 9);
  ASSERT_TRUE(treasure->Execute(nullptr, nullptr, &option, nullptr));
  EXPECT_EQ(treasure->OpenTreasure(), TalentActionGetTreasureItem::TreasureStep::NoPoint);
  EXPECT_TRUE(RunMainPhase());
}

}  // namespace
