#include "battle/stage/endless/EndlessChallengeBuffs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/states/TemporaryData.h"
#include "battle/stage/map/MapTestSupport.h"
#include "battle/stage/waves/MapStageEntryController.h"
#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "masterdata/event/EndlessChallengeBuffDataBase.h"

namespace {

constexpr int kTarget = 900;

cBuffData Buff(int type, int param) { return {type, param}; }

cWaveBuffList WaveList(std::vector<cBuffData> buffs, std::string text = {}) { return {std::move(buffs), std::move(text)}; }

class EndlessTest : public map_test::MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    temporary = engine::GameObject::Create("TemporaryData")->AddComponent<TemporaryData>();
    events = std::make_shared<cAbilityDataTable>();
  }
  // An endless quest (or not) of buff set 4 with the target enemy kTarget.
  void SetQuest(bool endless, std::vector<int> targets = {kTarget}) {
    cQuestData row = QuestRow(1, 1);
    row.isEndless = endless;
    row.buffId = 4;
    row.countup_targets = std::move(targets);
    SetQuests({row});
  }
  void Buffs(cChallengeBuffData set) {
    set.id = 4;
    auto table = std::make_shared<cEndlessChallengeBuffDataTable>();
    table->table.push_back(std::move(set));
    EndlessChallengeBuffDataBase::Instance()->SetTable(table);
  }
  // Entries: 1 boots with `boot` targets, 2 -> 3 -> 2 ... follow with `second` and `third` targets.
  void Build(int checkCount, int boot, int second, int third, int secondCalls = 1) {
    auto deploys = [](int n) {
      std::string out;
      for (int i = 0; i < n; ++i)
        out += std::string(out.empty() ? "" : ",") + R"({"m_deployId":)" + std::to_string(i + 1) + R"(,"m_appId":)" +
               std::to_string(kTarget) + "}";
      return R"({"m_deployments":[)" + out + "]}";
    };
    const std::string entries = R"([{"m_entryId":1,"m_autoBoot":true,"m_nextEntryId":2,"m_deploy":)" + deploys(boot) +
                                R"(},{"m_entryId":2,"m_nextEntryId":3,"m_callCount":)" + std::to_string(secondCalls) +
                                R"(,"m_deploy":)" + deploys(second) + R"(},{"m_entryId":3,"m_callCount":1,"m_deploy":)" +
                                deploys(third) + "}]";
    oMapEntryContainerData container;
    engine::json::Read(engine::json::Json::parse(R"({"m_entries":)" + entries + "}"), container, nullptr);
    temporary->SetSkipBattleTargetCount = checkCount;
    controller = std::make_unique<MapStageEntryController>();
    controller->Build(&container, events, 100);
  }
  std::vector<int> OpenIds() const {
    std::vector<int> ids;
    for (const auto& state : controller->OpenEntryStates()) ids.push_back(state.entryId);
    return ids;
  }

  engine::Ref<TemporaryData> temporary;
  std::shared_ptr<cAbilityDataTable> events;
  std::unique_ptr<MapStageEntryController> controller;
};

TEST_F(EndlessTest, WaveListsCycleFromWaveTwoAndAssignedListsAddUp) {
  SetQuest(true);
  cChallengeBuffData set;
  set.buffList = {WaveList({Buff(1, 10)}), WaveList({Buff(2, 20)}), WaveList({Buff(3, 30)})};
  cAssignBuffList everySecond;
  everySecond.isMul = true;
  everySecond.assignList = {2};
  everySecond.buffList = {Buff(1, 5), Buff(0, 99)};  // type 0 is ignored
  set.waveBuffList = {everySecond};
  Buffs(set);
  EndlessChallengeBuffs buffs;
  buffs.Setup(MapWorld::Quest(1));
  ASSERT_TRUE(buffs.IsActive());
  buffs.ActivateChallengeBuff(1);
  EXPECT_TRUE(buffs.ActivateBuffData().empty());  // wave 1 has no list
  buffs.ActivateChallengeBuff(5);                 // with 3 lists wave 5 uses the first
  EXPECT_EQ(buffs.ActivateBuffData().at(1), 10);
  buffs.ActivateChallengeBuff(4);  // the third list, and the every-second list on the same type
  EXPECT_EQ(buffs.ActivateBuffData().at(3), 30);
  EXPECT_EQ(buffs.ActivateBuffData().at(1), 15);
  EXPECT_FALSE(buffs.ActivateBuffData().contains(0));
  // The order is the order of first appearance.
  std::vector<int> order;
  for (const auto& [type, value] : buffs.ActivateBuffData()) order.push_back(type);
  EXPECT_EQ(order, (std::vector<int>{1, 3}));

  // Everything up to wave 3, at once.
  EndlessChallengeBuffs all;
  all.Setup(MapWorld::Quest(1));
  all.ActivateAllChallengeBuff(3, 0);
  EXPECT_EQ(all.ActivateBuffData().at(1), 15);
  EXPECT_EQ(all.ActivateBuffData().at(2), 20);
}

