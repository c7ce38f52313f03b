/*
 * Tests how draws and draw histories are sorted into item lists. Small builders make the rows, the
 * holders are filled through their public methods, and the results are compared mostly as lists of
 * resource ids, so that order is checked along with content. The cases cover derived prizes, unit
 * prizes, past draws, and the difference between unset and empty lists.
 */
#include "server/records/client/GachaResponseData.h"

#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ServerData {
namespace {

using pav::api::GachaPrizeResult;
using pav::api::GachaUnitAnnotation;
using pav::api::ResourceDeliverResult;

// Nested calls build a tree of derived results, which the depth-first cases need.
ResourceDeliverResult Delivered(std::string rid, std::int32_t val, std::vector<ResourceDeliverResult> derived = {}) {
  ResourceDeliverResult result;
  result.rid = std::move(rid);
  result.val = val;
  result.derived = std::move(derived);
  return result;
}

// The count is fixed at 1 and no unit annotation is set, so the prize becomes a plain item unless
// a test adds one.
GachaPrizeResult Prize(std::string rid, std::vector<ResourceDeliverResult> derived = {}) {
  GachaPrizeResult prize;
  prize.prize = Delivered(std::move(rid), 1, std::move(derived));
  return prize;
}

std::vector<std::string> Rids(const ItemDataList& items) {
  std::vector<std::string> rids;
  for (const auto& item : items) rids.push_back(item->rid);
  return rids;
}

// GoogleTest makes a new fixture for each test, so each one gets a World of its own.
class GachaHolders : public ::testing::Test {
  engine::testing::World world_;
};

TEST_F(GachaHolders, TenPrizesWithOneDerivedGiveElevenWithTheDerivedLast) {
  std::vector<GachaPrizeResult> prizes;
  for (int i = 0; i < 10; ++i) {
    // Only the third prize has a derived result. Both arms of the conditional must have the same
    // vector type, hence the spelled-out empty one.
    prizes.push_back(Prize("unit.card." + std::to_string(i),
                           i == 2 ? std::vector{Delivered("item.piece", 5)} : std::vector<ResourceDeliverResult>{}));
  }
  DrawGachaResponseData draw;
  draw.AddRewards(prizes, std::nullopt, std::nullopt);
  EXPECT_EQ(draw.mainPrizes.size(), 10u);
  EXPECT_TRUE(draw.omakePrizes.empty());
  EXPECT_TRUE(draw.rndOmakePrizes.empty());
  ASSERT_EQ(draw.derivedPrizes.size(), 1u);
  const auto all = draw.AllPrizes();
  // 10 main prizes + 0 extra + 0 random + 1 derived. The derived item goes to the end, not behind
  // the prize at index 2 that it came from.
  ASSERT_EQ(all.size(), 11u);
  EXPECT_EQ(all[2]->rid, "unit.card.2");
  EXPECT_EQ(all.back()->rid, "item.piece");
  EXPECT_EQ(all.back()->count, 5);
}

TEST_F(GachaHolders, PrizesSortIntoTheirListsAndDerivedOnesFollowInListOrderDepthFirst) {
  ResourceDeliverResult rnd = Delivered("item.rnd", 2, {Delivered("item.rnd.d", 1)});
  // A value other than the default shows that the inbox field is carried over.
  rnd.inbox = 1;
  DrawGachaResponseData draw;
  draw.AddRewards(std::vector{Prize("unit.card.1", {Delivered("item.outer", 1, {Delivered("item.inner", 1)})})},
                  std::vector{Delivered("item.extra", 3, {Delivered("item.extra.d", 1)})}, std::vector{rnd});
  EXPECT_EQ(Rids(draw.omakePrizes), std::vector<std::string>{"item.extra"});
  ASSERT_EQ(draw.rndOmakePrizes.size(), 1u);
  // The list holds ItemData pointers, so the cast proves that the entry was created as the derived
  // type.
  const auto* rndItem = dynamic_cast<const ResultItemData*>(draw.rndOmakePrizes[0].get());
  ASSERT_NE(rndItem, nullptr);
  EXPECT_EQ(rndItem->inbox, 1);
  // The main prize gives outer and then inner, the extra prize adds item.extra.d and the random
  // one item.rnd.d. The parents of these are in their own lists and do not appear here.
  EXPECT_EQ(Rids(draw.derivedPrizes), (std::vector<std::string>{"item.outer", "item.inner", "item.extra.d", "item.rnd.d"}));
  EXPECT_EQ(Rids(draw.AllPrizes()), (std::vector<std::string>{"unit.card.1", "item.extra", "item.rnd", "item.outer",
                                                              "item.inner", "item.extra.d", "item.rnd.d"}));
}

TEST_F(GachaHolders, OnlyAUnitPrizeWithALevelBecomesAUnitItem) {
  GachaPrizeResult levelled = Prize("unit.card.7");
  // The values are level, duplicate flag and duplicate items. The nested item.x must not show up
  // in the result.
  levelled.prize_unit_ant = GachaUnitAnnotation{3, true, {Delivered("item.piece", 10, {Delivered("item.x", 1)})}};
  GachaPrizeResult levelZero = Prize("unit.card.8");
  // Has an annotation and is marked as a duplicate, yet level 0 makes it a plain item.
  levelZero.prize_unit_ant = GachaUnitAnnotation{0, true, {}};
  GachaPrizeResult noDups = Prize("unit.card.9");
  noDups.prize_unit_ant = GachaUnitAnnotation{1, false, {}};

  DrawGachaResponseData draw;
  draw.AddMainPrize(std::vector{levelled, levelZero, noDups});
  ASSERT_EQ(draw.mainPrizes.size(), 3u);
  const auto* unit = dynamic_cast<const ItemDataUnit*>(draw.mainPrizes[0].get());
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->level, 3);
  EXPECT_TRUE(unit->isDup);
  ASSERT_EQ(unit->dupItems.size(), 1u);  // derived results of duplicates are not looked at
  EXPECT_EQ(unit->dupItems[0].count, 10);
  EXPECT_EQ(dynamic_cast<const ItemDataUnit*>(draw.mainPrizes[1].get()), nullptr);
  // Level 1 is enough for a unit item; without duplicate items its list just stays empty.
  const auto* plain = dynamic_cast<const ItemDataUnit*>(draw.mainPrizes[2].get());
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->dupItems.empty());
}

