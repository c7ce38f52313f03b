/*
 * Checks the list from the outside: nodes of known sizes go into Setup, and the tests read back
 * cell rectangles, the content size and the recorded visibility reports. Layout tests compare
 * lines and coordinates, pass tests count how often reports are sent, and the rest cover ScrollTo
 * and a list without a scroll view. Content y runs downwards into negative values, so a cell 100
 * below the top has y = -100.
 */
#include "ui/lists/cRecycleScroll.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ui/lists/ListsTestSupport.h"

namespace {

using liststest::ListWorld;
using liststest::MakeNodes;
using liststest::SizedNode;

// Holds one OnUpdateNode call, arguments in callback order. The node pointer serves for identity
// checks and does not keep the node alive.
struct Report {
  bool visible;
  const IRecycleScrollNode* node;
  engine::Vector2 position;
  int index;
};

// The callbacks are attached in the constructor, before a test calls Setup, so the first pass is
// recorded too. They capture this, so a world must not be copied or moved after construction.
struct RecordingWorld : ListWorld<> {
  std::vector<Report> reports;
  std::vector<int> completes;
  explicit RecordingWorld(engine::Vector2 viewSize = {500.f, 300.f}, bool vertical = true) : ListWorld(viewSize, vertical) {
    list->OnUpdateNode = [this](bool v, const IRecycleScrollNodePtr& n, engine::Vector2 p, int i) {
      reports.push_back({v, n.get(), p, i});
    };
    list->OnCompleteUpdateNode = [this](int n) { completes.push_back(n); };
  }
  std::vector<float> RowXs(int row) const {
    std::vector<float> xs;
    for (const auto& cell : list->NodeList()[row]) xs.push_back(cell.Rect.x);
    return xs;
  }
};

TEST(RecycleScrollLayoutTest, GridLinesAndAlignmentKeepTheShortLastRowOnTheColumns) {
  struct Case {
    int lineMax;
    bool centred;
    int nodes;
    std::vector<std::size_t> rowSizes;
    std::vector<float> lastRowXs;
  };
  // 100-wide cells in a 500-wide content: a centred full row of three starts at 100.
  const std::vector<Case> cases = {
      {3, false, 7, {3, 3, 1}, {0.f}},
      {3, true, 7, {3, 3, 1}, {100.f}},  // the single node stays on the first column
      {1, true, 2, {1, 1}, {200.f}},     // one per line: each row centred on its own width
      {3, true, 2, {2}, {150.f, 250.f}},
  };
  for (const auto& c : cases) {
    RecordingWorld w;
    w.list->m_lineMaxNum = c.lineMax;
    // The alignment is set in each case but takes effect with Enabled alone; without it rows start
    // at x = 0. A centred row of two starts at (500 - 200) / 2 = 150, while the short third row of
    // seven nodes keeps the 100 of the full rows above it.
    w.list->m_nodeLayoutSetting.Enabled = c.centred;
    w.list->m_nodeLayoutSetting.Alignment = engine::TextAnchor::MiddleCenter;
    w.list->Setup(MakeNodes(c.nodes, {100.f, 50.f}));
    const auto& lines = w.list->NodeList();
    std::vector<std::size_t> sizes;
    for (const auto& line : lines) sizes.push_back(line.size());
    EXPECT_EQ(sizes, c.rowSizes) << c.lineMax << " per line, " << c.nodes << " nodes";
    EXPECT_EQ(w.RowXs(static_cast<int>(lines.size()) - 1), c.lastRowXs) << c.lineMax << " per line, " << c.nodes << " nodes";
    EXPECT_EQ(w.list->GetRowNum(), static_cast<int>(c.rowSizes.size()));
  }
}

TEST(RecycleScrollLayoutTest, SpacingPaddingsAndTheContentSize) {
  RecordingWorld w;
  w.list->m_lineMaxNum = 2;
  w.list->m_nodeLayoutSetting.Enabled = true;
  // Offsets are left, right, top, bottom. The list padding below grows a cell from 100 x 50 to 103
  // x 57 (1 + 2 across, 3 + 4 down).
  w.list->m_nodeLayoutSetting.Padding = {10, 0, 20, 30};
  w.list->m_nodeLayoutSetting.Spacing = {5.f, 7.f};
  w.list->m_padding = engine::RectOffset{1, 2, 3, 4};
  w.list->Setup(MakeNodes(3, {100.f, 50.f}));
  const auto& lines = w.list->NodeList();
  // Row 0 from y = 20; cells grown by the list padding; left-aligned inside the layout padding.
  EXPECT_EQ(lines[0][0].Rect, engine::Rect(10.f - 1.f, -20.f - 3.f, 103.f, 57.f));
  // The next column is one cell and one spacing further on, 100 + 5 = 105; the growth from the
  // list padding does not widen this step.
  EXPECT_EQ(lines[0][1].Rect, engine::Rect(10.f + 105.f - 1.f, -20.f - 3.f, 103.f, 57.f));
  EXPECT_EQ(lines[1][0].Rect, engine::Rect(10.f - 1.f, -(20.f + 50.f + 7.f) - 3.f, 103.f, 57.f));
  // Height: top pad, two rows and a spacing, bottom pad, list padding once; width: the template's.
  EXPECT_EQ(w.content->sizeDelta(), engine::Vector2(500.f + 3.f, 20.f + 50.f + 7.f + 50.f + 30.f + 7.f));

  // Without nodes the height keeps just the paddings, 20 + 30 + 7 = 57. Adding the list padding to
  // the already sized content would make the width 506 instead of 503.
  w.list->Setup(MakeNodes(0, {}));
  EXPECT_EQ(w.content->sizeDelta(), engine::Vector2(503.f, 20.f + 30.f + 7.f)) << "the first width stays the cross size";
  EXPECT_EQ(w.completes.back(), 0);
  w.list->Clear();
  EXPECT_EQ(w.list->GetRowNum(), 0);
  EXPECT_EQ(w.completes.back(), 0);
}

TEST(RecycleScrollLayoutTest, HorizontalListsStackColumnsLeftToRight) {
  RecordingWorld w({300.f, 500.f}, false);
  w.list->m_lineMaxNum = 3;
  w.list->m_nodeLayoutSetting.Enabled = true;
  w.list->m_nodeLayoutSetting.Alignment = engine::TextAnchor::MiddleCenter;
  w.list->m_nodeLayoutSetting.Spacing = {4.f, 2.f};
  w.list->Setup(MakeNodes(4, {80.f, 100.f}));
  const auto& lines = w.list->NodeList();
  ASSERT_EQ(lines.size(), 2u);
  // Content rect y -500..0: centred column of 304 -> top at -250 + 152 = -98; the short column too.
  EXPECT_EQ(lines[0][0].Rect, engine::Rect(0.f, -98.f, 80.f, 100.f));
  // Two cells and two spacings down: 2 * (100 + 2) = 204.
  EXPECT_EQ(lines[0][2].Rect, engine::Rect(0.f, -98.f - 204.f, 80.f, 100.f));
  EXPECT_EQ(lines[1][0].Rect, engine::Rect(84.f, -98.f, 80.f, 100.f));
  EXPECT_EQ(w.content->sizeDelta(), engine::Vector2(164.f, 500.f));
}

TEST(RecycleScrollLayoutTest, ExcludedNodesTakeNoPlaceAndOvershootingNodesAreDropped) {
  RecordingWorld w;
  w.list->m_lineMaxNum = 3;
  auto nodes = MakeNodes(4, {100.f, 50.f});
  nodes[1]->Exclude = true;
  w.list->Setup(nodes);
  ASSERT_EQ(w.list->NodeList().size(), 1u);
  // The three remaining nodes close up; a place kept for the excluded one would leave a gap at
  // 100.
  EXPECT_EQ(w.RowXs(0), (std::vector<float>{0.f, 100.f, 200.f}));
  for (const auto& r : w.reports) EXPECT_NE(r.node, nodes[1].get()) << "never reported";

  // A node seven places wide makes the next one overshoot by more than one line.
  auto wide = MakeNodes(3, {100.f, 50.f});
  wide[0]->LineSize = 7;
  w.list->Setup(wide);
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "out of range"));
  std::size_t laidOut = 0;
  for (const auto& line : w.list->NodeList()) laidOut += line.size();
  EXPECT_LT(laidOut, 3u);
}

