/*
 * Tests the select-box window from opening to the reported exchange, using real templates and a
 * recorded server request. The fixture loads three products, two of them priced in the same box,
 * and the tests drive the rows and buttons by calling their handlers. Opening and closing take
 * effect over several frames, so the tests settle the pages before they look at the result. The
 * last test checks the reward filter alone, without any window.
 */
#include "shop/selectbox/ShopSelectBoxView.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/messages/cMessageData.h"
#include "masterdata/shop/ShopDataBase.h"
#include "server/access/services/EndpointTestSupport.h"
#include "shop/window/ShopTemplateTypes.h"
#include "ui/pages/WindowPageManager.h"

namespace {

class ShopSelectBoxViewTest : public access_test::EndpointFixture {
 protected:
  ShopSelectBoxViewTest() {
    RegisterShopTemplateTypes();
    RegisterRewardPopupTemplateTypes();
    // Each message text is a distinct number, so a test can tell from the text which caption was
    // used.
    w.pages.LoadMessages({{eMessage::GET_REWARD_PRESENT_ITEM_TEXT, "", "319"},
                          {eMessage::GET_REWARD_ITEM_TEXT, "", "320"},
                          {eMessage::COMMON_REWARD_VIEW, "", "999"}});
    w.pages.pages->SetPageParent(WindowPageManager::ParentType::TopPopup, w.pages.main->transform());
    auto shops = std::make_shared<cShopDataTable>();
    // Products 11 and 13 share box1 and 12 lies between them in another box, so a wrong filter or
    // order would show. Product 11 also carries a reward of count 0.
    shops->table = {Product(11, "box1", {cReward("item", "item.a", 2), cReward("item", "item.none", 0)}),
                    Product(12, "other", {cReward("item", "item.b", 1)}),
                    Product(13, "box1", {cReward("item", "item.c", 3)})};
    // Index 2 is product 13, the one that takes the present-box path.
    shops->table[2].present_box = true;
    ShopDataBase::Instance()->SetTables(shops, std::make_shared<cShopTabTable>());
  }

  static cShopData Product(int id, const char* box, std::vector<cReward> rewards) {
    cShopData row;
    row.id = id;
    row.name = "choice " + std::to_string(id);
    row.price = 1;
    // Category and name together are what the tests ask for as "wallet.selectbox.box1".
    row.price_category = "selectbox";
    row.price_name = box;
    row.shopItems = cRewardTable(std::move(rewards));
    return row;
  }

  engine::Ref<ShopSelectBoxView> Open(const std::string& rid, int order) {
    engine::Ref<ShopSelectBoxView> view;
    // The callback writes to a local by reference, which works because Settle lets the window
    // finish opening before this method returns.
    ShopSelectBoxView::Open(
        rid, [&](engine::Ref<ShopSelectBoxView> v) { view = v; }, order, WindowPageController::ParentType::TopPopup);
    w.pages.Settle();
    return view;
  }

  template <class T>
  engine::Ref<T> Newest() {
    auto found = engine::FindObjectsOfType<T>(true);
    // An empty search gives a null reference, so the test's assertion fails instead of back()
    // being called on an empty vector.
    return found.empty() ? engine::Ref<T>() : found.back();
  }
};

TEST_F(ShopSelectBoxViewTest, TheViewAndItsConfirmationOpenAtTheFloorOrFiftyAbove) {
  struct Case {
    int caller, view;
  };
  // Both sides of the floor: 1099 is raised to 1100, while 1100 itself already counts as a caller
  // to lie above and gives 1150.
  for (const Case c : {Case{1099, 1100}, Case{1100, 1150}, Case{0, 1100}}) {
    SCOPED_TRACE(c.caller);
    auto view = Open("wallet.selectbox.box1", c.caller);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetComponent<engine::Canvas>()->sortingOrder(), c.view);
    view->Close();
    w.pages.Settle();
  }
  ASSERT_NE(ShopDataBase::Instance()->GetData(11), nullptr);
  for (const Case c : {Case{1099, 1100}, Case{1100, 1150}, Case{1200, 1250}, Case{0, 1100}}) {
    SCOPED_TRACE(c.caller);
    // Opened directly with no action and no callback, both of which may be null.
    ShopSelectBoxConfirm::Open(*ShopDataBase::Instance()->GetData(11), nullptr, nullptr, c.caller,
                               WindowPageController::ParentType::TopPopup);
    w.pages.Settle();
    auto confirm = Newest<ShopSelectBoxConfirm>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->GetComponent<engine::Canvas>()->sortingOrder(), c.view);
    EXPECT_EQ(confirm->m_selectBoxListContent->m_nameText->text(), "choice 11");
    confirm->Close();
    w.pages.Settle();
  }

  // Deciding in the view opens the confirmation 50 above the view's next order, so always above it.
  auto view = Open("wallet.selectbox.box1", 1099);
  ASSERT_TRUE(view);
  const int viewOrder = view->GetComponent<engine::Canvas>()->sortingOrder();
  ASSERT_EQ(viewOrder, 1100);
  // A choice is needed first, or deciding would only play the toast.
  view->Rows()[0]->OnSelect();
  view->OnDecision();
  w.pages.Settle();
  auto confirm = Newest<ShopSelectBoxConfirm>();
  ASSERT_TRUE(confirm);
  // The view passes its own RewardViewOrder(), which is at least 1100 here, so the confirmation
  // adds 50 and does not fall back to the floor.
  EXPECT_EQ(confirm->GetComponent<engine::Canvas>()->sortingOrder(), view->RewardViewOrder() + 50);
  EXPECT_GT(confirm->GetComponent<engine::Canvas>()->sortingOrder(), viewOrder);
}

