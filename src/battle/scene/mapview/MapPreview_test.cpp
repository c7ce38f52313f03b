/*
 * Builds a small map through MapPreview::Build and checks what the scene adds to it. The test
 * starts with no draw or tap maker, so those found afterwards were installed by the build itself.
 * Two cameras exist and only one is passed in, which shows that the scroller goes to the given
 * camera and not to the main one.
 */
#include "battle/scene/mapview/MapPreview.h"

#include <gtest/gtest.h>

#include "battle/core/cores/CoreManager.h"
#include "battle/core/system/GameTouchCollider.h"
#include "battle/scene/camera/CameraAdjuster.h"
#include "battle/scene/camera/ScrollCamera.h"
#include "battle/scene/draw/DrawObjectArtFactory.h"
#include "battle/scene/warnings/OmenDataManager.h"
#include "battle/stage/map/MapTestSupport.h"
#include "battle/stage/points/SummonPoint.h"
#include "battle/stage/points/SummonPointManager.h"
#include "engine/input/Screen.h"
#include "foundation/draw/art/BattleArt.h"
#include "ui/input/InputTrigger.h"

namespace {

class MapPreviewTest : public map_test::MapWorld {
 protected:
  void TearDown() override {
    // These makers and the core manager are shared beyond one test, so they are reset here to keep
    // this map's setup out of the next test.
    BattleArtFactory::Set(nullptr);
    GameTouchCollider::SetTapMaker(nullptr);
    CoreManager::Instance()->Clear();
  }
  static engine::Ref<engine::Camera> MakeCamera(const char* name) {
    auto obj = engine::GameObject::Create(name);
    auto camera = obj->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(3.6f);
    // No ScrollCamera is added here, so one found later must come from the build.
    obj->AddComponent<CameraAdjuster>();
    return camera;
  }
};

// A quest screen's preview names the draw maker and the points' taps itself, its camera follows the
// map, the background is tappable and the map keeps the scene's warnings; the root is scaled to
// the screen instead of the camera zooming.
TEST_F(MapPreviewTest, APreviewIsDrawnTappableAndFollowedByItsCamera) {
  engine::Screen::SetResolution(1280, 720);
  BattleArtFactory::Set(nullptr);
  GameTouchCollider::SetTapMaker(nullptr);
  auto main = MakeCamera("Main Camera");
  // Gives the build a main camera it could wrongly pick; the last check proves that it did not.
  main->gameObject()->SetTag("MainCamera");
  auto own = MakeCamera("Map Camera");
  AddMap(1, 1, 1, 25.6f, 14.4f, 3);
  SetQuests({QuestRow(1, 1)});
  auto map = Load(1);
  ASSERT_TRUE(map->IsLoaded());
  SummonPointManager points;
  engine::Ref<engine::GameObject> root;
  int cores = 0;
  // The routine has to run to its end before the root, the points and the camera can be checked.
  ASSERT_TRUE(md.Run(MapPreview::Build(
      *map, &points, [&root](engine::Ref<engine::GameObject> made) { root = made; },
      [&cores](engine::Ref<engine::GameObject>) { ++cores; }, nullptr, own.get())));
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root, map->MapRoot());
  // The map is 25.6 units wide, which counts as 2560 pixels here, so a 1280-pixel screen gives a
  // root scale of 0.5.
  EXPECT_FLOAT_EQ(root->transform()->localScale().x, 1280.f / 2560.f);

  EXPECT_NE(dynamic_cast<const DrawObjectArtFactory*>(BattleArtFactory::Current()), nullptr);
  EXPECT_TRUE(GameTouchCollider::HasTapMaker());
  // Without this check the loop below would pass on a map with no points.
  ASSERT_FALSE(points.Points().empty());
  for (const auto& [id, point] : points.Points()) {
    const auto touch = point->Object()->GetComponentInChildren<GameTouchCollider>(true);
    ASSERT_NE(touch, nullptr) << id;
    EXPECT_TRUE(touch->IsTappable()) << id;
    EXPECT_NE(touch->gameObject()->GetComponent<InputTrigger>(), nullptr) << id;
  }
  ASSERT_NE(map->BackGroundColl(), nullptr);
  // The background gets its trigger from the view's onBackGround callback, not from the tap maker.
  EXPECT_NE(map->BackGroundColl()->GetComponent<InputTrigger>(), nullptr);
  // The cast succeeds only if the map took its warnings object from the view's makeOmenMarks.
  EXPECT_NE(dynamic_cast<OmenDataManager*>(map->GetOmenDataManager()), nullptr);

  const engine::Ref<ScrollCamera> scroll = own->GetComponent<ScrollCamera>();
  ASSERT_NE(scroll, nullptr) << "the preview's camera follows the map";
  EXPECT_TRUE(scroll->ShrinkFlag()) << "a Large map may zoom";
  EXPECT_FLOAT_EQ(own->orthographicSize(), 3.6f) << "a preview does not zoom the camera";
  EXPECT_EQ(main->GetComponent<ScrollCamera>(), nullptr) << "the main camera is left alone";
}

}  // namespace
