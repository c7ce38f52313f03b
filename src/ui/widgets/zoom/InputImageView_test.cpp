/*
 * Checks panning, zooming and the way gestures exclude each other, on a frame with one child
 * picture. Pinches go through the simulated touch input and need world steps to be noticed,
 * whereas drags, wheel and pointer events are called directly on the view. Each test or case
 * builds its own world, so scale and position start from their defaults.
 */
#include "ui/widgets/zoom/InputImageView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/World.h"

namespace {

// The frame carries the view and the picture is its child, so panning shows up as the picture's
// local position. The constructor already reports a pointer entering, because without that no
// pinch would be watched.
struct ImageViewWorld {
  engine::testing::World world;
  engine::Ref<engine::RectTransform> frame;
  engine::Ref<engine::RectTransform> picture;
  engine::Ref<InputImageView> view;

  ImageViewWorld() {
    auto frameObj = engine::GameObject::Create("Frame");
    frame = frameObj->AddComponent<engine::RectTransform>();
    auto pictureObj = engine::GameObject::Create("Picture", frame.get());
    picture = pictureObj->AddComponent<engine::RectTransform>();
    view = frameObj->AddComponent<InputImageView>();
    view->m_baseRectTransform = frame;
    view->m_viewContent = picture;
    engine::PointerEventData e;
    view->OnPointerEnter(e);
  }

  // Two fingers at a and b, then moved to a2 and b2 within one frame.
  void Pinch(float a, float b, float a2, float b2) {
    engine::Input::BeginTouch(0, {a, 0.f});
    engine::Input::BeginTouch(1, {b, 0.f});
    // This step lets the view see the starting spread; the step after the moves then has a
    // distance to compare with.
    world.Step();
    engine::Input::MoveTouch(0, {a2, 0.f});
    engine::Input::MoveTouch(1, {b2, 0.f});
    world.Step();
  }
  void Lift() {
    engine::Input::EndTouch(0);
    engine::Input::EndTouch(1);
    world.Step(2);
  }
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    engine::PointerEventData e;
    e.position = from;
    view->OnBeginDrag(e);
    e.position = to;
    view->OnDrag(e);
    view->OnEndDrag(e);
  }
};

TEST(InputImageViewTest, OnePinchFrameMovesTheScaleByTheCappedStepOnly) {
  // The small spread grows by 0.2 pixels, below the cap, so it counts in full: 0.2 * 0.1 = 0.02 of
  // scale. Closing the fingers at scale 1 would go below the minimum and leaves it at 1.
  struct Case {
    const char* name;
    float a, b, a2, b2;
    float scale;
  };
  // 100 pixels of spread in one frame is capped at 0.45 zoom input: 0.045 of scale.
  for (const Case& c : {Case{"spread", 100, 200, 50, 250, 1.045f}, Case{"small spread", 100, 200, 100, 200.2f, 1.02f},
                        Case{"close at the minimum", 100, 300, 150, 250, 1.f}}) {
    ImageViewWorld w;
    w.Pinch(c.a, c.b, c.a2, c.b2);
    EXPECT_NEAR(w.view->CurrentZoomScale(), c.scale, 1e-4f) << c.name;
    EXPECT_TRUE(w.view->IsPinch()) << c.name;
  }
}

TEST(InputImageViewTest, PinchingStopsAtTheZoomLimits) {
  ImageViewWorld w;
  engine::Input::BeginTouch(0, {0.f, 0.f});
  engine::Input::BeginTouch(1, {10.f, 0.f});
  w.world.Step();
  // At most 0.045 per frame, 40 frames could add 1.8, well over the 1.0 between the limits. The
  // loop back has 40 frames too, enough to reach the minimum again.
  for (int i = 1; i <= 40; ++i) {
    engine::Input::MoveTouch(1, {10.f + 100.f * static_cast<float>(i), 0.f});
    w.world.Step();
  }
  EXPECT_FLOAT_EQ(w.view->CurrentZoomScale(), 2.f);
  for (int i = 39; i >= 0; --i) {
    engine::Input::MoveTouch(1, {10.f + 100.f * static_cast<float>(i), 0.f});
    w.world.Step();
  }
  EXPECT_FLOAT_EQ(w.view->CurrentZoomScale(), 1.f);
  w.Lift();
  EXPECT_FALSE(w.view->IsPinch());
  EXPECT_TRUE(w.world.HasLog("画像鑑賞 : ピンチ終了"));
  EXPECT_TRUE(w.world.HasLog("画像鑑賞 : ピンチ中 "));
}

