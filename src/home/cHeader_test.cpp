/*
 * Checks the header's time texts, its zone switching, the hiding of its parts and its wallet
 * counts. The time tests call the static formatters and need no world. The zone tests use a header
 * whose simple header has one view per flag but no fade objects, so only the views' active state
 * is observed. The wallet test runs Setup against a loaded possessions world and feeds it records
 * through the manager.
 */
#include "home/cHeader.h"

#include <gtest/gtest.h>

#include "account/possessions/PossessionsTestSupport.h"
#include "engine/testing/World.h"

namespace {

TEST(HeaderTimes, RemainingTimesShowAsTheyAreRead) {
  struct Case {
    const char* count;
    const char* next;
    const char* full;
  };
  // Each count is read in two ways: next uses minutes and seconds, full uses hours and minutes.
  // "26:00:09" therefore gives "9秒" and "26時間00分", while dashes or an empty text give "----" for
  // both.
  const Case cases[] = {
      {"0:04:05", "4分05秒", "4分"},       {"0:00:30", "30秒", "0分"},        {"0:00:00", "0秒", "0分"},
      {"2:05:10", "5分10秒", "2時間05分"}, {"0:45:10", "45分10秒", "45分"},   {"0:00:20", "20秒", "0分"},
      {"--:--:--", "----", "----"},        {"26:00:09", "9秒", "26時間00分"}, {"", "----", "----"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cHeader::FormatStaminaNext(c.count), c.next) << c.count;
    EXPECT_EQ(cHeader::FormatStaminaMax(c.count), c.full) << c.count;
  }
}

class HeaderZones : public ::testing::Test {
 protected:
  // m_motionHeaderPlayerZone and m_simpleZone stay null, so MotionPlayerZone skips its fades and
  // goes straight on to the view sets.
  HeaderZones() {
    engine::Ref<engine::GameObject> obj = engine::GameObject::Create("Header");
    header = obj->AddComponent<cHeader>();
    header->m_simpleHeader = engine::GameObject::Create("Simple", obj->transform())->AddComponent<cHeaderSimple>();
    for (int flag : {cHeader::SimpleUserLevel, cHeader::SimpleStamina, cHeader::SimpleGold, cHeader::SimpleStone}) {
      views[flag] = engine::GameObject::Create("View" + std::to_string(flag), obj->transform());
      views[flag]->SetActive(false);
      header->m_simpleHeader->AddViewSet(flag, views[flag]);
    }
  }
  bool Shown(int flag) { return views[flag]->activeSelf(); }

  // Must precede the references: members are built in this order and destroyed in reverse, so the
  // world outlives them.
  engine::testing::World world;
  engine::Ref<cHeader> header;
  std::map<int, engine::Ref<engine::GameObject>> views;
};

TEST_F(HeaderZones, SimpleViewsFollowTheFlagsThatChanged) {
  header->MotionPlayerZone(cHeader::Normal);
  EXPECT_EQ(header->NowHeaderType(), cHeader::Normal);
  header->MotionPlayerZone(cHeader::Normal | cHeader::SimpleStamina);
  EXPECT_TRUE(Shown(cHeader::SimpleStamina));
  EXPECT_FALSE(Shown(cHeader::SimpleGold));
  // From 10 to 18 the stamina view goes and the gold one comes. The next call, from 18 to 32,
  // drops Normal and gold and brings the stone view.
  header->MotionPlayerZone(cHeader::Normal | cHeader::SimpleGold);
  header->MotionPlayerZone(cHeader::SimpleStone);
  EXPECT_FALSE(Shown(cHeader::SimpleGold));
  EXPECT_TRUE(Shown(cHeader::SimpleStone));
  // The same type again changes nothing.
  views[cHeader::SimpleStone]->SetActive(false);
  header->MotionPlayerZone(cHeader::SimpleStone);
  EXPECT_FALSE(Shown(cHeader::SimpleStone));
}

TEST_F(HeaderZones, HideUIRestoresEachPartAsItWas) {
  engine::Ref<engine::GameObject> shown = engine::GameObject::Create("Shown");
  engine::Ref<engine::GameObject> hidden = engine::GameObject::Create("Hidden");
  hidden->SetActive(false);
  header->m_hideUIObjects = {shown, hidden};
  // Records shown as active and hidden as inactive, then switches off the active one.
  std::function<void()> restore = header->HideUI();
  EXPECT_FALSE(shown->activeSelf());
  hidden->SetActive(true);  // shown meanwhile by someone else
  restore();
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(hidden->activeSelf());
}

TEST(HeaderWallets, AStoneChangeShowsFreeAndPaidStonesTogether) {
  possessions_test::PossessionsWorld world;
  ASSERT_TRUE(world.Load());
  world.wallet->Init();
  engine::Ref<cHeader> header = engine::GameObject::Create("Header")->AddComponent<cHeader>();
  // Builds a cost view with the one text these checks read.
  auto view = [](const char* name) {
    engine::Ref<CostView> v = engine::GameObject::Create(name)->AddComponent<CostView>();
    v->m_before = engine::GameObject::Create("Count", v->transform())->AddComponent<engine::Text>();
    return v;
  };
  header->m_stone = view("Stone");
  header->m_gold = view("Gold");
  // Called after the two views are assigned, so they take part in the first fill as well as in
  // later changes.
  header->Setup();
  using possessions_test::WalletRecord;
  world.wallet->UpdateWalletData({WalletRecord("wallet.point.free_coin", 100), WalletRecord("wallet.point.gold", 7)});
  // Only the paid coins are in this batch, so 130 shows that the 100 free ones come from the
  // manager and not from the batch.
  world.wallet->UpdateWalletData({WalletRecord("wallet.point.paid_coin", 30)});
  EXPECT_EQ(header->m_stone->m_before->text(), "130");
  EXPECT_EQ(header->m_gold->m_before->text(), "7");
  // Another category leaves the counts alone.
  header->m_stone->m_before->SetText("");
  // The category is "ticket" and not "point", so the emptied stone text must stay empty.
  world.wallet->UpdateWalletData({WalletRecord("wallet.ticket.gacha_a", 5)});
  EXPECT_EQ(header->m_stone->m_before->text(), "");
}

}  // namespace
