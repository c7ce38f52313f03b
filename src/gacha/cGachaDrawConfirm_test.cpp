/*
 * Tests the confirmation page on hand-built objects in place of its prefab. The fixture wires the
 * rows, texts and buttons, and each page test fills the tables and wallets before it opens the
 * page, because Setup reads both at once. The tests then compare the visible rows, the button
 * states and the texts. SplitCost is also tested alone, and a purchase window double drives the
 * refresh after buying.
 */
#include "gacha/cGachaDrawConfirm.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "gacha/GachaPurchaseWindow.h"
#include "gacha/GachaTestSupport.h"

namespace {

using gacha_test::Gacha;
using gacha_test::Group;

engine::Ref<engine::Text> TextUnder(engine::Transform* parent, const std::string& name) {
  return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
}

// Builds a row origin that starts hidden, as the page switches on the copies it makes.
engine::Ref<CostViewDiv> Row(engine::Transform* parent, const std::string& name) {
  auto row = engine::GameObject::Create(name, parent)->AddComponent<CostViewDiv>();
  row->m_name = TextUnder(row->transform(), "Name");
  row->m_before = TextUnder(row->transform(), "Before");
  row->m_after = TextUnder(row->transform(), "After");
  row->gameObject()->SetActive(false);
  return row;
}

class DrawConfirmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.Load());
    auto root = engine::GameObject::Create("Gacha_Confirm");
    page = root->AddComponent<cGachaDrawConfirm>();
    page->m_costContent = engine::GameObject::Create("Costs", root->transform())->transform();
    page->m_extraContent = engine::GameObject::Create("Extras", root->transform())->transform();
    page->m_costViewOrigin = Row(root->transform(), "CostOrigin");
    page->m_extraViewOrigin = Row(root->transform(), "ExtraOrigin");
    page->m_confirmText = TextUnder(root->transform(), "Confirm");
    page->m_alertText = TextUnder(root->transform(), "Alert");
    // The buttons start hidden, so one that is visible later was switched on by the page.
    for (auto* button : {&page->m_decideButton, &page->m_purchaseButton, &page->m_cancelButton, &page->m_closeButton}) {
      *button = engine::GameObject::Create("Button", root->transform())->AddComponent<engine::Button>();
      (*button)->gameObject()->SetActive(false);
    }
    UserData::Instance()->MetaData = std::make_shared<UserMetaData>("P-1");
    UserData::Instance()->MetaData->TutorialProgress = 9999;
  }

  // Only the id of the argument is used. The record comes from the tables, so SetGachas must have
  // put it there first.
  void Open(const cGachaEnclosureData& gacha, int64_t draws = 10) {
    page->Setup(*GachaDataBase::Instance()->GetEnclosure(gacha.id), draws, [this] { ++decided; });
  }

  struct Shown {
    std::string before, after;
    bool red;
  };
  // Collects the active rows as text. Red is read from the green channel: the default fill colour
  // has 1 there and the less colour 0.
  std::vector<Shown> Rows() const {
    std::vector<Shown> out;
    for (const auto& [category, name, row] : page->CostViews()) {
      if (row == nullptr || !row->gameObject()->activeSelf()) continue;
      out.push_back({row->m_before->text(), row->m_after->text(), row->m_after->color().g < 0.5f});
    }
    return out;
  }
  bool On(const engine::Ref<engine::Button>& b) const { return b->gameObject()->activeSelf(); }

  gacha_test::GachaWorld world;
  engine::Ref<cGachaDrawConfirm> page;
  int decided = 0;
};

