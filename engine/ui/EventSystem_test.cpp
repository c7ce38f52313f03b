/*
 * Feeds simulated touches and mouse input to a small UI world and checks which objects receive
 * which events. Input is read once per frame, so a test changes Input, steps the world, and only
 * then looks at the outcome; a press, move and release each get a step of their own. Two fixtures
 * supply the scenes, a pair of overlapping buttons and a list with one row, while Recorder logs
 * events in order of arrival. Tests of ordering and filtering skip the input and query RaycastAll
 * directly.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using uitest::UiWorld;

// Records every event kind it receives, by name.
class Recorder : public Cloneable<Recorder>,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
 public:
  std::vector<std::string> log;
  // Taken from the latest OnDrag, so it is the movement of one frame, not of the whole drag.
  Vector2 lastDelta;
  int lastClickCount = 0;
  void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
  void OnPointerClick(PointerEventData& e) override {
    log.push_back("click");
    lastClickCount = e.clickCount;
  }
  void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
  void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
  void OnDrag(PointerEventData& e) override {
    log.push_back("drag");
    lastDelta = e.delta;
  }
  void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
  void OnScroll(PointerEventData&) override { log.push_back("scroll"); }
  // Matches the exact strings logged above; a misspelt kind gives 0 and would let a check for zero
  // pass.
  int Count(const std::string& kind) const { return static_cast<int>(std::count(log.begin(), log.end(), kind)); }
};

// Back covers x 100 to 300 and y 100 to 200, Front x 150 to 350 and y 120 to 220. The point (200,
// 150) is therefore in both, and (110, 110) in Back alone.
struct Buttons : UiWorld {
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  Ref<Button> back;
  Ref<Button> front;
  int backClicks = 0;
  int frontClicks = 0;

  Buttons() {
    back = MakeGraphic("Back", canvas->transform(), 100, 100, 200, 100)->gameObject()->AddComponent<Button>();
    front = MakeGraphic("Front", canvas->transform(), 150, 120, 200, 100)->gameObject()->AddComponent<Button>();
    // The listeners capture this, so a Buttons object must stay where it was built and not be
    // copied.
    back->onClick().AddListener([this] { ++backClicks; });
    front->onClick().AddListener([this] { ++frontClicks; });
  }
};

TEST(EventSystemTest, ClickReachesTheFrontMostButtonOnly) {
  Buttons w;
  w.Tap({200, 150});  // under both; Front is the later sibling, so in front
  EXPECT_EQ(w.frontClicks, 1);
  EXPECT_EQ(w.backClicks, 0);
  w.Tap({110, 110});  // only Back is here
  EXPECT_EQ(w.backClicks, 1);
  EXPECT_EQ(w.frontClicks, 1);
}

TEST(EventSystemTest, CanvasGroupThatBlocksRaycastsStopsTheHitAndOneThatDoesNotLetsItThrough) {
  struct Case {
    bool blocks;
    int front, back;
  };
  for (const Case c : {Case{false, 0, 1}, Case{true, 1, 0}}) {
    // A new world for each case, so the click counts start at zero.
    Buttons w;
    auto group = w.front->gameObject()->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(c.blocks);
    w.Tap({200, 150});
    EXPECT_EQ(w.frontClicks, c.front) << "blocks " << c.blocks;
    EXPECT_EQ(w.backClicks, c.back) << "blocks " << c.blocks;
  }
}

TEST(EventSystemTest, ParentGroupThatDoesNotBlockIsOverriddenByIgnoreParentGroups) {
  UiWorld w;
  auto canvas = UiWorld::MakeCanvas("Canvas");
  auto panel = UiWorld::MakeRect("Panel", canvas->transform(), 0, 0, 400, 400);
  // The hit test climbs from the button, meets this group on the panel and rejects the hit.
  panel->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  auto button = UiWorld::MakeGraphic("B", panel.get(), 10, 10, 50, 50)->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  w.Tap({20, 20});
  EXPECT_EQ(clicks, 0);
  auto own = button->gameObject()->AddComponent<CanvasGroup>();
  // The button's own group is met first on the way up and ends the group checks there, so the
  // panel's group is no longer asked.
  own->SetIgnoreParentGroups(true);
  w.Tap({20, 20});
  EXPECT_EQ(clicks, 1);
}

TEST(EventSystemTest, NonInteractableButtonsGetNoClick) {
  Buttons w;
  w.front->SetInteractable(false);
  w.Tap({200, 150});
  EXPECT_EQ(w.frontClicks, 0);
  EXPECT_EQ(w.backClicks, 0) << "the disabled button still covers the one behind";
  // Switched back on so that the group added next is the only thing left to stop the click.
  w.front->SetInteractable(true);
  w.front->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
  w.Tap({200, 150});
  EXPECT_EQ(w.frontClicks, 0);
}

TEST(EventSystemTest, PressThenLeaveBeforeReleaseIsNoClick) {
  Buttons w;
  // The move below is about 832 px long, so with this threshold no drag starts. The click then
  // fails only because the release point is off the button.
  w.events->SetPixelDragThreshold(1000);
  Input::BeginTouch(0, {200, 150});
  w.world.Step();
  Input::MoveTouch(0, {900, 600});
  w.world.Step();
  Input::EndTouch(0);
  w.world.Step();
  EXPECT_EQ(w.frontClicks, 0);
}

TEST(EventSystemTest, CanceledTouchReleasesWithoutClick) {
  Buttons w;
  Input::BeginTouch(0, {200, 150});
  w.world.Step();
  // The finger is still over Front, so its position would allow a click; the cancel alone prevents
  // it.
  Input::CancelTouch(0);
  w.world.Step();
  EXPECT_EQ(w.frontClicks, 0);
  EXPECT_EQ(w.front->currentSelectionState(), Selectable::SelectionState::Normal);
}

TEST(EventSystemTest, SortingLayerThenOrderThenHierarchyDecideTheFront) {
  UiWorld w;
  SortingLayer::SetLayers({"Default", "CanvasUI", "ScreenCover"});
  // The lowest order of the three but on the last layer, which shows that the layer is compared
  // before the order.
  auto cover = UiWorld::MakeCanvas("Cover", -5, "ScreenCover");
  auto high = UiWorld::MakeCanvas("High", 10, "CanvasUI");
  auto low = UiWorld::MakeCanvas("Low", 3, "CanvasUI");
  // LowA and LowB tie on layer and order, which leaves the decision to the hierarchy: LowB is the
  // later sibling.
  UiWorld::MakeGraphic("LowA", low->transform(), 0, 0, 100, 100);
  UiWorld::MakeGraphic("LowB", low->transform(), 0, 0, 100, 100);
  UiWorld::MakeGraphic("HighG", high->transform(), 0, 0, 100, 100);
  UiWorld::MakeGraphic("CoverG", cover->transform(), 0, 0, 100, 100);
  auto hits = w.events->RaycastAll({50, 50});
  std::vector<std::string> names;
  for (const auto& h : hits) names.push_back(h.gameObject->name());
  EXPECT_EQ(names, (std::vector<std::string>{"CoverG", "HighG", "LowB", "LowA"}));
  EXPECT_EQ(hits[1].index, 1);
  EXPECT_TRUE(w.events->RaycastAll({500, 500}).empty());
}

TEST(EventSystemTest, NestedCanvasDrawsWithItsParentUnlessItOverridesSorting) {
  UiWorld w;
  auto root = UiWorld::MakeCanvas("Root", 5);
  auto nestedRt = UiWorld::MakeRect("Nested", root->transform(), 0, 0, 100, 100);
  auto nested = nestedRt->gameObject()->AddComponent<Canvas>();
  nested->SetSortingOrder(-10);
  UiWorld::MakeGraphic("Inner", nestedRt.get(), 0, 0, 100, 100);
  UiWorld::MakeGraphic("Later", root->transform(), 0, 0, 100, 100);
  EXPECT_EQ(w.events->RaycastAll({50, 50}).front().gameObject->name(), "Later");
  nested->SetOverrideSorting(true);
  // Now 20 is compared with the root's 5, so Inner comes out in front although Nested is the
  // earlier sibling of Later.
  nested->SetSortingOrder(20);
  EXPECT_EQ(w.events->RaycastAll({50, 50}).front().gameObject->name(), "Inner");
}

TEST(EventSystemTest, RaycastSkipsWhatIsNotATargetOrIsMaskedOrFiltered) {
  UiWorld w;
  auto canvas = UiWorld::MakeCanvas("Canvas");
  auto maskRt = UiWorld::MakeRect("Mask", canvas->transform(), 0, 0, 100, 100);
  maskRt->gameObject()->AddComponent<RectMask2D>();
  // Wide reaches to x 300 but the mask ends at 100, so (200, 50) lies inside the graphic and is
  // still rejected.
  auto wide = UiWorld::MakeGraphic("Wide", maskRt.get(), 0, 0, 300, 100);
  EXPECT_EQ(w.events->RaycastAll({50, 50}).size(), 1u);
  EXPECT_TRUE(w.events->RaycastAll({200, 50}).empty()) << "outside the mask";
  wide->SetRaycastTarget(false);
  EXPECT_TRUE(w.events->RaycastAll({50, 50}).empty());
  // Made a target again, so that the empty result below can only come from the raycaster.
  wide->SetRaycastTarget(true);
  canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_TRUE(w.events->RaycastAll({50, 50}).empty()) << "raycaster switched off";
}

// Accepts x below 50, the left half of the 100 px graphic used in the next test: 25 passes and 75
// does not.
class LeftHalfOnly : public Cloneable<LeftHalfOnly>, public ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(Vector2 p, const Camera*) override { return p.x < 50.f; }
};

TEST(EventSystemTest, RaycastFilterDecidesPerPoint) {
  UiWorld w;
  auto canvas = UiWorld::MakeCanvas("Canvas");
  auto g = UiWorld::MakeGraphic("G", canvas->transform(), 0, 0, 100, 100);
  g->gameObject()->AddComponent<LeftHalfOnly>();
  EXPECT_EQ(w.events->RaycastAll({25, 50}).size(), 1u);
  EXPECT_TRUE(w.events->RaycastAll({75, 50}).empty());
}

// List has a handler but nothing to hit, and Row can be hit but has no handler, so events have to
// climb from Row to List. Each member's initializer uses earlier ones, so the declaration order
// matters.
struct DragWorld : UiWorld {
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  Ref<RectTransform> list = MakeRect("List", canvas->transform(), 0, 0, 400, 400);
  Ref<Recorder> listRec = list->gameObject()->AddComponent<Recorder>();
  Ref<Image> row = MakeGraphic("Row", list.get(), 0, 0, 400, 50);
};

TEST(EventSystemTest, DragBeginsAfterTheThresholdAndReachesTheNearestAncestorHandler) {
  DragWorld w;
  Input::BeginTouch(0, {100, 20});
  w.world.Step();
  Input::MoveTouch(0, {105, 20});  // 5 px: below the 10 px threshold
  w.world.Step();
  EXPECT_EQ(w.listRec->Count("begin"), 0);
  Input::MoveTouch(0, {100, 40});  // 20 px from the press
  w.world.Step();
  EXPECT_EQ(w.listRec->Count("begin"), 1);
  // The first drag event arrives in the same step as the begin.
  EXPECT_EQ(w.listRec->Count("drag"), 1);
  // Measured from the previous frame at (105, 20), not from the press at (100, 20).
  EXPECT_EQ(w.listRec->lastDelta, Vector2(-5, 20));
  Input::EndTouch(0);
  w.world.Step();
  EXPECT_EQ(w.listRec->Count("end"), 1);
  EXPECT_EQ(w.listRec->Count("click"), 0) << "a drag is no click";
  EXPECT_EQ(w.listRec->Count("down"), 1) << "the row has no handler; the list took the press";
}

TEST(EventSystemTest, ANearerDragHandlerTakesTheDragFromTheAncestor) {
  DragWorld w;
  auto rowRec = w.row->gameObject()->AddComponent<Recorder>();
  Input::BeginTouch(0, {100, 20});
  w.world.Step();
  // This point is already below the 50 px row, yet the drag goes to the row, because the handler
  // was picked at the press.
  Input::MoveTouch(0, {100, 60});
  w.world.Step();
  EXPECT_EQ(rowRec->Count("begin"), 1);
  EXPECT_EQ(w.listRec->Count("begin"), 0);
}

TEST(EventSystemTest, EnterAndExitFollowTheFingerAndDoubleTapsCount) {
  DragWorld w;
  w.Tap({100, 20});
  // Enter precedes down because a finger hovers nothing before it lands, and exit comes last
  // because lifting it ends the hover.
  EXPECT_EQ(w.listRec->log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
  // The first tap's pointer record is gone by now; the count of 2 relies on the click memory kept
  // per finger.
  w.Tap({100, 20});
  EXPECT_EQ(w.listRec->lastClickCount, 2) << "two taps within 0.3 s";
}

TEST(EventSystemTest, MouseHoversClicksAndScrolls) {
  DragWorld w;
  // No button is held: hovering alone has to produce the enter event.
  Input::SetMousePosition({100, 20});
  w.world.Step();
  EXPECT_EQ(w.listRec->log, (std::vector<std::string>{"enter"}));
  EXPECT_TRUE(w.events->IsPointerOverGameObject(-1));
  Input::PressMouseButton(0);
  w.world.Step();
  Input::ReleaseMouseButton(0);
  // Release and scroll fall in the same step and both must arrive, the scroll after the click.
  Input::AddMouseScroll({0, 1});
  w.world.Step();
  EXPECT_EQ(w.listRec->Count("click"), 1);
  EXPECT_EQ(w.listRec->Count("scroll"), 1);
  Input::SetMousePosition({1000, 700});
  w.world.Step();
  EXPECT_EQ(w.listRec->log.back(), "exit");
}

TEST(EventSystemTest, EventTriggerRunsItsCallbacksPerKind) {
  UiWorld w;
  auto canvas = UiWorld::MakeCanvas("Canvas");
  auto g = UiWorld::MakeGraphic("G", canvas->transform(), 0, 0, 100, 100);
  auto trigger = g->gameObject()->AddComponent<EventTrigger>();
  std::vector<Vector2> downs;
  int clicks = 0;
  // Copies the position out, since the event record goes on changing while the pointer lives.
  trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData& e) { downs.push_back(e.position); });
  trigger->AddListener(EventTriggerType::PointerClick, [&](PointerEventData&) { ++clicks; });
  w.Tap({30, 40});
  EXPECT_EQ(downs, (std::vector<Vector2>{{30, 40}}));
  EXPECT_EQ(clicks, 1);
}

TEST(EventSystemTest, ADestroyedButtonTakesNoMoreEvents) {
  Buttons w;
  Input::BeginTouch(0, {200, 150});
  w.world.Step();
  // Destroyed between press and release. Back is then the object under the finger, but it was not
  // the one pressed, so it gets no click either.
  DestroyImmediate(w.front->gameObject());
  Input::EndTouch(0);
  w.world.Step();
  EXPECT_EQ(w.frontClicks, 0);
  EXPECT_EQ(w.backClicks, 0);
  // A fresh tap shows that Back is reachable once Front is gone.
  w.Tap({200, 150});
  EXPECT_EQ(w.backClicks, 1);
}

TEST(EventSystemTest, DisabledEventSystemSendsNothing) {
  Buttons w;
  // Disabling takes the system off the shared list, so current() finds none and the loop step does
  // nothing.
  w.events->SetEnabled(false);
  EXPECT_EQ(EventSystem::current(), nullptr);
  w.Tap({200, 150});
  EXPECT_EQ(w.frontClicks, 0);
}

}  // namespace
}  // namespace engine
