/*
 * Checks the naming rules of the stage and the promise that a draw reports its end once, including
 * when the stage cannot be loaded. The naming test calls the static functions directly, while the
 * other two need a test world, one for a bare stage object and one for the hosted routine.
 */
#include "gacha/stage/GachaStagePlayer.h"

#include <gtest/gtest.h>

#include "engine/testing/World.h"

namespace {

using R = CharacterType::RarityType;

TEST(GachaStageNames, AnimationAndWeaponFollowTheRarities) {
  struct Case {
    std::vector<R> rarities;
    int roll;
    bool pickup;
    const char* animation;
    const char* weapon;
  } cases[] = {
      {{R::R}, 0, false, "1_Normal", "Weapon_A_n"},
      {{R::SR}, 0, false, "1_Gold", "Weapon_A_g"},
      {{R::SSR, R::SSR}, 0, false, "All_Rainbow", "Weapon_A_n"},
      {{R::SSR, R::R, R::R}, 20, false, "All_Rainbow", "Weapon_A_n"},
      {{R::SSR, R::R, R::R}, 19, false, "All_Rainbow_Yellow", "Weapon_A_n"},
      {{R::HR, R::Unknown}, 0, false, "All_Normal", "Weapon_A_n"},
      {{R::R}, 0, true, "1_Normal", "Weapon_B_r"},
      {{R::SR, R::SSR}, 99, true, "All_Rainbow", "Weapon_B_r"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GachaStagePlayer::ChooseAnimationName(c.rarities, c.roll), c.animation) << c.animation;
    EXPECT_EQ(GachaStagePlayer::GetWeaponAttachmentName(c.rarities, c.pickup), c.weapon) << c.weapon;
  }
}

TEST(GachaStageEnd, TheEndActionRunsOnceAndASkipSaysSo) {
  engine::testing::World world;
  // This object has no skeletons, so LateUpdate cannot end the play and the test alone decides
  // when it ends.
  auto stage = engine::GameObject::Create("Stage")->AddComponent<GachaStagePlayer>();
  int calls = 0;
  bool skipped = false;
  stage->Play(
      {R::R}, false,
      [&](bool s) {
        ++calls;
        skipped = s;
      },
      false, "");
  EXPECT_EQ(stage->PlayAnimationName(), "1_Normal");
  stage->Skip();
  // Skip has already taken the action out, so this call leaves skipped at true and calls at 1.
  stage->CallEndAction(false);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(skipped);
  EXPECT_NE(stage, nullptr) << "a play that keeps its stage is not destroyed";
}

TEST(GachaStageEnd, AStageThatCannotLoadStillEndsTheDraw) {
  engine::testing::World world;
  int calls = 0;
  bool skipped = false;
  // No resource loader: the stage cannot load, and the draw goes on to its results.
  GachaStagePlayer::StartGacha(
      "Normal", {R::R}, nullptr,
      [&](bool s) {
        ++calls;
        skipped = s;
      },
      nullptr, false, nullptr, 0.f);
  // With a wait of 0 the routine goes straight to the loader check, which reports the end as
  // skipped.
  world.Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(skipped);
}

}  // namespace
