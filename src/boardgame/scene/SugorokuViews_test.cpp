/*
 * Checks the board game's screens by building them from their templates or by hand, calling Setup
 * with prepared data and reading back the widgets, the context and the recorded callbacks. Input
 * comes in two ways: through the shared context object, which the view and the test both hold, and
 * through the UserData, SugorokuDataBase and SugorokuScene state, which outlives a single test.
 * Tests therefore set the tables they need before Setup, and several put the state back at the
 * end. Where a test steps or settles the world before reading, the screen needs that time to show
 * the change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/mirror/UserData.h"
#include "account/units/decks/DeckData.h"
#include "boardgame/core/SugorokuBoardTestSupport.h"
#include "boardgame/core/SugorokuHomeEntryNeighbours.h"
#include "boardgame/core/SugorokuStageSelect.h"
#include "boardgame/core/cSugorokuContext.h"
#include "boardgame/scene/SugorokuCellPopups.h"
#include "boardgame/scene/SugorokuDeckViewController.h"
#include "boardgame/scene/SugorokuMainView.h"
#include "boardgame/scene/SugorokuMapPreview.h"
#include "boardgame/scene/SugorokuResultView.h"
#include "boardgame/scene/SugorokuScene.h"
#include "boardgame/scene/SugorokuViewTemplateTypes.h"
#include "boardgame/scene/cCameraUtl.h"
#include "boardgame/sortie/cQuestSortieSugoroku.h"
#include "deck/DeckTemplateTypes.h"
#include "engine/core/GameObject.h"
#include "home/HomeStateController.h"
#include "home/HomeTestSupport.h"
#include "masterdata/boardgame/SugorokuDataBase.h"
#include "ui/dialogs/WindowMessagePopup.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

// A board-game screen made from its shipped template.
template <class T>
engine::Ref<T> MakeScreen(const std::string& path, const std::string& folder = "data/resources") {
  // Gives null when the template cannot be parsed, when it cannot be instantiated or when it holds
  // no T, so callers assert on the result before using it.
  auto parsed = sugoroku_test::ParseTemplate(folder, path);
  if (parsed == nullptr) return nullptr;
  engine::Ref<engine::GameObject> object = parsed->Instantiate();
  // The component is searched for below the root as well, so it need not sit on the template's top
  // object.
  return object != nullptr ? object->GetComponentInChildren<T>(true) : nullptr;
}

// The test framework builds a new fixture for each test, so each one starts with its own page
// world. Values written to the singletons are not members of it, which is why tests reset the play
// id or clear the tables themselves.
class SugorokuViewsTest : public ::testing::Test {
 protected:
  uipages_test::PageWorld w;
};

// Sets only the id and the name. The other columns keep what default construction gives them; the
// locked-stage test relies on this for a first stage that needs no other one.
cSugorokuData StageRow(int id, std::string name) {
  cSugorokuData row;
  row.stage_id = id;
  row.name = std::move(name);
  return row;
}

// Setup picks the starting stage by comparing the play id in UserData with the stage ids. The
// shift wraps: with three stages, -1 from index 0 gives 2 and +1 from index 2 gives 0.
TEST_F(SugorokuViewsTest, TheStageSelectOpensOnThePlayedStageAndShiftsRoundBothEnds) {
  const std::vector<cSugorokuData> rows = {StageRow(1, "one"), StageRow(2, "two"), StageRow(3, "three")};
  // These are pointers into rows, so rows has to outlive the page's use of them and must not be
  // resized; being const, it cannot be.
  const std::vector<const cSugorokuData*> stages = {&rows[0], &rows[1], &rows[2]};
  auto page = MakeScreen<SugorokuStageSelect>(SugorokuStageSelect::PrefabPath);
  ASSERT_NE(page, nullptr);

  UserData::Instance()->SugorokuState.SetPlayId(1);
  page->Setup(stages, 0);
  EXPECT_EQ(page->SelectIndex(), 0);
  ASSERT_NE(page->m_shiftButton, nullptr);
  EXPECT_TRUE(page->m_shiftButton->activeSelf()) << "more than one stage";
  page->OnShiftButton(-1);
  EXPECT_EQ(page->SelectIndex(), 2) << "-1 from the first shows the third";
  // The index changes at once, but the name text is read only after the world has stepped.
  w.world.Step(2);
  EXPECT_EQ(page->m_name->text(), "three");
  page->OnShiftButton(1);
  EXPECT_EQ(page->SelectIndex(), 0) << "+1 from the third shows the first";

  // The same page is set up again. Stage id 3 is the third row, so the expected index is 2: ids
  // count from 1 here and indexes from 0.
  UserData::Instance()->SugorokuState.SetPlayId(3);
  page->Setup(stages, 0);
  EXPECT_EQ(page->SelectIndex(), 2) << "the suspended game's stage";

  UserData::Instance()->SugorokuState.SetPlayId(9);
  page->Setup(stages, 0);
  EXPECT_EQ(page->SelectIndex(), 0) << "a stage no longer offered: the first";
  // The play id lives in a singleton, so it goes back to 0 for the last Setup below and for later
  // tests.
  UserData::Instance()->SugorokuState.SetPlayId(0);

  // With a single stage there is nowhere to shift to, so the object holding the buttons is
  // switched off.
  page->Setup({stages[0]}, 0);
  EXPECT_FALSE(page->m_shiftButton->activeSelf()) << "one stage: no shift buttons";
}

// The boss quest is found in two steps: the info table tells which cell category counts as the
// goal, then the first map is searched for a cell of that category and the first quest listed
// there is taken. A result of 0 means there is none.
TEST_F(SugorokuViewsTest, TheBossQuestIsTheFirstGoalCellsBattleOfTheFirstMap) {
  auto infos = std::make_shared<cSugorokuCellInfoTable>();
  cSugorokuCellInfoData goal;
  // This row links the category to the goal ability. The last case removes the row but keeps the
  // goal cell in the map, and the answer becomes 0, so the category in the map is not enough by
  // itself.
  goal.cell_category = static_cast<int>(eSugorokuCellCategory::Goal);
  goal.ability_id = static_cast<int>(eSugorokuAbilityType::Goal);
  infos->table.push_back(goal);
  SugorokuDataBase::Instance()->SetTables(nullptr, nullptr, infos, nullptr);
  SugorokuStageData stage;
  oSugorokuMapData first;
  first.cells.push_back(oSugorokuCellData{1, 1, {}, {2}, eSugorokuCellFlags::None});
  // Three quests on the goal cell and another on the second map: 9101 has to win as the first
  // entry of the first map, and 7001 must not be picked.
  first.cells.push_back(oSugorokuCellData{2, goal.cell_category, {9101, 9102, 9103}, {}, eSugorokuCellFlags::None});
  oSugorokuMapData bonus;
  bonus.cells.push_back(oSugorokuCellData{1, goal.cell_category, {7001}, {}, eSugorokuCellFlags::None});
  stage.Data.maps = {first, bonus};
  EXPECT_EQ(SugorokuStageSelect::GetBossQuestId(stage), 9101);
  stage.Data.maps = {};
  EXPECT_EQ(SugorokuStageSelect::GetBossQuestId(stage), 0) << "no map";
  // An empty table, not a null one, so the lookup runs and finds no row.
  SugorokuDataBase::Instance()->SetTables(nullptr, nullptr, std::make_shared<cSugorokuCellInfoTable>(), nullptr);
  stage.Data.maps = {first};
  EXPECT_EQ(SugorokuStageSelect::GetBossQuestId(stage), 0) << "no goal row";
}

TEST_F(SugorokuViewsTest, TheStartCostHidesWithoutAnItem) {
  auto page = MakeScreen<SugorokuStageSelect>(SugorokuStageSelect::PrefabPath);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->m_sortieConsumption, nullptr);
  // The cost of 3 is there on purpose: a missing item hides the display even when an amount is
  // given.
  page->m_sortieConsumption->Setup(nullptr, 3);
  EXPECT_FALSE(page->m_sortieConsumption->gameObject()->activeSelf());
}

// PreviewScale depends only on the size passed in, so this test needs no page world.
TEST(SugorokuMapPreviewScale, AWideMapFitsTheHeightAnyOtherTheWidth) {
  struct Case {
    engine::Vector2 size;
    float scale;
  };
  // The preview area is 1280 by 720. A map of 3840 x 1080 is scaled by 720/1080, about 0.67, and
  // becomes 2560 x 720, overflowing sideways. A map of 1080 x 1920 is scaled by 1280/1080, about
  // 1.19, and becomes 1280 wide and about 2276 high. At 1920 x 1080 both sides fit exactly. An
  // empty size gives 1 and so avoids a division by zero.
  for (const Case& c : {Case{{3840.f, 1080.f}, 720.f / 1080.f}, Case{{1920.f, 1080.f}, 1280.f / 1920.f},
                        Case{{1080.f, 1920.f}, 1280.f / 1080.f}, Case{{0.f, 0.f}, 1.f}}) {
    EXPECT_FLOAT_EQ(SugorokuMapPreview::PreviewScale(c.size), c.scale) << c.size.x << " x " << c.size.y;
  }
}

TEST_F(SugorokuViewsTest, TheCellDescriptionListsTheKindsOnTheMapOncePerGroup) {
  auto infos = std::make_shared<cSugorokuCellInfoTable>();
  // Adds one info row per call. The order of the calls matters, because the first row of a group
  // decides for the whole group.
  auto add = [&](int category, int group, std::string text) {
    cSugorokuCellInfoData row;
    row.cell_category = category;
    row.desc_group_id = group;
    row.ability_cell_text = std::move(text);
    infos->table.push_back(row);
  };
  add(10, 5, "battle");         // first of group 5
  add(11, 5, "strong battle");  // same group: left out
  add(12, 0, "dice");
  add(13, 0, "not on the map");
  add(14, 6, "");  // first of group 6, empty: the group shows nothing
  add(15, 6, "hidden by 14");
  add(16, 0, "");  // no text
  SugorokuDataBase::Instance()->SetTables(nullptr, nullptr, infos, nullptr);
  std::vector<cSugorokuCellData> cells;
  // Category 13 is missing and 12 occurs twice. The rows give: 10 listed, 11 dropped as second of
  // its group, 12 listed once, 13 absent from the map, 14 without text, 15 blocked by 14, and 16
  // without text. That leaves "battle" and "dice".
  for (int category : {10, 11, 12, 14, 15, 16, 12}) {
    cSugorokuCellData cell;
    cell.cell_category = category;
    cells.push_back(cell);
  }
  std::vector<std::string> listed;
  for (const cSugorokuCellInfoData* row : SugorokuCellDesc::ListedRows(cells)) listed.push_back(row->ability_cell_text);
  EXPECT_EQ(listed, (std::vector<std::string>{"battle", "dice"}));

  auto context = std::make_shared<cSugorokuContext>();
  context->SetCellDataList(cells);
  auto page = MakeScreen<SugorokuCellDesc>("UI/Sugoroku/Sugoroku_CellDesc.prefab");
  ASSERT_NE(page, nullptr);
  // The page reads the cells from the context and the info rows from the data base, so both have
  // to be filled before Setup. It then builds one node for each listed row, hence two.
  page->Setup(*context);
  ASSERT_EQ(page->Nodes().size(), 2u);
  EXPECT_EQ(page->Nodes()[0]->Data->cell_category, 10);
  EXPECT_GT(page->Nodes()[0]->GetNodeSize().y, 0.f) << "the row template's size";
  EXPECT_FALSE(page->m_contentOrigin->gameObject()->activeSelf()) << "the row template stays hidden";
}

TEST_F(SugorokuViewsTest, TheEndAnswerSumsTheMapsAndListsEachRewardBeforeItsDerivedOnes) {
  cSugorokuContext context;
  // A record left from earlier, put in to show that the end answer replaces the reward list and
  // does not add to it.
  context.AddRewardData(std::make_shared<cRewardData>("item", "stale", 1));
  ServerData::EndSugorokuGameResponseData end;
  pav::api::SugorokuMapContext main, bonus;
  main.map_no = 1;
  main.times_of_rolled = 7;
  // A negative lap count stays in the sum: -1 + 0 is -1 in the context. Only the result page turns
  // it into 0 for display.
  main.laps = -1;
  main.times_of_battle_win = 2;
  bonus.map_no = 2;
  bonus.times_of_rolled = 3;
  bonus.laps = 0;
  bonus.times_of_battle_win = 1;
  end.map_summaries = std::vector<pav::api::SugorokuMapContext>{main, bonus};
  pav::api::ResourceDeliverResult a, derived, b, again;
  a.rid = "item.a";
  a.val = 2;
  derived.rid = "item.d";
  derived.val = 5;
  // The derived reward has to be attached before the list below is built, because the list takes
  // copies; a later change to a would not reach it.
  a.derived = {derived};
  b.rid = "item.b";
  b.val = 1;
  again.rid = "item.a";
  again.val = 3;
  // "item.a" comes twice. The amounts merge to 2 + 3 = 5 in the first record's place, and the
  // derived "item.d" follows directly after it, before "item.b".
  end.rewards = std::vector<pav::api::ResourceDeliverResult>{a, b, again};

  SugorokuResultView::ApplyEndGameData(context, end);
  // Sums over both maps: 7 + 3 = 10 rolls here, and 2 + 1 = 3 battle wins below.
  EXPECT_EQ(context.DicePlayCount(), 10);
  EXPECT_EQ(context.LoopCount(), -1);
  EXPECT_EQ(context.BattleWinCount(), 3);
  std::vector<std::string> names;
  std::vector<std::int64_t> counts;
  for (const auto& reward : context.RewardDataList()) {
    names.push_back(reward->Name);
    counts.push_back(reward->Count);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"item.a", "item.d", "item.b"}))
      << "the earlier records are gone; one record per resource";
  EXPECT_EQ(counts, (std::vector<std::int64_t>{5, 5, 1}));

  auto page = MakeScreen<SugorokuResultView>(SugorokuResultView::PrefabPath);
  ASSERT_NE(page, nullptr);
  // The page shows what the context holds, so the answer has to be applied first. The last
  // argument comes back as the event id.
  page->Setup(context, std::nullopt, 4);
  EXPECT_EQ(page->m_dicePlayCount->text(), "10");
  EXPECT_EQ(page->m_loopCount->text(), "0") << "a negative lap count shows 0";
  EXPECT_EQ(page->m_battleWinCount->text(), "3");
  EXPECT_EQ(page->EventId(), 4);
  EXPECT_FALSE(page->IsNextButtonCloseOnly());
}

// A run deck on a row of slot widgets with a locked-slot template beside them.
struct DeckRig {
  engine::Ref<SugorokuDeckViewController> view;
  // Created before the constructor body runs, so the body can fill it. The view receives this same
  // object in Setup, which lets a test read the view's changes from here.
  std::shared_ptr<cSugorokuContext> context = std::make_shared<cSugorokuContext>();

  // widgets is the number of slot objects on screen and slots the number the deck really has; they
  // differ on purpose in the locked-slot test. units lists the unit ids in slot order, with 0 for
  // an empty slot, and fought lists the ids already used in this run.
  DeckRig(int widgets, int slots, std::vector<int> units, std::vector<int> fought) {
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Sortie");
    engine::Ref<engine::GameObject> row = engine::GameObject::Create("Slots");
    row->transform()->SetParent(root->transform(), false);
    for (int i = 0; i < widgets; ++i) {
      engine::Ref<engine::GameObject> slot = engine::GameObject::Create("Slot" + std::to_string(i));
      slot->transform()->SetParent(row->transform(), false);
      slot->AddComponent<DeckUnitSlot>();
    }
    engine::Ref<engine::GameObject> locked = engine::GameObject::Create("LockedSlot");
    locked->transform()->SetParent(row->transform(), false);
    view = root->AddComponent<SugorokuDeckViewController>();
    for (int i = 0; i < widgets; ++i) {
      // Fills by hand what the "slots" and "lockedSlot" template fields would supply. The order of
      // m_slots follows the widget order.
      view->m_slots.push_back(
          row->transform()->Find("Slot" + std::to_string(i))->gameObject()->GetComponent<DeckUnitSlot>());
    }
    view->m_lockedSlot = locked;
    auto deck = std::make_shared<DeckData>(-1, slots);
    deck->SetSlots(units);
    context->SetDeckData(deck);
    // This only records the fought units. They are still in the deck at this point and leave it
    // when the view's Setup runs.
    context->AddAlreadySortieUnitInvIds(fought);
  }
};

TEST_F(SugorokuViewsTest, ARunDeckOfFourOnSixWidgetsShowsTwoLockedCopies) {
  // The toast text comes from the message table, so the message has to be loaded before the locked
  // icon is pressed.
  w.LoadMessages({{eMessage::SUGOROKU_LOCKED_DECK_SLOT, "", "locked"}});
  DeckRig rig(6, 4, {11, 12, 13, 14}, {});
  // Six widgets minus four deck slots leaves two surplus widgets. They are switched off, and a
  // copy of the locked template stands in for each.
  rig.view->Setup(std::make_shared<cDeckViewStateData>(), rig.context);
  int shown = 0;
  for (const auto& slot : rig.view->m_slots) shown += slot->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 4);
  EXPECT_EQ(rig.view->LockedCopies().size(), 2u);
  for (const auto& copy : rig.view->LockedCopies()) EXPECT_TRUE(copy->activeSelf());
  EXPECT_FALSE(rig.view->m_lockedSlot->activeSelf()) << "the template stays hidden";
  rig.view->OnLockedSlotIcon();
  EXPECT_EQ(rig.view->ToastText(), "locked");

  // If Setup added to the old copies there would now be four; staying at two shows that the
  // earlier ones are dropped first.
  rig.view->Setup(std::make_shared<cDeckViewStateData>(), rig.context);
  EXPECT_EQ(rig.view->LockedCopies().size(), 2u) << "a second set-up replaces the copies";
}

TEST_F(SugorokuViewsTest, FoughtUnitsLeaveTheRunDeckAndTheRestMoveUp) {
  // No widgets are needed, since only the deck data is checked. Removing 11 and 13 from 11, 12,
  // 13, 14 leaves 12 and 14, which close up to the front, and the freed places at the end become
  // 0.
  DeckRig rig(0, 4, {11, 12, 13, 14}, {11, 13});
  auto state = std::make_shared<cDeckViewStateData>();
  rig.view->Setup(state, rig.context);
  std::vector<int> ids;
  for (const auto& slot : rig.context->DeckData()->GetDeckSlots()) ids.push_back(slot->Id);
  EXPECT_EQ(ids, (std::vector<int>{12, 14, 0, 0}));
  // Compares the pointers, not the contents: the view state and the context share one deck, so an
  // edit in the view changes the run itself.
  EXPECT_EQ(state->editDeckData, rig.context->DeckData()) << "the run deck itself is edited";

  DeckRig all(0, 2, {11, 12}, {11, 12});
  all.view->Setup(std::make_shared<cDeckViewStateData>(), all.context);
  EXPECT_TRUE(all.context->DeckData()->IsEmpty()) << "no unit left for the auto-fill: the deck stays empty";
  // With both units fought there is no candidate left, and the auto-select reports this by
  // returning false.
  EXPECT_FALSE(all.view->AutoSelectDeck(nullptr));
}

TEST_F(SugorokuViewsTest, ResetEmptiesTheRunDeckWithoutTheServer) {
  DeckRig rig(0, 3, {11, 12, 0}, {});
  rig.view->Setup(std::make_shared<cDeckViewStateData>(), rig.context);
  // The rig involves no server, so the deck has to be empty as soon as the call returns.
  rig.view->ResetDeck();
  EXPECT_TRUE(rig.context->DeckData()->IsEmpty());
}

TEST_F(SugorokuViewsTest, AfterARollOnlyTheSpeedButtonsReact) {
  // This template comes from a different folder than the helper's default.
  auto view = MakeScreen<SugorokuMainView>("UI/Sugoroku/Sugoroku_MainView.prefab", "data/sample/assets");
  ASSERT_NE(view, nullptr);
  auto context = std::make_shared<cSugorokuContext>();
  context->SetDiceCount(4);
  // A log shared by the callbacks below. They capture it by reference, so it has to stay alive for
  // as long as the view may call them.
  std::vector<std::string> calls;
  // The callbacks this test does not follow are passed as null.
  view->Setup(
      context, [&] { calls.push_back("dice"); }, [&](bool fast) { calls.push_back(fast ? "fast" : "usual"); },
      [&](bool on) { calls.push_back(on ? "whole" : "back"); },
      [&](bool open) { calls.push_back(open ? "menu" : "menu closed"); }, nullptr, nullptr,
      [&] { calls.push_back("cells"); }, [&] { calls.push_back("items"); }, nullptr);
  EXPECT_EQ(view->m_diceCount->text(), "4");
  ASSERT_NE(view->DiceRoll(), nullptr);
  // The dice animation starts hidden and does not cover the view before a roll.
  EXPECT_TRUE(view->DiceRoll()->IsHide());
  engine::Transform* usual = view->transform()->Find("Buttons/UsuallySpeedButton");
  engine::Transform* early = view->transform()->Find("Buttons/EarlySpeedButton");
  ASSERT_NE(usual, nullptr);
  ASSERT_NE(early, nullptr);
  EXPECT_TRUE(usual->gameObject()->activeSelf());
  // The button shown names the current speed and pressing it switches to the other: "usual" is
  // visible at normal speed, and a press on it turns fast mode on.
  EXPECT_FALSE(early->gameObject()->activeSelf()) << "normal speed shows the button that speeds up";

  // True stands for the time after a roll, in which the player must not start another action. The
  // speed buttons are left out of that block.
  view->SetAfterLotteryDice(true);
  for (const char* path : {"Buttons/DiceButton", "Buttons/ItemButton", "Buttons/CellDescButton", "Buttons/WholeMapButton",
                           "Buttons/MenuButton"}) {
    // Press may report a hit even on a blocked button. What counts is that no callback ran, and
    // the check after the loop confirms that for all five paths together.
    EXPECT_FALSE(uipages_test::PageWorld::Press(*view, path) && calls.size() > 0) << path;
  }
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(view->m_diceButton->IsGrayOut());
  EXPECT_TRUE(uipages_test::PageWorld::Press(*view, "Buttons/UsuallySpeedButton"));
  // The view writes the speed into the shared context as well as calling back, so both are
  // checked.
  EXPECT_TRUE(context->IsFastMode());
  // The whole log is compared, so a late entry from one of the five blocked buttons would show up
  // here too.
  EXPECT_EQ(calls, (std::vector<std::string>{"fast"}));
  EXPECT_TRUE(early->gameObject()->activeSelf());
  EXPECT_FALSE(usual->gameObject()->activeSelf());

  view->SetAfterLotteryDice(false);
  // The world is stepped between lifting the block and pressing again, so that the buttons can
  // return to their normal state.
  w.world.Step(3);
  EXPECT_TRUE(uipages_test::PageWorld::Press(*view, "Buttons/DiceButton"));
  EXPECT_EQ(calls.back(), "dice");
  EXPECT_FALSE(view->m_diceButton->IsGrayOut());
}

TEST_F(SugorokuViewsTest, TheItemSelectShowsHoldingsAndTheArmedItem) {
  auto page = MakeScreen<SugorokuItemSelectView>("UI/Sugoroku/Sugoroku_ItemSelectView.prefab");
  ASSERT_NE(page, nullptr);
  // The six entries come from the template's two lists, focus images and texts, joined by
  // position.
  ASSERT_EQ(page->m_itemButtonList.size(), 6u);
  auto context = std::make_shared<cSugorokuContext>();
  // One item is held and a different one is armed, so the count and the focus mark can be told
  // apart: FixDice_2 is at position 1 and shows "2", while FixDice_3 is at position 2 and has the
  // focus.
  context->AddPossItemData(eSugorokuItemType::FixDice_2, 2);
  context->SetUseItemType(eSugorokuItemType::FixDice_3);
  page->Setup(context);
  EXPECT_EQ(page->m_itemButtonList[0].possText->text(), "0");
  EXPECT_EQ(page->m_itemButtonList[1].possText->text(), "2");
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(page->m_itemButtonList[i].focusImage->activeSelf(), i == 2) << i;
  // Number 1 stands for an item of which none is held, not for list position 1, where two are
  // held. The armed item therefore stays as it was.
  page->OnItemButton(1);
  EXPECT_EQ(context->UseItemType(), eSugorokuItemType::FixDice_3) << "an item not held does nothing";
  w.Settle();
  EXPECT_FALSE(w.pages->IsAnyOpenStandBy());
}

}  // namespace

namespace {

// A null camera gives null. Otherwise the first call adds a ScrollCamera to the camera and later
// calls return that same one. GetCameraAdjuster, by contrast, adds nothing and gives null when
// there is none.
TEST_F(SugorokuViewsTest, TheMainScrollCameraIsAddedOnceToTheCamera) {
  EXPECT_EQ(cCameraUtl::GetMainScrollCamera(nullptr), nullptr);
  engine::Ref<engine::Camera> camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  engine::Ref<ScrollCamera> first = cCameraUtl::GetMainScrollCamera(camera);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cCameraUtl::GetMainScrollCamera(camera), first);
  EXPECT_EQ(cCameraUtl::GetCameraAdjuster(camera), nullptr);
}

}  // namespace

namespace {

TEST_F(SugorokuViewsTest, TheHomesOpenBoardGameStateOpensTheStageSelectOrSaysThereIsNone) {
  // The home opens the stage select from its template, so the types it uses have to be registered
  // first.
  RegisterSugorokuBoardTemplateTypes();
  SugorokuHomeEntryNeighbours neighbours(std::make_shared<home_test::RecordingNeighbours>());
  engine::Ref<HomeStateController> home = engine::GameObject::Create("Home")->AddComponent<HomeStateController>();
  // A table without rows stands for "no stage is running now"; the entry then shows a message
  // popup in place of the page.
  SugorokuDataBase::Instance()->SetTables(std::make_shared<cSugorokuTable>(), nullptr, nullptr, nullptr);
  neighbours.OpenSugorokuStageSelect(*home);
  w.Settle();
  EXPECT_NE(engine::FindObjectOfType<WindowMessagePopup>(true), nullptr) << "no current stage: the nothing popup";
  EXPECT_EQ(engine::FindObjectOfType<SugorokuStageSelect>(true), nullptr);

  auto stages = std::make_shared<cSugorokuTable>();
  cSugorokuData open = StageRow(1, "open");
  stages->table.push_back(open);
  // Replaces the table while the same entry object stays in use, so the second call has to look up
  // the stages afresh.
  SugorokuDataBase::Instance()->SetTables(stages, nullptr, nullptr, nullptr);
  neighbours.OpenSugorokuStageSelect(*home);
  w.Settle();
  engine::Ref<SugorokuStageSelect> page = engine::FindObjectOfType<SugorokuStageSelect>(true);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->SelectedStage(), nullptr);
  EXPECT_EQ(page->SelectedStage()->name, "open");
  // The tables belong to a singleton and would otherwise carry over into the next test.
  SugorokuDataBase::Instance()->Clear();
}

}  // namespace

namespace {

TEST_F(SugorokuViewsTest, ALockedStageNamesTheStageToClearAndStartsNothing) {
  // The {0} is filled with the name of the stage that has to be cleared, which makes the expected
  // toast "clear one first".
  w.LoadMessages({{eMessage::SUGOROKU_STAGE_LOCK_TEXT, "", "clear {0} first"}});
  auto stages = std::make_shared<cSugorokuTable>();
  stages->table = {StageRow(1, "one"), StageRow(2, "two")};
  // Stage 2 needs stage 1. The table is handed to the data base as well as the page, so the needed
  // stage's name can be found by its id.
  stages->table[1].need_stage_id = 1;
  SugorokuDataBase::Instance()->SetTables(stages, nullptr, nullptr, nullptr);
  auto page = MakeScreen<SugorokuStageSelect>(SugorokuStageSelect::PrefabPath);
  ASSERT_NE(page, nullptr);
  // Play id 2 serves only to make Setup open on the second stage. It goes back to 0 before the
  // view is refreshed, so that the locked stage is not treated as a suspended game.
  UserData::Instance()->SugorokuState.SetPlayId(2);
  page->Setup({&stages->table[0], &stages->table[1]}, 0);
  UserData::Instance()->SugorokuState.SetPlayId(0);
  page->UpdateStageView();
  w.world.Step(2);
  EXPECT_TRUE(page->m_lockImage->activeSelf());
  EXPECT_TRUE(page->m_sortieButton->IsGrayOut());
  // The play data is shared static state. Emptying it first is what makes the later check for
  // stage id 0 meaningful.
  SugorokuScene::GetPlayData() = SugorokuScene::PlayData{};
  page->OnSorieButton();
  ASSERT_NE(page->m_fastToast, nullptr);
  engine::Ref<engine::Text> toastText =
      page->m_fastToast->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
  EXPECT_EQ(toastText->text(), "clear one first");
  EXPECT_EQ(SugorokuScene::GetPlayData().stageId, 0) << "no start was asked for";

  // From the second of two stages, +1 wraps round to the first, which has no condition, so the
  // lock image goes away.
  page->OnShiftButton(1);
  w.world.Step(2);
  EXPECT_FALSE(page->m_lockImage->activeSelf()) << "the first stage needs none";
  SugorokuDataBase::Instance()->Clear();
}

}  // namespace

namespace {

TEST_F(SugorokuViewsTest, TheBattleSortieWindowsTemplateHostsTheRunsDeckEditor) {
  // The window's template mixes general deck components with the board game's own, so both sets
  // have to be registered before it is instantiated.
  RegisterDeckTemplateTypes();
  RegisterSugorokuViewTemplateTypes();
  cSugorokuQuestTable rows;
  // Quest 91 allows four slots, fewer than the six of the run deck below.
  rows.table = {{91, 0, 4}};
  SugorokuDataBase::Instance()->SetTables(nullptr, nullptr, nullptr, std::make_shared<cSugorokuQuestTable>(rows));
  auto sortie = MakeScreen<cQuestSortieSugoroku>(cQuestSortieSugoroku::PrefabPath);
  ASSERT_NE(sortie, nullptr);
  // The member has a more general type, so the cast also proves which editor the template put
  // there; it gives null for another type.
  auto editor = engine::RefCast<SugorokuDeckViewController>(sortie->m_deckView);
  ASSERT_NE(editor, nullptr) << "the window's deck view is the run's deck editor";
  auto context = std::make_shared<cSugorokuContext>();
  auto deck = std::make_shared<DeckData>(-1, 6);
  deck->SetSlots(std::vector<int>{21, 22, 23});
  context->SetDeckData(deck);
  context->AddAlreadySortieUnitInvId(22);
  // Setup first finds the quest's row by its id, then fits the deck and sets up the editor. The
  // deck goes from six slots to four, fought unit 22 leaves it, and 23 moves from slot 2 to slot
  // 1.
  sortie->Setup(context, 91, nullptr);
  ASSERT_EQ(context->DeckData()->SlotCount(), 4) << "the battle's own slot count";
  EXPECT_EQ(editor->Deck(), context->DeckData());
  // The template brings six slot widgets, so 6 - 4 = 2 of them are shown as locked.
  EXPECT_EQ(editor->LockedCopies().size(), 2u) << "six widgets, four slots";
  EXPECT_EQ(context->DeckData()->GetDeckSlot(0)->Id, 21);
  EXPECT_EQ(context->DeckData()->GetDeckSlot(1)->Id, 23) << "the fought unit left, the next moved up";
  SugorokuDataBase::Instance()->Clear();
}

}  // namespace
