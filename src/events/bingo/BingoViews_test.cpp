/*
 * Tests the bingo page's views on small hand-built object trees inside a test world, without
 * template files or a server. Each test wires the public references itself, calls Setup with model
 * data or plain values, then drives the view through the methods that buttons and effect
 * animations call. The views keep pointers to the model, so a test changes the model first and
 * then calls the view method that reads it. Routines and pointer input take effect only as the
 * world is stepped.
 */
#include "events/bingo/BingoViews.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/testing/World.h"
#include "foundation/routines/CoroutineRunner.h"

namespace {

// One row of the cost table. The shown text is the smaller of possessed and cap, while enabled
// depends on possessed against cost.
struct CostCase {
  int64_t possessed;
  int cost;
  int64_t cap;
  const char* shown;
  bool enabled;
};

TEST(BingoCostButton, ShowsTheHeldCountUpToTheCapAndGreysOutWhenShort) {
  engine::testing::World world;
  auto obj = engine::GameObject::Create("Cost");
  auto button = obj->AddComponent<BingoCostButton>();
  button->m_button = obj->AddComponent<ExpandComponent::ExpandButton>();
  button->m_possessionCostText = engine::GameObject::Create("Held", obj->transform())->AddComponent<engine::Text>();
  button->m_costText = engine::GameObject::Create("Cost", obj->transform())->AddComponent<engine::Text>();
  // Holding 5 with a cap of 3 shows "3". Holding exactly the cost, 10 of 10, already enables the
  // button, because the comparison is "at least".
  const CostCase cases[] = {
      {5, 10, 3, "3", false}, {12, 10, 99, "12", true}, {10, 10, 10, "10", true}, {0, 1, 5, "0", false}};
  for (const CostCase& c : cases) {
    SCOPED_TRACE(c.possessed);
    // The same button serves every case, so Setup has to overwrite what the previous one left: the
    // grey look of the first case must be gone in the second.
    button->Setup(c.possessed, c.cost, c.cap);
    EXPECT_EQ(button->m_possessionCostText->text(), c.shown);
    EXPECT_EQ(button->m_costText->text(), std::to_string(c.cost));
    EXPECT_EQ(button->IsEnableButton(), c.enabled);
    EXPECT_EQ(button->m_button->IsGrayOut(), !c.enabled);
    // Greyed out, it still takes taps: the page tells the player what is short.
    EXPECT_TRUE(button->m_button->interactable());
  }
  // One short of the cost, 9 of 10. Adding 1 goes through the same update as Setup and keeps the
  // cost and the cap, so the button turns enabled at 10.
  button->Setup(9, 10, 99);
  button->AddPossessionCostNum(1);
  EXPECT_TRUE(button->IsEnableButton());
  EXPECT_EQ(button->m_possessionCostText->text(), "10");
  // Disabling is separate from greying out: the held count still covers the cost here, yet the
  // button stops taking taps.
  button->SetEnableButton(false);
  EXPECT_FALSE(button->m_button->interactable());
}

TEST(BingoCampaignInformation, TheEndDateUsesTheFormatsPattern) {
  const engine::DateTime end = engine::DateTime::ParseExact("2027/03/04 05:06:00", "yyyy/MM/dd HH:mm:ss");
  EXPECT_EQ(BingoCampaignInformation::FormatDate("{0:yyyy/MM/dd HH:mm}", end), "2027/03/04 05:06");
  // Text around the braces is kept, and the single-letter M and d print without a leading zero, so
  // March 4th gives 3/4.
  EXPECT_EQ(BingoCampaignInformation::FormatDate("until {0:M/d}!", end), "until 3/4!");
  EXPECT_EQ(BingoCampaignInformation::FormatDate("soon", end), "soon");
}

TEST(BingoCellView, SelectModeTurnsClosedCellsSelectableAndOpenOnesUnselectable) {
  engine::testing::World world;
  using Type = BingoCellView::AppearanceType;
  auto obj = engine::GameObject::Create("Cell");
  auto view = obj->AddComponent<BingoCellView>();
  // The looks are added in enum order, so index 0 is Closed, 1 Opened, 2 Selectable and 3
  // Unselectable in the checks below.
  for (Type type : {Type::Closed, Type::Opened, Type::Selectable, Type::Unselectable}) {
    auto look = engine::GameObject::Create("Look", obj->transform());
    view->m_appearances.push_back({type, look->AddComponent<engine::CanvasGroup>(),
                                   engine::GameObject::Create("Number", look->transform())->AddComponent<engine::Text>()});
  }
  // The view hands this very object back on selection, so the cell has to outlive the view's use
  // of it.
  BingoCellData cell(5, 0);
  cell.Number = 61;
  BingoCellData* selected = nullptr;
  view->Setup(&cell, [&](BingoCellData* c) { selected = c; });
  EXPECT_EQ(view->m_appearances[1].NumberText->text(), "61");
  EXPECT_EQ(view->CurrentAppearance(), Type::Closed);
  // Just one look is visible at a time. The hidden ones must also stop blocking raycasts, or an
  // invisible look could swallow the tap meant for the visible one.
  EXPECT_EQ(view->m_appearances[0].CanvasGroup->alpha(), 1.f);
  EXPECT_TRUE(view->m_appearances[0].CanvasGroup->blocksRaycasts());
  EXPECT_EQ(view->m_appearances[2].CanvasGroup->alpha(), 0.f);
  EXPECT_FALSE(view->m_appearances[2].CanvasGroup->blocksRaycasts());

  view->SetSelectMode(true);
  EXPECT_EQ(view->CurrentAppearance(), Type::Selectable);
  view->OnClickSelectable();
  EXPECT_EQ(selected, &cell);
  // The model opening alone does not change the look: the opening effect's OnOpen does.
  cell.SetIsOpen(true);
  view->UpdateAppearance();
  EXPECT_EQ(view->CurrentAppearance(), Type::Selectable);
  // Select mode is still on, so the newly opened cell becomes Unselectable first and shows the
  // Opened look only once the mode ends.
  view->OnOpen();
  EXPECT_EQ(view->CurrentAppearance(), Type::Unselectable);
  view->SetSelectMode(false);
  EXPECT_EQ(view->CurrentAppearance(), Type::Opened);
  EXPECT_EQ(view->m_appearances[1].CanvasGroup->alpha(), 1.f);
}

}  // namespace