TEST_F(GachaHolders, PastDrawListsEachPrizeAgainFollowedByWhatDerivedFromIt) {
  pav::api::GachaResultRecord record;
  record.log_at = 1700000000;
  record.gacha_id = "g1";
  record.result.main_prizes = std::vector{Prize("unit.card.1", {Delivered("item.piece", 5)})};
  record.result.rnd_extra_prizes = std::vector<ResourceDeliverResult>{Delivered("item.rnd", 1)};
  const GachaResultRecode recode(record);
  EXPECT_EQ(recode.LogAt(), 1700000000);
  EXPECT_EQ(recode.GachaId(), "g1");
  ASSERT_TRUE(recode.MainPrizeItems().has_value());
  EXPECT_EQ(Rids(*recode.MainPrizeItems()), std::vector<std::string>{"unit.card.1"});
  EXPECT_FALSE(recode.extraPrizeItems.has_value());  // absent in the answer
  ASSERT_TRUE(recode.rndPrizeItems.has_value());
  // Unlike in a fresh draw, the prizes themselves are listed too: the main prize, its piece, then
  // the random extra prize.
  EXPECT_EQ(Rids(recode.derivedPrizes), (std::vector<std::string>{"unit.card.1", "item.piece", "item.rnd"}));

  // nullptr selects the pointer constructor, which returns at once, so the extra list is set but
  // empty, while the record above left it unset.
  const GachaResultRecode empty(nullptr);
  EXPECT_TRUE(empty.extraPrizeItems.has_value());
  EXPECT_TRUE(empty.extraPrizeItems->empty());
}

TEST_F(GachaHolders, HistoryWithoutEntriesStaysUnset) {
  GetGachaHistoryResponseData history;
  // An empty list and an absent one are both ignored, so the member stays unset after each call.
  history.SetGachaResultRecodes(std::vector<pav::api::GachaResultRecord>{});
  EXPECT_FALSE(history.GachaResultRecodes().has_value());
  history.SetGachaResultRecodes(std::nullopt);
  EXPECT_FALSE(history.GachaResultRecodes().has_value());
  pav::api::GachaResultRecord a;
  a.gacha_id = "a";
  pav::api::GachaResultRecord b;
  b.gacha_id = "b";
  history.SetGachaResultRecodes(std::vector{a, b});
  ASSERT_TRUE(history.GachaResultRecodes().has_value());
  ASSERT_EQ(history.GachaResultRecodes()->size(), 2u);
  // Records keep the order of the answer.
  EXPECT_EQ(history.GachaResultRecodes()->at(1).GachaId(), "b");
}

// The rate maps are not optional, so missing rates look like empty maps; the lottery ids and stamp
// records start unset.
TEST_F(GachaHolders, RateMapsStartEmpty) {
  const GetGachaProbabilitiesResponseData rates;
  EXPECT_TRUE(rates.probabilities.empty());
  EXPECT_TRUE(rates.rarityProbabilities.empty());
  EXPECT_FALSE(GetGachaListResponseData().gachaIds.has_value());
  EXPECT_FALSE(GetGachaStampRecordListResponseData().records.has_value());
}

}  // namespace
}  // namespace ServerData
