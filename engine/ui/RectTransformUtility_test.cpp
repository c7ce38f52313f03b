/*
 * Checks anchoring, corner order, offsets and camera conversions against hand-computed rectangles.
 * Each test creates a UiWorld first and then builds its objects under a canvas measuring 1280x720.
 * The first two compare world coordinates directly, while the last sends screen points through a
 * camera and back and finishes with raycasts through the world's event system.
 */
#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

#include "engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using uitest::UiWorld;

TEST(RectTransformUtilityTest, AnchoredChildFollowsItsParentsRectangle) {
  UiWorld w;
  auto canvas = UiWorld::MakeCanvas("Canvas");
  auto panel = UiWorld::MakeRect("Panel", canvas->transform(), 100, 100, 200, 100);
  auto child = UiWorld::MakeRect("Child", panel.get(), 0, 0, 20, 10);
  child->SetAnchorMin({1, 1});
  child->SetAnchorMax({1, 1});
  child->SetPivot({1, 1});
  child->SetAnchoredPosition({-5, -5});
  // The panel's top right corner is (300, 200). The child's pivot sits 5 inside it at (295, 195),
  // and taking off its 20x10 size gives (275, 185).
  EXPECT_EQ(RectTransformUtility::GetWorldRect(*child), Rect(275, 185, 20, 10));
  panel->SetSizeDelta({400, 300});  // the child stays in the top-right corner
  EXPECT_EQ(RectTransformUtility::GetWorldRect(*child), Rect(475, 385, 20, 10));
  EXPECT_EQ(child->anchoredPosition(), Vector2(-5, -5));
  // Moving in world space changes the anchored position accordingly.
  child->SetPosition(child->position() + Vector3(-10, 0, 0));
  EXPECT_EQ(child->anchoredPosition(), Vector2(-15, -5));
}

TEST(RectTransformUtilityTest, CornersAndOffsets) {
  UiWorld w;
  auto canvas = UiWorld::MakeCanvas("Canvas");
  auto rt = UiWorld::MakeRect("R", canvas->transform(), 10, 20, 30, 40);
  const auto c = RectTransformUtility::GetWorldCorners(*rt);
  EXPECT_EQ(c[0], Vector3(10, 20, 0));
  EXPECT_EQ(c[1], Vector3(10, 60, 0));
  EXPECT_EQ(c[2], Vector3(40, 60, 0));
  EXPECT_EQ(c[3], Vector3(40, 20, 0));
  RectTransformUtility::Stretch(*rt);
  RectTransformUtility::SetOffsetMin(*rt, {5, 5});
  RectTransformUtility::SetOffsetMax(*rt, {-5, -5});
  // Stretched to the canvas, the rectangle loses 5 on each side: 1280 - 10 = 1270 and 720 - 10 =
  // 710. The second setter must keep the min corner that the first one placed.
  EXPECT_EQ(rt->rect().size(), Vector2(1270, 710));
  EXPECT_EQ(RectTransformUtility::GetWorldRect(*rt), Rect(5, 5, 1270, 710));
  // The anchors still span the full width, so reaching 100 takes a size delta of 100 - 1280 =
  // -1180.
  RectTransformUtility::SetSizeWithCurrentAnchors(*rt, 0, 100);
  EXPECT_FLOAT_EQ(rt->rect().width, 100);
}

TEST(RectTransformUtilityTest, ScreenPointsConvertThroughACameraCanvas) {
  UiWorld w;
  auto camGo = GameObject::Create("Camera");
  camGo->SetTag("MainCamera");
  auto cam = camGo->AddComponent<Camera>();
  cam->SetOrthographicSize(3.6f);  // 7.2 world units over 720 pixels
  camGo->transform()->SetPosition({10, 0, -10});
  auto canvas = UiWorld::MakeCanvas("Canvas");
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(cam);
  auto rt = UiWorld::MakeRect("R", canvas->transform(), 640, 360, 100, 100);
  // The canvas still measures 1280x720 and maps screen pixels onto its own units.
  EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(1280, 720));
  // The rectangle's local origin is at screen (640, 360), so (690, 410) is 50 along each axis,
  // although the camera shows 100 pixels per world unit.
  const Vector2 local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {690, 410}, cam.get());
  EXPECT_NEAR(local.x, 50.f, 1e-3);
  EXPECT_NEAR(local.y, 50.f, 1e-3);
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {700, 400}, cam.get()));
  // The rectangle covers x 640 to 740, so 600 falls to its left while the 700 above is inside.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {600, 400}, cam.get()));
  EXPECT_EQ(Camera::main(), cam.get());
  const Vector3 world = rt->TransformPoint({0, 0, 0});
  EXPECT_NEAR(world.x, 10.f, 1e-4);  // the screen centre is the camera's axis
  const Vector2 back = RectTransformUtility::WorldToScreenPoint(cam.get(), world);
  EXPECT_NEAR(back.x, 640.f, 1e-3);
  EXPECT_NEAR(back.y, 360.f, 1e-3);
  EXPECT_EQ(w.events->RaycastAll({690, 410}).size(), 0u) << "R has no graphic";
  rt->gameObject()->AddComponent<Image>();
  EXPECT_EQ(w.events->RaycastAll({690, 410}).size(), 1u);
}

}  // namespace
}  // namespace engine
