/*
 * Checks the exact path strings for the three motion kinds and one popup, and that a value outside
 * either enumeration gives an empty string.
 */
#include "gacha/cGachaPrefabDataExpand.h"

#include <gtest/gtest.h>

namespace {

TEST(GachaPrefabPaths, MotionsByRarityAndPopupsByKind) {
  using M = eGachaMotionPrefabData;
  EXPECT_EQ(cGachaMotionPrefabDataExpand::GetPrefabPath(M::Result_Icon, "SSR"), "Motion/Gacha_D/Gacha_D_SSR_Icon.prefab");
  EXPECT_EQ(cGachaMotionPrefabDataExpand::GetPrefabPath(M::Result_BgParticle, "R"),
            "Motion/Gacha_D/Gacha_D_R_BgParticle.prefab");
  EXPECT_EQ(cGachaMotionPrefabDataExpand::GetPrefabPath(M::Result_BgColor, "SR"),
            "Motion/Gacha_D/Gacha_D_SR_BgColor.prefab");
  // The enum has int as its fixed underlying type, so casting 9 is well defined and falls past the
  // switch.
  EXPECT_EQ(cGachaMotionPrefabDataExpand::GetPrefabPath(static_cast<M>(9), "R"), "");
  using P = eGachaPopupPrefabData;
  EXPECT_EQ(cGachaPopupPrefabDataExpand::GetPrefabPath(P::Gacha_Result), "UI/Gacha/Gacha_Result.prefab");
  EXPECT_EQ(cGachaPopupPrefabDataExpand::GetPrefabPath(static_cast<P>(7)), "");
}

}  // namespace
