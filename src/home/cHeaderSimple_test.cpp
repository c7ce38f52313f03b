/*
 * Checks the compact header on its own: switching views by flag, showing wallet counts and taking
 * in lent objects. The fixture loads a possessions world, then builds one hidden view per simple
 * flag and the text widgets for stones and gold. Setup is left to the test that needs the
 * subscriptions, since ShowView and the lending methods work without it.
 */
#include "home/cHeaderSimple.h"

#include <gtest/gtest.h>

#include "account/possessions/PossessionsTestSupport.h"
#include "home/cHeader.h"

namespace {

class HeaderSimpleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion in SetUp keeps the test body from running, so the tests can rely on the
    // wallet manager being there.
    ASSERT_TRUE(possessions.Load());
    possessions.wallet->Init();
    root = engine::GameObject::Create("Simple");
    simple = root->AddComponent<cHeaderSimple>();
    for (int flag : {cHeader::SimpleUserLevel, cHeader::SimpleStamina, cHeader::SimpleGold, cHeader::SimpleStone}) {
      views[flag] = engine::GameObject::Create("View" + std::to_string(flag), root->transform());
      // Views start hidden, so one found active must have been switched on by the test or the
      // header.
      views[flag]->SetActive(false);
      simple->AddViewSet(flag, views[flag]);
    }
    simple->m_stone = engine::GameObject::Create("Stone", root->transform())->AddComponent<CostView>();
    // The count is read back through m_before, so each cost view under test needs this text.
    simple->m_stone->m_before = engine::GameObject::Create("StoneText", root->transform())->AddComponent<engine::Text>();
    simple->m_gold = engine::GameObject::Create("Gold", root->transform())->AddComponent<CostView>();
    simple->m_gold->m_before = engine::GameObject::Create("GoldText", root->transform())->AddComponent<engine::Text>();
    simple->SetAdvanceViewAnchor(engine::GameObject::Create("Advance", root->transform())->transform());
  }

  // Comes first among the members, so it outlives the engine references below when the fixture is
  // destroyed.
  possessions_test::PossessionsWorld possessions;
  engine::Ref<engine::GameObject> root;
  engine::Ref<cHeaderSimple> simple;
  std::map<int, engine::Ref<engine::GameObject>> views;
};

TEST_F(HeaderSimpleTest, OnlyTheFlagsThatChangeShowOrHideTheirViews) {
  simple->ShowView(cHeader::Normal, cHeader::Normal | cHeader::SimpleGold);
  EXPECT_TRUE(views[cHeader::SimpleGold]->activeSelf());
  EXPECT_FALSE(views[cHeader::SimpleStone]->activeSelf());
  EXPECT_FALSE(views[cHeader::SimpleStamina]->activeSelf());
  simple->ShowView(cHeader::Normal | cHeader::SimpleGold, cHeader::Normal);
  EXPECT_FALSE(views[cHeader::SimpleGold]->activeSelf());
  // A flag in both is left as it is.
  views[cHeader::SimpleStone]->SetActive(true);
  // SimpleStone is in both values here and in the next call, so its view is not touched. Only
  // SimpleGold is switched on and then off.
  simple->ShowView(cHeader::SimpleStone, cHeader::SimpleStone | cHeader::SimpleGold);
  // Hidden by hand to show that a flag present on both sides does not switch its view back on.
  views[cHeader::SimpleStone]->SetActive(false);
  simple->ShowView(cHeader::SimpleStone | cHeader::SimpleGold, cHeader::SimpleStone);
  EXPECT_FALSE(views[cHeader::SimpleStone]->activeSelf());
}

TEST_F(HeaderSimpleTest, APaidCoinChangeShowsTheCombinedStonesAndOtherWalletsChangeNothing) {
  simple->Setup();
  // Neither record is named "stone", yet each must refresh the stone count: 5 free and 7 paid
  // coins show as 12.
  possessions.wallet->UpdateWalletData({possessions_test::WalletRecord("wallet.point.free_coin", 5),
                                        possessions_test::WalletRecord("wallet.point.paid_coin", 7)});
  const std::string combined = simple->m_stone->m_before->text();
  EXPECT_EQ(combined, std::to_string(possessions.wallet->GetValue("point", "stone")));
  EXPECT_EQ(combined, "12");
  // A marker text no count can produce, so any write by the header would be noticed, even one with
  // an unchanged amount.
  simple->m_stone->m_before->SetText("untouched");
  simple->m_gold->m_before->SetText("untouched");
  possessions.wallet->UpdateWalletData({possessions_test::WalletRecord("wallet.ticket.gacha_a", 3)});
  EXPECT_EQ(simple->m_stone->m_before->text(), "untouched");
  EXPECT_EQ(simple->m_gold->m_before->text(), "untouched");
  // A gold change must rewrite the gold text only, so the marker stays in the stone text.
  possessions.wallet->UpdateWalletData({possessions_test::WalletRecord("wallet.point.gold", 40)});
  EXPECT_EQ(simple->m_stone->m_before->text(), "untouched");
  EXPECT_NE(simple->m_gold->m_before->text(), "untouched");
}

TEST_F(HeaderSimpleTest, AddedObjectsMoveUnderTheHolderAndGoTwiceHarmlessly) {
  auto lent = engine::GameObject::Create("Lent");
  simple->AddAdvanceView({lent});
  ASSERT_EQ(simple->AdvanceViews().size(), 1u);
  EXPECT_EQ(lent->transform()->parent(), simple->m_advanceView.get());
  simple->RemoveAdvanceView();
  EXPECT_TRUE(simple->AdvanceViews().empty());
  // The first call emptied the list, so this one finds nothing to destroy.
  simple->RemoveAdvanceView();
  EXPECT_TRUE(simple->AdvanceViews().empty());
}

}  // namespace
