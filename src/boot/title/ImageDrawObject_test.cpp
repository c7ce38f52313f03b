/*
 * Steps a test world frame by frame and compares the colours that ImageDrawObject writes with the
 * expected blend. The fixture builds a picture with a child label, so a fade can be seen to reach
 * both. White to half changes the alpha alone, from 1 to 0.5, which makes the expected values easy
 * to work out.
 */
#include "boot/title/ImageDrawObject.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

class ImageDrawObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    object = engine::GameObject::Create("Picture");
    image = object->AddComponent<engine::Image>();
    engine::Ref<engine::GameObject> child = engine::GameObject::Create("Label");
    child->transform()->SetParent(object->transform(), false);
    label = child->AddComponent<engine::Text>();
    draw = ImageDrawObject::Create(object);
    half.a = 0.5f;
  }

  engine::testing::World world;
  engine::Ref<engine::GameObject> object;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> label;
  engine::Ref<ImageDrawObject> draw;
  engine::Color half = engine::Color::white();
};

TEST_F(ImageDrawObjectTest, AnEndlessFadeSwingsBetweenTheColoursOneLegPerInterval) {
  ASSERT_EQ(ImageDrawObject::Create(object), draw) << "one draw object per picture";
  draw->StartFade(engine::Color::white(), half, 30, -1);
  EXPECT_FLOAT_EQ(image->color().a, 1.f);
  struct Case {
    int frames;  // frames stepped since the previous row
    float alpha;
  };
  // A round is 60 frames, so the rows land on frames 15, 30, 45, 60, 360 and 390; 360 is six whole
  // rounds, back at white, and 390 is half a round on, at 0.5.
  for (const Case& c : {Case{15, 0.75f}, Case{15, 0.5f}, Case{15, 0.75f}, Case{15, 1.f}, Case{300, 1.f}, Case{30, 0.5f}}) {
    world.Step(c.frames);
    EXPECT_NEAR(image->color().a, c.alpha, 1e-5f);
    EXPECT_NEAR(label->color().a, c.alpha, 1e-5f) << "the whole picture fades";
  }
  EXPECT_TRUE(draw->IsFading());
}

TEST_F(ImageDrawObjectTest, ACountedFadeEndsOnItsStartColourAndCallsBackOnce) {
  int finished = 0;
  draw->StartFade(engine::Color::white(), half, 2, 2, [&] { ++finished; });
  // Two rounds of two frames each way: eight frames.
  world.Step(7);
  EXPECT_TRUE(draw->IsFading());
  EXPECT_EQ(finished, 0);
  world.Step(1);
  EXPECT_FALSE(draw->IsFading());
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(image->color().a, 1.f);
  // Ten more frames show that a finished fade does not call back again.
  world.Step(10);
  EXPECT_EQ(finished, 1);
}

}  // namespace
