/*
 * Drives the entry controller tick by tick from short JSON entry lists and checks which groups
 * open, which deploys enter, which events are reached and when the end is reported. Most cases
 * pass records straight to the controller and read the result from its open copies and from
 * recorded ParamExec calls, so a deploy can be followed without creating an enemy. The last case
 * goes through a loaded map and real enemies instead. The order matters throughout: the quest is
 * set first, then the groups are built, then the clock is advanced, and the clock is a singleton
 * that has to be reset between runs.
 */
#include "battle/stage/waves/MapStageEntryController.h"

#include <gtest/gtest.h>

#include "battle/core/random/GameRandom.h"
#include "battle/stage/map/MapTestSupport.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "battle/units/enemies/EnemyManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/unit/presentation/cPresentationTables.h"

namespace {

using Controller = MapStageEntryController;

// A battle-event row whose one talent names no action: it never registers.
cAbilityData EventRow(int id, bool skipend = false) {
  cAbilityData row;
  row.id = id;
  row.skipend = skipend;
  cAbilityTalent talent;
  talent.talentId = 0;
  talent.timing = static_cast<int>(TalentDefine::TriggerTiming::BattleEvent);
  row.talentList.push_back(talent);
  return row;
}

// One controller serves a whole test, and several tests build it more than once. Their
// expectations rely on a new Build replacing the templates and open copies of the one before. The
// recorded stories are not cleared by it.
class EntryControllerTest : public map_test::MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    table = std::make_shared<cAbilityDataTable>();
    // Rows 1 to 3 hold the battle's end while their event is unreached; row 4 carries skipend and
    // does not. Any other id, such as 77 below, has no row.
    for (int id : {1, 2, 3}) table->table.push_back(EventRow(id));
    table->table.push_back(EventRow(4, true));
    map = std::make_shared<MapManager>();
    // TickTo only runs while the clock is behind its target, so a time left by an earlier test
    // would make it skip ticks or do nothing.
    GameSystem::Instance()->ResetGameTime();
  }
  void Quest(bool endless = false) {
    cQuestData row = QuestRow(1, 1);
    row.isEndless = endless;
    SetQuests({row});
  }
  // Takes the bare JSON array of entries and wraps it as the container's m_entries. The container
  // is a local, gone when this returns, so the controller must not keep pointers into it.
  void Build(const std::string& entries) {
    oMapEntryContainerData container;
    engine::json::Read(engine::json::Json::parse(R"({"m_entries":)" + entries + "}"), container, nullptr);
    // Records each call as its timing and second value, with -1 when there is no second value. A
    // deploy with m_params [1,12] therefore shows up as {1, 12}.
    controller.ParamExec = [this](CharacterType::ParamActionTiming timing, const std::vector<int>& params) {
      stories.push_back({static_cast<int>(timing), params.size() > 1 ? params[1] : -1});
    };
    controller.Build(&container, table, 100);
  }
  // The clock moves before Action runs, so after a reset the first tick seen is 1, not 0. It
  // advances one step at a time so that no tick is skipped: TickTo(10) after TickTo(9) runs Action
  // exactly once.
  void TickTo(int time) {
    while (GameSystem::Instance()->GameTime() < time) {
      GameSystem::Instance()->CountupGameTime(1);
      controller.Action(*map);
    }
  }
  // One id per open copy in opening order, so a group opened twice is listed twice.
  std::vector<int> OpenIds() const {
    std::vector<int> ids;
    for (const auto& state : controller.OpenEntryStates()) ids.push_back(state.entryId);
    return ids;
  }

  std::shared_ptr<cAbilityDataTable> table;
  std::shared_ptr<MapManager> map;
  Controller controller;
  std::vector<std::pair<int, int>> stories;
};

// Ids in the list's own order, so comparing the result checks the sorting as well as the contents.
std::vector<int> EventIds(const Controller::EntryState& state) {
  std::vector<int> ids;
  for (const auto& event : state.eventDataList) ids.push_back(event.EvtId());
  return ids;
}

