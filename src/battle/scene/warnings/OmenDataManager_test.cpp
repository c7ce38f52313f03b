/*
 * Checks where omen marks stand, how their arrow turns and when they go, using a real manager in a
 * small test world. SetUp fixes the resolution and the camera and packs a prefab for kind 3;
 * Preloaded then runs the loading routine to its end, since CreateOmenData shows nothing for a
 * kind that is not in the cache. The tests move the camera, refresh the positions and compare them
 * with values worked out from the view size.
 */
#include "battle/scene/warnings/OmenDataManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/scene/camera/CameraAdjuster.h"
#include "battle/stage/map/MapTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Camera.h"

namespace {

class OmenWarningTest : public map_test::MapWorld {
 protected:
  void SetUp() override {
    MapWorld::SetUp();
    // With orthographic size 3.6 at 1280 by 720 the view reaches 3.6 units up and 3.6 * 1280 / 720
    // = 6.4 units sideways from the camera; the expected positions below rest on these numbers.
    engine::Screen::SetResolution(1280, 720);
    auto cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(3.6f);
    cameraObject->AddComponent<CameraAdjuster>();
    packs["Battle/Btl_Omen"]["Btl_Omen_3.prefab"] = R"({"name":"omen","children":[{"name":"Arrow"}]})";
    BuildBundles();
  }

  // The omen kind 3 preloaded into a fresh manager.
  std::unique_ptr<OmenDataManager> Preloaded() {
    auto manager = std::make_unique<OmenDataManager>();
    EXPECT_TRUE(md.Run(manager->Preload(3)));
    EXPECT_TRUE(manager->IsPreloaded(3));
    return manager;
  }

  static engine::Vector3 At(const engine::Ref<OmenData>& omen) { return omen->transform()->localPosition(); }

  engine::Ref<engine::Camera> camera;
};

TEST_F(OmenWarningTest, AWarningOutsideTheViewStandsAtItsEdgeAndFollowsTheCamera) {
  auto manager = Preloaded();
  manager->CreateOmenData(3, {12.f, 0.5f}, {12.f, 10.f});
  ASSERT_EQ(manager->OmenDataList().size(), 1u);
  engine::Ref<OmenData> omen = manager->OmenDataList().front();
  EXPECT_EQ(omen->transform()->parent(), manager->OmenObjectCanvas());
  EXPECT_FLOAT_EQ(At(omen).x, 4.6f);
  EXPECT_FLOAT_EQ(At(omen).y, 0.5f);

  camera->transform()->SetLocalPosition({2.f, -3.f, 0.f});  // scrolled: the lower limit is 1.4 below
  manager->UpdatePosition();
  // The right limit travels with the camera, 2 + 4.6 = 6.6, and the upper one is now -3 + 2.4 =
  // -0.6, so y = 0.5 is pulled down to it.
  EXPECT_FLOAT_EQ(At(omen).x, 6.6f);
  EXPECT_FLOAT_EQ(At(omen).y, -0.6f);

  camera->SetOrthographicSize(7.2f);  // zoomed out twice: limits and size double
  manager->UpdatePosition();
  // The doubled limit gives x = 2 + 9.2 = 11.2, still short of 12, while the upper limit -3 + 4.8
  // = 1.8 leaves y = 0.5 as asked.
  EXPECT_FLOAT_EQ(At(omen).x, 11.2f);
  EXPECT_FLOAT_EQ(At(omen).y, 0.5f);
  EXPECT_FLOAT_EQ(omen->transform()->localScale().x, 2.f);
}

TEST_F(OmenWarningTest, TheArrowPointsAtTheAppearPosition) {
  auto manager = Preloaded();
  manager->CreateOmenData(3, {0.f, 0.f}, {1.f, 1.f});
  engine::Ref<OmenData> omen = manager->OmenDataList().front();
  omen->m_omenRotateObject = engine::Ref<engine::GameObject>(omen->transform()->Find("Arrow")->gameObject());
  omen->UpdatePosition();
  // The target lies 45 degrees from the x axis; 90 is taken off because zero rotation stands for a
  // target straight above.
  EXPECT_NEAR(omen->m_omenRotateObject->transform()->localEulerAngles().z, 45.f - 90.f, 1e-4f);
  camera->transform()->SetLocalPosition({-10.f, 0.f, 0.f});  // the mark moves to x = -5.4, still aiming at (1, 1)
  omen->UpdatePosition();
  const float expected = std::atan2(1.f, 1.f + 5.4f) * 180.f / 3.14159265f - 90.f;
  EXPECT_NEAR(omen->m_omenRotateObject->transform()->localEulerAngles().z, expected, 1e-3f);
}

TEST_F(OmenWarningTest, TwoWarningsAreIndependentAndEachLeavesWhenItsAnimationEnds) {
  auto manager = Preloaded();
  manager->CreateOmenData(3, {0.f, 0.f}, {0.f, 0.f});
  manager->CreateOmenData(3, {1.f, 0.f}, {0.f, 0.f});
  ASSERT_EQ(manager->OmenDataList().size(), 2u);
  engine::Ref<OmenData> first = manager->OmenDataList()[0];
  engine::Ref<OmenData> second = manager->OmenDataList()[1];
  EXPECT_NE(first->gameObject(), second->gameObject());
  std::string error;
  const auto animation = engine::TimelineAsset::Parse(R"({"name": "omen", "duration": 5.0, "tracks": []})", &error);
  for (const auto& omen : {first, second}) {
    omen->TimelineObject()->SetSequenceAsset(animation);
    omen->TimelineObject()->Play();
  }
  md.world.Step();
  ASSERT_EQ(manager->OmenDataList().size(), 2u) << "both still play";
  first->TimelineObject()->Stop();
  md.world.Step();
  ASSERT_EQ(manager->OmenDataList().size(), 1u);
  EXPECT_EQ(manager->OmenDataList().front(), second);
  // After this further step the Ref itself must read null, beyond the mark having left the list.
  md.world.Step();
  EXPECT_EQ(first, nullptr) << "the warning destroyed itself";
  // Delete empties the template cache as well as the list, so a kind must be preloaded again
  // before its next warning.
  manager->Delete();
  EXPECT_TRUE(manager->OmenDataList().empty());
  EXPECT_FALSE(manager->IsPreloaded(3));
}

TEST_F(OmenWarningTest, AKindThatWasNotPreloadedShowsNothing) {
  OmenDataManager manager;
  manager.CreateOmenData(7, {0.f, 0.f}, {0.f, 0.f});
  EXPECT_TRUE(manager.OmenDataList().empty());
  EXPECT_TRUE(Logged("kind 7 was not preloaded"));
  // The routine still finishes for a kind the fixture packs no prefab for; it just leaves the kind
  // out of the cache.
  EXPECT_TRUE(md.Run(manager.Preload(8)));
  EXPECT_FALSE(manager.IsPreloaded(8));
}

}  // namespace
