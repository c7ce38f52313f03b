/*
 * Checks two parts of the cell helpers: picking a cell's rewards out of a mixed list, and deciding
 * whether a cell forces the walk to stop. The second test fills the shared cell-info table first,
 * because the abilities are read from there, and then asks about the same random cell with boards
 * that differ in the choice they hold.
 */
#include "boardgame/core/cSugorokuDataUtl.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "boardgame/core/SugorokuBoardTestSupport.h"
#include "engine/testing/World.h"

namespace {

using namespace sugoroku_test;

pav::api::SugorokuCellReward Reward(int cid, int step, std::optional<std::vector<pav::api::ResourceOrder>> orders) {
  pav::api::SugorokuCellReward r;
  r.cid = cid;
  r.step = step;
  r.rewards = std::move(orders);
  return r;
}

TEST(cSugorokuDataUtl, TheRewardsOfACellAreThoseOfItsCellNumberInTheirOrder) {
  // Cell 4 has four entries: two with orders, one without a list and one with an empty list. The
  // last two must add nothing, and item/a must appear twice rather than be summed.
  const std::vector<pav::api::SugorokuCellReward> rewards = {
      Reward(4, 1, std::vector<pav::api::ResourceOrder>{{"item/a", 1}, {"item/b", 2}}),
      Reward(5, 4, std::vector<pav::api::ResourceOrder>{{"item/c", 3}}),  // step 4, but cell 5
      Reward(4, 2, std::nullopt),
      Reward(4, 3, std::vector<pav::api::ResourceOrder>{}),
      Reward(4, 5, std::vector<pav::api::ResourceOrder>{{"item/a", 6}}),
  };
  auto collect = [&](int number) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& order : cSugorokuDataUtl::EnumerateRewardsByCellNumber(rewards, number))
      out.emplace_back(order.rid, order.val);
    return out;
  };
  EXPECT_EQ(collect(4), (std::vector<std::pair<std::string, int>>{{"item/a", 1}, {"item/b", 2}, {"item/a", 6}}));
  EXPECT_EQ(collect(5), (std::vector<std::pair<std::string, int>>{{"item/c", 3}}));
  EXPECT_TRUE(collect(1).empty());
  EXPECT_TRUE(collect(0).empty());
}

TEST(cSugorokuDataUtl, AForcedStopIsAForcedBattleCellOrARandomCellThatChoseOne) {
  engine::testing::World world;
  BindCellInfos();
  const auto board = Board(RandomCell, ForceBattleCell);
  const auto& cells = board->CellDataList();
  EXPECT_TRUE(cSugorokuDataUtl::IsForceStop(cells[ForceBattleCell]));
  EXPECT_FALSE(cSugorokuDataUtl::IsForceStop(cells[RandomCell])) << "without the context the choice is unknown";
  EXPECT_TRUE(cSugorokuDataUtl::IsForceStop(cells[RandomCell], board.get()));
  // The temporary board lives until the end of the full expression, so the raw pointer stays valid
  // during the call.
  EXPECT_FALSE(cSugorokuDataUtl::IsForceStop(cells[RandomCell], Board(RandomCell, GoalCell).get()));
  // An index of -1 stands for no choice made.
  EXPECT_FALSE(cSugorokuDataUtl::IsForceStop(cells[RandomCell], Board(RandomCell, -1).get()));
  EXPECT_FALSE(cSugorokuDataUtl::IsForceStop(cells[RandomCell], Board(RandomCell, 5).get())) << "off the board";
  EXPECT_FALSE(cSugorokuDataUtl::IsForceStop(cells[BattleCell], board.get())) << "only a random cell follows its choice";
  EXPECT_EQ(cSugorokuDataUtl::GetInfo(cells[UnknownCell]), nullptr);
  EXPECT_EQ(cSugorokuDataUtl::GetAbility(&cells[UnknownCell]), eSugorokuAbilityType::None);
  EXPECT_EQ(cSugorokuDataUtl::GetAbility(nullptr), eSugorokuAbilityType::None);
  EXPECT_EQ(cSugorokuDataUtl::GetAbility(&cells[GoalCell]), eSugorokuAbilityType::Goal);
  EXPECT_TRUE(cSugorokuAbilityUtl::IsForceStop(eSugorokuAbilityType::ForceBattle));
  EXPECT_FALSE(cSugorokuAbilityUtl::IsForceStop(eSugorokuAbilityType::Random));
  // The table is reached through a shared instance, so its rows are cleared for the tests that
  // follow.
  SugorokuDataBase::Instance()->Clear();
}

}  // namespace