TEST(RecycleScrollPassTest, TheIndexCountsOnlyVisibleNodesBefore) {
  RecordingWorld w;  // 300 high: rows 0..2 of 100 are visible
  w.list->Setup(MakeNodes(6, {100.f, 100.f}));
  // Rows 3 to 5 carry index 3 because three visible nodes come before them. Row 3 spans -400 to
  // -300 and merely touches the view's lower edge, which does not count as overlap.
  std::vector<std::tuple<bool, int>> seen;
  for (const auto& r : w.reports) seen.emplace_back(r.visible, r.index);
  EXPECT_EQ(seen, (std::vector<std::tuple<bool, int>>{{true, 0}, {true, 1}, {true, 2}, {false, 3}, {false, 3}, {false, 3}}));
  EXPECT_EQ(w.completes, std::vector<int>{3});
  EXPECT_EQ(w.reports[1].position, engine::Vector2(0.f, -100.f)) << "the cell's top-left corner";
}

TEST(RecycleScrollPassTest, AMoveWithinOneBucketMakesNoPassAndAForcedOneAlwaysDoes) {
  RecordingWorld w;
  w.list->Setup(MakeNodes(10, {100.f, 100.f}));  // content 1000 high: ten buckets of 100
  w.world.Step();
  ASSERT_EQ(w.completes.size(), 1u);
  // The bucket works out as position times content height over row size, cut to a whole number:
  // 0.99 * 1000 / 100 = 9.9 gives 9, and so does 0.995 with 9.95.
  w.list->SetScrollPos({0.f, 0.99f});  // bucket 10 -> 9
  w.world.Step();
  EXPECT_EQ(w.completes.size(), 2u);
  w.list->SetScrollPos({0.f, 0.995f});  // still 9
  w.world.Step();
  EXPECT_EQ(w.completes.size(), 2u);
  // This pass is made during the call, so the count is read without a step.
  w.list->ForceUpdateNode();
  EXPECT_EQ(w.completes.size(), 3u);
  w.list->SetUpdateRowSize(1000);  // one bucket for the whole list
  w.list->SetScrollPos({0.f, 0.5f});
  w.world.Step();
  EXPECT_EQ(w.completes.size(), 4u) << "bucket 9 -> 0";
  w.list->SetScrollPos({0.f, 0.2f});
  w.world.Step();
  EXPECT_EQ(w.completes.size(), 4u);
}

