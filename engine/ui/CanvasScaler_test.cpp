#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"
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

// The scaler keeps the canvas it found and the canvases above it while the hierarchy around it
// holds: after each change below, its answer is that of a fresh search of the object and its
// parents, asked twice (found again, then kept).
TEST(CanvasScalerTest, KeepsItsCanvasUntilTheHierarchyAroundItChanges) {
  UiWorld w;
  Screen::SetResolution(1920, 1080);
  auto grand = GameObject::Create("grand");
  auto mid = GameObject::Create("mid", grand->transform());
  auto own = GameObject::Create("own", mid->transform());
  auto other = UiWorld::MakeCanvas("other");
  own->AddComponent<Canvas>();
  auto scaler = own->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
  Ref<Canvas> grandCanvas;
  Ref<GameObject> next;
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"nothing", [] {}},
      {"an object with a child moved elsewhere",
       [&] {
         auto box = GameObject::Create("box");
         GameObject::Create("inside", box->transform());
         box->transform()->SetParent(other->transform(), false);
       }},
      // The parent and its stamp stay: only the chain above it tells these two apart.
      {"the grandparent moved under a canvas", [&] { grand->transform()->SetParent(other->transform(), false); }},
      {"and back to the top", [&] { grand->transform()->SetParent(nullptr, false); }},
      {"a canvas on the grandparent", [&] { grandCanvas = grand->AddComponent<Canvas>(); }},
      {"that canvas disabled", [&] { grandCanvas->SetEnabled(false); }},
      {"enabled again", [&] { grandCanvas->SetEnabled(true); }},
      {"being destroyed", [&] { Destroy(grandCanvas.get()); }},
      {"two more there, the first disabled",
       [&] {
         grand->AddComponent<Canvas>()->SetEnabled(false);
         grand->AddComponent<Canvas>();
       }},
      {"the disabled one being destroyed", [&] { Destroy(FindComponentByType<Canvas>(*grand)); }},
      {"the parent moved under a canvas", [&] { mid->transform()->SetParent(other->transform(), false); }},
      {"the object moved to the top", [&] { own->transform()->SetParent(nullptr, false); }},
      // With no parent only the object's own stamp tells that its first canvas went.
      {"a second canvas on the object at the top", [&] { own->AddComponent<Canvas>(); }},
      {"the first one released at the end of a frame",
       [&] {
         Destroy(FindComponentByType<Canvas>(*own));
         w.world.Step();
       }},
      {"and back", [&] { own->transform()->SetParent(mid->transform(), false); }},
      {"the canvas above gone at once", [&] { DestroyImmediate(other.get()); }},
      {"a second canvas on the object", [&] { own->AddComponent<Canvas>(); }},
      {"the first one gone at once", [&] { DestroyImmediate(FindComponentByType<Canvas>(*own)); }},
      {"another one added, the first released at the end of a frame",
       [&] {
         own->AddComponent<Canvas>();
         Destroy(FindComponentByType<Canvas>(*own));
         w.world.Step();
       }},
      {"a canvas on the inactive parent's parent, then active",
       [&] {
         GameObject* above = mid->transform()->parent()->gameObject();
         above->SetActive(false);
         above->AddComponent<Canvas>();
         above->SetActive(true);
       }},
      {"the object moved to the top, its old parent then gone",
       [&] {
         own->transform()->SetParent(nullptr, false);
         DestroyImmediate(mid.get());
       }},
      {"under a new parent",
       [&] {
         next = GameObject::Create("next");
         own->transform()->SetParent(next->transform(), false);
       }},
      {"away while that parent moved under a canvas, then back",
       [&] {
         own->transform()->SetParent(nullptr, false);
         next->transform()->SetParent(grand->transform(), false);
         own->transform()->SetParent(next->transform(), false);
       }},
  };
  constexpr float kUnset = 3.f;
  for (const Case& c : cases) {
    c.change();
    for (int ask = 0; ask < 2; ++ask) {
      Canvas* canvas = FindComponentByType<Canvas>(*own);
      ASSERT_NE(canvas, nullptr) << c.what;
      canvas->SetScaleFactor(kUnset);
      scaler->Handle();
      const bool root = scaler->isActiveAndEnabled() && canvas->isRootCanvas();
      EXPECT_FLOAT_EQ(canvas->scaleFactor(), root ? 1.5f : kUnset) << c.what << ", ask " << ask;
    }
  }
}

// A parent gone and another object made in its place can share its address: the scaler moved
// from the first to the second has another chain of parents above it.
TEST(CanvasScalerTest, AParentRemadeAtTheSameAddressIsAnotherParent) {
  UiWorld w;
  Screen::SetResolution(1920, 1080);
  auto above = UiWorld::MakeCanvas("above");
  auto mid = GameObject::Create("mid", above->transform());
  auto own = GameObject::Create("own", mid->transform());
  Ref<Canvas> canvas = own->AddComponent<Canvas>();
  auto scaler = own->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
  constexpr float kUnset = 3.f;
  canvas->SetScaleFactor(kUnset);
  scaler->Handle();
  ASSERT_FLOAT_EQ(canvas->scaleFactor(), kUnset);  // below the canvas above
  // Disabled meanwhile, it sees neither the parent go nor the frame that frees its blocks.
  scaler->SetEnabled(false);
  own->transform()->SetParent(nullptr, false);
  // Kept as a number: the pointer itself is not used once the object is gone.
  const auto gone = reinterpret_cast<std::uintptr_t>(mid->transform());
  DestroyImmediate(mid.get());
  w.world.Step();
  Ref<GameObject> remade;
  // The object's blocks are kept for the next ones of their size: made again, one soon has them.
  for (int i = 0; i < 8 && remade == nullptr; ++i) {
    auto made = GameObject::Create("remade");
    if (reinterpret_cast<std::uintptr_t>(made->transform()) == gone) remade = made;
  }
  if (remade == nullptr) GTEST_SKIP() << "no object was made at the parent's address";
  own->transform()->SetParent(remade->transform(), false);
  scaler->SetEnabled(true);
  ASSERT_TRUE(canvas->isRootCanvas());
  scaler->Handle();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
}

}  // namespace
}  // namespace engine
