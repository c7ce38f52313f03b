/*
 * Builds small UI trees and checks the world rectangles and preferred sizes that the layout
 * components give their children. Each test constructs a fixture with a 400x200 box whose lower
 * left corner is at (100, 100), adds children, configures a layout component on the box and runs a
 * layout pass. The pass is either forced at once or left to a world step. World y grows upwards,
 * so rows are counted down from the box's top at 300.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using uitest::UiWorld;

struct Layout : UiWorld {
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  Ref<RectTransform> box = MakeRect("Box", canvas->transform(), 100, 100, 400, 200);
  std::vector<Ref<RectTransform>> kids;
  void AddKids(int n, Vector2 size = {50, 30}) {
    for (int i = 0; i < n; ++i) kids.push_back(MakeRect("K" + std::to_string(i), box.get(), 0, 0, size.x, size.y));
  }
  // Indexes kids without a bounds check, so AddKids must have made at least i + 1 children.
  Rect WorldRect(int i) const { return RectTransformUtility::GetWorldRect(*kids[static_cast<std::size_t>(i)]); }
};

TEST(LayoutGroupTest, HorizontalPlacesThreeChildrenWithSpacingAndPadding) {
  Layout w;
  w.AddKids(3);
  auto g = w.box->gameObject()->AddComponent<HorizontalLayoutGroup>();
  g->SetPadding({10, 20, 5, 15});
  g->SetSpacing(8);
  g->SetChildControlWidth(false);
  g->SetChildControlHeight(false);
  g->SetChildForceExpandWidth(false);
  g->SetChildForceExpandHeight(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(w.box.get());
  // Upper left: x from the left padding, y from the top padding (box top is 300).
  EXPECT_EQ(w.WorldRect(0), Rect(110, 265, 50, 30));
  // Each child starts one width plus one spacing after the last: 110 + 50 + 8 = 168.
  EXPECT_EQ(w.WorldRect(1), Rect(168, 265, 50, 30));
  EXPECT_EQ(w.WorldRect(2), Rect(226, 265, 50, 30));
  EXPECT_FLOAT_EQ(g->GetPreferredSize(0), 10 + 150 + 16 + 20);
  EXPECT_FLOAT_EQ(g->GetPreferredSize(1), 5 + 30 + 15);

  g->SetChildAlignment(TextAnchor::MiddleCenter);
  LayoutRebuilder::ForceRebuildLayoutImmediate(w.box.get());
  // Inner width 370, used 166: 102 on each side; inner height 180, used 30: 75 above.
  EXPECT_EQ(w.WorldRect(0), Rect(212, 190, 50, 30));
}

TEST(LayoutGroupTest, VerticalControlsAndExpandsChildSizes) {
  Layout w;
  w.AddKids(2);
  auto e = w.kids[1]->gameObject()->AddComponent<LayoutElement>();
  e->preferredHeight = 60;
  auto g = w.box->gameObject()->AddComponent<VerticalLayoutGroup>();
  g->SetSpacing(10);
  g->SetChildForceExpandHeight(false);  // widths controlled and expanded, heights preferred
  w.world.Step();                       // laid out at the end of the frame
  // K0 has no preferred height, so controlling its height reduces it to 0 in spite of the 30 it
  // was made with. K1 then starts one spacing lower: 300 - 0 - 10 - 60 = 230.
  EXPECT_EQ(w.WorldRect(0), Rect(100, 300, 400, 0));
  EXPECT_EQ(w.WorldRect(1), Rect(100, 230, 400, 60));
  e->ignoreLayout = true;
  auto hidden = w.kids[0];
  hidden->gameObject()->SetActive(false);
  w.world.Step();
  EXPECT_FLOAT_EQ(g->GetPreferredSize(1), 0.f) << "ignored and inactive children take no room";
}

TEST(LayoutGroupTest, GridFillsRowsFromTheStartCorner) {
  Layout w;
  w.AddKids(5);
  auto g = w.box->gameObject()->AddComponent<GridLayoutGroup>();
  g->SetCellSize({100, 50});
  g->SetSpacing({10, 5});
  g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  g->SetConstraintCount(3);
  LayoutRebuilder::ForceRebuildLayoutImmediate(w.box.get());
  EXPECT_EQ(w.WorldRect(0), Rect(100, 250, 100, 50));
  EXPECT_EQ(w.WorldRect(2), Rect(320, 250, 100, 50));
  // The fourth child wraps after three columns: 300 - 50 - 5 - 50 = 195.
  EXPECT_EQ(w.WorldRect(3), Rect(100, 195, 100, 50));
  g->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
  LayoutRebuilder::ForceRebuildLayoutImmediate(w.box.get());
  // The three columns still cover x 100 to 420; only the fill order is mirrored, so child 0 takes
  // the column at 320.
  EXPECT_EQ(w.WorldRect(0), Rect(320, 250, 100, 50));
  EXPECT_FLOAT_EQ(g->GetPreferredSize(0), 320);
  // Five children in three columns need two rows: 2 * 50 + 5 = 105.
  EXPECT_FLOAT_EQ(g->GetPreferredSize(1), 105);
}

TEST(LayoutGroupTest, ContentSizeFitterTakesTheLayoutsPreferredSize) {
  Layout w;
  w.AddKids(4, {80, 20});
  // With the pivot at the top left, fitting the height moves the bottom edge and leaves the top at
  // 600.
  w.box->SetPivot({0, 1});
  w.box->SetAnchoredPosition({100, 600});
  auto g = w.box->gameObject()->AddComponent<VerticalLayoutGroup>();
  g->SetPadding({0, 0, 10, 10});
  g->SetSpacing(5);
  g->SetChildControlHeight(false);
  g->SetChildForceExpandHeight(false);
  auto fit = w.box->gameObject()->AddComponent<ContentSizeFitter>();
  fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  LayoutRebuilder::ForceRebuildLayoutImmediate(w.box.get());
  EXPECT_FLOAT_EQ(w.box->rect().height, 10 + 80 + 15 + 10);
  EXPECT_EQ(w.WorldRect(3), Rect(100, 600 - 10 - 75 - 20, 400, 20));
}

}  // namespace
}  // namespace engine
