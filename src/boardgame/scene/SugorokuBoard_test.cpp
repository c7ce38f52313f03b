/*
 * Tests the board in a stepped world: map and cell set-up, branch arrows, destination marks, the
 * whole-map camera, toasts and the piece's walk. The fixture registers the template types, makes a
 * board on a fresh context and hands it sample templates directly, so the loading routine is not
 * run. Time passes for routines when a test steps the world, and the walk tests also call the
 * board's Action before each step. Many results are read back from the context, which holds the
 * cell list, the inventory and the pause state shared with the board.
 */
#include "boardgame/scene/SugorokuBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "battle/scene/camera/CameraAdjuster.h"
#include "boardgame/core/SugorokuStageData.h"
#include "boardgame/core/cRewardInventory.h"
#include "boardgame/core/cSugorokuContext.h"
#include "boardgame/core/cSugorokuGameEvent.h"
#include "boardgame/core/cSugorokuInventory.h"
#include "boardgame/scene/SugorokuBoardTemplateTypes.h"
#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "engine/testing/SourceRoot.h"
#include "engine/testing/World.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/UiTemplateTypes.h"
#include "foundation/screen/CanvasCoverManager.h"

namespace {

// A file that cannot be opened is not reported here; the result is then an empty string.
std::string SugorokuBoardTestText(const std::string& relative) {
  std::ifstream file(engine::testing::SourceRoot() / "data/sample/assets" / relative);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Uses EXPECT because a fatal gtest assertion cannot stand in a function that returns a value. A
// null template is passed on, and the board's set-up step answers it with false.
std::shared_ptr<engine::Template> SugorokuBoardSampleTemplate(const std::string& relative) {
  std::string error;
  auto parsed = engine::Template::ParseText(relative, relative, SugorokuBoardTestText(relative), &error);
  EXPECT_NE(parsed, nullptr) << relative << ": " << error;
  return parsed;
}

class SugorokuBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Types have to be registered before the templates that name them are used. This runs before
    // each test, so registering has to bear repetition.
    engine::RegisterUiTemplateTypes();
    RegisterSugorokuBoardTemplateTypes();
    context_ = std::make_shared<cSugorokuContext>("tx", nullptr, 2, 1, 0);
    board_ = SugorokuBoard::Create(nullptr);
    // Setup keeps the context and callbacks as soon as it is called. The returned routine, which
    // would load the templates, is dropped without being started, so the tests run the set-up
    // steps themselves.
    auto setup = board_->Setup(context_, nullptr, nullptr, nullptr, nullptr);
    (void)setup;
  }

  // The board as its set-up leaves it once both templates are at hand.
  void SetupWith(const std::shared_ptr<engine::Template>& map) {
    ASSERT_TRUE(board_->SetupMap(map));
    ASSERT_TRUE(board_->SetupBranchSelector(SugorokuBoardSampleTemplate(SugorokuBoard::BranchSelectorPath)));
  }

  // Declared first and so destroyed last: the board and the context are released while the world
  // still exists.
  engine::testing::World world_;
  std::shared_ptr<cSugorokuContext> context_;
  engine::Ref<SugorokuBoard> board_;
};

