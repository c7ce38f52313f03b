/*
 * Drives a nested pair of scroll views by calling the inner view's event handlers directly, then
 * reads back which view drags or whose content moved. The routing and wheel tests run through
 * tables of cases with a new world for each, so no drag state carries over. The context tests set
 * normalised positions and step the world, because a restore takes effect a frame after the
 * switch.
 */
#include "ui/scroll/ExpandScrollRect.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

#include "engine/ui/UiTestSupport.h"

namespace {

using ExpandComponent::ExpandScrollRect;
using ExpandComponent::ScrollContext;

// A horizontal outer view holding a vertical inner view; both over content larger than they are.
struct NestedWorld : engine::uitest::UiWorld {
  engine::Ref<engine::Canvas> canvas = MakeCanvas("Canvas");
  engine::Ref<engine::ScrollRect> outer;
  engine::Ref<ExpandScrollRect> inner;

  // Anchors and pivot sit at the top left corner and the offset is zero, so the wheel test can
  // take a nonzero anchored position as proof of movement.
  static engine::Ref<engine::RectTransform> Content(engine::Ref<engine::RectTransform> view, float w, float h) {
    auto content = MakeRect("Content", view.get(), 0, 0, w, h);
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({});
    return content;
  }

  NestedWorld() {
    auto outerRect = MakeRect("Outer", canvas->transform(), 0, 0, 400, 400);
    outer = outerRect->gameObject()->AddComponent<engine::ScrollRect>();
    outer->SetContent(Content(outerRect, 1600, 400));
    outer->SetVertical(false);
    // Without limits on movement, a scroll is not held back at the edge of the content.
    outer->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    // The inner view sits inside the outer view's content, so a search through its ancestors can
    // find the outer view.
    auto innerRect = MakeRect("Inner", outer->content().get(), 0, 0, 400, 400);
    inner = innerRect->gameObject()->AddComponent<ExpandScrollRect>();
    // The inner content is as wide as its view but 2000 high against 400, which leaves it 1600 to
    // scroll vertically.
    inner->SetContent(Content(innerRect, 400, 2000));
    inner->SetHorizontal(false);
    inner->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    inner->m_isChildScrollRect = true;
  }