// The list keeps where its deploys lie and how many: a copy reads the same shared deploys, a
// list moved from is empty in every view, and the one moved into reads the deploys.
TEST(DeployListTest, CopiesAndMovesKeepTheCountAndTheDeploysTogether) {
  std::vector<oMapDeployData1> deploys(3);
  for (int i = 0; i < 3; ++i) deploys[static_cast<std::size_t>(i)].m_timing = 10 * i;
  Controller::DeployList list(std::move(deploys));
  const Controller::DeployList copy = list;
  ASSERT_EQ(copy.size(), 3u);
  // Equal addresses show that the copy shares the deploys; equal values alone would not.
  EXPECT_EQ(&copy[2], &list[2]);
  EXPECT_EQ(copy.end() - copy.begin(), 3);
  Controller::DeployList moved(std::move(list));
  EXPECT_EQ(moved.size(), 3u);
  EXPECT_EQ(moved[1].m_timing, 10);
  EXPECT_TRUE(list.empty());  // NOLINT: the moved-from state is what is tested
  EXPECT_EQ(list.size(), 0u);
  // The shared handle is null by now, so begin and end must still give a valid empty range rather
  // than reach through it.
  EXPECT_EQ(list.begin(), list.end());
  Controller::DeployList assigned;
  EXPECT_TRUE(assigned.empty());
  assigned = std::move(moved);
  EXPECT_EQ(assigned.size(), 3u);
  EXPECT_EQ(assigned[2].m_timing, 20);
  EXPECT_EQ(moved.size(), 0u);  // NOLINT
  EXPECT_EQ(moved.begin(), moved.end());
  assigned = copy;
  EXPECT_EQ(&assigned[0], &copy[0]);
}

TEST_F(EntryControllerTest, TheStartEventIsAddedToTheLastAutoBootEntryOnly) {
  Quest();
  Build(R"([{"m_entryId":1,"m_autoBoot":true},{"m_entryId":2},{"m_entryId":3,"m_autoBoot":true},{"m_entryId":4}])");
  EXPECT_TRUE(EventIds(*controller.GetTemplate(1)).empty());
  EXPECT_TRUE(EventIds(*controller.GetTemplate(2)).empty());
  // Entries 1 and 3 boot by themselves and 3 is the last of them, so it alone receives event 1.
  ASSERT_EQ(EventIds(*controller.GetTemplate(3)), (std::vector<int>{1}));
  const cBattleEventData1& start = controller.GetTemplate(3)->eventDataList[0];
  EXPECT_EQ(start.Timing(), 0);
  EXPECT_TRUE(start.isJust());
  EXPECT_TRUE(start.isRequiredStart());
  // Only the auto-boot entries are opened by Build, in record order.
  EXPECT_EQ(OpenIds(), (std::vector<int>{1, 3}));

  // An auto-boot entry that defines the start event itself gets no second one.
  Build(R"([{"m_entryId":1,"m_autoBoot":true,"m_event":{"m_events":[{"m_eventId":1,"m_timing":5}]}},
            {"m_entryId":3,"m_autoBoot":true}])");
  EXPECT_EQ(EventIds(*controller.GetTemplate(1)), (std::vector<int>{1}));
  // Entry 1 supplying its own start event also stops one being added to entry 3, though 3 is the
  // last auto-boot entry.
  EXPECT_TRUE(EventIds(*controller.GetTemplate(3)).empty());
}

TEST_F(EntryControllerTest, OmenEventsComeBeforeTheirDeploys) {
  Quest();
  // Attribute 1 exists; 5 and 0 do not show an omen.
  Build(R"([{"m_entryId":1,"m_event":{"m_events":[{"m_eventId":3,"m_timing":50}]},"m_deploy":{"m_deployments":[
      {"m_deployId":1,"m_timing":100,"m_routeId":4,"m_omenType":1},
      {"m_deployId":2,"m_timing":10,"m_routeId":6,"m_omenType":1},
      {"m_deployId":3,"m_timing":10,"m_omenType":5},
      {"m_deployId":4,"m_timing":10,"m_omenType":0}]}}])");
  const auto& events = controller.GetTemplate(1)->eventDataList;
  // Sorted by timing: the second deploy's omen at max(0, 10 - 30), the stored event, the first's at 100 - 30.
  ASSERT_EQ(EventIds(*controller.GetTemplate(1)), (std::vector<int>{2, 3, 2}));
  EXPECT_EQ(events[0].Timing(), 0);
  EXPECT_EQ(events[1].Timing(), 50);
  EXPECT_EQ(events[2].Timing(), 100 - map_test::kOmenBeforeTime);
  ASSERT_TRUE(events[2].AbiPrms().has_value());
  // An omen event carries two parameter sets: first the deploy's route, here 4, then its omen
  // type, here 1.
  const auto& sets = (*events[2].AbiPrms())[0].Params();
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].Param(), (std::vector<int>{4}));
  EXPECT_EQ(sets[1].Param(), (std::vector<int>{1}));
  // Not being a required start, an omen is not dropped when a later wave is called; being a just
  // event, it is offered only once.
  EXPECT_FALSE(events[2].isRequiredStart());
  EXPECT_TRUE(events[2].isJust());
}

