/*
 * Checks the path of each motion kind: the rarity's idName fills the gacha path, and None and Max
 * give an empty one.
 */
#include "ui/widgets/acquisition/cAcquisitionMotionPrefabDataExpand.h"

#include <gtest/gtest.h>

namespace {

TEST(AcquisitionMotionPathTest, PathsByKind) {
  Rarity rarity;
  rarity.idName = "SR";
  EXPECT_EQ(cAcquisitionMotionPrefabDataExpand::GetPrefabPath(eAcquisitionMotionPrefabData::Action_Gacha_C, rarity),
            "Motion/Gacha_C/Gacha_C_SR.prefab");
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // path begins with this folder.
  EXPECT_EQ(
      cAcquisitionMotionPrefabDataExpand::GetPrefabPath(eAcquisitionMotionPrefabData::Action_Character_Skeletal, rarity)
          .rfind("Motion/Gacha_C/", 0),
      0u);
  for (auto none : {eAcquisitionMotionPrefabData::None, eAcquisitionMotionPrefabData::Max}) {
    EXPECT_EQ(cAcquisitionMotionPrefabDataExpand::GetPrefabPath(none, rarity), "");
  }
}

}  // namespace
