/*
 * Checks which icons the item page shows on its tabs, when its loot box badge is lit, and how the
 * use popup limits and hands over a count. The fixture loads small master tables and then fills
 * the wallet store, so the page and the popup read real counts. Tests change those counts through
 * the wallet manager after the page is built and look at the result. The popup tests build on the
 * same store and use its loot box.
 */
#include "home/other/OtherItemPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "account/possessions/PossessionsTestSupport.h"
#include "home/other/ItemUseDetail.h"
#include "masterdata/messages/cMessageDataTable.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace {

using possessions_test::Item;
using possessions_test::ItemRecord;
using possessions_test::Wallet;
using possessions_test::WalletRecord;
using Tab = OtherItemPage::MainState;

// A wallet store with a currency, tickets, boxes and items of every tab.
class ItemPageTest : public ::testing::Test {
 protected:
  // The order counts: the tables must be in the source before Load reads them, and the templates
  // must be loaded before the records that refer to them are applied.
  void SetUp() override {
    cWalletTemplateTable wallets;
    wallets.table = {Wallet(1, "point", "gold", 999999),        Wallet(2, "ticket", "gacha_a", 50, ""),
                     Wallet(3, "sel_ticket", "pick_a", 50, ""), Wallet(4, "lootbox", "box_a", 99, ""),
                     Wallet(5, "selectbox", "sel_a", 9, ""),    Wallet(6, "coin", "free_coin", 99999, "")};
    world.w.source->AddTable("wallet_template.asset", wallets);
    cItemTemplateTable items;
    items.table = {Item("item.mat.a", 99), Item("item.equip_shard_a", 99), Item("item.sskill_rcp_1", 99),
                   Item("item.spapp.a", 99)};
    world.w.source->AddTable("item_template.asset", items);
    // The number format is a bare {0}, so the popup tests can compare plain digits. The other two
    // texts tell the toasts for the upper and lower limit apart.
    cMessageDataTable messages;
    messages.table = {{eMessage::SHOP_COMMMA_NUMBER, "", "{0}"},
                      {eMessage::SHOP_EXCHANGE_VALUE_MAX, "", "at most"},
                      {eMessage::SHOP_EXCHANGE_VALUE_MIN, "", "at least"}};
    world.w.source->AddTable("message_data.asset", messages);
    ASSERT_TRUE(world.Load());
    world.wallet->Init();
    // Gold starts at 0 to cover a currency that is not held at setup, while free_coin starts above
    // 0 and can be used up later.
    world.wallet->UpdateWalletData({WalletRecord("wallet.point.gold", 0), WalletRecord("wallet.ticket.gacha_a", 2),
                                    WalletRecord("wallet.sel_ticket.pick_a", 1), WalletRecord("wallet.lootbox.box_a", 3),
                                    WalletRecord("wallet.selectbox.sel_a", 1), WalletRecord("wallet.coin.free_coin", 5)});
    world.wallet->UpdateItemData({ItemRecord("item.mat.a", 4), ItemRecord("item.equip_shard_a", 2),
                                  ItemRecord("item.sskill_rcp_1", 1), ItemRecord("item.spapp.a", 1)});
  }

  // The page is made without its template parts, so setup has to cope with an unset tab group,
  // scroll and badge.
  engine::Ref<OtherItemPage> Page(std::shared_ptr<cOtherStatePageCmd> cmd) {
    engine::Ref<OtherItemPage> page = engine::GameObject::Create("Menu_Item_Main")->AddComponent<OtherItemPage>();
    page->Setup(std::make_shared<cOtherStateData>(), std::move(cmd));
    return page;
  }

  // The names of the icons the page would show on a tab.
  static std::vector<std::string> Shown(const engine::Ref<OtherItemPage>& page, Tab tab) {
    // Switching the tab is what brings ShownIcons up to date, so a test that has changed counts
    // must call this again before comparing.
    page->ChangeMainState(tab);
    std::vector<std::string> names;
    for (const auto& icon : page->ShownIcons()) names.push_back(icon->IconName());
    return names;
  }

  possessions_test::PossessionsWorld world;
};

TEST_F(ItemPageTest, APageCommandWithoutATabAndNoCommandAtAllOpenOnTheItemTab) {
  // Three ways in: no command, a command whose tab is -1, and one that names tab 3. Only the last
  // leaves the item tab.
  EXPECT_EQ(Page(nullptr)->CurrentState(), Tab::Item);
  EXPECT_EQ(Page(std::make_shared<OtherItemPageCmd>(-1, ""))->CurrentState(), Tab::Item);
  EXPECT_EQ(Page(std::make_shared<OtherItemPageCmd>(3, ""))->CurrentState(), Tab::Equipment);
}