TEST_F(EntryControllerTest, CallCountsOpenAGroupInSeveralWaves) {
  Quest();
  Build(R"([{"m_entryId":1,"m_autoBoot":true,"m_nextEntryId":2},
            {"m_entryId":2,"m_callCount":3,"m_nextEntryId":3},
            {"m_entryId":3,"m_callCount":0}])");
  // Only entries named by another's m_nextEntryId belong to the succession, so the boot entry 1 is
  // not in it.
  ASSERT_EQ(controller.Succession().size(), 2u);
  std::vector<int> opened;
  while (controller.CallNextGroup()) opened.push_back(controller.OpenEntryStates().back().entryId);
  // A call count of 0 acts as 1; a normal quest has no wave after the last.
  EXPECT_EQ(opened, (std::vector<int>{2, 2, 2, 3}));
  // Waves count from 1 and each successful call adds one: 1 + 3 calls of entry 2 + 1 call of entry
  // 3 = 5.
  EXPECT_EQ(controller.NowWaveNumber(), 5);
  EXPECT_TRUE(Logged("Wave[5] : Entry : [1]"));
  EXPECT_FALSE(controller.CallNextGroup());
}

TEST_F(EntryControllerTest, AnEndlessQuestCallsTheFirstWaveAgain) {
  Quest(true);
  Build(R"([{"m_entryId":1,"m_autoBoot":true,"m_nextEntryId":2},{"m_entryId":2,"m_nextEntryId":3},{"m_entryId":3}])");
  std::vector<int> opened;
  for (int i = 0; i < 5; ++i) {
    // Stops at a failed call, since back() would then show the copy opened before it.
    ASSERT_TRUE(controller.CallNextGroup());
    opened.push_back(controller.OpenEntryStates().back().entryId);
  }
  // The succession is {2, 3}, so the wrap goes back to entry 2; the boot entry 1 is never called
  // again.
  EXPECT_EQ(opened, (std::vector<int>{2, 3, 2, 3, 2}));
  EXPECT_EQ(controller.NowWaveNumber(), 6);
}

TEST_F(EntryControllerTest, TheSuccessionFollowsChainsInOrderOfFirstReference) {
  Quest();
  Build(R"([{"m_entryId":1,"m_autoBoot":true,"m_nextEntryId":3},{"m_entryId":2,"m_nextEntryId":9},
            {"m_entryId":3,"m_nextEntryId":2},{"m_entryId":4,"m_nextEntryId":3}])");
  std::vector<int> ids;
  for (const auto& entry : controller.Succession()) ids.push_back(entry.EntryId);
  // Entry 1 names 3 and 3 names 2. Entry 2 names 9, which does not exist, so that is logged and
  // adds nothing. Entry 4 names 3 again, which is already listed and not repeated.
  EXPECT_EQ(ids, (std::vector<int>{3, 2}));
  EXPECT_TRUE(Logged("存在しないEntryIDが呼び出されました [ 9 ]"));
  // Without a quest there is no next wave.
  SetQuests({});
  GameSystem::Instance()->SetQuestId(0);
  Build(R"([{"m_entryId":1,"m_nextEntryId":2},{"m_entryId":2}])");
  EXPECT_FALSE(controller.CallNextGroup());
}

