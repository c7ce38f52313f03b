/*
 * Checks equipment levels, stats, held counts and lookups against the small tables built by
 * PossessionsWorld. The fixture loads a fresh world for each test and then runs
 * EquipmentManager::Init, so no counts carry over from one test to the next. Expected numbers come
 * from equipment 12 and 13, which share their stats but differ in rarity.
 */
#include "account/possessions/EquipmentManager.h"

#include <gtest/gtest.h>

#include "account/possessions/PossessionsTestSupport.h"

namespace {

ServerData::PlayerEquipment Held(std::string itemId, int count) {
  ServerData::PlayerEquipment e;
  e.equipmentId = std::move(itemId);
  e.count = count;
  return e;
}

class EquipmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Loading comes first because Init takes its tables from the cache. A failure here is fatal,
    // so the test body does not run.
    ASSERT_TRUE(world.Load());
    Em().Init();
  }
  EquipmentManager& Em() { return *EquipmentManager::Instance(); }
  possessions_test::PossessionsWorld world;
};

// The cases cover the start, the middle of a level, the exact threshold of the cap and far beyond
// it. At 150 the piece is past 100 but short of 300, so it is level 2, needs 150 more and has
// covered 50 of 200, or 25 percent. Its life is 100 + 300 x 1/3 = 200.
TEST_F(EquipmentTest, LevelStatsAndProgressFollowTheExperienceTable) {
  struct Case {
    int64_t exp;
    int level;
    int life;
    int64_t next;
    float rate;
  };
  // life 100..400 over max level 3: t = (level - 1) / 3.
  for (const Case& c : {Case{0, 1, 100, 100, 0.f}, Case{150, 2, 200, 150, 25.f}, Case{300, 3, 300, 0, 100.f},
                        Case{5000, 3, 300, 0, 100.f}}) {
    EquipmentBasisData basis;
    basis.Id = "item.equip.12";
    basis.Exp = c.exp;
    const auto e = Em().CreateData(&basis);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->Level(), c.level) << c.exp;
    EXPECT_EQ(e->Life(), c.life) << c.exp;
    EXPECT_EQ(e->NextExp(), c.next) << c.exp;
    EXPECT_EQ(e->NowExpRate(), c.rate) << c.exp;
  }
}

// Equipment 13 has rarity 9, which the experience table lacks. Level 0 makes the rate -1/3, and
// the clamp to 0 keeps life at 100 instead of letting it fall below the minimum.
TEST_F(EquipmentTest, ARarityWithoutExperienceRowIsLevelZeroAtMinimumStats) {
  const auto e = Em().CreateData(13);
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->Level(), 0);
  EXPECT_EQ(e->Life(), 100);
  EXPECT_EQ(e->Power(), 10);
}

TEST_F(EquipmentTest, CalcParamTruncatesInSinglePrecision) {
  EXPECT_EQ(EquipmentData::CalcParam(10, 20, 0.5f, 100), 15);
  // 15 x 150 / 100 is 22.5, cut to 22.
  EXPECT_EQ(EquipmentData::CalcParam(10, 20, 0.5f, 150), 22);
  EXPECT_EQ(EquipmentData::CalcParam(-10, -20, 0.5f, 100), -15);
  // The widest possible span with a tenfold revision passes the int range and must saturate, not
  // wrap.
  EXPECT_EQ(EquipmentData::CalcParam(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 1.f, 1000),
            std::numeric_limits<int>::max());
}