// Builds the cell list twice, from the map template and from the stage file, and compares them
// field by field. The two sample files therefore have to be changed together.
TEST_F(SugorokuBoardTest, TheSampleMapGivesTheGameTheStageFilesCells) {
  SetupWith(SugorokuBoardSampleTemplate(SugorokuBoard::MapPath(1)));
  std::stringstream stageText(SugorokuBoardTestText(SugorokuStageData::AssetPath(1)));
  auto parsed = engine::json::Parse(stageText.str());
  ASSERT_TRUE(parsed.ok());
  const auto stage = engine::json::ReadAs<SugorokuStageData>((*parsed.value)["data"]);
  const auto expected = stage.CreateCellDataList(1);
  const auto& cells = context_->CellDataList();
  ASSERT_EQ(cells.size(), expected.size());
  ASSERT_EQ(board_->CellList().size(), expected.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(i);
    // Ids count from 1 and indexes from 0, so the cell at index 0 has id 1. Connections hold ids,
    // while CellIndex and the board's methods use indexes.
    EXPECT_EQ(cells[i].id, static_cast<int>(i) + 1);
    EXPECT_EQ(cells[i].cell_number, expected[i].cell_number);
    EXPECT_EQ(cells[i].cell_category, expected[i].cell_category);
    EXPECT_EQ(cells[i].values, expected[i].values);
    EXPECT_EQ(cells[i].connections, expected[i].connections);
    EXPECT_EQ(cells[i].back_connections, expected[i].back_connections);
    EXPECT_EQ(cells[i].flags, expected[i].flags);
    EXPECT_EQ(board_->CellList()[i]->CellIndex(), static_cast<int>(i));
  }
  EXPECT_TRUE(board_->CellList()[1]->IsLoopPoint());
  EXPECT_FALSE(board_->BranchSelector()->IsShow()) << "hidden after set-up";
}

// The map has three cells in hierarchy order: A, Hidden and B. Hidden is inactive and takes no
// number, so A gets id 1 and B gets id 2, although B sits one level deeper.
TEST_F(SugorokuBoardTest, InactiveCellsAreLeftOutAndAConnectionToOneIsZero) {
  const char* text = R"({"name": "M", "components": [{"type": "SugorokuMap", "fields": {"cellRoot": "M/Cells:Transform"}}],
    "children": [{"name": "Cells", "children": [
      {"name": "A", "transform": {"localPosition": [0, 0, 0]},
       "components": [{"type": "SugorokuCell", "fields": {"category": 1, "values": [4, 5],
                       "connections": ["M/Cells/Hidden:SugorokuCell", "M/Cells/Group/B:SugorokuCell"]}}]},
      {"name": "Hidden", "active": false, "components": [{"type": "SugorokuCell"}]},
      {"name": "Group", "transform": {"localPosition": [100, 0, 0]}, "children": [
        {"name": "B", "transform": {"localPosition": [0, 50, 0]},
         "components": [{"type": "SugorokuCell", "fields": {"flags": 1, "connections": ["M/Cells/A:SugorokuCell"]}}]}]}]}]})";
  std::string error;
  SetupWith(engine::Template::ParseText("M", "M", text, &error));
  const auto& cells = context_->CellDataList();
  ASSERT_EQ(cells.size(), 2u);
  // A lists Hidden and then B, which become 0 and 2. The zero keeps its slot, so B stays at index
  // 1 of the connections, just as the template has it.
  EXPECT_EQ(cells[0].connections, (std::vector<int>{0, 2}));
  EXPECT_EQ(cells[0].values, (std::vector<int>{4, 5}));
  // The template does not write back connections; they follow from the forward ones. B leads to A,
  // which gives A {2}, and A leads to B, which gives B {1}. The zero entry adds nothing.
  EXPECT_EQ(cells[0].back_connections, (std::vector<int>{2}));
  EXPECT_EQ(cells[1].back_connections, (std::vector<int>{1}));
  EXPECT_EQ(cells[1].flags, 1u);
  EXPECT_EQ(cells[0].stage_id, 0) << "a game without a stage row";
  // B is at (0, 50) inside Group, which is at (100, 0), so its place on the board is (100, 50).
  const engine::Vector3 b = board_->CellList()[1]->BoardPosition();
  EXPECT_FLOAT_EQ(b.x, 100.f) << "board space: the parents' placements count";
  EXPECT_FLOAT_EQ(b.y, 50.f);
  // From A at (0, 0) to B at (100, 50) the distance is about 111.8, so the unit direction is about
  // (0.894, 0.447). A positive y means upwards.
  const engine::Vector2 direction = board_->GetDirection(0, 1);
  EXPECT_NEAR(direction.x * direction.x + direction.y * direction.y, 1.f, 1e-5f);
  EXPECT_GT(direction.y, 0.f);
}