TEST_F(EntryControllerTest, DueDeploysEnterInTimingThenRecordOrder) {
  Quest();
  Build(R"([{"m_entryId":1,"m_autoBoot":true,"m_deploy":{"m_deployments":[
      {"m_deployId":1,"m_timing":10,"m_params":[1,12]},
      {"m_deployId":2,"m_timing":5,"m_params":[1,11]},
      {"m_deployId":3,"m_timing":10,"m_params":[1,13]},
      {"m_deployId":4,"m_timing":10,"m_params":[2,14]},
      {"m_deployId":5,"m_timing":10,"m_params":[15]}]}}])");
  TickTo(9);
  // The deploy at 5 is second in the records but enters first, because the deploys are sorted by
  // timing.
  EXPECT_EQ(stories, (std::vector<std::pair<int, int>>{{1, 11}}));
  TickTo(10);
  // A story at death is the enemy's; a call shorter than two values calls nothing.
  EXPECT_EQ(stories, (std::vector<std::pair<int, int>>{{1, 11}, {1, 12}, {1, 13}}));
  // All five count as made, including the two that called nothing; otherwise the copy could never
  // finish.
  EXPECT_EQ(controller.OpenEntryStates()[0].deployIndex, 5);
}

TEST_F(EntryControllerTest, AGroupOpenedInATickPlacesItsTimingZeroDeploysInThatTick) {
  Quest();
  Build(R"([{"m_entryId":1,"m_autoBoot":true,"m_startTime":1000,"m_deploy":{"m_deployments":[{"m_timing":0,"m_appId":5}]}},
            {"m_entryId":2,"m_deploy":{"m_deployments":[{"m_timing":0,"m_params":[1,21]},{"m_timing":1,"m_params":[1,22]}]}}])");
  TickTo(40);
  controller.AddOpenGroup(2);
  // Action runs again without moving the clock, so this is still tick 40, the one in which the
  // group was opened.
  controller.Action(*map);
  EXPECT_EQ(stories, (std::vector<std::pair<int, int>>{{1, 21}}));
  // A group's timings count from its call: 40 + 0 is due at once and 40 + 1 in the next tick.
  EXPECT_EQ(controller.OpenEntryStates()[1].callTime, 40);
  TickTo(41);
  EXPECT_EQ(stories, (std::vector<std::pair<int, int>>{{1, 21}, {1, 22}}));
}

TEST_F(EntryControllerTest, AJustEventIsTriedOnceAndAnOtherEveryTick) {
  Quest();
  // The entry defines event 1 itself, so no start event is added and the indexes below match the
  // records. The deploy at 100 keeps the copy unfinished during the ticks watched.
  Build(R"([{"m_entryId":1,"m_autoBoot":true,"m_event":{"m_events":[
      {"m_eventId":1,"m_timing":3,"m_justFlag":true},{"m_eventId":3,"m_timing":3}]},
      "m_deploy":{"m_deployments":[{"m_timing":100}]}}])");
  TickTo(2);
  // This reference points into the controller's vector, so no group may be opened while it is in
  // use.
  const auto& state = controller.OpenEntryStates()[0];
  EXPECT_EQ(state.btlEvtIndex, 0);
  EXPECT_EQ(state.battleEvents[0].state, Controller::ActiveState::Still);
  TickTo(5);
  EXPECT_EQ(state.btlEvtIndex, 2);
  // Both events were reached at tick 3. The just one is closed after that single try even though
  // its talent never registers; the other stays open to be tried again.
  EXPECT_EQ(state.battleEvents[0].state, Controller::ActiveState::Done);
  EXPECT_EQ(state.battleEvents[1].state, Controller::ActiveState::Continue);
}

TEST_F(EntryControllerTest, ARequiredStartEventIsDroppedOnceALaterWaveWasCalled) {
  Quest();
  Build(R"([{"m_entryId":1,"m_autoBoot":true,"m_nextEntryId":2,"m_event":{"m_events":[
      {"m_eventId":3,"m_timing":5,"m_requiredStart":true}]}},{"m_entryId":2}])");
  // The later wave is called before the first tick, so the event at 5 is not yet reached when its
  // wave is superseded.
  ASSERT_TRUE(controller.CallNextGroup());
  TickTo(6);
  EXPECT_EQ(controller.OpenEntryStates()[0].battleEvents[0].state, Controller::ActiveState::Done);
  // The index stays at 0 because dropping an event is not reaching it. The start event added to
  // this auto-boot entry is a required start too and is dropped the same way.
  EXPECT_EQ(controller.OpenEntryStates()[0].btlEvtIndex, 0);
}