namespace {

struct RewardIconParts {
  engine::Ref<BingoRewardIcon> icon;
  engine::Ref<engine::GameObject> received;
  engine::Ref<engine::GameObject> effect;
};

// Builds the icon with only its received mark and effect. The icon image and the count text stay
// null, which the view has to accept. A null parent makes the icon a root object.
RewardIconParts MakeRewardIcon(engine::Ref<engine::GameObject> parent) {
  auto obj = engine::GameObject::Create("RewardIcon", parent != nullptr ? parent->transform() : nullptr);
  RewardIconParts parts;
  parts.icon = obj->AddComponent<BingoRewardIcon>();
  parts.received = engine::GameObject::Create("Received", obj->transform());
  parts.effect = engine::GameObject::Create("Effect", obj->transform());
  parts.icon->m_rewardReceivedRoot = parts.received;
  parts.icon->m_rewardReceiveEffect = parts.effect;
  return parts;
}

TEST(BingoRewardIcon, AnEarnedLineIsReceivedByOneTapAndThenTapsDoNothing) {
  engine::testing::World world;
  auto root = engine::GameObject::Create("Line");
  auto line = root->AddComponent<BingoLineView>();
  line->m_lineSuccessImage = engine::GameObject::Create("Success", root->transform());
  const RewardIconParts parts = MakeRewardIcon(root);
  line->m_rewardIcon = parts.icon;

  // Row 5 with no cells, a reward of 1000 and a final false for "not yet received". Whether the
  // line is earned is set separately through SetIsSuccess.
  BingoLineData data(eBingoLineType::Row, 5, {}, {BingoWalletData("point", "gold", 1000)}, false);
  std::vector<BingoLineData*> received;
  // No wallet to make icon data: logged, the icon stays blank, its states still follow the line.
  line->Setup(
      &data, [&](BingoLineData* l) { received.push_back(l); }, nullptr);
  EXPECT_FALSE(line->m_lineSuccessImage->activeSelf());
  EXPECT_FALSE(parts.icon->IsRewardReceivePossible());
  EXPECT_FALSE(parts.effect->activeSelf());
  EXPECT_FALSE(parts.received->activeSelf());

  // The success effect's animation makes the earned line receivable.
  data.SetIsSuccess(true);
  // Reads the success flag set just above, so the model has to change before this call.
  line->OnSetReceivePossible();
  EXPECT_TRUE(parts.icon->IsRewardReceivePossible());
  EXPECT_TRUE(parts.effect->activeSelf());
  // The tap travels from the icon to the line view's callback, which reports the line's own data
  // object instead of the icon data.
  parts.icon->OnIconSelect();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0], &data);

  // Received wins over receivable: the mark appears, the effect goes off, and the second tap below
  // leaves the count at 1.
  line->SetRewardReceived(true);
  EXPECT_TRUE(parts.received->activeSelf());
  EXPECT_FALSE(parts.icon->IsRewardReceivePossible());
  EXPECT_FALSE(parts.effect->activeSelf());
  parts.icon->OnIconSelect();
  EXPECT_EQ(received.size(), 1u);

  // A line the server reports as received opens received, never receivable.
  BingoLineData done(eBingoLineType::Slash, 0, {}, {BingoWalletData("point", "gold", 1)}, true);
  done.SetIsSuccess(true);
  line->Setup(
      &done, [&](BingoLineData* l) { received.push_back(l); }, nullptr);
  EXPECT_TRUE(line->m_lineSuccessImage->activeSelf());
  EXPECT_TRUE(parts.icon->IsRewardReceived());
  EXPECT_FALSE(parts.icon->IsRewardReceivePossible());
}

}  // namespace