TEST(RecycleScrollPassTest, AMarginScaleCountsCellsBeforeTheyEnterTheView) {
  RecordingWorld w;
  w.list->m_marginScale = {1.f, 2.f};  // 600 high about the same centre: 150 more below
  w.list->Setup(MakeNodes(6, {100.f, 100.f}));
  // The enlarged area spans 150 to -450. Row 4 (-500 to -400) reaches into it and row 5, starting
  // at -500, does not.
  EXPECT_EQ(w.completes.back(), 5);
}

TEST(RecycleScrollPassTest, SizeChangesArePickedUpOnlyWithAutoUpdate) {
  for (bool autoUpdate : {false, true}) {
    RecordingWorld w;
    w.list->EnableAutoUpdateRects = autoUpdate;
    auto nodes = MakeNodes(3, {100.f, 100.f});
    w.list->Setup(nodes);
    // The list holds the same node objects, so it can see the new size without another Setup.
    nodes[0]->Size = {100.f, 250.f};
    w.world.Step();
    const float second = w.list->NodeList()[1][0].Rect.y;
    EXPECT_EQ(second, autoUpdate ? -250.f : -100.f) << (autoUpdate ? "auto" : "manual");
    EXPECT_EQ(w.content->sizeDelta().y, autoUpdate ? 450.f : 300.f);
    // In the manual case the change is still pending, so this poll finds it; in the automatic case
    // the step has already used it up.
    EXPECT_EQ(w.list->UpdateRectsIfNeeded(), !autoUpdate) << "a change left for the next poll";
  }
}

TEST(RecycleScrollScrollToTest, TheCellEdgeIsBroughtToTheViewportLeavingThePadding) {
  RecordingWorld w;
  w.list->m_nodeLayoutSetting.Enabled = true;
  w.list->m_nodeLayoutSetting.Padding = {0, 0, 20, 0};
  auto nodes = MakeNodes(10, {100.f, 100.f});
  w.list->Setup(nodes);
  // The cell's top lies 20 below the content's top: leaving the padding in view keeps the content
  // at 0, ignoring it moves the content up by 20.
  w.list->ScrollTo(nodes[0], true);
  EXPECT_FLOAT_EQ(w.content->anchoredPosition().y, 0.f);
  w.list->ScrollTo(nodes[0], false);
  EXPECT_FLOAT_EQ(w.content->anchoredPosition().y, 20.f);
  const auto before = w.completes.size();
  // The last cell starts at 20 + 9 * 100 = 920, but content of 1020 in a 300 view can move by 720
  // at most, so the position has to stay within 0 to 1.
  w.list->ScrollTo(nodes[9], false);
  EXPECT_GE(w.list->GetScrollPos().y, 0.f);
  EXPECT_LE(w.list->GetScrollPos().y, 1.f);
  EXPECT_EQ(w.completes.size(), before + 1) << "a forced pass";
  w.list->ScrollTo(std::make_shared<SizedNode>(engine::Vector2{1.f, 1.f}), false);
  EXPECT_EQ(w.completes.size(), before + 1) << "a node not laid out: no effect";
}

TEST(RecycleScrollLifecycleTest, WithoutItsViewTheListLaysOutButSizesAndReportsNothing) {
  ListWorld<> bare;
  // The view is removed before Setup, so the line count below has to come from the nodes and the
  // line limit alone.
  bare.list->m_scroll = nullptr;
  int passes = 0;
  bare.list->OnCompleteUpdateNode = [&](int) { ++passes; };
  bare.list->Setup(MakeNodes(3, {100.f, 100.f}));
  EXPECT_EQ(bare.list->GetRowNum(), 3);
  EXPECT_EQ(passes, 0);
  EXPECT_EQ(bare.list->GetScrollPos(), engine::Vector2());
  bare.list->SetScrollPos({0.f, 0.5f});
  EXPECT_EQ(bare.list->GetContent(), nullptr);
}

}  // namespace
