/*
 * Drives a carousel and an endless scroll rect through small UI worlds and checks page, dots,
 * buttons and content position. Each carousel test builds a fresh fixture, sets the options it
 * needs, calls Setup with its pages, and then pages by button, index, drag or direct move. Options
 * are written before Setup, and frames are stepped before a position is measured. The scroll rect
 * tests instead place the content by normalized position between the begin and end of a drag, so
 * the snap decision depends on exact numbers.
 */
#include "foundation/widgets/carousel/Carousel.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/widgets/carousel/CarouselParts.h"
#include "foundation/widgets/carousel/cLoopScrollRect.h"

namespace {

using engine::uitest::UiWorld;

// Wires by hand what a screen template would otherwise provide: a 400 by 200 view with its
// content, an indicator with a dot to copy, and a controller with two buttons. Setup is left to
// the tests, so that they can change options first.
struct CarouselFixture : UiWorld {
  engine::Ref<engine::Canvas> canvas = MakeCanvas("Canvas");
  engine::Ref<Carousel> carousel;
  engine::Ref<CarouselScrollRect> scroll;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<CarouselIndicator> indicator;
  engine::Ref<CarouselController> controller;

  CarouselFixture() {
    auto root = MakeRect("Carousel", canvas->transform(), 440, 260, 400, 200);
    carousel = root->gameObject()->AddComponent<Carousel>();
    auto view = MakeRect("Scroll", root.get(), 0, 0, 400, 200);
    // The centred pivot puts the view's local origin in its middle. PageOffset relies on this: a
    // page in the middle of the view then reads 0.
    view->SetPivot({0.5f, 0.5f});
    view->SetAnchoredPosition({200, 100});
    scroll = view->gameObject()->AddComponent<CarouselScrollRect>();
    content = MakeRect("Content", view.get(), 0, 0, 2000, 200);
    content->SetPivot({0, 0.5f});
    auto layout = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // The layout neither resizes nor stretches its children, so pages keep their width of 400 and
    // neighbours lie 400 apart.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    scroll->SetContent(content);
    scroll->SetVertical(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    carousel->m_scrollRect = scroll;

    indicator = MakeRect("Dots", root.get(), 0, 0, 100, 10)->gameObject()->AddComponent<CarouselIndicator>();
    auto dot = MakeRect("Dot", indicator->transform(), 0, 0, 10, 10)->gameObject()->AddComponent<CarouselIndicatorDot>();
    dot->m_active = engine::GameObject::Create("Lit", dot->transform());
    dot->m_inactive = engine::GameObject::Create("Unlit", dot->transform());
    indicator->m_dotSource = dot;
    carousel->m_indicator = indicator;

    controller = engine::GameObject::Create("Buttons", root.get())->AddComponent<CarouselController>();
    controller->m_prevButton = engine::GameObject::Create("Prev", controller->transform())->AddComponent<engine::Button>();
    controller->m_nextButton = engine::GameObject::Create("Next", controller->transform())->AddComponent<engine::Button>();
    carousel->m_controller = controller;
  }

  // Pages are as wide as the view, so one page fills it. They start under the canvas, while
  // PageOffset looks for them under the content, so it can be used only after Setup.
  std::vector<engine::Ref<engine::GameObject>> Pages(int n) {
    std::vector<engine::Ref<engine::GameObject>> pages;
    for (int i = 0; i < n; ++i) {
      auto page = MakeRect("Page" + std::to_string(i), canvas->transform(), 0, 0, 400, 200);
      page->SetPivot({0.5f, 0.5f});
      pages.push_back(page->gameObject());
    }
    return pages;
  }
  std::vector<int> Lit() const {
    std::vector<int> out;
    for (const auto& d : indicator->Dots()) out.push_back(d->IsLit() ? 1 : 0);
    return out;
  }
  // Where page i's centre is, in the scroll view's space (0 = shown).
  float PageOffset(int logical) const {
    // A looping carousel can order its children differently from its pages, so the logical index
    // goes through the table before it picks a child.
    const int child = scroll->InternalIndexTable().at(logical);
    auto* rt = dynamic_cast<engine::RectTransform*>(content->children()[child]);
    const engine::Rect r = rt->rect();
    return scroll->transform()->InverseTransformPoint(rt->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0})).x;
  }
};