  // A whole drag by delta handed to the inner view; answers who was dragging in its middle.
  std::pair<bool, bool> Drag(engine::Vector2 delta) {
    engine::PointerEventData e;
    e.position = {200, 200};
    e.pressPosition = e.position;
    inner->OnInitializePotentialDrag(e);
    // The delta is set after the initialise event, as the direction first matters in OnBeginDrag.
    e.delta = delta;
    e.position = e.position + delta;
    inner->OnBeginDrag(e);
    inner->OnDrag(e);
    // Must be read before OnEndDrag, which ends the drag and would leave both answers false.
    const std::pair<bool, bool> during{outer->isDragging(), inner->isDragging()};
    inner->OnEndDrag(e);
    return during;
  }
};

TEST(ExpandScrollRectTest, AChildViewHandsDragsAcrossItsAxisToTheOuterViewForTheWholeDrag) {
  struct Case {
    bool parentSet;
    bool isChild;
    engine::Vector2 delta;
    bool outerDrags;
    bool innerDrags;
  };
  const std::vector<Case> cases = {
      {true, true, {20, 3}, true, false},   // mainly across: the outer view scrolls
      {false, true, {20, 3}, true, false},  // found among the ancestors
      {true, true, {3, 20}, false, true},   // along its own axis: its own
      {true, true, {10, 10}, false, true},  // equal deltas never route
      {true, false, {20, 3}, false, true},  // not a child: an ordinary view
  };
  for (const auto& c : cases) {
    NestedWorld w;
    // Left unset in the second case, so that the event has to find the outer view through the
    // ancestors.
    if (c.parentSet) w.inner->m_parentScrollRect = w.outer;
    w.inner->m_isChildScrollRect = c.isChild;
    const auto during = w.Drag(c.delta);
    EXPECT_EQ(during.first, c.outerDrags) << c.delta.x << "," << c.delta.y << " parent " << c.parentSet;
    EXPECT_EQ(during.second, c.innerDrags) << c.delta.x << "," << c.delta.y << " parent " << c.parentSet;
    // The outer view must also have received the end of the drag; a begin without an end would
    // leave it dragging.
    EXPECT_FALSE(w.outer->isDragging());
    EXPECT_FALSE(w.inner->IsRoutingToParent()) << "cleared at the end of the drag";
  }
}

TEST(ExpandScrollRectTest, WithoutTheWheelAChildPassesTurnsOnAndOtherViewsIgnoreThem) {
  struct Case {
    bool useWheel;
    bool isChild;
    bool innerMoves;
    bool outerMoves;
  };
  const std::vector<Case> cases = {
      {true, true, true, false},
      {false, true, false, true},
      {false, false, false, false},
  };
  for (const auto& c : cases) {
    NestedWorld w;
    w.inner->m_parentScrollRect = w.outer;
    w.inner->m_useWheelScroll = c.useWheel;
    w.inner->m_isChildScrollRect = c.isChild;
    engine::PointerEventData e;
    // Turns the wheel on both axes, so that the vertical inner view and the horizontal outer view
    // could each react.
    e.scrollDelta = {-1, -1};
    // With the wheel in use the inner view keeps the event even as a child. Without it, a child
    // passes the event on and an ordinary view drops it.
    w.inner->OnScroll(e);
    EXPECT_EQ(w.inner->content()->anchoredPosition() != engine::Vector2(), c.innerMoves) << c.useWheel << c.isChild;
    EXPECT_EQ(w.outer->content()->anchoredPosition() != engine::Vector2(), c.outerMoves) << c.useWheel << c.isChild;
  }
}

TEST(ExpandScrollRectTest, ContextsRememberPositionsAndRestoreThemOnTheNextFrame) {
  NestedWorld w;
  w.inner->Setup("tab1");
  EXPECT_EQ(w.inner->CurrentContextID(), std::optional<std::string>("tab1"));
  w.inner->SetVerticalNormalizedPosition(0.25f);
  // Saves 0.25 into "tab1" at once, while the move to the new "tab2" waits for the next frame.
  w.inner->SwitchContext("tab2");
  EXPECT_FLOAT_EQ(w.inner->verticalNormalizedPosition(), 0.25f) << "restored only after a frame";
  w.world.Step();
  EXPECT_EQ(w.inner->normalizedPosition(), engine::Vector2(0.f, 0.f)) << "a new id starts at (0, 0)";
  w.inner->SetVerticalNormalizedPosition(0.75f);
  // Saves 0.75 into "tab2" before going back, which is what the second return to "tab2" finds.
  w.inner->SwitchContext("tab1");
  w.world.Step();
  EXPECT_FLOAT_EQ(w.inner->verticalNormalizedPosition(), 0.25f);
  w.inner->SwitchContext("tab2");
  w.world.Step();
  EXPECT_FLOAT_EQ(w.inner->verticalNormalizedPosition(), 0.75f);

  w.inner->SetVerticalNormalizedPosition(0.5f);
  // Stores the position without a switch, so the current context reads 0.5 immediately and no step
  // is needed.
  w.inner->UpdateContext();
  EXPECT_FLOAT_EQ(w.inner->CurrentContext()->ScrollPosition().y, 0.5f);
  w.inner->Setup("fresh");  // empties the cache
  // "tab2" held 0.5 before Setup dropped it; the id now gets a new context and starts at (0, 0).
  w.inner->SwitchContext("tab2");
  w.world.Step();
  EXPECT_EQ(w.inner->normalizedPosition(), engine::Vector2(0.f, 0.f));
  // A null context is ignored even with save and restore set, so "tab2" stays current.
  w.inner->SwitchContext(nullptr, true, true);
  EXPECT_EQ(w.inner->CurrentContextID(), std::optional<std::string>("tab2"));
}

TEST(ScrollContextTest, AnIdIsRequiredAndNamesTheContext) {
  try {
    ScrollContext missing(std::nullopt);
    // Reached only if the constructor accepts the missing id, which would otherwise pass
    // unnoticed.
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "ScrollContext's ID must not be null.");
  }
  ScrollContext a(std::string("a"));
  ScrollContext b(std::string("a"));
  // The positions now differ while the ids match, so the equality below can rest on the id alone.
  b.SetScrollPosition({0.f, 1.f});
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == ScrollContext(std::string("b")));
  EXPECT_EQ(a.ScrollPosition(), engine::Vector2());
  std::unordered_set<ScrollContext> set{a};
  // The set holds a copy of a, yet finds b: hash and equality both use the id, as a hashed
  // container requires of equal keys.
  EXPECT_EQ(set.count(b), 1u);
}

}  // namespace