TEST_F(EquipmentTest, MissingRowsGiveNothing) {
  EXPECT_FALSE(Em().CreateData("item.equip.99").has_value());
  EXPECT_FALSE(Em().CreateData(99).has_value());
  EXPECT_FALSE(Em().CreateData(static_cast<const EquipmentBasisData*>(nullptr)).has_value());
  EquipmentBasisData empty;
  // Basis data that names no equipment gives nothing, just like a null pointer.
  EXPECT_FALSE(Em().CreateData(&empty).has_value());
  EXPECT_EQ(Em().GetItemId(99), "");
  EXPECT_EQ(Em().GetMaxLevel(99), 0);
  EXPECT_EQ(Em().GetGenerateNeedPieceCount(12), 7);
  EXPECT_EQ(Em().GetGenerateNeedPieceCount(99), 0);
  EXPECT_EQ(Em().GetName("12"), "Blade");
  EXPECT_EQ(Em().GetName("99"), "");
  EXPECT_EQ(Em().GetName("x"), "");
  EXPECT_TRUE(Em().GetTargetEquipmentPatterns(4).has_value());
  EXPECT_FALSE(Em().GetTargetEquipmentPatterns(5).has_value());
}

// The second list names only item.equip.13, so item.equip.12 must keep its 5. A count of 0 leaves
// the key in place, though the item no longer counts as existing.
TEST_F(EquipmentTest, CountsStayOnceSentAndCapsAreReported) {
  Em().SetEquipData({Held("item.equip.12", 5), Held("item.equip.13", 2)});
  Em().SetEquipData({Held("item.equip.13", 0)});
  EXPECT_EQ(Em().GetPossessKeys(), (std::vector<std::string>{"item.equip.12", "item.equip.13"}));
  EXPECT_EQ(Em().GetPossessCount("item.equip.12"), 5);
  EXPECT_EQ(Em().GetPossessCount(12), 5);
  EXPECT_EQ(Em().GetPossessCount(99), 0);
  EXPECT_FALSE(Em().IsExistEquipment("item.equip.13"));
  EXPECT_TRUE(Em().IsExistEquipment("item.equip.12"));
  EXPECT_EQ(Em().GetMaxCountList(), std::vector<std::string>{"item.equip.12"});
  const auto dict = Em().GetEquipmentDictionary();
  EXPECT_EQ(dict.at("item.equip.12"), (std::array<int, 2>{5, 5}));
  // A repeated Init forgets the held items.
  Em().Init();
  EXPECT_TRUE(Em().GetPossessKeys().empty());
}

TEST_F(EquipmentTest, SlotNames) {
  EXPECT_EQ(EquipmentManager::GetSlotName(0), "A");
  EXPECT_EQ(EquipmentManager::GetSlotName(3), "D");
  EXPECT_EQ(EquipmentManager::GetSlotName(4), "");
  EXPECT_TRUE(world.w.world.HasLog(engine::LogType::Error, "不正なスロットインデックス4です。"));
}

TEST_F(EquipmentTest, ComparisonViewListsFourStatsInOrder) {
  const auto a = Em().CreateData(12);
  const auto b = Em().CreateData(13);
  ASSERT_TRUE(a && b);
  const auto view = a->GetExistParamData(&*b);
  ASSERT_EQ(view.size(), 4u);
  std::vector<std::string> keys;
  for (const auto& [k, v] : view) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"HP", "ATK", "DEF", "MR"}));
  EXPECT_EQ(view.at("ATK").Param, "10");
  EXPECT_EQ(view.begin()->second.Param, "100");
  // Both pieces sit at minimum stats, 12 at level 1 and 13 at level 0, so the compared life is 100
  // as well.
  EXPECT_EQ(view.begin()->second.PredictParam, std::optional<std::string>("100"));
  EXPECT_FALSE(a->GetExistParamData(nullptr).begin()->second.PredictParam.has_value());
  EXPECT_EQ(a->GetIconPath(), "Icon/Equipment/eq_12.png");
}

TEST_F(EquipmentTest, MaterialCountComesFromTheWallet) {
  // Load creates the wallet manager without calling its Init, so the test does so before sending
  // items.
  world.wallet->Init();
  world.wallet->UpdateItemData({possessions_test::ItemRecord("item.b", 4)});
  EXPECT_EQ(Em().GetSmeltingPossCount("item.b"), 4);
}

}  // namespace