TEST_F(ShopSelectBoxViewTest, OneChoiceAtATimeAndDecidingWithoutOneToasts) {
  auto view = Open("wallet.selectbox.box1", 1000);
  ASSERT_TRUE(view);
  ASSERT_EQ(view->Rows().size(), 2u) << "only the products priced in this box, in table order";
  EXPECT_EQ(view->Rows()[0]->ShopData()->id, 11);
  EXPECT_EQ(view->Rows()[1]->ShopData()->id, 13);
  // The template is hidden again after the rows are copied, so it does not appear as an extra
  // choice.
  EXPECT_FALSE(view->m_selectBoxListContent->gameObject()->activeSelf());
  // Setup ends with no choice, so the button is grey before any tap.
  EXPECT_TRUE(view->m_confirmButton->IsGrayOut());
  view->OnDecision();
  EXPECT_EQ(view->LastToast(), "報酬を選択してください。");

  view->Rows()[0]->OnSelect();
  EXPECT_FALSE(view->m_confirmButton->IsGrayOut());
  EXPECT_TRUE(view->Rows()[0]->m_selectRoot->activeSelf());
  view->Rows()[1]->OnSelect();
  // Choosing the second row has to unmark the first without a separate tap.
  EXPECT_FALSE(view->Rows()[0]->m_selectRoot->activeSelf());
  EXPECT_TRUE(view->Rows()[1]->m_selectRoot->activeSelf());
  view->Rows()[1]->OnSelect();
  EXPECT_EQ(view->CurrentSelected(), nullptr) << "tapping the chosen row again unchooses it";
  EXPECT_FALSE(view->Rows()[1]->m_selectRoot->activeSelf());
  EXPECT_TRUE(view->m_confirmButton->IsGrayOut());

  view->Close();
  w.pages.Settle();
  // An unknown box still opens the window, with no rows and nothing to decide.
  auto empty = Open("wallet.selectbox.unknown", 1000);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->Rows().empty());
  EXPECT_TRUE(empty->m_confirmButton->IsGrayOut());
}

TEST_F(ShopSelectBoxViewTest, AConfirmedChoiceExchangesOneBoxShowsTheRewardsThenReportsAndCloses) {
  auto view = Open("wallet.selectbox.box1", 1000);
  ASSERT_TRUE(view);
  std::vector<int> completed;
  std::size_t rewardCount = 0;
  view->OnCompleteExchange = [&](const cShopData& product, const std::vector<cReward>& rewards) {
    completed.push_back(product.id);
    rewardCount = rewards.size();
  };
  // Row 1 is product 13, since product 12 is not in this box.
  view->Rows()[1]->OnSelect();  // delivers to the present box
  view->OnDecision();
  w.pages.Settle();
  auto confirm = Newest<ShopSelectBoxConfirm>();
  ASSERT_TRUE(confirm);
  confirm->OnDecision();
  // Read without settling first: the request is sent during OnDecision itself, before the
  // routine's first wait.
  const auto body = nlohmann::json::parse(SentJson(0));
  EXPECT_EQ(SentPath(0), "sales/exchange/item");
  EXPECT_EQ(body.value("shop_id", 0), 13);
  EXPECT_EQ(body.value("quantity", 0), 1);
  // The exchange is not reported while the server has yet to answer.
  EXPECT_TRUE(completed.empty());
  Reply(R"({"status":{"code":0}})");
  w.pages.Settle();
  auto rewards = Newest<WindowPageRewardItemViewBase>();
  ASSERT_TRUE(rewards) << "no acquisition page: the box delivers to the present box";
  ASSERT_NE(rewards->m_textBox, nullptr);
  ASSERT_NE(rewards->m_textBox->m_text, nullptr);
  // 319 is the present-box caption; 320 would mean the direct-delivery one was chosen.
  EXPECT_EQ(rewards->m_textBox->m_text->text(), "319");
  EXPECT_TRUE(completed.empty()) << "reported once the reward list has closed";
  // Closing the list clears the flag the routine waits on, which lets it report and close the
  // view.
  rewards->Close();
  w.pages.Settle();
  EXPECT_EQ(completed, std::vector<int>{13});
  EXPECT_EQ(rewardCount, 1u);
  EXPECT_FALSE(view) << "the view closes after the exchange";
}

TEST(SelectBoxRewardIconsTest, RewardsOfCountZeroAreLeftOut) {
  cShopData product;
  product.shopItems =
      cRewardTable({cReward("item", "item.a", 2), cReward("item", "item.b", 0), cReward("item", "item.c", 1)});
  const auto icons = SelectBoxRewardIcons(product, 1);
  ASSERT_EQ(icons.size(), 2u);
  // The middle reward is gone, so index 1 now holds item.c with its count of 1.
  EXPECT_EQ(icons[0].second, 2);
  EXPECT_EQ(icons[1].second, 1);
}

}  // namespace