// Four pages with the last argument true count as two pages and their copies. Index 2 lights dot 0
// and index 3 lights dot 1, the index modulo 2.
TEST(CarouselTest, TwoPagesGivenTwiceMakeTwoDotsAndTheCopiesLightTheSameDots) {
  CarouselFixture f;
  f.carousel->Setup(f.Pages(4), nullptr, true);
  ASSERT_EQ(f.indicator->Dots().size(), 2u);
  EXPECT_EQ(f.Lit(), (std::vector<int>{1, 0}));
  f.carousel->SelectIndex(2);
  EXPECT_EQ(f.Lit(), (std::vector<int>{1, 0}));
  f.carousel->SelectIndex(3);
  EXPECT_EQ(f.Lit(), (std::vector<int>{0, 1}));
}

TEST(CarouselTest, OnePageHasNoDotsNoPagingButtonsAndSnapsBack) {
  CarouselFixture f;
  f.carousel->m_autoScrollIntervalSec = 1.f;
  f.carousel->Setup(f.Pages(1), nullptr, false);
  // The fixture's own source dot is not part of Dots(), so the list is empty here although that
  // dot exists.
  EXPECT_TRUE(f.indicator->Dots().empty());
  EXPECT_FALSE(f.controller->m_prevButton->gameObject()->activeSelf());
  EXPECT_FALSE(f.controller->m_nextButton->gameObject()->activeSelf());
  // At an interval of 1 second, 2.5 seconds leave room for two automatic advances, yet the index
  // must stay 0.
  f.world.StepSeconds(2.5f);
  EXPECT_EQ(f.carousel->CurrentIndex(), 0);
}

TEST(CarouselTest, AtTheEndsANonLoopingCarouselOnlyRestartsTheAdvanceDelay) {
  CarouselFixture f;
  f.carousel->m_autoScrollIntervalSec = 3.f;
  f.carousel->m_autoScrollRestoreSec = 5.f;
  f.carousel->Setup(f.Pages(3), nullptr, false);
  f.world.StepSeconds(1.f);
  f.carousel->OnPrevButton();
  EXPECT_EQ(f.carousel->CurrentIndex(), 0);
  // The timer holds the 5 seconds of m_autoScrollRestoreSec, not the 3 second interval, which
  // shows that the press was noticed although the page stayed.
  EXPECT_FLOAT_EQ(f.carousel->AutoScrollTimer(), 5.f);
  EXPECT_FALSE(f.controller->m_prevButton->interactable());
  f.carousel->SelectIndex(0);  // the current page's dot
  EXPECT_EQ(f.carousel->CurrentIndex(), 0);
  f.carousel->SelectIndex(2);
  f.carousel->OnNextButton();
  EXPECT_EQ(f.carousel->CurrentIndex(), 2);
  EXPECT_FALSE(f.controller->m_nextButton->interactable());
}

TEST(CarouselTest, AQuickFlickSwitchesToTheNeighbourAndASmallSlowDragDoesNot) {
  CarouselFixture f;
  f.carousel->Setup(f.Pages(3), nullptr, false);
  f.world.Step(3);
  EXPECT_NEAR(f.PageOffset(0), 0.f, 0.5f);

  engine::PointerEventData slow;
  // Setting the click time back by a second makes the drag count as slow without stepping the
  // world. The flick below uses the current time instead.
  slow.clickTime = engine::Time::unscaledTime() - 1.f;
  f.scroll->OnBeginDrag(slow);
  slow.delta = {-10, 0};
  slow.position = {-10, 0};
  f.scroll->OnDrag(slow);
  EXPECT_EQ(f.carousel->CurrentIndex(), 0);
  f.scroll->OnEndDrag(slow);
  f.world.StepSeconds(0.3f);
  EXPECT_NEAR(f.PageOffset(0), 0.f, 0.5f);  // snapped back

  engine::PointerEventData flick;
  flick.clickTime = engine::Time::unscaledTime();
  f.scroll->OnBeginDrag(flick);
  flick.delta = {-90, 0};
  f.scroll->OnDrag(flick);
  // The page changes during OnDrag, before any OnEndDrag is sent.
  EXPECT_EQ(f.carousel->CurrentIndex(), 1);
  EXPECT_TRUE(f.scroll->IsMoving());
  EXPECT_FALSE(f.scroll->IsDragging());  // one drag switches one page at most
  f.world.StepSeconds(0.3f);
  EXPECT_NEAR(f.PageOffset(1), 0.f, 0.5f);
}

