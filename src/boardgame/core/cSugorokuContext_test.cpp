/*
 * Checks the board game state through its public interface: both ways of starting a game, cell
 * lookup, used units, dice and items, the random cell and the handover to a bonus map. Tests that
 * read stage rows or cell abilities first fill the shared SugorokuDataBase and clear it at the
 * end, so nothing leaks into the next test. Those that go through the logging or database code
 * also create a World before building the context.
 */
#include "boardgame/core/cSugorokuContext.h"

#include <gtest/gtest.h>

#include "account/units/decks/DeckData.h"
#include "boardgame/core/SugorokuBoardTestSupport.h"
#include "engine/testing/World.h"

namespace {

// Map ids 30 and 31 are the stage's main and bonus map, so the same stage gives a different
// IsBonusMap answer depending only on the map passed in. The context keeps a pointer to the stage,
// which therefore has to outlive it.
TEST(cSugorokuContext, AFreshGameStandsOnTheFirstCellWithANewDeckAndNoChoiceOrLap) {
  cSugorokuData stage;
  stage.stage_id = 3;
  stage.map_id = 30;
  stage.bonus_map_id = 31;
  const cSugorokuContext main("tx", &stage, 1, 30, 7);
  EXPECT_EQ(main.Txid(), "tx");
  EXPECT_EQ(main.Data(), &stage);
  EXPECT_EQ(main.Difficulty(), 1);
  EXPECT_EQ(main.HomeUnitCharaId(), 7);
  EXPECT_FALSE(main.IsBonusMap());
  EXPECT_TRUE(cSugorokuContext("tx", &stage, 0, 31, 7).IsBonusMap());
  EXPECT_EQ(main.CurrentCellIndex(), 0);
  EXPECT_EQ(main.CurrentCellData(), nullptr) << "no cells before the map sets them";
  EXPECT_EQ(main.RandomCellIndex(), -1);
  EXPECT_EQ(main.LoopCount(), -1);
  ASSERT_NE(main.DeckData(), nullptr);
  EXPECT_EQ(main.DeckData()->DeckNum(), -1);
  EXPECT_EQ(main.DeckData()->SlotCount(), 6);
}

TEST(cSugorokuContext, TheCurrentCellFollowsTheIndexAndUsedUnitsAreKeptOnce) {
  cSugorokuContext context;
  std::vector<cSugorokuCellData> cells(3);
  // Numbers the cells 1 to 3, as a real map does, so index 2 must yield cell number 3.
  for (int i = 0; i < 3; ++i) cells[static_cast<std::size_t>(i)].cell_number = i + 1;
  context.SetCellDataList(cells);
  context.SetCurrentCellIndex(2);
  ASSERT_NE(context.CurrentCellData(), nullptr);
  EXPECT_EQ(context.CurrentCellData()->cell_number, 3);
  EXPECT_EQ(context.CellAt(-1), nullptr);
  EXPECT_EQ(context.CellAt(3), nullptr);
  // Index 3 is one past the end. The setter accepts it unchecked, and the lookup is what answers
  // with null.
  context.SetCurrentCellIndex(3);
  EXPECT_EQ(context.CurrentCellData(), nullptr);
  // The repeated 5 lies within one call and the repeated 6 comes from a second call, so both ways
  // of adding a duplicate are covered.
  context.AddAlreadySortieUnitInvIds({5, 6, 5});
  context.AddAlreadySortieUnitInvId(6);
  EXPECT_EQ(context.AlreadySortieUnitInvIdList(), (std::vector<int>{5, 6}));
}

TEST(cSugorokuContext, StepsAndDiceNeverGoNegativeAndTheArmedDieIsUsedUp) {
  cSugorokuContext context;
  context.SetRemainMoveCount(-4);
  EXPECT_EQ(context.RemainMoveCount(), 0);
  context.SetDiceCount(-1);
  EXPECT_EQ(context.DiceCount(), 0);
  // With no item armed, ConsumeItem returns before touching the inventory.
  context.ConsumeItem();
  EXPECT_EQ(context.UseItemType(), eSugorokuItemType::None) << "nothing armed changes nothing";
  // Only one die is held, so using it must remove the whole item record and not just lower its
  // count.
  context.AddPossItemData(eSugorokuItemType::FixDice_3, 1);
  context.SetUseItemType(eSugorokuItemType::FixDice_3);
  context.ConsumeItem();
  EXPECT_EQ(context.UseItemType(), eSugorokuItemType::None);
  EXPECT_EQ(context.Inventory().GetItemData(eSugorokuItemType::FixDice_3), nullptr);
  EXPECT_EQ(context.GetPossItemCount(eSugorokuItemType::FixDice_3), 0);
}

TEST(cSugorokuContext, AFreshGameTakesTheStagesDiceAndItemsAndLogsUnknownOnes) {
  engine::testing::World world;
  cSugorokuData stage;
  stage.start_dice_count = 5;
  // The first item has a name the item parser knows. The second does not, so it must be logged and
  // skipped while the first is still added.
  stage.init_items = {cReward("item", "fix_dice_2", 2), cReward("item", "golden_die", 1)};
  const cSugorokuContext context("tx", &stage, 0, 1, 0);
  EXPECT_EQ(context.DiceCount(), 5);
  EXPECT_EQ(context.GetPossItemCount(eSugorokuItemType::FixDice_2), 2);
  EXPECT_TRUE(world.HasLog("不明なアイテム. golden_die"));
}

// Builds one server record, reads it twice with different map, flags and phase, and compares the
// results field by field.
TEST(cSugorokuContext, TheServersGameGivesMapPositionLapsHoldingsAndDeck) {
  engine::testing::World world;
  auto stages = std::make_shared<cSugorokuTable>();
  cSugorokuData stage;
  stage.stage_id = 4;
  stage.map_id = 40;
  stage.bonus_map_id = 41;
  stages->table.push_back(stage);
  // Has to happen before the context is built, since its constructor looks up the row of stage 4
  // here.
  SugorokuDataBase::Instance()->SetTables(stages, nullptr, nullptr, nullptr);

  pav::api::SugorokuContext game;
  game.game_lv = 3;
  // A map number other than 1 selects the bonus map, 41. The flags have bit 0 set, which makes the
  // loop count -1 despite the laps given; the 9 is the number of rolls.
  game.map_ctx = pav::api::SugorokuMapContext{2, 4, 0, 9, 2, 1};
  pav::api::SugorokuTurnContext turn;
  turn.phase = "READY";
  turn.dice_roll = 5;
  turn.effect_items = std::vector<std::string>{"fix_dice_1", "fix_dice_4"};
  // Two waypoints, of which only the last counts: id 7 becomes cell index 6.
  turn.waypoints = std::vector<pav::api::Waypoint>{{3, ""}, {7, ""}};
  game.turn_ctx = turn;
  game.num_of_dice = 6;
  game.used_units = std::vector<std::int32_t>{11, 12, 11};
  game.item_inventory = std::vector<pav::api::SugorokuInvItem>{{"fix_dice_4", 1}};
  game.reserved_rewards =
      std::vector<pav::api::SugorokuCellReward>{{1, 2, 3, std::vector<pav::api::ResourceOrder>{{"item.coin", 8}}}};
  pav::api::SugorokuBattleDeck deck;
  // The first two entries fill unit slots 0 and 1 with 501 and 502, and the entry of type 2
  // supplies the deck's bom, 900.
  deck.slots =
      std::vector<std::string>{R"({"t":1,"sn":0,"iid":501})", R"({"t":1,"sn":1,"iid":502})", R"({"t":2,"sn":0,"iid":900})"};
  deck.exdata = R"({"bom_buf":true})";

  const cSugorokuContext context(4, "tx-9", 77, game, &deck);
  EXPECT_EQ(context.Difficulty(), 2);
  EXPECT_EQ(context.MapId(), 41);
  EXPECT_TRUE(context.IsBonusMap());
  EXPECT_EQ(context.LoopCount(), -1) << "bit 0 of the flags wins over the laps";
  EXPECT_EQ(context.CurrentCellIndex(), 6);
  EXPECT_EQ(context.LastDiceNumber(), 5);
  EXPECT_EQ(context.DicePlayCount(), 9);
  EXPECT_EQ(context.BattleWinCount(), 2);
  EXPECT_EQ(context.DiceCount(), 6);
  EXPECT_EQ(context.UseItemType(), eSugorokuItemType::FixDice_4) << "the last armed item of a READY turn";
  EXPECT_EQ(context.AlreadySortieUnitInvIdList(), (std::vector<int>{11, 12}));
  ASSERT_EQ(context.RewardDataList().size(), 1u);
  EXPECT_EQ(context.RewardDataList()[0]->Count, 8);
  EXPECT_EQ(context.DeckData()->GetSlot(0), 501);
  EXPECT_EQ(context.DeckData()->GetSlot(1), 502);
  EXPECT_EQ(context.DeckData()->GetBom(), 900);
  EXPECT_TRUE(context.DeckData()->EnableBomStaticBuff());

  // Changes only what the second reading is about: clear flags let the 4 laps through, map number
  // 1 selects map 40, and a phase other than READY leaves no item armed. Passing no deck must give
  // an empty one, not null.
  game.map_ctx->flags = 0;
  game.map_ctx->map_no = 1;
  game.turn_ctx->phase = "WAIT_ARRIVAL";
  const cSugorokuContext main(4, "tx-9", 77, game, nullptr);
  EXPECT_EQ(main.LoopCount(), 4);
  EXPECT_EQ(main.MapId(), 40);
  EXPECT_EQ(main.UseItemType(), eSugorokuItemType::None) << "armed items come back only before the roll";
  EXPECT_TRUE(main.DeckData()->IsEmpty());
  SugorokuDataBase::Instance()->Clear();
}

TEST(cSugorokuContext, TheRandomCellsTargetComesFromTheLastWaypointOfARandomCell) {
  engine::testing::World world;
  // Cell kinds are resolved through the ability table, so it has to be bound before a cell can
  // count as random.
  sugoroku_test::BindAbilityInfos();
  std::vector<sugoroku_test::CellSpec> specs(4);
  // Makes index 2, which is cell number 3, the only random cell.
  specs[2].kind = sugoroku_test::KindOf(eSugorokuAbilityType::Random);
  cSugorokuContext context;
  context.SetCellDataList(sugoroku_test::MakeCells(specs));
  pav::api::SugorokuTurnContext turn;
  // The target 4 is a cell number, so the stored index is 3.
  turn.waypoints = std::vector<pav::api::Waypoint>{{1, ""}, {3, R"({"ref_id":4})"}};
  context.SetRandomCellIndexByTurnContext(turn);
  EXPECT_EQ(context.RandomCellIndex(), 3);
  turn.waypoints = std::vector<pav::api::Waypoint>{{1, ""}, {2, R"({"ref_id":1})"}};
  context.SetRandomCellIndexByTurnContext(turn);
  EXPECT_EQ(context.RandomCellIndex(), 3) << "not a random cell: left as it was";
  // The cell is random and names a target, yet a single waypoint is enough to reset the choice.
  turn.waypoints = std::vector<pav::api::Waypoint>{{3, R"({"ref_id":1})"}};
  context.SetRandomCellIndexByTurnContext(turn);
  EXPECT_EQ(context.RandomCellIndex(), -1) << "fewer than two waypoints";

  cSugorokuContext bonus;
  context.SetFastMode(true);
  context.AddAlreadySortieUnitInvId(8);
  context.SetDiceCount(3);
  // Gives the bonus game a used unit of its own, to show that InheritFrom replaces the list: only
  // 8 is left, not 1 and 8.
  bonus.AddAlreadySortieUnitInvId(1);
  bonus.InheritFrom(context);
  EXPECT_TRUE(bonus.IsFastMode());
  EXPECT_EQ(bonus.DiceCount(), 3);
  EXPECT_EQ(bonus.AlreadySortieUnitInvIdList(), (std::vector<int>{8}));
  SugorokuDataBase::Instance()->Clear();
}

}  // namespace