namespace {

TEST(BingoSheetView, CellViewsStandRowByRowAndLinesFindTheirViewByTypeAndIndex) {
  engine::testing::World world;
  using Type = BingoCellView::AppearanceType;
  cBingoData row;
  row.id = 9;
  auto sheet = BingoSheetData::Create(6, BingoData(row, nullptr, nullptr));
  // Index 30 is row 5, column 0, since cells are numbered row * 6 + column. It is opened before
  // Setup, so the view starts in the Opened look without any effect calling OnOpen.
  sheet->GetCell(30).SetIsOpen(true);

  auto root = engine::GameObject::Create("Sheet");
  auto view = root->AddComponent<BingoSheetView>();
  view->m_cellRoot = engine::GameObject::Create("Cells", root->transform());
  // Creation order is child order below the root, and Setup pairs the children with the model's
  // cells in that order.
  for (int i = 0; i < 36; ++i) {
    auto cell = engine::GameObject::Create("Cell", view->m_cellRoot->transform())->AddComponent<BingoCellView>();
    for (Type type : {Type::Closed, Type::Opened, Type::Selectable, Type::Unselectable}) {
      cell->m_appearances.push_back(
          {type, engine::GameObject::Create("Look", cell->gameObject()->transform())->AddComponent<engine::CanvasGroup>(),
           nullptr});
    }
  }
  // Only two of the fourteen line views: the others are logged and skipped.
  for (eBingoLineType type : {eBingoLineType::Row, eBingoLineType::Slash}) {
    auto line = engine::GameObject::Create("Line", root->transform())->AddComponent<BingoLineView>();
    line->m_lineType = type;
    line->m_lineIndex = type == eBingoLineType::Row ? 5 : 0;
    line->m_lineSuccessImage = engine::GameObject::Create("Success", line->gameObject()->transform());
    view->m_lineViews.push_back(line);
  }
  view->Setup(sheet.get(), nullptr, nullptr, nullptr);

  ASSERT_NE(view->GetCellView(5, 0), nullptr);
  EXPECT_EQ(view->GetCellView(5, 0)->Data(), &sheet->GetCell(30));
  // Index 7 is 1 * 6 + 1, so looking up by cell data lands on row 1, column 1.
  EXPECT_EQ(view->GetCellView(sheet->GetCell(7))->Data(), &sheet->GetCell(7));
  EXPECT_EQ(view->GetCellView(5, 0)->CurrentAppearance(), Type::Opened);
  // Rows run from 0 to 5. Asking for row 6 gives null instead of wrapping round or reading past
  // the list.
  EXPECT_EQ(view->GetCellView(6, 0), nullptr);
  ASSERT_NE(view->GetLineView(eBingoLineType::Slash, 0), nullptr);
  EXPECT_EQ(view->GetLineView(eBingoLineType::Slash, 0)->LineType(), eBingoLineType::Slash);
  EXPECT_EQ(view->GetLineView(eBingoLineType::Col, 0), nullptr);

  view->SetSelectMode(true);
  EXPECT_TRUE(view->IsSelectMode());
  EXPECT_EQ(view->GetCellView(5, 0)->CurrentAppearance(), Type::Unselectable);
  EXPECT_EQ(view->GetCellView(1, 1)->CurrentAppearance(), Type::Selectable);
  view->SetSelectMode(false);
  EXPECT_EQ(view->GetCellView(1, 1)->CurrentAppearance(), Type::Closed);
}

}  // namespace