TEST(CarouselTest, AnImmediateMoveEndsAMoveUnderWaySoDragsWorkAgain) {
  CarouselFixture f;
  f.carousel->Setup(f.Pages(3), nullptr, false);
  f.world.Step(3);
  f.scroll->MoveTo(1, 0.3f, false, false);
  ASSERT_TRUE(f.scroll->IsMoving());
  // A duration of 0 takes effect within the call, so IsMoving is already false on the next line.
  f.scroll->MoveTo(2, 0.f, false, false);
  EXPECT_FALSE(f.scroll->IsMoving());
  // Half a second is longer than the 0.3 seconds of the first move, so a leftover of it would have
  // shifted the content by now.
  f.world.StepSeconds(0.5f);
  EXPECT_NEAR(f.PageOffset(2), 0.f, 0.5f) << "the cancelled move does not pull the content back";
  engine::PointerEventData drag;
  drag.clickTime = engine::Time::unscaledTime() - 1.f;
  f.scroll->OnBeginDrag(drag);
  EXPECT_TRUE(f.scroll->IsDragging());
}

TEST(CarouselTest, ALoopingCarouselKeepsAPageOnEachSide) {
  CarouselFixture f;
  f.carousel->m_useLoop = true;
  f.carousel->Setup(f.Pages(5), nullptr, false);
  f.world.Step(3);
  // The last page lies directly before the first.
  EXPECT_EQ(f.scroll->InternalIndexTable().at(4) + 1, f.scroll->InternalIndexTable().at(0));
  EXPECT_NEAR(f.PageOffset(0), 0.f, 0.5f);
  // One page width to the left of the shown page, ready for a step backwards.
  EXPECT_NEAR(f.PageOffset(4), -400.f, 0.5f);
  f.carousel->OnPrevButton();
  EXPECT_EQ(f.carousel->CurrentIndex(), 4);
  f.world.StepSeconds(0.3f);
  const int p = f.scroll->InternalIndexTable().at(4);
  // Strictly between the first and last of five children, so the page now shown again has a
  // neighbour on both sides.
  EXPECT_GT(p, 0);
  EXPECT_LT(p, 4);
  EXPECT_NEAR(f.PageOffset(4), 0.f, 0.5f);
}

// Each round starts in a new world, so the previous start index is carried over by hand. In round
// 0 last is -1, which no page matches. Several rounds are needed because one random pick could
// differ by luck: an independent even pick among 3 pages would pass all seven later rounds only
// about 6 times in 100.
TEST(CarouselTest, ARandomStartWithAnIdNeverRepeatsThePreviousPage) {
  int last = -1;
  for (int round = 0; round < 8; ++round) {
    CarouselFixture f;
    if (round > 0) Carousel::StartIndices()["banner"] = last;  // the world reset forgot it
    f.carousel->m_useRandomStart = true;
    f.carousel->m_id = "banner";
    f.carousel->Setup(f.Pages(3), nullptr, false);
    EXPECT_NE(f.carousel->CurrentIndex(), last);
    last = f.carousel->CurrentIndex();
    EXPECT_EQ(Carousel::StartIndices()["banner"], last);
  }
  CarouselFixture one;
  one.carousel->m_useRandomStart = true;
  one.carousel->m_id = "single";
  // The remembered index is the only page there is, so the rule against repeating has to give way.
  Carousel::StartIndices()["single"] = 0;
  one.carousel->Setup(one.Pages(1), nullptr, false);
  EXPECT_EQ(one.carousel->CurrentIndex(), 0);
}

