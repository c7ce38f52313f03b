/*
 * Drives the dungeon-attack page through Setup against small in-memory quest, event, wallet and
 * mission tables, and checks the event chosen, the quest order, the counters and the mission list.
 * The fixture loads its tables before it builds the page, and each test then sets a tag or ids and
 * calls Setup. Page parts that a test does not touch stay unset. The last test needs no Setup,
 * since it calls the static reward calculation directly.
 */
#include "quest/pages/dungeon/cQuestStatePageDungeonAttack.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/missions/cMissionDataTable.h"
#include "missions/missions/HomeMissionPages.h"
#include "quest/pages/dungeon/QuestPagesDungeonTestSupport.h"
#include "ui/icons/data/cIconKeysDataWallet.h"

namespace {

// Event 9 ("dungeon_attack", chapter 95) with quests 9503, 9501 and 9502, and quest 9601 of
// another event's chapter.
class DungeonAttackPageTest : public dungeonpages_test::KeyWorld {
 protected:
  void SetUp() override {
    KeyWorld::SetUp();
    // The rows are out of id order on purpose, so an ascending list on the page proves that it was
    // sorted.
    quests.table = {Quest(9503, eQuestCategory::Event, 95), Quest(9501, eQuestCategory::Event, 95),
                    Quest(9502, eQuestCategory::Event, 95), Quest(9601, eQuestCategory::Event, 96)};
    // Both events have the same type, so only the tag, the chapter or a quest's chapter can tell
    // them apart.
    cEventData attack = Event(9, 95, cEventData::TypeDungeonAttack);
    attack.tag = "dungeon_attack";
    cEventData other = Event(10, 96, cEventData::TypeDungeonAttack);
    other.tag = "other_attack";
    events.table = {attack, other};
    Load();
    // The premium key is held with a count of 0 to show that an empty wallet still gets its
    // counter.
    Hold({{"wallet.quest_key.normal", 3}, {"wallet.quest_key.premium", 0}, {"wallet.quest_key.ancient", 2}});
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Quest_DungeonAttack");
    page = root->AddComponent<cQuestStatePageDungeonAttack>();
    page->m_scrollView = List(root->transform(), "QuestList");
    page->m_costKeyViewOrigin = CounterOrigin(root->transform());
    page->m_keyNum = engine::GameObject::Create("Ancient", root->transform())->AddComponent<engine::Text>();
    page->m_starNum = engine::GameObject::Create("Stars", root->transform())->AddComponent<engine::Text>();
    page->m_missionScroll.ScrollView =
        engine::GameObject::Create("Missions", root->transform())->AddComponent<engine::ScrollRect>();
    ServiceLocator::Bind<IMissionPages>(std::make_shared<HomeMissionPages>());
  }
  void TearDown() override {
    // One test has already unbound the service when this runs, so unbinding has to accept a
    // service that is not bound.
    ServiceLocator::Unbind<IMissionPages>();
    KeyWorld::TearDown();
  }
  // Replaces the mission tables with count missions, ids 800 upwards, and preloads again so that
  // the data bases pick them up. The assertion at the end leaves only this helper when it fails,
  // not the calling test.
  void Missions(int count) {
    cMissionDataTable missions;
    for (int i = 0; i < count; ++i) {
      cMissionData m;
      m.id = 800 + i;
      m.category_collective = 80;
      m.text = "mission";
      missions.table.push_back(m);
    }
    cMissionCategoryCollectiveTable groups;
    // The id 80 matches the category_collective of the missions above and ties them to this group.
    groups.table = {cMissionCategoryCollectiveData{80, "dungeon attack", 0, 9}};
    w.source->AddTable("mission_data.asset", missions);
    w.source->AddTable("mission_category_collective_data.asset", groups);
    ASSERT_TRUE(w.Run(w.manager->Preload()));
  }

