/*
 * Covers three decisions of the result screen: whether a gacha may be redrawn, how the simple form
 * changes the two buttons, and which message a list of rewards gets. The redraw test works on
 * gachas and user data loaded into a test world, the button test builds a small object tree by
 * hand, and the message test needs neither.
 */
#include "gacha/result/cGachaResult.h"

#include <gtest/gtest.h>

#include "boot/utils/cTextLocalize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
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
  // Built with the same kind of arguments as n.1, but with the step type and with no draw limit
  // set here, so the limit does not explain its refusal.
  auto step = gacha_test::Gacha("s.1", "point", "stone", 300);
  step.gacha_type = "step";
  world.SetGachas({gacha_test::Group("n", {normal}), gacha_test::Group("s", {step})});
  world.Hold("point", "paid_coin", 99999);
  EXPECT_TRUE(cGachaResult::CanRedraw("n.1"));
  EXPECT_FALSE(cGachaResult::CanRedraw("s.1"));
  EXPECT_FALSE(cGachaResult::CanRedraw("unknown"));
  // Two draws use up the limit of 2 set above, which turns the earlier true for n.1 into false.
  UserData::Instance()->GachaState.AddDrawCount("n.1", 2, std::nullopt);
  EXPECT_FALSE(cGachaResult::CanRedraw("n.1")) << "the draw limit is reached";
}

TEST_F(GachaResultTest, TheSimpleFormHidesRedrawAndCentresAnOkCloseButtonWithoutItsLocalisedLabel) {
  auto result = engine::GameObject::Create("Result")->AddComponent<cGachaResult>();
  result->m_redrawButton = engine::GameObject::Create("Redraw", result->transform())->AddComponent<engine::Button>();
  result->m_closeButton = engine::GameObject::Create("Close", result->transform())->AddComponent<engine::Button>();
  // Both coordinates start away from zero, so the checks can tell that x is centred while y keeps
  // its -40.
  result->m_closeButton->transform()->SetLocalPosition({200.f, -40.f, 0.f});
  std::vector<engine::Ref<engine::Text>> labels;
  // The close button has one label for each of two states, and each label has its own localiser;
  // handling only the first one found would fail the test.
  for (const char* state : {"On", "Off"}) {
    auto root = engine::GameObject::Create(state, result->m_closeButton->transform());
    auto label = engine::GameObject::Create("TextMesh", root->transform());
    labels.push_back(label->AddComponent<engine::Text>());
    label->AddComponent<cTextLocalize>()->m_textKey = "GACHA_GET_OMAKE";
  }
  result->SetSimpleSetting();
  // Several frames pass first, so a localiser still on a label would have had time to replace the
  // text.
  world.world().Step(10);
  EXPECT_FALSE(result->m_redrawButton->gameObject()->activeSelf());
  EXPECT_EQ(result->m_closeButton->transform()->localPosition().x, 0.f);
  EXPECT_EQ(result->m_closeButton->transform()->localPosition().y, -40.f);
  for (const auto& label : labels) EXPECT_EQ(label->text(), "OK");
  EXPECT_TRUE(result->m_closeButton->gameObject()->GetComponentsInChildren<cTextLocalize>(true).empty());
}

TEST(GachaResultMessage, InboxRewardsSayTheyWentToThePresentBox) {
  auto plain = std::make_shared<ServerData::ItemData>("wallet.point.gold", 10);
  auto kept = std::make_shared<ServerData::ResultItemData>();
  kept->inbox = 0;
  auto boxed = std::make_shared<ServerData::ResultItemData>();
  boxed->inbox = 2;
  // The first item has no inbox field and the second has it at 0; neither counts as sent to the
  // inbox. In the next call one reward with inbox 2 among three is enough to change the message
  // for the whole list.
  EXPECT_EQ(cGachaResult::RewardMessage({plain, kept}), eMessage::GET_REWARD_PRESENT_ITEM_TEXT);
  EXPECT_EQ(cGachaResult::RewardMessage({plain, boxed, kept}), eMessage::GET_REWARD_ITEM_TEXT);
}

}  // namespace