TEST(SugorokuBranchSelectorAngle, ArrowsPointAlongTheSignedDirection) {
  struct Case {
    engine::Vector2 direction;
    float degrees;
  };
  // Straight down has to give -90: an angle taken without its sign would give 90 and point the
  // arrow up. The zero direction has no angle and falls back to 0.
  const Case cases[] = {{{1.f, 0.f}, 0.f},    {{0.f, 1.f}, 90.f}, {{0.f, -1.f}, -90.f},
                        {{-1.f, 0.f}, 180.f}, {{0.f, 0.f}, 0.f},  {{0.70710678f, -0.70710678f}, -45.f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(SugorokuBranchSelector::ArrowAngle(c.direction), c.degrees, 1e-4f) << c.direction.x << "," << c.direction.y;
  }
}

TEST_F(SugorokuBoardTest, AForkShowsOneArrowPerWayAndAClickChoosesItsIndex) {
  SetupWith(SugorokuBoardSampleTemplate(SugorokuBoard::MapPath(1)));
  // Cell 3 forks up-right to 4 and straight down to 7.
  int chosen = -1;
  // SelectBranch takes an index, so 2 means the cell with id 3.
  board_->SelectBranch(2, [&](int index) { chosen = index; });
  auto selector = board_->BranchSelector();
  ASSERT_TRUE(selector->IsShow());
  ASSERT_EQ(selector->Arrows().size(), 2u);
  // Arrows stand in the order of the cell's connections: index 0 is the way up-right to 4, index 1
  // the way down to 7.
  EXPECT_NEAR(selector->Arrows()[0]->localEulerAngles().z, 45.f, 1e-3f);
  EXPECT_NEAR(selector->Arrows()[1]->localEulerAngles().z, -90.f, 1e-3f) << "down, not up";
  const engine::Vector3 at = board_->GetBoardPosition(*selector->transform());
  EXPECT_FLOAT_EQ(at.x, board_->CellList()[2]->BoardPosition().x);
  EXPECT_FLOAT_EQ(at.y, board_->CellList()[2]->BoardPosition().y);

  // The selector's own transform is not one of its arrows. Such a click is logged and otherwise
  // ignored: no choice is reported and the arrows stay up for another click.
  selector->OnArrowClick(selector->transform());
  EXPECT_TRUE(world_.HasLog(engine::LogType::Error, "クリックされた矢印が見つからなかった"));
  EXPECT_EQ(chosen, -1);
  EXPECT_TRUE(selector->IsShow());
  // A valid click reports the arrow's index, here 1 for the way down, and hides the selector.
  selector->OnArrowClick(selector->Arrows()[1]);
  EXPECT_EQ(chosen, 1);
  EXPECT_FALSE(selector->IsShow());

  // Cell 11 forks up to the goal and back left to the loop point: the arrows are reused.
  const auto first = selector->Arrows()[0];
  // This fork also has two ways, so no new copy is needed; the same arrow objects get new angles.
  board_->SelectBranch(10, [&](int index) { chosen = index; });
  ASSERT_EQ(selector->Arrows().size(), 2u);
  EXPECT_EQ(selector->Arrows()[0], first);
  EXPECT_NEAR(selector->Arrows()[0]->localEulerAngles().z, 90.f, 1e-3f);
  // Straight left may come out as 180 or -180, which is the same rotation, so only the size is
  // compared.
  EXPECT_NEAR(std::abs(selector->Arrows()[1]->localEulerAngles().z), 180.f, 1e-3f);
}

TEST_F(SugorokuBoardTest, DestinationMarksShowOnlyTheListedCells) {
  SetupWith(SugorokuBoardSampleTemplate(SugorokuBoard::MapPath(1)));
  // Reads the marks from the cells themselves in cell list order, so the expected lists are in
  // ascending order.
  const auto marked = [&] {
    std::vector<int> out;
    for (const auto& cell : board_->CellList()) {
      if (cell->m_destinationMark->activeSelf()) out.push_back(cell->CellIndex());
    }
    return out;
  };
  EXPECT_TRUE(marked().empty());
  // No cell has index 99; it is skipped without disturbing the marks for 3 and 6.
  board_->ShowDestinationMark({3, 6, 99});
  EXPECT_EQ(marked(), (std::vector<int>{3, 6}));
  // A new list replaces the old one: the marks on 3 and 6 go out without a call to
  // HideDestinationMark.
  board_->ShowDestinationMark({5});
  EXPECT_EQ(marked(), (std::vector<int>{5}));
  board_->HideDestinationMark();
  EXPECT_TRUE(marked().empty());
}

}  // namespace

