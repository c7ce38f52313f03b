/*
 * Runs the exchange and loot box routines against a scripted server and checks both the requests
 * sent and the windows shown. The fixture provides messages, template types, a wallet store and a
 * parent for popups. A test starts a routine, steps the world until the request is out, replies if
 * it needs an answer, and then lets everything settle. The routines get a null page, so they are
 * tested without an item page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/possessions/cWalletManager.h"
#include "home/other/OtherItemPage.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "server/access/services/EndpointTestSupport.h"
#include "ui/icons/IconTemplateTypes.h"
#include "ui/lists/ListTemplateTypes.h"
#include "ui/scroll/ScrollTemplateTypes.h"
#include "ui/widgets/UiWidgetsTemplateTypes.h"
#include "ui/widgets/acquisition/WindowPageUnitAcquisition.h"

namespace {

// The access manager over a scripted sender, the pages and a wallet store.
class ItemActions : public access_test::EndpointFixture {
 protected:
  ItemActions() {
    // The two reward texts differ, so a test can tell from the popup which message was chosen.
    w.pages.LoadMessages({{eMessage::GET_REWARD_PRESENT_ITEM_TEXT, "Got", "sent to the present box"},
                          {eMessage::GET_REWARD_ITEM_TEXT, "Got", "received"},
                          {eMessage::CROSS_COUNT, "", "x{0}"}});
    RegisterIconTemplateTypes();
    RegisterListTemplateTypes();
    ExpandComponent::RegisterScrollTemplateTypes();
    RegisterUiWidgetsTemplateTypes();
    RegisterRewardPopupTemplateTypes();
    wallets = engine::GameObject::Create("Wallet")->AddComponent<cWalletManager>();
    // Reward popups open under TopPopup. Pointing that parent at the main object is what lets
    // Popups find them among its children.
    w.pages.pages->SetPageParent(WindowPageManager::ParentType::TopPopup, w.pages.main->transform());
  }

  std::vector<engine::Ref<WindowPageRewardItemViewBase>> Popups() const {
    std::vector<engine::Ref<WindowPageRewardItemViewBase>> open;
    for (const auto& popup : w.pages.main->gameObject()->GetComponentsInChildren<WindowPageRewardItemViewBase>(true)) {
      // The search includes inactive objects, so the stack check is needed to count only popups
      // that are really open.
      if (popup != nullptr && w.pages.pages->controller().IsInStack(popup.get())) open.push_back(popup);
    }
    return open;
  }
  static cShopData UnitTicketRow(bool presentBox) {
    cShopData shop;
    shop.id = 9101;
    shop.present_box = presentBox;
    // The gold entry has a count of 0 and is there to be skipped; the unit is the one real reward.
    shop.shopItems = cRewardTable({cReward("unit", "1001", 1), cReward("point", "gold", 0)});
    return shop;
  }

  engine::Ref<cWalletManager> wallets;
};

TEST_F(ItemActions, ASelectTicketToThePresentBoxPlaysNoUnitShowAndSaysWhereTheRewardWent) {
  auto run = CoroutineRunner::Run(OtherItemPage::PlaySelectTicketReward(nullptr, UnitTicketRow(true), 1));
  // The request goes out while the world is stepped, so sent can be checked only after this.
  w.pages.world.Step(2);
  ASSERT_FALSE(w.sender->sent.empty());
  EXPECT_EQ(SentPath(0), "sales/exchange/item");
  EXPECT_EQ(SentJson(0), R"({"shop_id":9101,"quantity":1})");
  Reply(R"({"status":{"code":0},"data":{}})");
  w.pages.Settle();
  EXPECT_FALSE(run->IsRunning());
  // The row does grant a unit, so the missing presentation is due to the present box flag.
  EXPECT_EQ(w.pages.pages->FindPageType<WindowPageUnitAcquisition>(), nullptr);
  const auto popups = Popups();
  ASSERT_EQ(popups.size(), 1u);
  ASSERT_NE(popups[0]->m_textBox, nullptr);
  EXPECT_EQ(popups[0]->m_textBox->m_text->text(), "sent to the present box");
}

TEST_F(ItemActions, ARefusedExchangeShowsNothing) {
  // The row is not for the present box, so an accepted exchange would present the unit. Nothing
  // shown therefore comes from the refusal.
  auto run = CoroutineRunner::Run(OtherItemPage::PlaySelectTicketReward(nullptr, UnitTicketRow(false), 1));
  w.pages.world.Step(2);
  ASSERT_FALSE(w.sender->sent.empty());
  EXPECT_EQ(SentPath(0), "sales/exchange/item");
  Reply(R"({"status":{"code":1,"message":"refused"},"data":{"rejected_reason":"NOT_ENOUGH_COST"}})", 422);
  w.pages.Settle();
  EXPECT_EQ(w.pages.pages->FindPageType<WindowPageUnitAcquisition>(), nullptr);
  EXPECT_TRUE(Popups().empty());
}

TEST_F(ItemActions, ALootBoxOpeningNeverAsksForMoreThanIsHeld) {
  // No box held: nothing is sent at all.
  auto run = CoroutineRunner::Run(OtherItemPage::PlayLootBoxGacha(nullptr, "wallet.lootbox.box_a", 5, Rarity{}));
  // Settling without a reply is enough, since the routine must end without waiting for a server.
  w.pages.Settle();
  EXPECT_FALSE(run->IsRunning());
  EXPECT_TRUE(w.sender->sent.empty());
}

TEST_F(ItemActions, ALootBoxHeldAsAWalletIsOpenedAsOftenAsItIsHeld) {
  cWalletTemplate box;
  box.id = 71;
  box.category = "lootbox";
  box.name = "box_a";
  box.val_cap = 999;
  // Two boxes are held while the call below asks for five, so the request must carry min(5, 2) =
  // 2.
  wallets->UpdateWallet({std::make_shared<const cWalletData>(box, 2)});
  auto run = CoroutineRunner::Run(OtherItemPage::PlayLootBoxGacha(nullptr, "wallet.lootbox.box_a", 5, Rarity{}));
  w.pages.world.Step(2);
  ASSERT_FALSE(w.sender->sent.empty()) << "two boxes are held";
  EXPECT_EQ(SentPath(0), "gacha/lootbox/open");
  EXPECT_NE(SentJson(0).find("\"exec_num\":2"), std::string::npos) << SentJson(0);
}

}  // namespace
