/*
 * Checks target ordering through the manager's public calls, mostly by comparing object names
 * after a sort. Make adds candidates to a list whose creation order is the sort's input, Configure
 * installs a table and points the attack at row 1, and Sorted runs the sort through the fixture's
 * slot. Expected orders therefore show both the keys and, for ties, the creation order.
 */
#include "battle/talents/ordering/SortConfigManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/cores/CoreManager.h"
#include "battle/talents/conditions/InvokingCondition.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/targeting/AttackData.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/sort/cSortConfigTable.h"

namespace {

using Type = SortConfigManager::SortType;

// A candidate with settable hate values and stats.
class Candidate : public battle_test::TestBattleObject {
 public:
  static const char* ClassName() { return "Candidate"; }
  void Set(int power, int hate, int farHate) {
    m_power = power;
    m_hate = hate;
    m_farHate = farHate;
  }
};

class SortConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    attacker = battle_test::MakeObject(eBattleObjectType::Player, "attacker");
    attack = std::make_shared<AttackData>(attacker.get(), nullptr);
  }
  // Configuration 1 is the given entries.
  void Configure(std::vector<cSortConfig> entries) {
    auto table = std::make_shared<cSortConfigTable>();
    // Row 2 exists but has no entries, for the case where a row is found and still gives nothing
    // to sort by.
    table->table = {{1, std::move(entries)}, {2, {}}};
    SortConfigManager::Instance()->SetSortConfigTableForTest(table);
    attack->SetSortConfig(1);
  }
  engine::Ref<Candidate> Make(const std::string& name, eBattleObjectType type = eBattleObjectType::Enemy) {
    auto c = engine::GameObject::Create(name)->AddComponent<Candidate>();
    c->m_type = type;
    c->SetLife(100, 100);
    all.push_back(c);
    return c;
  }
  std::vector<std::string> Order(const std::vector<engine::Ref<BattleObject>>& list) {
    std::vector<std::string> names;
    for (const auto& o : list) names.push_back(o->gameObject()->name());
    return names;
  }
  std::vector<std::string> Sorted() {
    // Works on a copy, so the candidates stay in creation order and repeated calls in one test
    // start from the same input.
    std::vector<engine::Ref<BattleObject>> list(all.begin(), all.end());
    return Order(SortConfigManager::Instance()->SortTargetList(attack.get(), list, slot));
  }

  // Declared first, so it is built before the objects and attack data below and destroyed after
  // them.
  masterdata_test::MasterDataWorld w;
  engine::Ref<battle_test::TestBattleObject> attacker;
  std::shared_ptr<AttackData> attack;
  std::vector<engine::Ref<Candidate>> all;
  SortConfigManager::ComparerSlot slot;
};

using Names = std::vector<std::string>;

TEST_F(SortConfigTest, RemainingHpRateOrdersByLostLife) {
  Make("full");
  Make("most")->SetLife(100, 80);
  // Holds more life than "most" (100 against 80) but a smaller share, so sorting by absolute life
  // would fail here. The lost percentages are 0, 20 and 90.
  Make("low")->SetLife(1000, 100);
  Configure({{Type::RemainingHpRate, true}});
  EXPECT_EQ(Sorted(), (Names{"full", "most", "low"}));
  Configure({{Type::RemainingHpRate, false}});
  EXPECT_EQ(Sorted(), (Names{"low", "most", "full"}));
}

TEST_F(SortConfigTest, BossesFirstThenNearestAndTiesKeepTheirOrder) {
  attacker->SetPosition({0.f, 0.f, 0.f}, false);
  const auto boss = eBattleObjectType::Enemy | eBattleObjectType::Boss;
  Make("far")->SetPosition({5.f, 0.f, 0.f}, false);
  Make("farBoss", boss)->SetPosition({4.f, 0.f, 0.f}, false);
  Make("near")->SetPosition({0.f, 1.f, 0.f}, false);
  Make("nearBoss", boss)->SetPosition({0.f, -2.f, 0.f}, false);
  Make("nearToo")->SetPosition({-1.f, 0.f, 0.f}, false);
  // The boss entry gives -1 to bosses and 0 to the rest, so distance decides only within those
  // groups: 2 before 4, then 1, 1, 5. The two at distance 1 stay in creation order.
  Configure({{Type::IsBoss, false}, {Type::ObjectDistance, true}});
  EXPECT_EQ(Sorted(), (Names{"nearBoss", "farBoss", "near", "nearToo", "far"}));
}

