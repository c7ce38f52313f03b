/*
 * Checks the prayer manager's answers while its registry is empty, and the mapping from fade
 * motions to template paths.
 */
#include "boot/utils/cPrayManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "foundation/widgets/FadeInOutMotion.h"

namespace {

TEST(cPrayManagerTest, EmptyRegistryAnswersTheMissingKeySpan) {
  engine::testing::World world;
  auto pray = engine::GameObject::Create("Pray")->AddComponent<cPrayManager>();
  pray->Init();
  // The missing-key span of -1 h, -1 min and -1 s adds up to -(3600 + 60 + 1) = -3661 seconds.
  EXPECT_EQ(pray->GetRemainTime("123").TotalSeconds(), -3661.0);
  EXPECT_TRUE(pray->GetInvocatingKeys().empty());
  EXPECT_EQ(cPrayManager::Instance(), pray);
}

TEST(MotionObjectExpandTest, TemplatePathsFollowTheValueOrder) {
  // The values -1 and 8 lie just outside the range on either side: 7 still has a path, so adding a
  // motion moves the upper bound tested here.
  EXPECT_EQ(MotionObjectExpand::GetTemplatePath(static_cast<FadeInOutMotion>(-1)), "");
  EXPECT_EQ(MotionObjectExpand::GetTemplatePath(static_cast<FadeInOutMotion>(8)), "");
  EXPECT_EQ(MotionObjectExpand::GetTemplatePath(FadeInOutMotion::Scene_FadeOut_Center),
            "Motion/MotionObject/UI_Com_Scene_FadeOut_Center.prefab");
  EXPECT_EQ(MotionObjectExpand::GetTemplatePath(static_cast<FadeInOutMotion>(7)),
            "Motion/MotionObject/UI_Com_Scene_FadeIn_Center.prefab");
}

}  // namespace