TEST(InputImageViewTest, ZoomKeepsThePointUnderTheFingersInPlace) {
  ImageViewWorld w;
  w.picture->SetAnchoredPosition({20.f, -10.f});
  const engine::Vector2 at{70.f, 40.f};
  // The touched point is remembered in the picture's own space; after the zoom the same local
  // point has to land on the same spot again.
  const engine::Vector3 before = w.picture->InverseTransformPoint({at.x, at.y, 0.f});
  w.view->OnZoom(at, 3.f);
  EXPECT_FLOAT_EQ(w.view->CurrentZoomScale(), 1.3f);
  const engine::Vector3 again = w.picture->TransformPoint(before);
  EXPECT_NEAR(again.x, at.x, 1e-3f);
  EXPECT_NEAR(again.y, at.y, 1e-3f);
  // The wheel zooms the same way and respects the limits.
  w.view->OnMouseWheel(at, 100.f);
  EXPECT_FLOAT_EQ(w.view->CurrentZoomScale(), 2.f);
}

TEST(InputImageViewTest, DraggingStopsAtThePanLimits) {
  struct Case {
    engine::Vector2 to;
    float x, y;
  };
  // Two drags overshoot both axes, one in each direction, and the third stays inside the ranges
  // and moves the picture by exactly the drag.
  for (const Case& c :
       {Case{{500.f, 500.f}, 150.f, 100.f}, Case{{-500.f, -500.f}, -50.f, -40.f}, Case{{20.f, 10.f}, 20.f, 10.f}}) {
    ImageViewWorld w;
    w.Drag({0.f, 0.f}, c.to);
    EXPECT_FLOAT_EQ(w.picture->localPosition().x, c.x) << c.to.x;
    EXPECT_FLOAT_EQ(w.picture->localPosition().y, c.y) << c.to.x;
    EXPECT_FALSE(w.view->IsDragging());
  }
}

TEST(InputImageViewTest, APinchCancelsADragAndNoDragStartsWhilePinching) {
  ImageViewWorld w;
  engine::PointerEventData e;
  w.view->OnBeginDrag(e);
  EXPECT_TRUE(w.view->IsDragging());
  // The fingers do not move here: two touches held down are enough to count as a pinch and end the
  // drag.
  w.Pinch(100, 200, 100, 200);
  EXPECT_FALSE(w.view->IsDragging());
  w.view->OnBeginDrag(e);
  EXPECT_FALSE(w.view->IsDragging());
  e.position = {100.f, 50.f};
  w.view->OnDrag(e);
  EXPECT_FLOAT_EQ(w.picture->localPosition().x, 0.f);
}

TEST(InputImageViewTest, NoPinchIsWatchedOnceThePointerLeft) {
  ImageViewWorld w;
  engine::PointerEventData e;
  // Undoes the pointer entry made by the world's constructor.
  w.view->OnPointerExit(e);
  EXPECT_FALSE(w.view->IsPointerEnter());
  w.Pinch(100, 200, 50, 250);
  EXPECT_FLOAT_EQ(w.view->CurrentZoomScale(), 1.f);
  EXPECT_FALSE(w.view->IsPinch());
}

TEST(InputImageViewTest, MultiTouchFollowsTheViewAndAllResetRestoresThePicture) {
  ImageViewWorld w;
  EXPECT_TRUE(engine::Input::multiTouchEnabled());
  w.view->OnZoom({10.f, 10.f}, 5.f);
  w.Drag({0.f, 0.f}, {30.f, 30.f});
  w.view->AllReset();
  EXPECT_FLOAT_EQ(w.view->CurrentZoomScale(), 1.f);
  EXPECT_FLOAT_EQ(w.picture->localPosition().x, 0.f);
  EXPECT_FLOAT_EQ(w.picture->localPosition().y, 0.f);
  EXPECT_FALSE(w.view->IsPointerEnter());
  // Switching the object off is what ends multi-touch; AllReset alone is not checked for that.
  w.view->gameObject()->SetActive(false);
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
}

}  // namespace
