/*
 * Drives a scroll view with simulated touches and wheel input, stepping the world so that handlers
 * and LateUpdate run. The ScrollWorld fixture records each change event, which lets tests check
 * both the content's position and the notifications. Input is set before a step and its effect is
 * read afterwards. The last test builds its own view from a derived class to check that overridden
 * handlers still work.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using uitest::UiWorld;

// A 200x200 vertical view over content 1000 tall, content top-anchored (pivot at its top).
struct ScrollWorld : UiWorld {
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  Ref<ScrollRect> view;
  Ref<RectTransform> content;
  std::vector<Vector2> changes;

  ScrollWorld() {
    auto viewGraphic = MakeGraphic("View", canvas->transform(), 100, 100, 200, 200);
    view = viewGraphic->gameObject()->AddComponent<ScrollRect>();
    content = MakeRect("Content", viewGraphic->transform(), 0, 0, 200, 1000);
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    // With anchor and pivot both at the top, the anchored y equals the distance scrolled: 0 shows
    // the top and 1000 - 200 = 800 the bottom.
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({});
    view->SetContent(content);
    view->SetHorizontal(false);
    // The listener captures this, so the fixture must stay at the same address while the view can
    // raise events.
    view->onValueChanged().AddListener([this](Vector2 p) { changes.push_back(p); });
  }
};

TEST(ScrollRectTest, NormalisedPositionFollowsTheContent) {
  ScrollWorld w;
  EXPECT_FLOAT_EQ(w.view->verticalNormalizedPosition(), 1.f) << "top shown";
  w.content->SetAnchoredPosition({0, 400});
  // 400 of the 800 hidden units lie below the view, which gives .5.
  EXPECT_FLOAT_EQ(w.view->verticalNormalizedPosition(), .5f);
  w.content->SetAnchoredPosition({0, 800});
  EXPECT_FLOAT_EQ(w.view->verticalNormalizedPosition(), 0.f);
  w.view->SetVerticalNormalizedPosition(.25f);
  // A quarter of 800 remains below the view, so 800 - 200 = 600 has been scrolled.
  EXPECT_FLOAT_EQ(w.content->anchoredPosition().y, 600.f);
  w.world.Step();
  ASSERT_FALSE(w.changes.empty());
  EXPECT_FLOAT_EQ(w.changes.back().y, .25f);
  const auto n = w.changes.size();
  w.world.Step();
  EXPECT_EQ(w.changes.size(), n) << "no event while nothing moves";
}

TEST(ScrollRectTest, DragMovesTheContentAndInertiaCarriesItOn) {
  ScrollWorld w;
  w.view->SetMovementType(ScrollRect::MovementType::Clamped);
  Input::BeginTouch(0, {200, 150});
  w.world.Step();
  for (int y = 170; y <= 250; y += 20) {
    Input::MoveTouch(0, {200, static_cast<float>(y)});
    w.world.Step();
  }
  // The content has followed the finger from 170 to 250, which is the 80 expected below.
  EXPECT_TRUE(w.view->isDragging());
  // The drag began 20 px up at the threshold crossing; the content moved with the finger since.
  EXPECT_FLOAT_EQ(w.content->anchoredPosition().y, 80.f);
  Input::EndTouch(0);
  w.world.Step();
  EXPECT_FALSE(w.view->isDragging());
  const float speed = w.view->velocity().y;
  EXPECT_GT(speed, 100.f);
  const float atRelease = w.content->anchoredPosition().y;
  w.world.Step(5);
  EXPECT_GT(w.content->anchoredPosition().y, atRelease);
  EXPECT_LT(w.view->velocity().y, speed) << "decelerates";
  // Long enough for the speed to fall under the cutoff of 1, where it is set to exactly zero.
  w.world.Step(300);
  EXPECT_EQ(w.view->velocity(), Vector2());
  EXPECT_LE(w.content->anchoredPosition().y, 800.f) << "clamped content never leaves the view";
}

TEST(ScrollRectTest, ElasticContentSpringsBackInside) {
  ScrollWorld w;
  // The spring does not depend on inertia, so the content has to return with it switched off.
  w.view->SetInertia(false);
  w.content->SetAnchoredPosition({0, -100});  // pulled down past the top
  w.world.Step(60);
  EXPECT_NEAR(w.content->anchoredPosition().y, 0.f, 1.f);
}

TEST(ScrollRectTest, WheelScrollsAndHorizontalStaysFixed) {
  ScrollWorld w;
  Input::SetMousePosition({200, 200});
  Input::AddMouseScroll({0, -30});
  w.world.Step();
  // The wheel's y is negated, so -30 at the default sensitivity of 1 raises the content by 30.
  // That is within the 0 to 800 range and needs no correction.
  EXPECT_FLOAT_EQ(w.content->anchoredPosition().y, 30.f);
  EXPECT_FLOAT_EQ(w.content->anchoredPosition().x, 0.f);
}

class CountingScroll : public Cloneable<CountingScroll, ScrollRect> {
 public:
  int begins = 0;
  void OnBeginDrag(PointerEventData& e) override {
    ++begins;
    // Without the base call the view would never enter its dragging state and OnDrag would ignore
    // every move.
    ScrollRect::OnBeginDrag(e);
  }
};

TEST(ScrollRectTest, DerivedViewsWrapTheHandlers) {
  UiWorld w;
  auto canvas = UiWorld::MakeCanvas("Canvas");
  auto g = UiWorld::MakeGraphic("View", canvas->transform(), 0, 0, 200, 200);
  auto view = g->gameObject()->AddComponent<CountingScroll>();
  auto content = UiWorld::MakeRect("Content", g->transform(), 0, 0, 1000, 200);
  view->SetContent(content);
  Input::BeginTouch(0, {100, 100});
  w.world.Step();
  Input::MoveTouch(0, {50, 100});  // past the threshold: the drag begins here
  w.world.Step();
  Input::MoveTouch(0, {20, 100});
  w.world.Step();
  EXPECT_EQ(view->begins, 1);
  // Only movement after the drag began counts: 20 - 50 = -30. The 50 pixels that crossed the
  // threshold are not applied.
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -30.f);
}

}  // namespace
}  // namespace engine