TEST_F(EndlessTest, NothingActsForAQuestThatIsNotEndless) {
  SetQuest(false);
  cChallengeBuffData set;
  set.buffList = {WaveList({Buff(1, 10)})};
  Buffs(set);
  EndlessChallengeBuffs buffs;
  buffs.Setup(MapWorld::Quest(1));
  EXPECT_FALSE(buffs.IsActive());
  buffs.ActivateChallengeBuff(2);
  buffs.ActivateAllChallengeBuff(5, 5);
  EXPECT_TRUE(buffs.ActivateBuffData().empty());
  EXPECT_TRUE(buffs.GetBuffInfos().empty());
}

TEST_F(EndlessTest, ACheckPointSkipsTheWavesWhoseTargetsAddUpToTheCount) {
  struct Case {
    const char* name;
    int checkCount, boot, second, third, secondCalls;
    int wave, kills;
    std::vector<int> open;
  };
  const Case cases[] = {
      // Reached by the boot groups: wave 2 with the first succession entry.
      {"reached at boot", 2, 3, 1, 1, 1, 2, 3, {2}},
      {"one wave skipped", 4, 3, 1, 5, 1, 3, 4, {3}},
      // Entry 2 is called twice: its targets count twice and it spends two waves.
      {"call count two", 5, 3, 1, 5, 2, 4, 5, {3}},
      // Past the last entry the succession starts again.
      {"round again", 8, 3, 1, 1, 1, 7, 8, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetQuest(true);
    Build(c.checkCount, c.boot, c.second, c.third, c.secondCalls);
    EXPECT_EQ(controller->NowWaveNumber(), c.wave);
    EXPECT_EQ(GameSystem::Instance()->TargetKillCount(), c.kills);
    EXPECT_EQ(OpenIds(), c.open);                       // the boot groups stay shut
    EXPECT_EQ(temporary->SetSkipBattleTargetCount, 0);  // read once
    GameSystem::Instance()->SetTargetKillCount(0);
  }
}

TEST_F(EndlessTest, ACheckPointThatCannotBeReachedStartsAtTheFirstEntryOrAsUsual) {
  // Targets that no later entry deploys: logged, wave 1 and the count stay, the first entry opens.
  SetQuest(true);
  Build(9, 2, 0, 0);
  EXPECT_NE(Logs().find("エントリーを一巡してもターゲットが見つかりません。ターゲット指定を確認してください。"),
            std::string::npos);
  EXPECT_EQ(controller->NowWaveNumber(), 1);
  EXPECT_EQ(GameSystem::Instance()->TargetKillCount(), 0);
  EXPECT_EQ(OpenIds(), std::vector<int>{2});

  // No succession entry at all: a normal start with the boot groups.
  SetQuest(true);
  temporary->SetSkipBattleTargetCount = 3;
  oMapEntryContainerData container;
  engine::json::Read(engine::json::Json::parse(R"({"m_entries":[{"m_entryId":1,"m_autoBoot":true}]})"), container, nullptr);
  controller = std::make_unique<MapStageEntryController>();
  controller->Build(&container, events, 100);
  EXPECT_EQ(OpenIds(), std::vector<int>{1});
  EXPECT_EQ(controller->NowWaveNumber(), 1);

  // Not endless: the check point is ignored.
  SetQuest(false);
  Build(2, 3, 1, 1);
  EXPECT_EQ(OpenIds(), std::vector<int>{1});
}

}  // namespace
