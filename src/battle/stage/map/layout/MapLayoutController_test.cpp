/*
 * Tests the layout controller through a loaded MapManager, and the art path builders on their own.
 * The object tests share LoadObjectMap, whose data repeats a placement id, so three records end as
 * two objects. Running CreateObjectData to its end does not guarantee that the art has arrived, so
 * tests that read placement objects step the world until both are there. The path tests need no
 * fixture because they compare returned values only.
 */
#include "battle/stage/map/layout/MapLayoutController.h"

#include <gtest/gtest.h>

#include "battle/stage/map/MapTestSupport.h"
#include "battle/stage/map/layout/cSummonPointTypeExpand.h"
#include "battle/stage/points/SummonPointManager.h"
#include "engine/core/Transform.h"

namespace {

class MapLayoutTest : public map_test::MapWorld {
 protected:
  // A 2000 x 1000 map with a sprite object (id 5, placement 1), a template object (id 7,
  // placement 2) and a second object under placement 1.
  std::shared_ptr<MapManager> LoadObjectMap(const std::string& objAdds) {
    // AddMap creates the ground pack, and the art is added to that same pack below. Both have to
    // happen before Load, which builds the bundles.
    AddMap(1, 1, 1, 20.f, 10.f, 2, "[]", "[]",
           R"([{"m_deployId":1,"m_objId":5,"m_drawPos":{"x":100,"y":200},"m_footPos":{"x":20,"y":-40},"m_order":4},
               {"m_deployId":2,"m_objId":7,"m_objType":2,"m_drawPos":{"x":150,"y":-50},"m_scale":{"x":2,"y":3}},
               {"m_deployId":1,"m_objId":5,"m_drawPos":{"x":0,"y":0}}])",
           objAdds);
    // 200 x 100 pixels become a sprite of 2 x 1 units, the size the position checks below rely on.
    packs["MapGround/mapGround_1"]["obj_1_5.png"] = R"({"width": 200, "height": 100})";
    // Object id 7 is padded to three digits in the file name.
    packs["MapGround/mapGround_1"]["mapobj_007.prefab"] = R"({"name":"tree"})";
    SetQuests({QuestRow(1, 1)});
    return Load(1);
  }
  // The result points into the controller's dictionary, so it shows later changes and is valid
  // only while the map exists.
  const MapLayoutController::PlacementObjectData* Object(const MapManager& map, int id) {
    const auto& objects = map.GetLayoutController()->PlacementObjects();
    const auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
  }
};

TEST_F(MapLayoutTest, PixelAndOperateCoordinatesConvertBothWays) {
  AddMap(1, 1, 1, 20.f, 10.f);
  SetQuests({QuestRow(1, 1)});
  auto map = Load(1);
  const MapLayoutController& layout = *map->GetLayoutController();
  struct Case {
    engine::Vector2 pixel, operate;
  };
  // The top-left corner, the bottom-right corner and the centre. The halves are 10 and 5 units, so
  // the results are whole numbers and can be compared exactly.
  const Case cases[] = {{{0, 0}, {-10, 5}}, {{2000, 1000}, {10, -5}}, {{1000, 500}, {0, 0}}};
  for (const Case& c : cases) {
    EXPECT_EQ(layout.ConvertOriginalPosToOperatePos(c.pixel), c.operate);
    EXPECT_EQ(layout.InversConvertOriginalPosToOperatePos(c.operate), c.pixel);
  }
  // Template objects sit at their draw position in units whatever the map size.
  EXPECT_EQ(layout.ConvertPlacementObjectDrawPos(2, {150, -50}), (engine::Vector2{1.5f, -0.5f}));
  // 100 / 100 - 10 = -9 and 5 - 200 / 100 = 3.
  EXPECT_EQ(layout.ConvertPlacementObjectDrawPos(1, {100, 200}), (engine::Vector2{-9.f, 3.f}));
  // The area: half-open on the right and the top.
  EXPECT_TRUE(map->IsInMapAreaPos({-10.f, -5.f, 0.f}, 0.f));
  // Half the width is exactly 10 units, so this point lies on the excluded right edge.
  EXPECT_FALSE(map->IsInMapAreaPos({10.f, 0.f, 0.f}, 0.f));
  // A margin of 100 pixels adds half a unit to each side, which moves the edge to 10.5 and lets
  // the same point in.
  EXPECT_TRUE(map->IsInMapAreaPos({10.f, 0.f, 0.f}, 100.f));
  EXPECT_FALSE(map->IsInMapAreaPos({0.f, 5.f, 0.f}, 0.f));
  // The diagonal is in pixels, about 2236, not in units.
  EXPECT_FLOAT_EQ(map->GetDiagonalLength(), std::sqrt(2000.f * 2000.f + 1000.f * 1000.f));
}

