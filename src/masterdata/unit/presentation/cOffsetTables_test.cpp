/*
 * Checks two offset tables that write to a transform: one for UI attachments, one for unit
 * pictures. Tables are read from JSON text, applied to a target holding known values, and the
 * target is compared afterwards. The UI table keeps the present value where a component is NaN and
 * does nothing without a row. The picture table overwrites position and scale, and without a row
 * logs an error and resets them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/json/Record.h"
#include "engine/testing/World.h"
#include "masterdata/unit/presentation/cCharacterUIOffsetDataTable.h"
#include "masterdata/unit/presentation/cUnitOffsetDataTable.h"

namespace {

using UiType = cCharacterUIOffsetDataTable::Type;
using PictureType = cUnitOffsetDataTable::Type;

class OffsetTablesTest : public ::testing::Test {
 protected:
  // Declared before target, because members are built in this order and the game object is created
  // with the world already there.
  engine::testing::World world;
  engine::Ref<engine::Transform> target = engine::GameObject::Create("Target")->transform();
};

TEST_F(OffsetTablesTest, UiOffsetRowReadsAndKeepsNaNComponents) {
  // NaN is written as the text "NaN", as JSON has no number for it. The two rows share id 10 and
  // differ in type, so the lookup needs both keys.
  auto table = engine::json::FromText<cCharacterUIOffsetDataTable>(R"({"table": [
      {"id": 10, "type": 2, "baseData": {"pos": {"x": "NaN", "y": 2, "z": "NaN"}}},
      {"id": 10, "type": 0, "baseData": {"pos": {"x": "NaN", "y": 5, "z": 1},
                                         "rot": {"x": 0, "y": 0, "z": 45}, "scale": {"x": 2, "y": "NaN", "z": 3}}}]})");
  ASSERT_TRUE(table.has_value());
  ASSERT_EQ(table->table.size(), 2u);
  EXPECT_EQ(table->table[0].baseData.rot, (engine::Vector3{1.f, 1.f, 1.f}));  // absent: the default
  EXPECT_EQ(table->GetData(10, UiType::EffectDefault), nullptr);

  // Three different values, so a component that is wrongly replaced or swapped shows up.
  target->SetLocalPosition({7.f, 8.f, 9.f});
  table->SetOffset(10, UiType::StunEffect, target);
  EXPECT_EQ(target->localPosition(), (engine::Vector3{7.f, 2.f, 9.f}));  // only y moves

  // No transform is involved here, so the NaN in x becomes 0 and not the target's 7.
  EXPECT_EQ(table->GetOffsetPosition(10, UiType::OverheadDefault), (engine::Vector3{0.f, 5.f, 1.f}));
  EXPECT_EQ(table->GetOffsetPosition(99, UiType::OverheadDefault), engine::Vector3::zero());

  // Set after the first SetOffset, whose row has no scale and so wrote the default of ones.
  target->SetLocalScale({4.f, 5.f, 6.f});
  // The row's scale is (2, NaN, 3), so 4 and 6 are replaced and the 5 in y stays.
  table->SetOffset(10, UiType::OverheadDefault, target);
  EXPECT_EQ(target->localEulerAngles(), (engine::Vector3{0.f, 0.f, 45.f}));
  EXPECT_EQ(target->localScale(), (engine::Vector3{2.f, 5.f, 3.f}));
}

TEST_F(OffsetTablesTest, UiOffsetWithoutARowLeavesTheObjectAlone) {
  cCharacterUIOffsetDataTable table;
  target->SetLocalPosition({1.f, 2.f, 3.f});
  table.SetOffset(5, UiType::TokenFly, target);
  EXPECT_EQ(target->localPosition(), (engine::Vector3{1.f, 2.f, 3.f}));
  EXPECT_EQ(target->localScale(), engine::Vector3::one());
}

TEST_F(OffsetTablesTest, CreateSettingDataTakesEachComponentUnlessNaN) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Only y of the setting is a number, so x and z come from the first vector.
  EXPECT_EQ(cCharacterUIOffsetDataTable::CreateSettingData({1.f, 2.f, 3.f}, {nan, 20.f, nan}),
            (engine::Vector3{1.f, 20.f, 3.f}));
}

TEST_F(OffsetTablesTest, PictureOffsetChoosesThePictureAndZeroesTheThirdScale) {
  // Each picture has its own position, so choosing the wrong one can't pass. Cutin and standFull
  // leave out the scale to test its default of 1.
  auto table = engine::json::FromText<cUnitOffsetDataTable>(R"({"table": [
      {"unit_id": 100, "skin_type": 1, "offset": {
         "cutin": {"pos": {"x": 1, "y": 2}},
         "gacha": {"pos": {"x": 3, "y": 4}, "scale": {"x": 1.5, "y": 1.5}},
         "stand": {"pos": {"x": 10, "y": 20}, "scale": {"x": 0.8, "y": 0.8}},
         "standFull": {"pos": {"x": -5, "y": 6}}}}]})");
  ASSERT_TRUE(table.has_value());
  ASSERT_NE(table->GetData(100, 1), nullptr);
  // The unit exists but only with skin type 1; there is no fallback to another skin.
  EXPECT_EQ(table->GetData(100, 0), nullptr);

  struct Case {
    PictureType type;
    engine::Vector3 pos;
    engine::Vector3 scale;
  };
  const Case cases[] = {
      {PictureType::StandingPicture, {10.f, 20.f, 0.f}, {0.8f, 0.8f, 0.f}},
      {PictureType::Cutin, {1.f, 2.f, 0.f}, {1.f, 1.f, 0.f}},
      {PictureType::Gacha, {3.f, 4.f, 0.f}, {1.5f, 1.5f, 0.f}},
      {PictureType::StandingFullPicture, {-5.f, 6.f, 0.f}, {1.f, 1.f, 0.f}},
  };
  for (const Case& c : cases) {
    // Starting every case from nines proves that z is really written as 0, and that nothing is
    // left over from the case before.
    target->SetLocalPosition({9.f, 9.f, 9.f});
    target->SetLocalScale({9.f, 9.f, 9.f});
    table->SetOffset(100, 1, c.type, target);
    EXPECT_EQ(target->localPosition(), c.pos) << static_cast<int>(c.type);
    EXPECT_EQ(target->localScale(), c.scale) << static_cast<int>(c.type);
  }
}

TEST_F(OffsetTablesTest, PictureOffsetWithoutARowLogsAndResetsToNeutral) {
  cUnitOffsetDataTable table;
  target->SetLocalPosition({9.f, 9.f, 9.f});
  target->SetLocalScale({9.f, 9.f, 9.f});
  // The table is empty, so any id would miss; 300 and 2 are chosen to be recognised in the logged
  // message.
  table.SetOffset(300, 2, PictureType::StandingPicture, target);
  EXPECT_TRUE(
      world.HasLog(engine::LogType::Error, "id 300 and skin_type 2 , offsetType StandingPicture data is not found."));
  EXPECT_EQ(target->localPosition(), engine::Vector3::zero());
  // The neutral scale has 0 as its third component too, matching what a found row gives.
  EXPECT_EQ(target->localScale(), (engine::Vector3{1.f, 1.f, 0.f}));
}

}  // namespace