TEST_F(EntryControllerTest, TheEndIsHeldOnlyByWhatMustStillEnterOrRun) {
  Quest();
  struct Case {
    const char* name;
    const char* entries;
    bool plain, withFlags;  // at time 10: IsAllEventFinished(false, false), (true, true)
  };
  // Where a case does not define event 1, the added start event has timing 0 and is long reached
  // by time 10, so it does not affect the result. In the second case the deploy at 30 names no
  // enemy and must not hold the end either.
  const Case cases[] = {
      {"an enemy still to enter",
       R"([{"m_entryId":1,"m_autoBoot":true,"m_deploy":{"m_deployments":[{"m_timing":20,"m_appId":5}]},
        "m_event":{"m_events":[{"m_eventId":3}]}}])",
       false, false},
      {"only no-need deploys left", R"([{"m_entryId":1,"m_autoBoot":true,"m_deploy":{"m_deployments":[
        {"m_timing":20,"m_appId":5,"m_noNeedToDestroyFlag":true},{"m_timing":30}]},"m_event":{"m_events":[{"m_eventId":3}]}}])",
       false, true},
      {"an unreached event whose ability skips the end", R"([{"m_entryId":1,"m_autoBoot":true,
        "m_event":{"m_events":[{"m_eventId":1,"m_justFlag":true},{"m_eventId":4,"m_timing":50}]}}])",
       false, true},
      {"an unreached event that holds", R"([{"m_entryId":1,"m_autoBoot":true,
        "m_event":{"m_events":[{"m_eventId":1,"m_justFlag":true},{"m_eventId":3,"m_timing":50}]}}])",
       false, false},
      {"everything entered and reached",
       R"([{"m_entryId":1,"m_autoBoot":true,"m_deploy":{"m_deployments":[{"m_timing":5,"m_appId":5}]},
        "m_event":{"m_events":[{"m_eventId":3,"m_timing":2,"m_justFlag":true}]}}])",
       true, true},
  };
  for (const Case& c : cases) {
    // The previous case left the clock at 10; without the reset TickTo(10) would run no tick for
    // this one.
    GameSystem::Instance()->ResetGameTime();
    Build(c.entries);
    TickTo(10);
    EXPECT_EQ(controller.IsAllEventFinished(false, false), c.plain) << c.name;
    EXPECT_EQ(controller.IsAllEventFinished(true, true), c.withFlags) << c.name;
  }
}

TEST_F(EntryControllerTest, SpentCopiesArePassedOverAndHoldNothing) {
  Quest();
  Build(R"([{"m_entryId":1,"m_autoBoot":true,"m_deploy":{"m_deployments":[{"m_timing":1,"m_params":[1,7]}]}},
            {"m_entryId":2,"m_deploy":{"m_deployments":[{"m_timing":100}]}}])");
  controller.AddOpenGroup(2);
  TickTo(3);
  EXPECT_TRUE(controller.OpenEntryStates()[0].finished);
  EXPECT_FALSE(controller.OpenEntryStates()[1].finished);
  // Entry 2's deploy at 100 alone holds the end here; the spent copy before it does not.
  EXPECT_FALSE(controller.IsAllEventFinished(false, false));
  // Three ticks have passed since the deploy came due at 1, and it still entered only once.
  EXPECT_EQ(stories.size(), 1u);
  TickTo(100);
  EXPECT_TRUE(controller.IsAllEventFinished(false, false));
}

// Guards the count of leading finished copies from which the per-tick walks start. It may pass a
// copy only when every copy before it is finished too, and it must not hide copies opened later.
TEST_F(EntryControllerTest, CopiesFinishingOutOfOrderAndCopiesOpenedAfterAllFinishedStillRun) {
  Quest();
  Build(R"([{"m_entryId":1,"m_autoBoot":true,"m_deploy":{"m_deployments":[{"m_timing":50,"m_params":[1,1]}]}},
            {"m_entryId":2,"m_deploy":{"m_deployments":[{"m_timing":1,"m_params":[1,2]}]}},
            {"m_entryId":3,"m_deploy":{"m_deployments":[{"m_timing":1,"m_params":[1,3]}]}}])");
  controller.AddOpenGroup(2);
  TickTo(3);
  // The later copy is spent first: the earlier one must still be walked.
  EXPECT_FALSE(controller.OpenEntryStates()[0].finished);
  EXPECT_TRUE(controller.OpenEntryStates()[1].finished);
  EXPECT_FALSE(controller.IsAllEventFinished(false, false));
  TickTo(60);
  EXPECT_TRUE(controller.IsAllEventFinished(false, false));
  controller.AddOpenGroup(3);
  // A newly opened copy holds the end at once, before any tick has walked it.
  EXPECT_FALSE(controller.IsAllEventFinished(false, false));
  TickTo(62);
  controller.AddOpenGroup(3);
  TickTo(64);
  std::vector<int> entered;
  for (const auto& story : stories) entered.push_back(story.second);
  // Entry 2 enters at 1 and entry 1 at 50. The copies of entry 3, opened at 60 and 62, enter at 61
  // and 63.
  EXPECT_EQ(entered, (std::vector<int>{2, 1, 3, 3}));
  EXPECT_TRUE(controller.IsAllEventFinished(false, false));
}

