/*
 * Checks the hierarchy row against a small real layout: which children get views, how the row and
 * its node grow and shrink, and how binding moves between nodes. HierarchyWorld builds a list, a
 * row and four child nodes, and the test row records each set-up call. Tests call Setup first,
 * then change the fold and read sizes straight from the node; to see views placed again they call
 * PlaceRow.
 */
#include "ui/lists/HierarchyScrollContentBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestSupport.h"

namespace {

class HierarchyTestNode : public cHierarchyScrollNode {
 public:
  HierarchyTestNode() : cHierarchyScrollNode({300.f, 100.f}) {}
  bool IsExclude() const override { return Exclude; }
  engine::Vector2 GetNodeSize() const override {
    // Counting reads shows how far RefreshChilds walked; the counter is mutable because the getter
    // is const.
    ++sizeReads;
    return cHierarchyScrollNode::GetNodeSize();
  }
  bool Exclude = false;
  mutable int sizeReads = 0;
};

class HierarchyTestChildView : public engine::Cloneable<HierarchyTestChildView, ScrollContentBase<HierarchyTestNode>> {};

// Stores the node of each main and child set-up, so tests can tell a reused view from one that was
// set up again.
class HierarchyTestRow : public engine::Cloneable<HierarchyTestRow, HierarchyScrollContentBase> {
 public:
  std::vector<const cHierarchyScrollNode*> mainSetups;
  std::vector<const cHierarchyScrollNode*> childSetups;

 protected:
  void ActMainSetup(engine::Ref<ScrollContentBase<>>, const std::shared_ptr<cHierarchyScrollNode>& node) override {
    mainSetups.push_back(node.get());
  }
  void ActChildSetup(engine::Ref<ScrollContentBase<>>, const std::shared_ptr<cHierarchyScrollNode>& node) override {
    childSetups.push_back(node.get());
  }
};

// A row 300x100 whose child area hangs below it; the list's viewport (world y 410..440) crosses
// only the second child (children 50 high from the area's top at world y 500).
struct HierarchyWorld : engine::uitest::UiWorld {
  engine::Ref<engine::Canvas> canvas = MakeCanvas("Canvas");
  engine::Ref<cRecycleScroll> list;
  engine::Ref<HierarchyTestRow> row;
  engine::Ref<engine::RectTransform> area;
  std::shared_ptr<HierarchyTestNode> node = std::make_shared<HierarchyTestNode>();
  std::vector<std::shared_ptr<HierarchyTestNode>> children;