namespace {

TEST(BingoSheetView, EffectsShowWhileTheyRunAndLeaveTheirMarks) {
  engine::testing::World world;
  cBingoData row;
  row.id = 9;
  auto sheet = BingoSheetData::Create(6, BingoData(row, nullptr, nullptr));
  auto root = engine::GameObject::Create("Sheet");
  auto view = root->AddComponent<BingoSheetView>();
  // Each effect object starts hidden, so finding it inactive after a run means it is back in its
  // resting state.
  auto effect = [&](const char* name) {
    auto animator = engine::GameObject::Create(name, root->transform())->AddComponent<engine::Animator>();
    animator->gameObject()->SetActive(false);
    return animator;
  };
  view->m_bingoNumAnnounceEffectAnimator = effect("Announce");
  view->m_bingoCompleteEffectAnimator = effect("Complete");
  view->m_announceNumberText = engine::GameObject::Create("Number", root->transform())->AddComponent<engine::Text>();
  view->m_duplicationRoot = engine::GameObject::Create("Duplicate", root->transform());
  view->m_bingoCompleteEndEffectObject = engine::GameObject::Create("CompleteEnd", root->transform());
  std::vector<engine::Ref<BingoLineView>> lines;
  for (int index : {5, 0}) {
    auto line = engine::GameObject::Create("Line", root->transform())->AddComponent<BingoLineView>();
    line->m_lineType = index == 5 ? eBingoLineType::Row : eBingoLineType::Col;
    line->m_lineIndex = index;
    line->m_lineSuccessImage = engine::GameObject::Create("Success", line->gameObject()->transform());
    line->m_lineSuccessEffectAnimator = effect("LineEffect");
    view->m_lineViews.push_back(line);
    lines.push_back(line);
  }
  view->Setup(sheet.get(), nullptr, nullptr, nullptr);
  // These objects were created without being hidden, so it is Setup that switches them off for an
  // unfinished sheet.
  EXPECT_FALSE(view->m_bingoCompleteEndEffectObject->activeSelf());
  EXPECT_FALSE(lines[0]->m_lineSuccessImage->activeSelf());

  // Starts the routine and steps the world until it ends, at most 100 times. A failed ASSERT
  // leaves only this lambda, so the test itself carries on.
  auto run = [&](engine::Routine routine) {
    auto runner = CoroutineRunner::Run(std::move(routine));
    ASSERT_TRUE(world.StepUntil([&] { return !runner->IsRunning(); }, 100));
  };
  run(BingoSheetView::PlayLotteryAsync(view, 61, true));
  EXPECT_EQ(view->m_announceNumberText->text(), "61");
  EXPECT_TRUE(view->m_duplicationRoot->activeSelf());
  EXPECT_FALSE(view->m_bingoNumAnnounceEffectAnimator->gameObject()->activeSelf());
  // The second draw reuses the view, so the duplicate mark left by the first one has to be
  // cleared.
  run(BingoSheetView::PlayLotteryAsync(view, 7, false));
  EXPECT_FALSE(view->m_duplicationRoot->activeSelf());

  // The list holds the six rows first, then the columns: index 5 is row 5 and index 6 is column 0,
  // the two lines that have views here.
  run(BingoSheetView::PlayLineSuccessAsync(view, {&sheet->LineList[5], &sheet->LineList[6]}));
  EXPECT_TRUE(lines[0]->m_lineSuccessImage->activeSelf());
  EXPECT_TRUE(lines[1]->m_lineSuccessImage->activeSelf());
  EXPECT_FALSE(lines[1]->m_lineSuccessEffectAnimator->gameObject()->activeSelf());

  // The complete reward is optional. With null the effect still ends by leaving its end object
  // shown.
  run(BingoSheetView::PlayCompleteAsync(view, nullptr));
  EXPECT_TRUE(view->m_bingoCompleteEndEffectObject->activeSelf());
}

}  // namespace

namespace {

TEST(BingoUtil, HoldingThePointerSpeedsTheAnimationUpUntilReleased) {
  engine::testing::World world;
  auto animator = engine::GameObject::Create("Announce")->AddComponent<engine::Animator>();
  // Starts at a speed that is neither the default nor the fast one, so the 1 expected after a step
  // must have been set by the registration.
  animator->SetSpeed(0.5f);
  {
    const engine::rx::Disposable fastShift = BingoUtil::RegisterFastShiftAnimation(animator);
    world.Step();
    EXPECT_EQ(animator->speed(), 1.f);  // the default without a property-sheet value
    engine::Input::PressMouseButton(0);
    world.Step();
    EXPECT_EQ(animator->speed(), 3.f);
    engine::Input::ReleaseMouseButton(0);
    world.Step();
    EXPECT_EQ(animator->speed(), 1.f);
    // Pressed again and left down on purpose, so that the scope ends while the fast speed is
    // active.
    engine::Input::PressMouseButton(0);
    world.Step();
    EXPECT_EQ(animator->speed(), 3.f);
  }
  // Ended while held: the default speed comes back and the pointer no longer counts.
  EXPECT_EQ(animator->speed(), 1.f);
  world.Step();
  EXPECT_EQ(animator->speed(), 1.f);
  // Input is driven through static calls and not through the world object, so the button is not
  // left pressed when the test ends.
  engine::Input::ReleaseMouseButton(0);
}

}  // namespace