TEST_F(SortConfigTest, KeysOfTheIntegerEntries) {
  struct Case {
    const char* name;
    Type type;
    bool ascending;
    Names order;
  };
  auto a = Make("a");
  auto b = Make("b");
  auto c = Make("c");
  a->Set(30, 1, 9);
  b->Set(10, 3, 7);
  c->Set(20, 2, 8);
  a->SetLife(300, 200);
  b->SetLife(100, 100);
  c->SetLife(200, 150);
  a->AppIndex = 5;
  b->AppIndex = 3;
  c->AppIndex = 4;
  // An earlier place in the block list is expected to rank higher: descending IsBlock puts c, then
  // a, ahead of the unlisted b.
  attack->SetBlockList({c, a});
  // Power is 30, 10, 20 for a, b, c, so ascending gives b, c, a; descending negates the keys to
  // -30, -10, -20 and gives a, c, b. The last two cases are types Compare skips, which leaves the
  // creation order.
  const std::vector<Case> cases = {
      {"power up", Type::Power, true, {"b", "c", "a"}},
      {"power down", Type::Power, false, {"a", "c", "b"}},
      {"life", Type::RemainingHpActual, true, {"b", "c", "a"}},
      {"max life", Type::Hp, false, {"a", "c", "b"}},
      {"hate", Type::Hate, true, {"a", "c", "b"}},
      {"far hate", Type::FarHate, false, {"a", "c", "b"}},
      {"appearance", Type::Appearance, true, {"b", "c", "a"}},
      {"blocked first", Type::IsBlock, false, {"c", "a", "b"}},
      {"unknown type skipped", static_cast<Type>(77), true, {"a", "b", "c"}},
      {"none skipped", Type::None, true, {"a", "b", "c"}},
  };
  for (const Case& k : cases) {
    Configure({{k.type, k.ascending}});
    EXPECT_EQ(Sorted(), k.order) << k.name;
  }
}

TEST_F(SortConfigTest, ConditionEntriesPutTheMatchingObjectsByTheSign) {
  Make("enemy");
  Make("token", eBattleObjectType::Token);
  Make("other");
  Configure({{Type::IsToken, false}});
  EXPECT_EQ(Sorted(), (Names{"token", "enemy", "other"}));
  Configure({{Type::IsToken, true}});
  EXPECT_EQ(Sorted(), (Names{"enemy", "other", "token"}));
  // Relies on the sort just before it: Configure emptied the condition map, and a sort is what
  // fills it again.
  EXPECT_EQ(SortConfigManager::Instance()->CheckInvokingCondition(SortConfigManager::InvokingConditionType::Token,
                                                                  all[1].get(), -1),
            -1);
  EXPECT_EQ(SortConfigManager::Instance()->CheckInvokingCondition(SortConfigManager::InvokingConditionType::Token,
                                                                  all[0].get(), -1),
            0);
}

TEST_F(SortConfigTest, SkillHateNeedsTheAttackersHateCondition) {
  Make("enemy");
  Make("token", eBattleObjectType::Token);
  Configure({{Type::SkillHate, false}});
  EXPECT_EQ(Sorted(), (Names{"enemy", "token"}));
  auto hate = std::make_shared<InvokingCondition>();
  hate->AddCondition(eTalentCondType::IsToken, 1);
  attack->SetHateInvokingCondition(hate);
  // No new Configure is needed, because Compare reads the hate condition from the attack data on
  // every sort.
  EXPECT_EQ(Sorted(), (Names{"token", "enemy"}));
}