TEST_F(ItemPageTest, EachIconShowsOnItsOwnTabOnly) {
  // The expected order on the item tab follows the wallet categories: coin, lootbox, sel_ticket,
  // selectbox, ticket. The item comes after the wallets.
  engine::Ref<OtherItemPage> page = Page(nullptr);
  // Held at setup: a currency at 0 is not listed at all.
  EXPECT_EQ(Shown(page, Tab::Item), (std::vector<std::string>{"free_coin shown", "box_a shown", "pick_a shown",
                                                              "sel_a shown", "gacha_a shown", "item.spapp.a shown"}));
  EXPECT_EQ(Shown(page, Tab::Material), (std::vector<std::string>{"item.mat.a shown"}));
  EXPECT_EQ(Shown(page, Tab::Equipment), (std::vector<std::string>{"item.equip_shard_a shown"}));
  // Sub-skills do not go through the icon grid, so its list is empty on this tab.
  EXPECT_TRUE(Shown(page, Tab::AttachSkill).empty());
  // The recipe is on no tab.
  for (Tab tab : {Tab::Item, Tab::Material, Tab::Equipment}) {
    const auto names = Shown(page, tab);
    EXPECT_EQ(std::count(names.begin(), names.end(), "item.sskill_rcp_1 shown"), 0);
  }
}

TEST_F(ItemPageTest, AUsedUpTicketLeavesTheItemTabWhileACurrencyAtZeroStays) {
  // The page has to exist before the counts drop. A currency already at 0 during setup would not
  // be listed, and the test would then say nothing about one that is used up later.
  engine::Ref<OtherItemPage> page = Page(nullptr);
  world.wallet->UpdateWalletData({WalletRecord("wallet.ticket.gacha_a", 0), WalletRecord("wallet.lootbox.box_a", 0),
                                  WalletRecord("wallet.coin.free_coin", 0)});
  // All three wallets are now at 0, so the difference in the result comes from their kind: the
  // ticket and the box go, the currency stays.
  const auto names = Shown(page, Tab::Item);
  EXPECT_EQ(std::count(names.begin(), names.end(), "gacha_a shown"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "box_a shown"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "free_coin shown"), 1);
}

TEST_F(ItemPageTest, TheLootBoxBadgeFollowsEveryWalletNotOnlyTheChangedOnes) {
  // Built by hand and not with Page, because the badge has to be in place before Setup works out
  // its first state.
  engine::Ref<OtherItemPage> page = engine::GameObject::Create("Menu_Item_Main")->AddComponent<OtherItemPage>();
  page->m_itemButtonBadge = engine::GameObject::Create("Badge", page->transform());
  page->Setup(std::make_shared<cOtherStateData>(), nullptr);
  // Three boxes are held from the fixture, so the badge is lit right after setup.
  EXPECT_TRUE(page->m_itemButtonBadge->activeSelf());
  // A notice about gold alone must not hide the badge of a box still held.
  world.wallet->UpdateWalletData({WalletRecord("wallet.point.gold", 10)});
  EXPECT_TRUE(page->m_itemButtonBadge->activeSelf());
  // With the last boxes gone no loot box wallet has a count, and the badge goes out without a tab
  // change or a new setup.
  world.wallet->UpdateWalletData({WalletRecord("wallet.lootbox.box_a", 0)});
  EXPECT_FALSE(page->m_itemButtonBadge->activeSelf());
}

TEST_F(ItemPageTest, ALootBoxOpensTheGachaOfItsCategoryNormalAndName) {
  EXPECT_EQ(OtherItemPage::LootBoxGachaId("lootbox", "box_a"), "lootbox.normal.box_a");
}