TEST_F(MapLayoutTest, PlacementObjectsArePlacedWhenTheirArtArrives) {
  auto map = LoadObjectMap("[]");
  SummonPointManager points;
  ASSERT_TRUE(md.Run(map->CreateObjectData(&points, nullptr, nullptr, false)));
  // Waits for both objects, since the routine above only requests their art; the wait gives up
  // after 200 steps.
  ASSERT_TRUE(md.world.StepUntil([&] { return map->GetLayoutController()->PlacementObjects().size() == 2; }, 200));

  // The sprite of 2 x 1 units has its top-left corner at the draw position (-9, 3).
  const auto* sprite = Object(*map, 1);
  ASSERT_NE(sprite, nullptr);
  // Half the sprite size leads from the corner to the centre: -9 + 1 = -8 and 3 - 0.5 = 2.5.
  const engine::Vector3 local = sprite->Obj()->transform()->localPosition();
  EXPECT_FLOAT_EQ(local.x, -8.f);
  EXPECT_FLOAT_EQ(local.y, 2.5f);
  // The foot is the corner moved by half the sprite size and by the stored offset of (20, -40)
  // pixels, which gives (-9.8, 3.1).
  EXPECT_FLOAT_EQ(sprite->FootPos().x, -9.f - 1.f + 0.2f);
  EXPECT_FLOAT_EQ(sprite->FootPos().y, 3.f + 0.5f - 0.4f);
  // Depth comes from the foot, 3.1 * 3 = 9.3, and not from the centre at 2.5.
  EXPECT_FLOAT_EQ(local.z, sprite->FootPos().y * 3.f);
  EXPECT_EQ(sprite->Obj()->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 4);
  // The template object: at (1.5, -0.5), scaled, no sprite arithmetic.
  const auto* tree = Object(*map, 2);
  ASSERT_NE(tree, nullptr);
  EXPECT_FLOAT_EQ(tree->Obj()->transform()->localPosition().x, 1.5f);
  EXPECT_FLOAT_EQ(tree->Obj()->transform()->localPosition().y, -0.5f);
  // The scale is taken from the record as it is, without the division by 100 used for positions.
  EXPECT_FLOAT_EQ(tree->Obj()->transform()->localScale().y, 3.f);
  // A repeated placement id keeps the first object.
  EXPECT_TRUE(Logged("placement id 1 is used twice"));
  // The additions list is empty, and an object without a setting is shown.
  EXPECT_TRUE(sprite->Enable());

  // The pointer taken above refers to the stored object, so the change is visible through it.
  map->SetEnablePlacementObject(2, false);
  EXPECT_FALSE(tree->Enable());
  EXPECT_FALSE(tree->Obj()->activeSelf());
  map->SetEnablePlacementObject(9, true);  // no such object: nothing

  // Deploy points go to the deploy-point manager once per id; the map root is shown.
  ASSERT_EQ(points.Points().size(), 2u);
  // The first record of point 1 has summon type 1 and the repeated one type 2; Near shows that the
  // first was kept.
  EXPECT_EQ(points.Points().begin()->second->SummonPointType(), eSummonPointType::Near);
  EXPECT_NE(points.GetPointByName("SummonPoint_1"), nullptr);
  EXPECT_TRUE(Logged("deploy point 1 is listed twice"));
  ASSERT_NE(map->MapRoot(), nullptr);
  EXPECT_TRUE(map->MapRoot()->activeSelf());
  ASSERT_NE(map->BackGroundColl(), nullptr);
  // The background collider is as wide as the map in units: 2000 pixels / 100 = 20.
  EXPECT_FLOAT_EQ(map->BackGroundColl()->transform()->localScale().x, 20.f);
}

TEST_F(MapLayoutTest, TheStageSettingDecidesWhichObjectsShow) {
  auto map = LoadObjectMap(R"([{"m_deployId":1,"m_enabled":false},{"m_deployId":2,"m_enabled":true}])");
  // Without a deploy-point manager the build skips the points and still creates the placement
  // objects.
  ASSERT_TRUE(md.Run(map->CreateObjectData(nullptr, nullptr, nullptr, false)));
  ASSERT_TRUE(md.world.StepUntil([&] { return map->GetLayoutController()->PlacementObjects().size() == 2; }, 200));
  EXPECT_FALSE(Object(*map, 1)->Enable());
  EXPECT_TRUE(Object(*map, 2)->Enable());
}