// The cases cover a cost spread over two wallets, a shortage, an empty wallet, a first wallet that
// pays alone and leaves the second at 10, and a cost of 0 that is covered by empty wallets.
TEST(DrawConfirmSplit, FreeCoinsGoFirst) {
  struct Case {
    std::vector<int64_t> held;
    int64_t cost;
    std::vector<int64_t> after;
    bool enough;
  } cases[] = {{{100, 500}, 300, {0, 300}, true},
               {{100, 150}, 300, {0, 0}, false},
               {{0}, 1, {0}, false},
               {{400, 10}, 300, {100, 10}, true},
               {{0, 0}, 0, {0, 0}, true}};
  for (const auto& c : cases) {
    const auto split = cGachaDrawConfirm::SplitCost(c.held, c.cost);
    EXPECT_EQ(split.after, c.after) << c.cost;
    EXPECT_EQ(split.enough, c.enough) << c.cost;
  }
}

// The shop window as this test needs it: keeps each request and reports the window closing.
struct ClosingPurchaseWindow : IGachaPurchaseWindow {
  std::vector<GachaPurchaseRequest> requests;
  void Open(GachaPurchaseRequest request) override {
    // Copied before the request is moved into the list, since the callback is still needed
    // afterwards.
    auto onStartClose = request.onStartClose;
    requests.push_back(std::move(request));
    // Closes within the same call, so the page has refreshed by the time OnPurchaseButton returns.
    if (onStartClose) onStartClose();
  }
  const std::vector<GachaPurchaseRequest>& Requests() const { return requests; }
};

// The free wallet pays its 100 and the paid one the other 200, which leaves 300 of 500.
TEST_F(DrawConfirmTest, StoneCostSplitsOverFreeThenPaid) {
  world.SetGachas({Group("g", {Gacha("g.1", "point", "stone", 300)})});
  world.Hold("point", "free_coin", 100);
  world.Hold("point", "paid_coin", 500);
  Open(Gacha("g.1", "point", "stone", 300));
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].before + ">" + rows[0].after, "100>0");
  EXPECT_TRUE(rows[0].red) << "a wallet emptied to 0 is red even when the cost is covered";
  EXPECT_EQ(rows[1].before + ">" + rows[1].after, "500>300");
  EXPECT_FALSE(rows[1].red);
  EXPECT_TRUE(On(page->m_decideButton));
  EXPECT_TRUE(On(page->m_cancelButton));
  EXPECT_FALSE(On(page->m_purchaseButton));
  EXPECT_FALSE(page->m_alertText->gameObject()->activeSelf());
  EXPECT_NE(page->m_confirmText->text().find("x10"), std::string::npos) << page->m_confirmText->text();
  page->OnDecideButton();
  EXPECT_EQ(decided, 1);
}

// 100 and 150 make 250, which is 50 short of 300. With 250 paid coins the total is 350, so the
// draw is covered and the paid wallet ends at 50.
TEST_F(DrawConfirmTest, ShortOfPaidStoneOffersPurchaseAndRefreshesAfterIt) {
  world.SetGachas({Group("g", {Gacha("g.1", "point", "stone", 300)})});
  world.Hold("point", "free_coin", 100);
  world.Hold("point", "paid_coin", 150);
  Open(Gacha("g.1", "point", "stone", 300));
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].red && rows[1].red);
  EXPECT_FALSE(On(page->m_decideButton));
  EXPECT_TRUE(On(page->m_cancelButton));
  EXPECT_TRUE(On(page->m_purchaseButton));
  EXPECT_TRUE(page->m_alertText->gameObject()->activeSelf());
  EXPECT_EQ(page->m_alertText->text(), "short of stone shown 300") << "the cost's display name and amount";

  auto shop = std::make_shared<ClosingPurchaseWindow>();
  ServiceLocator::Bind<IGachaPurchaseWindow>(shop);
  // Must come before the press, because the double closes at once and Init reads the wallets then.
  world.Hold("point", "paid_coin", 250);  // what the shop would have sold
  page->OnPurchaseButton();
  ASSERT_EQ(shop->Requests().size(), 1u);
  EXPECT_EQ(shop->Requests()[0].windowType, eShopWindowType::StonePage);
  EXPECT_EQ(page->CostViews().size(), 2u) << "rows are reused, not added";
  rows = Rows();
  EXPECT_EQ(rows[1].after, "50");
  EXPECT_TRUE(On(page->m_decideButton));
  EXPECT_FALSE(On(page->m_purchaseButton));
}