namespace {

TEST_F(SugorokuBoardTest, TheWholeMapSavesTheCameraOnceAndRestoresItOnce) {
  SetupWith(SugorokuBoardSampleTemplate(SugorokuBoard::MapPath(1)));
  auto cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(3.6f);
  // SetupCamera is given only the camera, so the zoom and scroll components have to be on its
  // object beforehand.
  cameraObject->AddComponent<CameraAdjuster>();
  auto scale = cameraObject->AddComponent<cScalableComponent>();
  auto scroll = cameraObject->AddComponent<ScrollCamera>();
  board_->SetWholeMap(false);
  EXPECT_FALSE(board_->IsWholeMap()) << "off without a saved state does nothing";
  ASSERT_TRUE(board_->SetupCamera(camera));
  const float before = scale->NowScale();
  // Moves the view off its starting point, so that a restored position can be told from a mere
  // return to the start.
  scroll->Scroll({0.5f, 0.25f, 0.f});
  const engine::Vector3 at = cameraObject->transform()->localPosition();

  board_->SetWholeMap(true);
  EXPECT_TRUE(board_->IsWholeMap());
  const float whole = scale->NowScale();
  EXPECT_LT(whole, before) << "the smallest zoom";
  // Zooms back in and turns the whole map on a second time. A state is already saved, so this call
  // must not replace it.
  scale->OnManualPinchAction(before);
  board_->SetWholeMap(true);
  // Moves zoom and scroll away from the saved values, so the checks below pass only if they are
  // really restored.
  scale->OnManualPinchAction(whole);
  scroll->ResetScroll();

  board_->SetWholeMap(false);
  EXPECT_FLOAT_EQ(scale->NowScale(), before) << "the first saved state";
  EXPECT_NEAR(cameraObject->transform()->localPosition().x, at.x, 1e-4f);
  EXPECT_NEAR(cameraObject->transform()->localPosition().y, at.y, 1e-4f);
  // Restoring used up the saved state, so turning the whole map off again must leave this zoom as
  // it is.
  scale->OnManualPinchAction(whole);
  board_->SetWholeMap(false);
  EXPECT_FLOAT_EQ(scale->NowScale(), whole) << "restored once";
}

}  // namespace