  engine::Ref<cQuestStatePageDungeonAttack> page;
};

TEST_F(DungeonAttackPageTest, TheTagDecidesTheEventAndTheQuestsAreInIdOrderWithTheirStarTotal) {
  // The stars of the two records add up to the 5 expected below: 3 for quest 9501 and 2 for 9502,
  // while 9503 has no record and adds nothing.
  Record(9501, 1, 1, 3);
  Record(9502, 1, 1, 2);
  page->SetTag("dungeon_attack");
  page->Setup(96, 9502, nullptr);  // the tag wins over the other event's chapter
  ASSERT_TRUE(page->EventData());
  EXPECT_EQ(page->EventData()->id, 9);
  EXPECT_EQ(Ids(page->Quests()), (std::vector<int>{9501, 9502, 9503}));
  EXPECT_EQ(page->m_starNum->text(), "5");
  EXPECT_EQ(page->SelectedQuest()->Id(), 9502);
  EXPECT_EQ(SelectedId(page->m_scrollView), 9502);
  // The ancient count goes to its own label, which leaves normal and premium as the two counters.
  EXPECT_EQ(page->m_keyNum->text(), "2");
  ASSERT_EQ(page->CostKeyViews().size(), 2u);
  EXPECT_EQ(page->CostKeyViews()[0].first->WalletData->Name(), "normal");
  EXPECT_EQ(page->CostKeyViews()[0].second->m_before->text(), "3");
  EXPECT_EQ(page->CostKeyViews()[1].first->WalletData->Name(), "premium");
  // Changing the held wallets alone is not expected to redraw; the call after it does, and its
  // empty list shows that the counts are read from the holdings.
  Hold({{"wallet.quest_key.ancient", 7}, {"wallet.quest_key.normal", 1}});
  page->NotificateWallet({});
  EXPECT_EQ(page->m_keyNum->text(), "7");
  EXPECT_EQ(page->CostKeyViews()[0].second->m_before->text(), "1");
}

TEST_F(DungeonAttackPageTest, WithoutAnEventThePageStaysEmpty) {
  // With no tag set and both ids 0, nothing can name an event.
  page->Setup(0, 0, nullptr);
  EXPECT_FALSE(page->EventData());
  EXPECT_TRUE(page->Quests().empty());
  EXPECT_TRUE(page->CostKeyViews().empty());
  EXPECT_TRUE(page->MissionNodes().empty());
  page->OnRewardButton();         // does nothing
  page->Setup(0, 9503, nullptr);  // the quest's chapter names the event
  ASSERT_TRUE(page->EventData());
  EXPECT_EQ(page->EventData()->id, 9);
  EXPECT_EQ(page->SelectedQuest()->Id(), 9503);
}

// Checks both sides of ElasticMissionCount: 4 is below 5 and clamps, 5 reaches it and bounces. The
// case of 0 comes last, so it also shows that a repeated Setup empties the list and takes the
// bounce back.
TEST_F(DungeonAttackPageTest, FourMissionsClampTheListAndFiveLetItBounce) {
  struct Case {
    int missions;
    engine::ScrollRect::MovementType movement;
  };
  for (const Case& c :
       {Case{4, engine::ScrollRect::MovementType::Clamped}, Case{5, engine::ScrollRect::MovementType::Elastic},
        Case{0, engine::ScrollRect::MovementType::Clamped}}) {
    SCOPED_TRACE(c.missions);
    Missions(c.missions);
    page->m_nodeSize = {560.f, 90.f};
    // Chapter 95 alone leads to event 9 here, as no tag is set and the quest id is 0.
    page->Setup(95, 0, nullptr);
    EXPECT_EQ(page->MissionNodes().size(), static_cast<size_t>(c.missions));
    EXPECT_EQ(page->m_missionScroll.ScrollView->movementType(), c.movement);
    // Calling front() on an empty vector is undefined, so the case without missions skips this
    // check.
    if (c.missions > 0) {
      EXPECT_EQ(page->MissionNodes().front()->NodeSize.x, 560.f);
    }
  }
}

TEST_F(DungeonAttackPageTest, WithoutTheMissionPagesTheMissionListStaysEmpty) {
  // Missions are loaded first, so the empty list can only come from the unbound service.
  Missions(3);
  ServiceLocator::Unbind<IMissionPages>();
  page->Setup(95, 0, nullptr);
  EXPECT_TRUE(page->MissionNodes().empty());
}

TEST_F(DungeonAttackPageTest, ThreeExchangesOfARowGrantingTwoKeysShowOneEntryOfSix) {
  cShopData row;
  row.id = 9510;
  // Two ancient keys times 3 exchanges make 6; the normal key has a count of 0 and must not become
  // an entry.
  row.shopItems = cRewardTable({cReward("quest_key", "ancient", 2), cReward("quest_key", "normal", 0)});
  const auto rewards = cQuestStatePageDungeonAttack::ExchangedRewards(row, 3);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].second, 6);
  // The cast gives null for another kind of icon data, so it also checks that the reward is a
  // wallet item.
  auto key = std::dynamic_pointer_cast<cIconKeysDataWallet>(rewards[0].first);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->WalletData->Name(), "ancient");
}

}  // namespace
