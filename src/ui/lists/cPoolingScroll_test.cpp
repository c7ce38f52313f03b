/*
 * Checks how the pool hands views to nodes: how many are made, which are reused and when a set-up
 * runs. PoolWorld supplies creation and set-up functions that count their calls and note the node
 * on its row, and the tests scroll by moving the content and stepping the world. The view is 300
 * high, so rows of 100 fill it with three, or with four when the offset falls between rows.
 */
#include "ui/lists/cPoolingScroll.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ui/lists/ListsTestSupport.h"

namespace {

using liststest::ListWorld;
using liststest::MakeNodes;
using liststest::SizedNode;

// A row view that remembers the node it was last filled from and what asked it for an estimate.
class PoolingTestRow : public engine::Cloneable<PoolingTestRow, ScrollContentBase<SizedNode>> {
 public:
  const IRecycleScrollNode* filledFrom = nullptr;
  int estimates = 0;
  void ActUpdateNodeSizeInPrefab(const IRecycleScrollNodePtr&) override { ++estimates; }
};

struct PoolWorld : ListWorld<cPoolingScroll> {
  int created = 0;
  int setups = 0;
  std::map<const IRecycleScrollNode*, int> setupsByNode;

  PoolWorld() {
    list->ContentCreateFunc = [this]() -> cPoolingScroll::ContentRef {
      ++created;
      auto go = engine::GameObject::Create("Row" + std::to_string(created), content.get());
      go->AddComponent<engine::RectTransform>();
      return go->AddComponent<PoolingTestRow>();
    };
    list->SetupContentFunc = [this](cPoolingScroll::ContentRef view, const IRecycleScrollNodePtr& node) {
      ++setups;
      ++setupsByNode[node.get()];
      engine::RefCast<PoolingTestRow>(view)->filledFrom = node.get();
    };
  }
  int Shown() const {
    int n = 0;
    for (const auto& v : list->GetPoolContents()) n += v->IsVisible() ? 1 : 0;
    return n;
  }
  // Scrolls so that the content's top edge is `down` units above the viewport's top.
  void ScrollDown(float down) {
    // Content space has y up, so a positive y lifts the content and brings later rows into view.
    // The step lets the scroll view report the move to the list.
    content->SetAnchoredPosition({0.f, down});
    world.Step();
  }
};

TEST(PoolingScrollTest, TenThousandRowsKeepOnlyTheVisibleCellsAlive) {
  PoolWorld w;  // 300 high, rows of 100
  auto nodes = MakeNodes(10000, {100.f, 100.f});
  w.list->Setup(nodes);
  w.world.Step();
  EXPECT_EQ(w.list->GetPoolContents().size(), 3u);
  EXPECT_EQ(w.Shown(), 3);
  // 500050 / 100 = 5000.5, so the view reaches from the middle of row 5000 to the middle of row
  // 5003.
  w.ScrollDown(500'050.f);
  EXPECT_EQ(w.Shown(), 4) << "rows 5000 to 5003 overlap the view";
  // Rows 0 to 2 are hidden earlier in the pass than the new rows come in, so their cells can be
  // reused and the pool stays close to the visible count.
  EXPECT_LE(w.list->GetPoolContents().size(), 8u);
  EXPECT_NE(w.list->GetContentByNode(nodes[5000]), nullptr);
  EXPECT_EQ(w.list->GetCellByNode(nodes[9000]), nullptr) << "a node never visible has no cell";
}

TEST(PoolingScrollTest, ViewsArePlacedOnTheirCellCentres) {
  PoolWorld w;
  w.list->m_lineMaxNum = 2;
  auto nodes = MakeNodes(4, {100.f, 60.f});
  w.list->Setup(nodes);
  auto row = w.list->GetContentByNode(nodes[3]);
  ASSERT_NE(row, nullptr);
  // With two nodes to a line, node 3 is the second cell of the second row: its top-left is (100,
  // -60), and half of 100 by 60 leads to (150, -90).
  EXPECT_EQ(row->transform()->localPosition(), engine::Vector3(150.f, -90.f, 0.f));
  EXPECT_EQ(engine::RefCast<PoolingTestRow>(row)->filledFrom, nodes[3].get());
}

TEST(PoolingScrollTest, ANodeBackBeforeReuseKeepsItsViewWithoutASetupAndAForcedPassRefillsEveryVisibleNode) {
  PoolWorld w;
  // Clears the shift of the visible area, so that an offset of 300 shows exactly rows 3 to 5.
  w.list->m_marginPos = {0.f, 0.f};
  auto nodes = MakeNodes(10, {100.f, 100.f});
  w.list->Setup(nodes);
  w.world.Step();
  w.ScrollDown(300.f);  // rows 3..5
  const auto last = w.list->GetContentByNode(nodes[5]);
  ASSERT_NE(last, nullptr);
  const int created = w.created;
  // Scrolling up, row 2 comes in before row 5 goes in list order: no cell is free yet.
  w.ScrollDown(200.f);
  EXPECT_EQ(w.created, created + 1);
  EXPECT_FALSE(last->IsVisible());
  const int setupsBefore = w.setupsByNode[nodes[5].get()];
  // No other node has taken row 5's hidden cell in the meantime, so the same view is found for it.
  w.ScrollDown(300.f);
  EXPECT_EQ(w.list->GetContentByNode(nodes[5]), last);
  EXPECT_TRUE(last->IsVisible());
  EXPECT_EQ(w.setupsByNode[nodes[5].get()], setupsBefore) << "shown again without a set-up";

  w.setups = 0;
  w.list->ForceUpdateNode();
  // One set-up for each of the visible rows 3, 4 and 5; the hidden cell is left out.
  EXPECT_EQ(w.setups, 3);
  w.setups = 0;
  w.list->ForceUpdateAllContents();
  // The pool now holds four cells, the three shown and the hidden one of row 2, so this gives four
  // set-ups against three above.
  EXPECT_EQ(w.setups, static_cast<int>(w.list->GetPoolContents().size())) << "hidden cells too";
}

TEST(PoolingScrollTest, FreeCellsAreReusedAndSetupHidesThePoolFirst) {
  PoolWorld w;
  auto nodes = MakeNodes(3, {100.f, 100.f});
  w.list->Setup(nodes);
  ASSERT_EQ(w.created, 3);
  auto others = MakeNodes(2, {100.f, 100.f});
  // Three hidden cells stand ready for two nodes: two are taken over and the third stays hidden.
  w.list->Setup(others);
  EXPECT_EQ(w.created, 3) << "hidden cells serve the new nodes";
  EXPECT_EQ(w.Shown(), 2);
  w.list->Clear();
  EXPECT_EQ(w.Shown(), 0);
}

TEST(PoolingScrollTest, TemplatesPickTheirOwnCellsAndEstimateNodesNeverShown) {
  PoolWorld w;
  auto makeTemplate = [&](const std::string& name) {
    auto go = engine::GameObject::Create(name, w.content.get());
    go->AddComponent<engine::RectTransform>();
    auto t = go->AddComponent<PoolingTestRow>();
    // An inactive template is no row on screen itself, and its copies start hidden until the list
    // shows them.
    go->SetActive(false);
    return t;
  };
  auto wideTemplate = makeTemplate("Wide");
  auto narrowTemplate = makeTemplate("Narrow");
  auto nodes = MakeNodes(8, {100.f, 100.f});
  std::map<const IRecycleScrollNode*, engine::Ref<PoolingTestRow>> kinds;
  for (std::size_t i = 0; i < nodes.size(); ++i) kinds[nodes[i].get()] = i % 2 == 0 ? wideTemplate : narrowTemplate;
  w.list->ContentPrefabFunc = [&](const IRecycleScrollNodePtr& node) -> cPoolingScroll::ContentRef {
    return kinds[node.get()];
  };
  std::vector<std::string> madeFrom;
  w.list->ContentCreateWithPrefabFunc = [&](cPoolingScroll::ContentRef t) -> cPoolingScroll::ContentRef {
    madeFrom.push_back(t->gameObject()->name());
    return engine::Instantiate(t, w.content.get());
  };
  w.list->Setup(nodes);
  // Nodes 0 and 2 share a template but are visible together, so the wide view of node 0 is not
  // free and a second one is made.
  EXPECT_EQ(madeFrom, (std::vector<std::string>{"Wide", "Narrow", "Wide"}));
  EXPECT_EQ(w.created, 0);
  // Of eight nodes three are shown, and the single pass run by Setup visits each of the other five
  // once.
  EXPECT_EQ(wideTemplate->estimates + narrowTemplate->estimates, 5) << "one estimate per node not shown";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w.list->GetCellByNode(nodes[i])->ContentPrefab, kinds[nodes[i].get()]);
}

TEST(PoolingScrollTest, AViewThatCannotBeMadeIsLoggedAndSkipped) {
  PoolWorld w;
  // PoolWorld sets no template-based creation function either, so the list has no way left to make
  // a view.
  w.list->ContentCreateFunc = nullptr;
  w.list->Setup(MakeNodes(2, {100.f, 100.f}));
  EXPECT_TRUE(w.world.HasLog(engine::LogType::Error, "no row view"));
  // A cell enters the pool only once it has a view, so a failed creation leaves nothing behind.
  EXPECT_TRUE(w.list->GetPoolContents().empty());
}

}  // namespace
