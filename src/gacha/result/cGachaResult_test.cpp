#include "gacha/result/cGachaResult.h"

#include <gtest/gtest.h>

#include "gacha/GachaTestSupport.h"

namespace {

class GachaResultTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(world.Load()); }
  gacha_test::GachaWorld world;
};

TEST_F(GachaResultTest, RedrawIsNeverOfferedForAStepUpGacha) {
  auto normal = gacha_test::Gacha("n.1", "point", "stone", 300);
  normal.execlimit_max_times = 2;
  auto step = gacha_test::Gacha("s.1", "point", "stone", 300);
  step.gacha_type = "step";
  world.SetGachas({gacha_test::Group("n", {normal}), gacha_test::Group("s", {step})});
  world.Hold("point", "paid_coin", 99999);
  EXPECT_TRUE(cGachaResult::CanRedraw("n.1"));
  EXPECT_FALSE(cGachaResult::CanRedraw("s.1"));
  EXPECT_FALSE(cGachaResult::CanRedraw("unknown"));
  UserData::Instance()->GachaState.AddDrawCount("n.1", 2, std::nullopt);
  EXPECT_FALSE(cGachaResult::CanRedraw("n.1")) << "the draw limit is reached";
}

TEST(GachaResultMessage, InboxRewardsSayTheyWentToThePresentBox) {
  auto plain = std::make_shared<ServerData::ItemData>("wallet.point.gold", 10);
  auto kept = std::make_shared<ServerData::ResultItemData>();
  kept->inbox = 0;
  auto boxed = std::make_shared<ServerData::ResultItemData>();
  boxed->inbox = 2;
  EXPECT_EQ(cGachaResult::RewardMessage({plain, kept}), eMessage::GET_REWARD_PRESENT_ITEM_TEXT);
  EXPECT_EQ(cGachaResult::RewardMessage({plain, boxed, kept}), eMessage::GET_REWARD_ITEM_TEXT);
}

}  // namespace