namespace {

TEST_F(SugorokuBoardTest, AToastShowsItsTimeAndATapInItsFirstFifthIsDropped) {
  auto object = engine::GameObject::Create("FastToast");
  auto director = object->AddComponent<engine::PlayableDirector>();
  // The animation lasts 3 s, longer than the toast's 1.5 s, so the end measured below comes from
  // the board's routine and not from the animation running out.
  director->LoadPlayableAsset(R"({"name": "toast", "duration": 3.0, "tracks": []})");
  director->SetWrapMode(engine::DirectorWrapMode::None);
  auto toast = object->AddComponent<ToastFastObject>();
  toast->m_text = engine::GameObject::Create("Label", object->transform())->AddComponent<engine::Text>();
  toast->m_animation = director;
  // One toast object serves all three cases, so it has to be hidden at the end of each and not
  // destroyed.
  toast->m_NotAutoDestroy = true;
  // The fixture's board was set up without a toast, so this test makes another that has one.
  board_ = SugorokuBoard::Create(nullptr);
  auto setup = board_->Setup(context_, nullptr, toast, nullptr, nullptr);
  struct Case {
    float tapAt;  // seconds after the start; negative: no tap
    float minEnd, maxEnd;
  };
  // Without a tap the toast lasts 1.5 s. A tap at 0.1 s falls within the first 0.2 s and is
  // dropped, so it still lasts 1.5 s; a tap at 0.5 s ends it there. The upper limits allow two
  // frames of 0.05 s.
  const Case cases[] = {{-1.f, 1.5f, 1.6f}, {0.1f, 1.5f, 1.6f}, {0.5f, 0.5f, 0.6f}};
  for (const auto& c : cases) {
    bool done = false;
    // The board and the flag are passed as parameters, not captured: a coroutine keeps its
    // parameters in its own frame, while captures would be lost with the temporary lambda. The
    // flag is a reference and has to outlive the routine.
    board_->StartRoutine([](engine::Ref<SugorokuBoard> board, bool& finished) -> engine::Routine {
      co_yield board->coPlayToast("text");
      finished = true;
    }(board_, done));
    // No frame has been stepped yet, so starting the routine must already have shown the toast and
    // set its text.
    EXPECT_TRUE(toast->gameObject()->activeSelf());
    EXPECT_EQ(toast->m_text->text(), "text");
    float t = 0.f;
    bool tapped = false;
    // The 3 s limit turns a toast that never ends into a failed check instead of an endless loop.
    while (!done && t < 3.f) {
      world_.Step(1, 0.05f);
      t += 0.05f;
      // The small tolerance absorbs rounding: adding 0.05 ten times can end just below 0.5, which
      // would delay the tap by a frame.
      if (!tapped && c.tapAt >= 0.f && t >= c.tapAt - 1e-4f) {
        tapped = true;
        board_->OnToastClick();
      }
    }
    EXPECT_TRUE(done) << c.tapAt;
    EXPECT_GE(t, c.minEnd - 1e-3f) << c.tapAt;
    EXPECT_LE(t, c.maxEnd + 1e-3f) << c.tapAt;
    EXPECT_FALSE(toast->gameObject()->activeSelf()) << "hidden at the end";
  }
}

// The fixture's board has no toast object, yet the routine keeps the same timing, so callers that
// wait for it behave alike with and without one.
TEST_F(SugorokuBoardTest, AToastWithoutItsObjectStillWaitsAndHoldsWhilePaused) {
  context_->SetPause(true);
  bool done = false;
  board_->StartRoutine([](engine::Ref<SugorokuBoard> board, bool& finished) -> engine::Routine {
    co_yield board->coPlayToast("text");
    finished = true;
  }(board_, done));
  // 3 s is twice the display time, so only the pause can be holding the routine.
  world_.StepSeconds(3.f, 0.05f);
  EXPECT_FALSE(done) << "held while paused";
  context_->SetPause(false);
  // Time spent paused does not count: 1 s after the pause ends the 1.5 s are not over, and after
  // 1.7 s they are.
  world_.StepSeconds(1.f, 0.05f);
  EXPECT_FALSE(done);
  world_.StepSeconds(0.7f, 0.05f);
  EXPECT_TRUE(done);
}

}  // namespace

namespace {

TEST_F(SugorokuBoardTest, ARichToastWhoseTemplateNeverComesEndsAndLowersTheCover) {
  auto covers = engine::GameObject::Create("CanvasCoverManager")->AddComponent<CanvasCoverManager>();
  // Counts the covers of the one type that this test checks.
  const auto count = [&] { return covers->GetCoverCount(CanvasCoverManager::Type::CanvasCover); };
  // No resource loader: the toast's template never comes, the routine ends and lowers the cover.
  bool done = false;
  board_->StartRoutine([](engine::Ref<SugorokuBoard> board, bool& finished) -> engine::Routine {
    co_yield board->coPlayRichToast(eToastType::Sugoroku_StageBoss);
    finished = true;
  }(board_, done));
  world_.Step(3);
  EXPECT_TRUE(done);
  // The count has to be back at zero, or the cover would stay over the screen after the failed
  // toast.
  EXPECT_EQ(count(), 0);
}

}  // namespace