TEST_F(SortConfigTest, DistancesAreFractionalAndRouteDistancesTruncatedHundredths) {
  attacker->SetPosition({0.f, 0.f, 0.f}, false);
  auto a = Make("a");
  auto b = Make("b");
  a->SetPosition({2.6f, 0.f, 0.f}, false);
  b->SetPosition({2.4f, 0.f, 0.f}, false);
  Configure({{Type::ObjectDistance, true}});
  // Truncated to integers both distances would be 2, and a would stay first.
  EXPECT_EQ(Sorted(), (Names{"b", "a"}));

  // Without cores every object has the same key; 100 x 0.001^2 and 100 x 0.002^2 truncate alike.
  Configure({{Type::RouteDistance, true}});
  EXPECT_EQ(Sorted(), (Names{"a", "b"}));
  CoreManager::Instance()->Add({2.5f, 0.001f, 0.f}, nullptr);
  ASSERT_TRUE(w.world.StepUntil([] { return CoreManager::Instance()->Cores().size() == 1; }));
  a->SetPosition({2.5f, 0.002f, 0.f}, false);
  b->SetPosition({2.5f, 0.f, 0.f}, false);
  EXPECT_EQ(Sorted(), (Names{"a", "b"}));
  b->SetPosition({0.f, 0.f, 0.f}, false);
  Configure({{Type::RouteDistance, false}});
  // b is now 2.5 away from the core, about 100 x 6.25 = 625 against 0 for a; the descending sign
  // makes that -625, the smaller key.
  EXPECT_EQ(Sorted(), (Names{"b", "a"}));
}

TEST_F(SortConfigTest, NothingToOrderByReturnsTheInput) {
  Make("b")->Set(2, 0, 0);
  Make("a")->Set(1, 0, 0);
  std::vector<engine::Ref<BattleObject>> list(all.begin(), all.end());
  auto& manager = *SortConfigManager::Instance();
  // No table at all.
  EXPECT_EQ(Order(manager.SortTargetList(attack.get(), list)), (Names{"b", "a"}));
  Configure({{Type::Power, true}});
  EXPECT_EQ(Order(manager.SortTargetList<std::vector<engine::Ref<BattleObject>>>(nullptr, list)), (Names{"b", "a"}));
  // 0 and 9 have no row in the table and 2 is the empty row, so FindConfig gives null for all
  // three.
  for (int id : {0, 2, 9}) {
    attack->SetSortConfig(id);
    EXPECT_EQ(Order(manager.SortTargetList(attack.get(), list, slot)), (Names{"b", "a"})) << id;
  }
  // The early returns come before a comparer is made, so none of these calls filled the slot.
  EXPECT_EQ(slot, nullptr);
  EXPECT_TRUE(manager.SortTargetList(attack.get(), std::vector<BattleObject*>{}).empty());
}

TEST_F(SortConfigTest, TheSlotKeepsOneComparerReaimedOnEveryCall) {
  Make("b")->Set(2, 0, 0);
  Make("a")->Set(1, 0, 0);
  Configure({{Type::Power, true}});
  EXPECT_EQ(Sorted(), (Names{"a", "b"}));
  const auto* kept = slot.get();
  ASSERT_NE(kept, nullptr);
  auto other = std::make_shared<AttackData>(attacker.get(), nullptr);
  other->SetSortConfig(1);
  // Raw pointers this time, which takes the other PtrOf overload through the same slot.
  std::vector<BattleObject*> raw = {all[0].get(), all[1].get()};
  raw = SortConfigManager::Instance()->SortTargetList(other.get(), raw, slot);
  EXPECT_EQ(slot.get(), kept);
  EXPECT_EQ(slot->m_attackData, other.get());
  EXPECT_EQ(raw.front(), all[1].get());
  // A cleared manager keeps its table and builds its conditions anew.
  SortConfigManager::Instance()->Clear();
  // Without a table the sort returns before it touches the kept comparer, so the creation order
  // comes back.
  SortConfigManager::Instance()->SetSortConfigTableForTest(nullptr);
  EXPECT_EQ(Sorted(), (Names{"b", "a"}));
}

TEST_F(SortConfigTest, InitReadsTheTableFromTheMasterDataCache) {
  cSortConfigTable table;
  table.table = {{1, {{Type::Power, false}}}};
  // Init reads from the cache, so the table has to be in the source and preloaded before it is
  // called.
  w.source->AddTable("sort_config.asset", table);
  ASSERT_TRUE(w.Run(w.manager->Preload()));
  SortConfigManager::Instance()->Init();
  ASSERT_NE(SortConfigManager::Instance()->SortConfigTable(), nullptr);
  Make("a")->Set(1, 0, 0);
  Make("b")->Set(2, 0, 0);
  attack->SetSortConfig(1);
  EXPECT_EQ(Sorted(), (Names{"b", "a"}));
}

}  // namespace