  HierarchyWorld() {
    auto viewport = MakeRect("Viewport", canvas->transform(), 0, 410, 300, 30);
    list = viewport->gameObject()->AddComponent<cRecycleScroll>();
    list->m_scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    auto rowRect = MakeRect("Row", canvas->transform(), 0, 500, 300, 100);
    row = rowRect->gameObject()->AddComponent<HierarchyTestRow>();
    row->m_mainContent =
        MakeRect("Main", rowRect.get(), 0, 0, 300, 100)->gameObject()->AddComponent<HierarchyTestChildView>();
    area = MakeRect("ChildArea", rowRect.get(), 0, 0, 300, 0);
    // With the pivot at the top, local y is 0 at the upper edge and negative below it, as
    // RefreshChilds counts, and the edge stays put while the height grows.
    area->SetPivot({0, 1});
    auto childTemplate = MakeRect("Child", area.get(), 0, 0, 300, 50);
    // Both anchors sit at the area's top left corner, so child views neither stretch nor shift
    // when its height changes.
    childTemplate->SetAnchorMin({0, 1});
    childTemplate->SetAnchorMax({0, 1});
    row->m_childContentBase = childTemplate->gameObject()->AddComponent<HierarchyTestChildView>();
    row->m_childArea = area;
    for (int i = 0; i < 4; ++i) {
      children.push_back(std::make_shared<HierarchyTestNode>());
      node->AddChild(children.back());
    }
  }
  // Places the row where it stands, as every pass that shows it does.
  void PlaceRow() {
    // Passing the current position back moves nothing but makes SetPosition run RefreshChilds,
    // which a fold change alone does not do.
    const engine::Vector3 p = row->transform()->localPosition();
    row->SetPosition({p.x, p.y});
  }
  std::vector<const cHierarchyScrollNode*> ShownChildren() const {
    std::vector<const cHierarchyScrollNode*> out;
    for (const auto& d : row->ChildDatas())
      if (d.Content->IsVisible()) out.push_back(d.Node.get());
    return out;
  }
};

TEST(HierarchyRowTest, OnlyChildrenOverlappingTheViewportGetViewsAndTheWalkStopsAfterThem) {
  HierarchyWorld w;
  w.row->Setup(w.list, w.node);
  EXPECT_EQ(w.row->mainSetups, std::vector<const cHierarchyScrollNode*>{w.node.get()});
  // In the area's space the viewport spans 410 - 500 = -90 to 440 - 500 = -60, inside the second
  // child's -100 to -50.
  EXPECT_EQ(w.ShownChildren(), std::vector<const cHierarchyScrollNode*>{w.children[1].get()});
  EXPECT_EQ(w.row->childSetups, std::vector<const cHierarchyScrollNode*>{w.children[1].get()});
  EXPECT_FALSE(w.row->m_childContentBase->IsVisible()) << "the template stays hidden";
  // Centred in the 300-wide area, the second child spans y -100..-50.
  EXPECT_EQ(w.row->ChildDatas()[0].Content->transform()->localPosition(), engine::Vector3(150.f, -75.f, 0.f));
  // Children take the template's size; the row grows by the children below its bottom edge.
  EXPECT_EQ(w.children[0]->NodeSize, engine::Vector2(300.f, 50.f));
  // Four children of 50 hang wholly below the row: 100 + 200 = 300.
  EXPECT_EQ(w.node->NodeSize, engine::Vector2(300.f, 300.f));
  EXPECT_FLOAT_EQ(w.area->rect().height, 200.f);

  // Setup has already read the sizes, so the counters restart to measure one walk alone.
  for (auto& c : w.children) c->sizeReads = 0;
  w.row->RefreshChilds();
  EXPECT_EQ(w.children[3]->sizeReads, 0) << "the walk stopped at the third child";
  EXPECT_EQ(w.row->childSetups.size(), 1u) << "the same child keeps its view without a new set-up";
}

TEST(HierarchyRowTest, ExcludedChildrenTakeNoSpaceAndGetNoView) {
  HierarchyWorld w;
  w.children[1]->Exclude = true;
  w.row->Setup(w.list, w.node);
  // The third child moves up into the excluded one's place at -100 to -50, and three children of
  // 50 make the row 100 + 150 = 250 high.
  EXPECT_EQ(w.ShownChildren(), std::vector<const cHierarchyScrollNode*>{w.children[2].get()});
  EXPECT_EQ(w.node->NodeSize, engine::Vector2(300.f, 250.f));
}

TEST(HierarchyRowTest, FoldingShrinksTheRowAndAFullFoldShowsNoChildren) {
  HierarchyWorld w;
  w.row->Setup(w.list, w.node);
  w.node->SetFold(true, 1.f);  // the default curve takes 0.5 s for a full fold
  w.world.StepSeconds(0.25f);
  const float progress = w.node->FoldProgress;
  ASSERT_GT(progress, 0.f);
  ASSERT_LT(progress, 1.f);
  // The default curve falls in a straight line from 1 to 0, so a progress of 0.25 leaves the row
  // 0.75 open and 100 + 150 = 250 high.
  const float open = 1.f - progress;
  EXPECT_NEAR(w.node->NodeSize.y, 100.f + 200.f * open, 0.01f);
  EXPECT_NEAR(w.area->rect().height, 200.f * open, 0.01f);
  w.PlaceRow();
  EXPECT_FALSE(w.ShownChildren().empty()) << "below a full fold the visible children are placed";

  // With zero duration the fold is complete when the call returns, so the size is read without a
  // step.
  w.node->SetFold(true, 0.f);
  EXPECT_EQ(w.node->NodeSize, engine::Vector2(300.f, 100.f));
  w.PlaceRow();
  EXPECT_TRUE(w.ShownChildren().empty());

  w.row->OnToggleFold();
  EXPECT_FALSE(w.node->IsFold);
  // Longer than the curve's 0.5 s, so the unfolding that OnToggleFold started has ended.
  w.world.StepSeconds(0.6f);
  EXPECT_EQ(w.node->NodeSize, engine::Vector2(300.f, 300.f));
}

TEST(HierarchyRowTest, RebindingMovesTheHandlerToTheNewNode) {
  HierarchyWorld w;
  w.row->Setup(w.list, w.node);
  auto other = std::make_shared<HierarchyTestNode>();
  // A single child of 50 gives this node a height of 150, which tells it from the first node's
  // 300.
  other->AddChild(std::make_shared<HierarchyTestNode>());
  w.row->Setup(w.list, other);
  EXPECT_EQ(w.row->Node(), other);
  EXPECT_EQ(other->NodeSize, engine::Vector2(300.f, 150.f));
  // Were the row still subscribed, this full fold would bring the old node down to 100.
  w.node->SetFold(true, 0.f);
  EXPECT_EQ(w.node->NodeSize, engine::Vector2(300.f, 300.f)) << "the old node is no longer resized";
  // Destruction runs OnDestroy and with it Unbind; the fold after it would otherwise shrink the
  // node to 100.
  engine::DestroyImmediate(w.row);
  other->SetFold(true, 0.f);
  EXPECT_EQ(other->NodeSize, engine::Vector2(300.f, 150.f)) << "a destroyed view is unbound";
}

TEST(HierarchyRowTest, ATemplateEstimatesANodeNeverShownWithoutChangingItself) {
  HierarchyWorld w;
  auto fresh = std::make_shared<HierarchyTestNode>();
  for (int i = 0; i < 2; ++i) {
    auto child = std::make_shared<HierarchyTestNode>();
    // Set by hand because the estimate, unlike Setup, does not copy the template's size to the
    // children: 100 + 2 * 40 = 180.
    child->NodeSize = {300.f, 40.f};
    fresh->AddChild(child);
  }
  w.row->ActUpdateNodeSizeInPrefab(fresh);
  EXPECT_EQ(fresh->NodeSize, engine::Vector2(300.f, 180.f));
  fresh->SetFold(true, 0.f);
  w.row->ActUpdateNodeSizeInPrefab(fresh);
  EXPECT_EQ(fresh->NodeSize, engine::Vector2(300.f, 100.f));
  // The area keeps its starting height of 0, since the estimate resizes no rectangle.
  EXPECT_FLOAT_EQ(w.area->rect().height, 0.f);
}

}  // namespace