TEST_F(MapLayoutTest, TheFlatPreviewBuildsNoPlacementObjects) {
  auto map = LoadObjectMap("[]");
  SummonPointManager points;
  ASSERT_TRUE(md.Run(map->CreateObjectData(&points, nullptr, nullptr, true)));
  // One more step gives a requested load the chance to answer, so the empty dictionary is not just
  // the result of looking too early.
  md.world.Step();
  EXPECT_TRUE(map->GetLayoutController()->PlacementObjects().empty());
  // A preview point gets its looks but no move-cost label or keep-out marker.
  ASSERT_FALSE(points.Points().empty());
  EXPECT_EQ(points.Points().begin()->second->MoveCostObject(), nullptr);
  EXPECT_EQ(points.Points().begin()->second->KeepOutObject(), nullptr);
  auto ground = map->GetLayoutController()->GroundObject();
  ASSERT_NE(ground, nullptr);
  // The preview's own renderer carries the sprite name copied from the ground that AddGround
  // wrote.
  EXPECT_EQ(ground->GetComponent<engine::SpriteRenderer>()->sprite(), "ground");
}

TEST(MapArtPathsTest, DeployPointArt) {
  using E = cSummonPointTypeExpand;
  using T = eSummonPointType;
  // The number is padded to two digits, so 3 becomes 03 and 12 stays 12; the last digit is 1 for
  // On and 0 for Off.
  EXPECT_EQ(E::GetPointPrefabPath(T::Near, 3, E::DrawMode::On), "Battle/Btl_SummonPoint/Btl_Summon_SetNear_03_1.prefab");
  EXPECT_EQ(E::GetPointPrefabPath(T::Far, 12, E::DrawMode::Off), "Battle/Btl_SummonPoint/Btl_Summon_SetFar_12_0.prefab");
  // A type without art gives an empty path, so callers have to test for one before loading.
  EXPECT_EQ(E::GetPointPrefabPath(T::Warp, 1, E::DrawMode::On), "");
  EXPECT_EQ(E::GetPointSealPrefabPaht(T::All, E::DrawMode::On),
            "Battle/Btl_SummonPoint/Btl_Summon_PointSealed_SetAll_1.prefab");
  EXPECT_EQ(E::GetPointSealPrefabPaht(T::None, E::DrawMode::On), "");
  EXPECT_EQ(E::GetIconPath(T::Far), "Icon/Summon_Type/Summon_Type_2.png");
  EXPECT_TRUE(E::CanSummon(T::All));
  // Warp is a point type that units cannot be summoned on, which matches its missing art.
  EXPECT_FALSE(E::CanSummon(T::Warp));
  EXPECT_EQ(E::GetText(T::None), "");
}

TEST(MapArtPathsTest, TreasureBoxesAndEffects) {
  using S = TreasureBoxExpand::eTreasureBoxState;
  // The number appears in both the folder and the file name, the state in the file name alone.
  EXPECT_EQ(TreasureBoxExpand::GetPrefabPath(S::App, 2),
            "Battle/Btl_TreasureBox/Btl_TreasureBox_2/Btl_TreasureBox_App_2.prefab");
  EXPECT_EQ(TreasureBoxExpand::GetPrefabPath(S::None, 2), "");
  // A numeric id is turned into the name "ef_12", used for both the folder and the file.
  EXPECT_EQ(DataBaseTypeExpand::GetPrefabPath(eGeneralObjectType::Missile, 12), "Missile/ef_12/ef_12.prefab");
  // The folder is the name without its last part: "ef_90001_C1" lies in "ef_90001". A name without
  // such a part, as in the next check, is its own folder.
  EXPECT_EQ(DataBaseTypeExpand::GetPrefabPath(eGeneralObjectType::EffectObject, std::string("ef_90001_C1")),
            "Effects/ef_90001/ef_90001_C1.prefab");
  EXPECT_EQ(DataBaseTypeExpand::GetPrefabPath(eGeneralObjectType::Missile, std::string("ef_7")), "Missile/ef_7/ef_7.prefab");
  // Names that are not plain or lack a folder part are refused.
  EXPECT_EQ(DataBaseTypeExpand::GetPrefabPath(eGeneralObjectType::EffectObject, std::string("ef")), "");
  // The slashes and dots make this more than a plain name, so the result is empty and not a path
  // into another folder.
  EXPECT_EQ(DataBaseTypeExpand::GetPrefabPath(eGeneralObjectType::EffectObject, std::string("ef_1/../x")), "");
  EXPECT_EQ(DataBaseTypeExpand::GetPrefabPath(eGeneralObjectType::None, 1), "");
}

}  // namespace