// The use popup built by hand: the slider, its buttons and the counts.
class ItemUseDetailTest : public ItemPageTest {
 protected:
  // Builds a popup for box_a with the given batch limit. The held count is taken from the store at
  // that moment, so a test that needs another count must update the wallet first.
  engine::Ref<ItemUseDetail> Popup(std::int64_t limit) {
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("ItemUseDetails");
    engine::Ref<ItemUseDetail> popup = root->AddComponent<ItemUseDetail>();
    auto text = [&root](const char* name) {
      return engine::GameObject::Create(name, root->transform())->AddComponent<engine::Text>();
    };
    popup->m_itemUseSlider.m_slider =
        engine::GameObject::Create("Slider", root->transform())->AddComponent<engine::Slider>();
    // The lowest choice is one box, and whole steps keep the slider from resting between two
    // counts.
    popup->m_itemUseSlider.m_slider->SetMinValue(1);
    popup->m_itemUseSlider.m_slider->SetWholeNumbers(true);
    popup->m_itemUseSlider.m_itemUseNumText = text("UseNum");
    popup->m_itemUseSlider.m_itemUseLimitNumText = text("Limit");
    popup->m_itemUseResultView.m_beforeItemUseNum = text("Before");
    popup->m_itemUseResultView.m_afterItemUseNum = text("After");
    popup->m_fastToast = engine::GameObject::Create("Toast", root->transform())->AddComponent<ToastFastObject>();
    popup->m_fastToast->m_text = text("ToastText");
    // Comes last because Setup writes into the slider and texts attached above.
    popup->Setup(WalletIcons::CreateIconData(*world.wallet, "lootbox", "box_a"), limit);
    return popup;
  }
};

TEST_F(ItemUseDetailTest, TheMaximumIsTheSmallerOfTheHeldCountAndTheBatchLimit) {
  engine::Ref<ItemUseDetail> popup = Popup(10);
  // 3 held against a limit of 10: the held count is the smaller one.
  EXPECT_EQ(popup->m_itemUseSlider.m_slider->maxValue(), 3.f);
  EXPECT_EQ(popup->m_itemUseSlider.m_itemUseLimitNumText->text(), "3");
  // Now 20 are held and the batch limit of 10 is the smaller one. A new popup is built to read the
  // new count.
  world.wallet->UpdateWalletData({WalletRecord("wallet.lootbox.box_a", 20)});
  EXPECT_EQ(Popup(10)->m_itemUseSlider.m_slider->maxValue(), 10.f);
}

TEST_F(ItemUseDetailTest, TheCountsShowHeldBeforeAndWhatIsLeftAfterAndStepsStayInRange) {
  // 5 held under a limit of 10 give a range of 1 to 5.
  world.wallet->UpdateWalletData({WalletRecord("wallet.lootbox.box_a", 5)});
  engine::Ref<ItemUseDetail> popup = Popup(10);
  // The slider goes from 1 to 2, so 5 are held before and 5 - 2 = 3 are left after.
  popup->OnSliderAdd(1);
  EXPECT_EQ(popup->m_itemUseSlider.m_itemUseNumText->text(), "2");
  EXPECT_EQ(popup->m_itemUseResultView.m_beforeItemUseNum->text(), "5");
  EXPECT_EQ(popup->m_itemUseResultView.m_afterItemUseNum->text(), "3");
  // Past the maximum: refused with the maximum toast, the value stays.
  popup->OnSliderAdd(9);
  // 2 + 9 = 11 lies above the maximum of 5. The whole step is dropped and not cut to 5, so the
  // value is still 2.
  EXPECT_EQ(popup->m_itemUseSlider.m_slider->value(), 2.f);
  EXPECT_EQ(popup->m_fastToast->m_text->text(), "at most");
  // 2 - 5 = -3 lies below the minimum of 1, and this step is dropped in the same way.
  popup->OnSliderAdd(-5);
  EXPECT_EQ(popup->m_fastToast->m_text->text(), "at least");
  EXPECT_EQ(popup->m_itemUseSlider.m_slider->value(), 2.f);
}

TEST_F(ItemUseDetailTest, TheUseButtonHandsOverTheChosenCountAndNothingAtZero) {
  engine::Ref<ItemUseDetail> popup = Popup(10);
  std::vector<std::int64_t> used;
  popup->OnUseAction = [&used](std::int64_t n) { used.push_back(n); };
  // The popup's own minimum is 1, so it is lowered here to let the slider reach 0 at all.
  popup->m_itemUseSlider.m_slider->SetMinValue(0);
  popup->m_itemUseSlider.m_slider->SetValue(0);
  popup->OnUseButton();
  EXPECT_TRUE(used.empty());
  // 3 is the most that can be chosen with the fixture's three boxes.
  popup->m_itemUseSlider.m_slider->SetValue(3);
  popup->OnUseButton();
  // One entry proves both halves: the press at 0 added nothing, and the press at 3 called the
  // action once with the chosen count.
  EXPECT_EQ(used, (std::vector<std::int64_t>{3}));
}

}  // namespace