namespace {

// The board set up on the sample map with the sample piece, the step reports kept.
class SugorokuBoardWalkTest : public SugorokuBoardTest {
 protected:
  void SetUp() override {
    SugorokuBoardTest::SetUp();
    // A second Setup on the same board replaces the callbacks from the base fixture, which passed
    // none, with one that records each reported step.
    auto setup = board_->Setup(
        context_, nullptr, nullptr, [this](int step) { steps_.push_back(step); }, nullptr);
    (void)setup;
    SetupWith(SugorokuBoardSampleTemplate(SugorokuBoard::MapPath(1)));
    // Placing the piece is a routine, so it is started and given a frame; the check after it stops
    // the set-up if no piece was placed.
    board_->StartRoutine(board_->SetupPlayer(SugorokuBoardSampleTemplate(SugorokuPlayer::TemplatePath)));
    world_.Step();
    ASSERT_NE(board_->Player(), nullptr);
  }
  // Frames of the scene's per-frame actions until the event is resolved.
  bool WalkUntilResolved(const cSugorokuGameEvent& event, int maxFrames = 400) {
    // Action comes before the world's step in each frame. The default of 400 frames of 0.05 s
    // allows 20 s before the walk counts as stuck.
    for (int i = 0; i < maxFrames && !event.IsResolved(); ++i) {
      board_->Action();
      world_.Step(1, 0.05f);
    }
    return event.IsResolved();
  }
  // This local position can be compared with CellAt only while the piece's parent shares the board
  // root's space.
  engine::Vector3 PieceAt() const { return board_->Player()->transform()->localPosition(); }
  engine::Vector3 CellAt(int index) const { return board_->CellList()[static_cast<size_t>(index)]->BoardPosition(); }