// The content is 1200 wide in a view of 400, which leaves 800 to scroll. Position 0.5 is therefore
// one view width from either end.
struct LoopFixture : UiWorld {
  engine::Ref<cLoopScrollRect> loop;
  std::vector<bool> ends;
  LoopFixture() {
    auto canvas = MakeCanvas("Canvas");
    auto view = MakeRect("Loop", canvas->transform(), 0, 0, 400, 200);
    loop = view->gameObject()->AddComponent<cLoopScrollRect>();
    auto content = MakeRect("Content", view.get(), 0, 0, 1200, 200);
    loop->SetContent(content);
    loop->SetVertical(false);
    // Without inertia, the movement after a drag comes from the snap alone.
    loop->SetInertia(false);
    loop->SetOnScrollMaxEvent([this](bool right) { ends.push_back(right); });
    loop->SetHorizontalNormalizedPosition(0.5f);
    world.Step();
  }
  void DragFromTo(float from, float to) {
    // The event must be owned by a shared_ptr, because OnBeginDrag keeps it through
    // weak_from_this().
    auto e = std::make_shared<engine::PointerEventData>();
    // The start position is set before OnBeginDrag, which records it as the reference for the
    // threshold.
    loop->SetHorizontalNormalizedPosition(from);
    loop->OnBeginDrag(*e);
    loop->SetHorizontalNormalizedPosition(to);
    loop->OnEndDrag(*e);
  }
};

TEST(LoopScrollTest, ASlowDragPastTheThresholdSnapsToTheEndRecentresAndReports) {
  LoopFixture f;
  // The move of 0.1 exceeds the threshold of 0.05, so the snap aims at 1. The distance shrinks
  // from 0.4 to 0.1, 0.025 and 0.00625, and the fourth step lands on the end, well within 20
  // frames.
  f.DragFromTo(0.5f, 0.6f);
  EXPECT_TRUE(f.loop->IsSnapping());
  f.world.Step(20);
  EXPECT_FALSE(f.loop->IsSnapping());
  EXPECT_FLOAT_EQ(f.loop->horizontalNormalizedPosition(), 0.5f);
  EXPECT_EQ(f.ends, (std::vector<bool>{true}));

  f.DragFromTo(0.5f, 0.52f);  // within the threshold: back to the middle, no event
  f.world.Step(30);
  EXPECT_NEAR(f.loop->horizontalNormalizedPosition(), 0.5f, 1e-4f);
  EXPECT_EQ(f.ends.size(), 1u);

  // Still above 0.3, so the threshold decides here too. The position fell, so the target is 0 and
  // the event reports false.
  f.DragFromTo(0.5f, 0.35f);
  f.world.Step(20);
  EXPECT_EQ(f.ends, (std::vector<bool>{true, false}));
}

TEST(LoopScrollTest, DraggingAgainStopsASnapAndAFastFlingIsLeftToItsMotion) {
  LoopFixture f;
  f.DragFromTo(0.5f, 0.6f);
  auto again = std::make_shared<engine::PointerEventData>();
  f.loop->OnBeginDrag(*again);
  EXPECT_FALSE(f.loop->IsSnapping());
  f.loop->OnEndDrag(*again);

  LoopFixture fling;
  auto e = std::make_shared<engine::PointerEventData>();
  fling.loop->OnBeginDrag(*e);
  // Position 0.8 lies in the zone where the speed is consulted. At 0.6 the threshold branch would
  // snap whatever the speed.
  fling.loop->SetHorizontalNormalizedPosition(0.8f);
  fling.loop->SetVelocity({-2000, 0});
  fling.loop->OnEndDrag(*e);
  EXPECT_FALSE(fling.loop->IsSnapping());
}

}  // namespace
