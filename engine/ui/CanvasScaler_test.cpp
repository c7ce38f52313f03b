#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using uitest::UiWorld;

TEST(CanvasScalerTest, ExpandFitsTheReferenceInsideTheScreen) {
  struct Case {
    int w, h;
    float factor;
    Vector2 canvasSize;
  };
  for (const Case c : {Case{1280, 720, 1.f, {1280, 720}}, Case{1920, 1080, 1.5f, {1280, 720}},
                       Case{2340, 1080, 1.5f, {1560, 720}}, Case{1024, 768, .8f, {1280, 960}}}) {
    UiWorld w;
    Screen::SetResolution(c.w, c.h);
    auto canvas = UiWorld::MakeCanvas("Canvas");
    auto scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.factor) << c.w << "x" << c.h;
    EXPECT_EQ(canvas->rectTransform()->rect().size(), c.canvasSize) << c.w << "x" << c.h;
  }
}

TEST(CanvasScalerTest, MatchWidthOrHeightBlendsInLogSpace) {
  UiWorld w;
  auto canvas = UiWorld::MakeCanvas("Canvas");
  auto s = canvas->gameObject()->AddComponent<CanvasScaler>();
  s->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  s->SetMatchWidthOrHeight(0.f);
  EXPECT_FLOAT_EQ(s->ComputeScaleFactor(2560, 720, 0), 2.f);
  s->SetMatchWidthOrHeight(1.f);
  EXPECT_FLOAT_EQ(s->ComputeScaleFactor(2560, 720, 0), 1.f);
  s->SetMatchWidthOrHeight(.5f);
  EXPECT_FLOAT_EQ(s->ComputeScaleFactor(2560, 720, 0), std::sqrt(2.f));
  s->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Shrink);
  EXPECT_FLOAT_EQ(s->ComputeScaleFactor(2560, 720, 0), 2.f);
}

TEST(CanvasScalerTest, FollowsAScreenChangeOnTheNextFrameAndScreenPointsStayPixels) {
  UiWorld w;
  auto canvas = UiWorld::MakeCanvas("Canvas");
  auto s = canvas->gameObject()->AddComponent<CanvasScaler>();
  s->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  s->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
  Screen::SetResolution(1920, 1080);
  w.world.Step();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
  // A child in the top-right corner of the canvas is in the top-right corner of the screen.
  auto corner = UiWorld::MakeRect("Corner", canvas->transform(), 0, 0, 100, 100);
  corner->SetAnchorMin({1, 1});
  corner->SetAnchorMax({1, 1});
  corner->SetPivot({1, 1});
  corner->SetAnchoredPosition({});
  EXPECT_EQ(RectTransformUtility::GetWorldRect(*corner), Rect(1770, 930, 150, 150));
}

TEST(CanvasScalerTest, BadSettingsAreRefused) {
  UiWorld w;
  auto canvas = UiWorld::MakeCanvas("Canvas");
  auto s = canvas->gameObject()->AddComponent<CanvasScaler>();
  s->SetReferenceResolution({0, 720});
  EXPECT_TRUE(w.world.HasLog(LogType::Error, "reference resolution"));
  EXPECT_EQ(s->referenceResolution(), Vector2(1280, 720));
  canvas->SetScaleFactor(-1);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.f);
}

}  // namespace
}  // namespace engine