  std::vector<int> steps_;
};

TEST_F(SugorokuBoardWalkTest, ARouteWithoutStopsIsOneSegmentAndEndsOnItsLastCell) {
  board_->Warp(0);
  EXPECT_FLOAT_EQ(PieceAt().x, CellAt(0).x);
  // With neither step rewards nor laps nothing splits the route, so cells 1, 2 and 3 are walked
  // without a stop.
  auto move = std::make_shared<cSugorokuMoveRouteEvent>(0, std::vector<int>{1, 2, 3}, std::vector<int>{3}, std::nullopt,
                                                        std::nullopt);
  board_->Move(move, nullptr);
  world_.Step();
  EXPECT_FALSE(move->IsResolved()) << "the walk takes frames";
  EXPECT_TRUE(board_->Player()->IsMoving());
  ASSERT_TRUE(WalkUntilResolved(*move));
  EXPECT_FLOAT_EQ(PieceAt().x, CellAt(3).x);
  EXPECT_FLOAT_EQ(PieceAt().y, CellAt(3).y);
  ASSERT_FALSE(steps_.empty());
  EXPECT_EQ(steps_.back(), 3) << "the route's length once at the end";
  // The same step may be reported more than once, but the count never goes back.
  for (size_t i = 1; i < steps_.size(); ++i) EXPECT_LE(steps_[i - 1], steps_[i]);
  // A finished walk leaves no path behind for the next one.
  EXPECT_TRUE(board_->MovePath().empty());
}

TEST_F(SugorokuBoardWalkTest, AStepRewardAndALapStopTheWalkWithTheirToastsAndBookTheReward) {
  auto rewards = std::make_shared<cSugorokuInventory>();
  rewards->AddReward(std::make_shared<cRewardData>("item", "coin", 5));
  // The key is the number of steps taken, so this reward falls due after the first step, which
  // here ends on cell 1.
  cSugorokuMoveRouteEvent::StepRewards stepRewards{{1, rewards}};
  // The last map pairs a step with its lap value: 1 after step 2 makes the piece stop, 0 after
  // step 3 does not.
  auto move = std::make_shared<cSugorokuMoveRouteEvent>(0, std::vector<int>{1, 2, 3}, std::vector<int>{3}, stepRewards,
                                                        std::map<int, int>{{2, 1}, {3, 0}});
  int popups = 0;
  board_->Move(move, [&popups](std::shared_ptr<cSugorokuInventory> shown) -> engine::Routine {
    EXPECT_EQ(shown->Rewards().size(), 1u);
    ++popups;
    co_return;
  });
  // The first segment ends on cell 1: the reward's toast holds the walk.
  for (int i = 0; i < 60 && steps_.empty(); ++i) {
    board_->Action();
    world_.Step(1, 0.05f);
  }
  // Ten frames are 0.5 s, well within the toast's 1.5 s, so the piece has to be still waiting and
  // the reward not yet booked.
  for (int i = 0; i < 10; ++i) {
    board_->Action();
    world_.Step(1, 0.05f);
  }
  EXPECT_FLOAT_EQ(PieceAt().x, CellAt(1).x) << "stopped on the reward cell";
  EXPECT_EQ(context_->Inventory().Rewards().size(), 0u) << "booked after the toast";
  ASSERT_TRUE(WalkUntilResolved(*move));
  EXPECT_EQ(context_->Inventory().Rewards().size(), 1u);
  // The popup routine runs once, for the one step that has a reward; the lap stop does not call
  // it.
  EXPECT_EQ(popups, 1);
  EXPECT_FLOAT_EQ(PieceAt().x, CellAt(3).x);
  // Segments 0→1, 1→2 (lap 1), 2→3 (lap 0 does not stop): each end reported.
  EXPECT_NE(std::find(steps_.begin(), steps_.end(), 1), steps_.end());
  EXPECT_NE(std::find(steps_.begin(), steps_.end(), 2), steps_.end());
  EXPECT_EQ(steps_.back(), 3);
}

TEST_F(SugorokuBoardWalkTest, ANewMoveStopsTheRunningWalk) {
  auto first = std::make_shared<cSugorokuMoveRouteEvent>(0, std::vector<int>{1, 2, 3}, std::vector<int>{3}, std::nullopt,
                                                         std::nullopt);
  board_->Move(first, nullptr);
  // One frame gets the first walk under way, so the second Move really interrupts a running one.
  board_->Action();
  world_.Step(1, 0.05f);
  auto second =
      std::make_shared<cSugorokuMoveRouteEvent>(0, std::vector<int>{1}, std::vector<int>{1}, std::nullopt, std::nullopt);
  board_->Move(second, nullptr);
  ASSERT_TRUE(WalkUntilResolved(*second));
  // An event is resolved at the end of its walk. The interrupted walk never gets there, so its
  // event stays open.
  EXPECT_FALSE(first->IsResolved());
  EXPECT_FLOAT_EQ(PieceAt().x, CellAt(1).x);
}

TEST_F(SugorokuBoardWalkTest, AtTheForkThePieceFacesTheSideItCameFromWhenAWayGoesOn) {
  // Cell 3 (index 2) is entered from cell 2 on its left and forks up-right and down.
  context_->SetCurrentCellIndex(2);
  // Checks the sample map first: the test makes sense only if cell index 1 lies to the left of
  // index 2.
  ASSERT_GT(CellAt(2).x - CellAt(1).x, 0.f);
  board_->PlayerLookAtForward();
  EXPECT_TRUE(board_->Player()->IsFacingRight());
  // The goal (no forward cell) faces the way it was entered.
  const auto& cells = context_->CellDataList();
  for (size_t i = 0; i < cells.size(); ++i) {
    // Keeps only cells that can be entered but have no way on.
    if (!cells[i].connections.empty() || cells[i].back_connections.empty()) continue;
    // PlayerLookAtForward takes the cell from the context, so the index is set before the call.
    context_->SetCurrentCellIndex(static_cast<int>(i));
    board_->PlayerLookAtForward();
    // Back connections hold ids counted from 1, so 1 is taken off to get the index.
    const int back = cells[i].back_connections.front() - 1;
    // Facing follows the sign of the horizontal step into the cell; a purely vertical step gives 0
    // and counts as right.
    EXPECT_EQ(board_->Player()->IsFacingRight(), CellAt(static_cast<int>(i)).x - CellAt(back).x >= 0.f);
  }
}

}  // namespace
