/*
 * Checks which touches the cover takes and which mask objects it shows. The fixture puts a cover
 * with a raycast filter and a small pool of inactive stencil writers on a canvas. The tests then
 * ask the filter directly about single points, without sending pointer events.
 */
#include "foundation/widgets/buttons/TutorialButtonCover.h"

#include <gtest/gtest.h>

#include "engine/ui/UiTestSupport.h"

namespace {

using engine::uitest::UiWorld;

struct CoverFixture : UiWorld {
  engine::Ref<engine::Canvas> canvas = MakeCanvas("Canvas");
  engine::Ref<engine::Image> under = MakeGraphic("Button", canvas->transform(), 0, 0, 1280, 720);
  engine::Ref<engine::Image> dark = MakeGraphic("Cover", canvas->transform(), 0, 0, 1280, 720);
  engine::Ref<CanvasRaycastFilter> filter = dark->gameObject()->AddComponent<CanvasRaycastFilter>();
  engine::Ref<TutorialButtonCover> cover = dark->gameObject()->AddComponent<TutorialButtonCover>();
  CoverFixture() {
    cover->m_raycastFilter = filter;
    cover->CoverImage = dark->gameObject();
    // Two writers are enough to show reuse and also to run out at the third hole.
    for (int i = 0; i < 2; ++i) {
      auto writer = MakeRect("Stencil" + std::to_string(i), dark->transform(), 0, 0, 10, 10)->gameObject();
      writer->SetActive(false);
      cover->StencilWriters.push_back(writer);
    }
  }
  // True means the cover takes the touch, false that it lets it through.
  bool Takes(engine::Vector2 p) { return filter->IsRaycastLocationValid(p, nullptr); }
  engine::Vector2 MaskSize(int i) { return cover->StencilWriters[i]->GetComponent<engine::RectTransform>()->sizeDelta(); }
};

TEST(CanvasRaycastFilterTest, AreasDecideInOrder) {
  CoverFixture f;
  EXPECT_TRUE(f.Takes({10, 10}));  // no areas: every touch is taken
  f.filter->AddLocalRect({100, 100, 50, 50}, CanvasRaycastFilter::Mode::Subtractive);
  struct Case {
    engine::Vector2 p;
    bool taken;
  };
  // The minimum corner (100, 100) belongs to the area, the maximum corner (150, 150) does not.
  for (const Case& c : {Case{{120, 120}, false}, Case{{100, 100}, false}, Case{{150, 150}, true}, Case{{10, 10}, true}}) {
    EXPECT_EQ(f.Takes(c.p), c.taken) << c.p.x << "," << c.p.y;
  }
  f.filter->Clear();
  f.filter->AddLocalRect({110, 110, 10, 10}, CanvasRaycastFilter::Mode::Additive);
  f.filter->AddLocalRect({100, 100, 50, 50}, CanvasRaycastFilter::Mode::Subtractive);
  // (115, 115) lies in both areas, (130, 130) only in the subtractive one, so the two checks
  // separate order from mere containment.
  EXPECT_TRUE(f.Takes({115, 115}));  // the earlier additive area wins
  EXPECT_FALSE(f.Takes({130, 130}));
  f.filter->SetEnabled(false);
  // The subtractive area is still there, but a disabled filter no longer applies it.
  EXPECT_TRUE(f.Takes({130, 130}));
}

TEST(TutorialButtonCoverTest, AHoleGetsAMaskALittleLargerAndOnlyTheLastSetupLetsTouchesThrough) {
  CoverFixture f;
  f.cover->SetupLocalRect({100, 100, 150, 60}, true);
  EXPECT_EQ(f.MaskSize(0), (engine::Vector2{170, 80}));  // margin max(150/15+10, 60/15+10) = 20
  EXPECT_FALSE(f.Takes({120, 120}));

  // The second setup clears the first hole and frees writer 0, which it then takes again.
  f.cover->SetupLocalRect({500, 300, 30, 30}, true);
  EXPECT_TRUE(f.Takes({120, 120}));  // the first hole is gone
  EXPECT_FALSE(f.Takes({510, 310}));
  EXPECT_TRUE(f.cover->StencilWriters[0]->activeSelf());
  EXPECT_FALSE(f.cover->StencilWriters[1]->activeSelf());  // only the second call's mask shows

  // Writer 0 is still active, so this hole gets writer 1.
  f.cover->AddLocalRect({800, 300, 30, 30}, true);
  f.cover->AddLocalRect({900, 300, 30, 30}, true);  // no writer left: a hole without a mask
  EXPECT_FALSE(f.Takes({910, 310}));
  EXPECT_TRUE(f.cover->StencilWriters[1]->activeSelf());
  f.cover->SetCoverMaskActive(5, true);  // out of range: nothing
  f.cover->SetCoverMaskActive(1, false);
  EXPECT_FALSE(f.cover->StencilWriters[1]->activeSelf());
}

}  // namespace