TEST_F(EntryControllerTest, EnemyListsAndTotals) {
  Quest();
  Build(R"([{"m_entryId":1,"m_autoBoot":true,"m_deploy":{"m_deployments":[
      {"m_timing":9,"m_appId":102},{"m_timing":1,"m_appId":101,"m_bossFlag":true},{"m_timing":2,"m_appId":102},
      {"m_timing":3,"m_appId":0},{"m_timing":4,"m_appId":103,"m_noNeedToDestroyFlag":true}]}},
      {"m_entryId":2,"m_deploy":{"m_deployments":[{"m_appId":104}]}},
      {"m_entryId":3,"m_autoBoot":true,"m_deploy":{"m_deployments":[{"m_appId":102}]}}])");
  // Covers unopened entries as well, since 104 belongs to entry 2. Repeated enemies appear once
  // and the deploy with enemy 0 is left out.
  EXPECT_EQ(controller.GetAppEnemyIndexes(), (std::vector<int>{101, 102, 103, 104}));
  EXPECT_EQ(controller.GetAppEnemyIndexes([](const oMapDeployData1& d) { return d.m_bossFlag; }), (std::vector<int>{101}));
  const auto info = controller.GetEnemyInformation();
  ASSERT_EQ(info.size(), 4u);
  EXPECT_EQ(info[0].enemyIndex, 101);
  EXPECT_TRUE(info[0].warningFlag);
  EXPECT_EQ(info[1].enemyIndex, 102);
  EXPECT_EQ(info[1].appCount, 2);
  // Enemies are summed per entry, not over the stage: 102 is listed with 2 for entry 1 and again
  // with 1 for entry 3.
  EXPECT_EQ(info[3].enemyIndex, 102);
  EXPECT_EQ(info[3].appCount, 1);
  // Open groups: five deploys less two without need, plus one.
  EXPECT_EQ(controller.GetAppEnemyTotal(), 4);
}

TEST_F(EntryControllerTest, TheItemDropIsDrawnAmongTheFrontEntrysMarkedDeploys) {
  Quest();
  // A fixed seed keeps the draw repeatable. Only deploy 12 has a drop item here, so it wins on any
  // draw.
  GameRandom::Init(7);
  Build(R"([{"m_entryId":1,"m_deploy":{"m_deployments":[{"m_deployId":11},{"m_deployId":12,"m_dropItem":"x"}]}}])");
  EXPECT_TRUE(controller.LotteryItemDropEnemy());
  EXPECT_EQ(controller.ItemDropEnemyId(), 12);
  Build(R"([{"m_entryId":2,"m_deploy":{"m_deployments":[{"m_deployId":12,"m_dropItem":"x"}]}}])");
  EXPECT_FALSE(controller.LotteryItemDropEnemy());
  // Without entry 1 there is nothing to draw from, and the id drawn before does not survive.
  EXPECT_EQ(controller.ItemDropEnemyId(), 0);

  controller.SetItemDropEffectName("ef_90001_C1");
  controller.SetItemDropEffectName("../ef_1");
  // A refused name leaves the one set before in place.
  EXPECT_EQ(controller.ItemDropEffectName(), "ef_90001_C1");
  EXPECT_TRUE(Logged("is refused"));
}

TEST_F(EntryControllerTest, AMissingBattleEventRowIsLogged) {
  Quest();
  Build(R"([{"m_entryId":1,"m_autoBoot":true,"m_event":{"m_events":[{"m_eventId":77}]}}])");
  // Logged while building, before any tick has offered the event.
  EXPECT_TRUE(Logged("missing battleEventData : 77"));
  TickTo(2);
  // The event keeps its place without a row: it is reached, and as it is not a just event it stays
  // open.
  EXPECT_EQ(controller.OpenEntryStates()[0].battleEvents[0].state, Controller::ActiveState::Continue);
}