// No tickets are held, so the single row reads 0 before and after, and the shortage cannot be
// solved in the shop.
TEST_F(DrawConfirmTest, TicketShortageOffersCloseOnly) {
  world.SetGachas({Group("t", {Gacha("t.1", "ticket", "gacha_t", 1)})});
  Open(Gacha("t.1", "ticket", "gacha_t", 1));
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].before + ">" + rows[0].after, "0>0");
  EXPECT_TRUE(rows[0].red);
  EXPECT_FALSE(On(page->m_decideButton));
  EXPECT_FALSE(On(page->m_cancelButton));
  EXPECT_TRUE(On(page->m_closeButton));
  EXPECT_FALSE(On(page->m_purchaseButton)) << "left as the template has it";
}

// A cost below 1 selects the free message, which takes only the draw count.
TEST_F(DrawConfirmTest, FreeDrawAsksTheFreeQuestion) {
  world.SetGachas({Group("f", {Gacha("f.1", "point", "stone", 0)})});
  Open(Gacha("f.1", "point", "stone", 0), 1);
  EXPECT_EQ(page->m_confirmText->text(), "free x1?");
  EXPECT_TRUE(On(page->m_decideButton)) << "shown even with empty wallets";
}

// The two medal prizes of 2 and 3 merge into one row that goes from 7 to 12. Gold follows as the
// second item and the stamp row comes last, so four sources give three rows.
TEST_F(DrawConfirmTest, ExtraRowsSumPerItemAndStampRowFollowsTheCard) {
  auto gacha = Gacha("e.1", "point", "gold", 10);
  gacha.ex_prize_group_id = "ex";
  gacha.stamp_id = 4;
  auto extras = std::make_shared<cGachaExtraPrizeDataTable>();
  extras->table = {
      {"ex", {{"ex", 1, 2, "ticket", "medal"}, {"ex", 2, 3, "ticket", "medal"}, {"ex", 3, 1, "point", "gold"}}}};
  world.SetGachas({Group("e", {gacha})}, extras);
  world.Hold("ticket", "medal", 7);
  // Taken by reference, so the count set next is the one the page reads.
  GachaStampCardState& card = UserData::Instance()->GachaState.GetStampCardState(4);
  card.StampCount = 4;
  Open(gacha);
  const auto& extrasShown = page->ExtraViews();
  ASSERT_EQ(extrasShown.size(), 3u);
  EXPECT_EQ(extrasShown[0]->m_before->text() + ">" + extrasShown[0]->m_after->text(), "7>12");
  EXPECT_EQ(extrasShown[1]->m_name->text(), "gold shown");
  EXPECT_EQ(extrasShown[2]->m_name->text(), "stamp");
  EXPECT_EQ(extrasShown[2]->m_before->text() + ">" + extrasShown[2]->m_after->text(), "4>5");
}

// Extra rows are only ever added, so the ids that must give none run first; the new card 6 then
// accounts for the single row.
TEST_F(DrawConfirmTest, NoStampRowForACompletedCardOrAnIdOfZeroOrLess) {
  UserData::Instance()->GachaState.GetStampCardState(5).IsCompleted = true;
  for (int stampId : {0, -1, 5}) {
    page->AddStampExtraView(stampId);
    EXPECT_TRUE(page->ExtraViews().empty()) << stampId;
  }
  page->AddStampExtraView(6);  // a card the account has no record of yet starts empty
  // The count starts at 0, so the row shows 0 to 1.
  ASSERT_EQ(page->ExtraViews().size(), 1u);
  EXPECT_EQ(page->ExtraViews()[0]->m_before->text() + ">" + page->ExtraViews()[0]->m_after->text(), "0>1");
}

}  // namespace