// A loaded map whose route 1 runs from (1280, 360) to (80, 360), and enemy row 101.
class EntryEnemyTest : public map_test::MapWorld {
 protected:
  // The tables and the enemy asset must be in the source before Preload reads it, and the factory
  // is initialised from the loaded data after that.
  void SetUp() override {
    MapWorld::SetUp();
    cMotionDataTable motions;
    md.source->AddTable("motion_data.asset", motions);
    cEnemyData row;
    row.id = 101;
    row.charaName = "walker";
    row.resource = chara_test::kResourceId;
    row.life = 300;
    row.power = 50;
    row.receiveRange = 50;
    row.moveSpeed = 100;
    row.moveType = CharacterType::Move::Ground;
    md.source->folders[pav::database::DataBaseManager::FolderPath("EnemyData")].push_back(
        masterdata_test::MakeAsset("e101", row));
    ASSERT_TRUE(md.Run(md.manager->Preload()));
    GameDataFactory::Instance()->Init();
    auto figure = engine::GameObject::Create("figure");
    figure->AddComponent<engine::SkeletonAnimation>()->Load(chara_test::kCharacterSkeletonJson);
    // Cached under the same resource id as the enemy row, so creating the enemy finds this figure.
    CharacterResourceLoader::Instance()->AddCache(chara_test::kResourceId, CharacterResourceLoader::Type::DrawObject,
                                                  CharacterType::DrawIllust::Normal, figure);
    cAbilityDataTable events;
    // Row 1 is enough: the map's auto-boot entry defines no events and only receives the added
    // start event.
    events.table.push_back(EventRow(1));
    SetBattleEvents(events);
  }
};

TEST_F(EntryEnemyTest, DueDeploysCreateEnemiesOnTheirRoutes) {
  AddMap(
      1, 1, 1, 12.8f, 7.2f, 2,
      R"([{"m_entryId":1,"m_autoBoot":true,"m_deploy":{"m_deployments":[
             {"m_deployId":1,"m_timing":0,"m_routeId":1,"m_appId":101,"m_entryId":1,"m_bossFlag":false},
             {"m_deployId":2,"m_timing":60,"m_routeId":1,"m_appId":101,"m_entryId":1,"m_battleEnd":true},
             {"m_deployId":3,"m_timing":60,"m_routeId":9,"m_appId":101}]}}])",
      R"([{"m_routeId":1,"m_omenPos":{"x":1200,"y":360},"m_points":[{"m_pos":{"x":1280,"y":360}},{"m_pos":{"x":80,"y":360}}]}])");
  SetQuests({QuestRow(1, 1)});
  auto map = Load(1);
  ASSERT_TRUE(map->IsLoaded()) << Logs();
  map->LateAction();
  ASSERT_EQ(EnemyManager::Instance()->GetBattleObjects().size(), 1u) << Logs();
  GameSystem::Instance()->ResetGameTime();
  // Jumps to 60 in one step, so both deploys timed at 60 come due in the same tick.
  GameSystem::Instance()->CountupGameTime(60);
  map->LateAction();
  // The third deploy names no route: it enters nothing but counts as made.
  const auto& enemies = EnemyManager::Instance()->GetBattleObjects();
  ASSERT_EQ(enemies.size(), 2u);
  EXPECT_FALSE(enemies[0]->IsBattleEnd);
  EXPECT_TRUE(enemies[1]->IsBattleEnd);
  ASSERT_EQ(enemies[1]->MoveRoute().size(), 2u);
  // Map pixels become units measured from the centre of the 12.8 by 7.2 map: 1280 / 100 - 6.4 =
  // 6.4 and 360 / 100 - 3.6 = 0.
  EXPECT_EQ(enemies[1]->MoveRoute()[0].Pos(), (engine::Vector2{6.4f, 0.f}));
  EXPECT_EQ(map->GetEntryController()->OpenEntryStates()[0].deployIndex, 3);
  // The manager is a singleton, so its enemies would otherwise outlive this test's map.
  EnemyManager::Instance()->Clear();
}

}  // namespace
