/*
 * Drives the skin menu through the page manager with fixed tables, a fixed game clock and a sender
 * that records requests. The fixture sets up one card whose skins cover the cases: own look,
 * owned, for sale, sold on tabs that do not count, and not yet in term. Open and Tap act as the
 * player would and let pending window work settle before they look for the page. The tests then
 * read the icon tags, the marked frames, the popup's buttons, the mirror and the number of times
 * the opener's callback ran.
 */
#include "unit/dressup/WindowMenuDressUp.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/units/GameDataFactory.h"
#include "boot/jumps/StateCommandKinds.h"
#include "foundation/core/ServiceLocator.h"
#include "home/HomeScene.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "server/access/mirror/UserDataAccessRequests.h"
#include "server/access/services/EndpointTestSupport.h"
#include "ui/dialogs/WindowChangeSkinPopup.h"
#include "unit/detail/UnitDetailGrowthScreens.h"
#include "unit/share/UnitPopupTemplateTypes.h"

namespace {

using masterdata_test::MasterDataPlayerFake;

cUnitSkin SkinRow(int card, int skin, int resource, std::string description, std::string start = "") {
  cUnitSkin row;
  row.unit_card_id = card;
  row.skin_id = skin;
  row.resource_id = resource;
  row.description = std::move(description);
  row.startDate = std::move(start);
  return row;
}

cShopTab Tab(int id, int windowType, std::string start, std::string end) {
  cShopTab tab;
  tab.id = id;
  tab.window_type = windowType;
  tab.startDate = std::move(start);
  tab.endDate = std::move(end);
  return tab;
}

// The reward text names the card and then the skin, so "unit_skin.1001_3" is skin 3 of card 1001.
// The price is the same for all products because the menu does not look at it.
cShopData SkinProduct(int id, int tab, const char* reward) {
  cShopData row;
  row.id = id;
  row.tab_category = tab;
  row.price_category = "point";
  row.price_name = "free_coin";
  row.shopItems = cRewardTable({cReward("item", reward, 1)});
  return row;
}

// Card 1001 has its own look (skin 0) and skins 2, 3, 4 and 5 in term and 6 not yet; the player
// owns skin 2 and wears it. Skin 3 is sold on held tab 20, skin 4 only on tab 304, skin 5 on tab
// 21 that has ended.
class DressUpTest : public access_test::EndpointFixture {
 protected:
  DressUpTest() : player(MasterDataPlayerFake::Install()) {
    // At noon on 10 May, tab 20 (1 May to 1 June) is held, tab 21 ended on 1 May, and skin 6 does
    // not start until 1 June.
    masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
    RegisterUnitPopupTemplateTypes();
    // Select opens its popup on the TopPopup layer, so that layer needs a parent here; the main
    // transform serves for it.
    w.pages.pages->SetPageParent(WindowPageManager::ParentType::TopPopup, w.pages.main->transform());
    // With the access requests bound, wearing a skin produces a request whose path and body the
    // tests can read.
    ServiceLocator::Bind<UserDataServerRequests>(std::make_shared<UserDataAccessRequests>());
    auto skins = std::make_shared<cUnitSkinTable>();
    skins->table = {SkinRow(1001, 0, 1001, "own look"),
                    SkinRow(1001, 2, 51002, "summer"),
                    SkinRow(1002, 2, 52002, "other card"),
                    SkinRow(1001, 3, 51003, "winter"),
                    SkinRow(1001, 4, 51004, "gala"),
                    SkinRow(1001, 5, 51005, "old"),
                    SkinRow(1001, 6, 51006, "later", "2024/06/01 00:00:00")};
    GameDataFactory::Instance()->UnitSkinTable = skins;
    auto shops = std::make_shared<cShopDataTable>();
    // Product 1 has skin id 3 like product 4 but belongs to card 1002, so the search must compare
    // the card as well as the skin.
    shops->table = {SkinProduct(1, 20, "unit_skin.1002_3"), SkinProduct(2, 304, "unit_skin.1001_4"),
                    SkinProduct(3, 21, "unit_skin.1001_5"), SkinProduct(4, 20, "unit_skin.1001_3")};
    auto tabs = std::make_shared<cShopTabTable>();
    tabs->table = {Tab(20, 2, "2024/05/01 00:00:00", "2024/06/01 00:00:00"),
                   Tab(21, 2, "2024/04/01 00:00:00", "2024/05/01 00:00:00"),
                   Tab(304, 2, "2024/05/01 00:00:00", "2024/06/01 00:00:00")};
    ShopDataBase::Instance()->SetTables(shops, tabs);
    UserData::Instance()->SetSkin(CharacterSkin(1001, 2, std::vector<int>{2}));
  }

  // Creation is asynchronous, so the page can be looked for only after Settle; the result is null
  // when no menu was opened.
  engine::Ref<WindowMenuDressUp> Open(int card) {
    WindowMenuDressUp::Open(card, "SR", 100, 2, [this] { ++changed; });
    w.pages.Settle();
    return w.pages.pages->FindPageType<WindowMenuDressUp>();
  }
  static std::vector<std::string> Tags(const WindowMenuDressUp& menu) {
    std::vector<std::string> tags;
    for (const auto& icon : menu.iconList) tags.push_back(icon->IconTag());
    return tags;
  }
  // Returns a list rather than one tag, so that two framed icons, or none, show up as a mismatch.
  static std::vector<std::string> Marked(const WindowMenuDressUp& menu) {
    std::vector<std::string> tags;
    for (const auto& icon : menu.iconList) {
      if (icon->m_selectedFrame != nullptr && icon->m_selectedFrame->activeSelf()) tags.push_back(icon->IconTag());
    }
    return tags;
  }
  // Calls the icon's own select handler as a tap would. A tag without an icon taps nothing, and
  // the result is then whatever popup is already open, or null.
  engine::Ref<WindowChangeSkinPopup> Tap(WindowMenuDressUp& menu, const std::string& tag) {
    for (const auto& icon : menu.iconList) {
      if (icon->IconTag() == tag) icon->OnSelect(true);
    }
    w.pages.Settle();
    return w.pages.pages->FindPageType<WindowChangeSkinPopup>();
  }

  // Wears skin 0 from the menu: shown and drawn at once, then sent.
  void WearOwnLook() {
    auto menu = Open(1001);
    // A failed ASSERT in a helper leaves just the helper; the calling test goes on.
    ASSERT_NE(menu, nullptr);
    auto popup = Tap(*menu, "0");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(uipages_test::PageWorld::Press(*popup, "Window/Ok"));
    // No reply has been given yet, so these values show that the mirror and the opener do not wait
    // for the server.
    EXPECT_EQ(UserData::Instance()->GetSkin(1001)->CurrentSkinId, 0);
    EXPECT_EQ(changed, 1);
    EXPECT_NE(SentJson(0).find("\"skin_no\":0"), std::string::npos);
    EXPECT_EQ(SentPath(0), "unit/skin/equip");
  }

  std::shared_ptr<MasterDataPlayerFake> player;
  // Counts the calls of the opener's skin-changed callback.
  int changed = 0;
};

TEST_F(DressUpTest, TheSkinsInTermAreListedInTableOrderWithTheWornOneMarked) {
  auto menu = Open(1001);
  ASSERT_NE(menu, nullptr);
  // Skin 6 is missing because it has not started, and the row of card 1002 is left out although it
  // stands between the others.
  EXPECT_EQ(Tags(*menu), (std::vector<std::string>{"0", "2", "3", "4", "5"}));
  EXPECT_EQ(Marked(*menu), std::vector<std::string>{"2"});
  EXPECT_EQ(menu->UnitId(), 1001);
  EXPECT_FALSE(menu->m_iconPrefab->gameObject()->activeSelf());
  // The icons sit under the list's parent, made from the template.
  EXPECT_EQ(menu->iconList.front()->transform()->parent(), menu->m_content.get());
}

TEST_F(DressUpTest, WithoutARecordOrAMatchingIconTheFirstIsMarkedAndAnEmptyListMarksNothing) {
  // Card 1002: one skin, no record.
  auto menu = Open(1002);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Tags(*menu), std::vector<std::string>{"2"});
  EXPECT_EQ(Marked(*menu), std::vector<std::string>{"2"});
  // The menu is closed and settled before the next Open, as FindPageType could otherwise return
  // this one.
  menu->Close();
  w.pages.Settle();
  // A record wearing a skin that is not listed.
  UserData::Instance()->GetSkin(1001)->ChangeSkin(6);
  menu = Open(1001);
  ASSERT_NE(menu, nullptr);
  // No icon has the tag 6, so the search in Setup finds nothing and the front icon keeps the mark.
  EXPECT_EQ(Marked(*menu), std::vector<std::string>{"0"});
  menu->Close();
  w.pages.Settle();
  // Card 1003 has no skin rows, so Setup has to return before it asks for the front icon.
  menu = Open(1003);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->iconList.empty());
}

TEST_F(DressUpTest, OnlyHeldTabsOtherThanTheExcludedOneSellSkins) {
  auto menu = Open(1001);
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->IsEnableTab(20));
  EXPECT_FALSE(menu->IsEnableTab(21));   // ended
  EXPECT_FALSE(menu->IsEnableTab(304));  // held, but never offered here
  EXPECT_FALSE(menu->IsEnableTab(99));   // no such tab
}

TEST_F(DressUpTest, ATappedSkinOffersWhatThePlayerCanDoWithIt) {
  struct Case {
    const char* tag;
    bool ownsOther;
    const char* text;
    bool shop, ok, close, ext;
  };
  for (const Case c : {
           Case{"3", true, "winter", true, false, false, false},  // for sale
           Case{"4", true, "gala", false, false, true, true},     // only on the excluded tab
           Case{"5", true, "old", false, false, true, true},      // on an ended tab
           Case{"2", true, "summer", false, true, false, false},  // owned
           Case{"0", true, "own look", false, true, false, false},
           Case{"0", false, "own look", false, false, true, false},
       }) {
    // The owned list is written anew for each case, because the last one needs a unit without any
    // other skin and the cases share one mirror.
    UserData::Instance()->GetSkin(1001)->HaveSkinIds = c.ownsOther ? std::vector<int>{2} : std::vector<int>{};
    auto menu = Open(1001);
    ASSERT_NE(menu, nullptr);
    auto popup = Tap(*menu, c.tag);
    ASSERT_NE(popup, nullptr) << c.tag;
    // The frame follows the tap even though nothing has been worn yet.
    EXPECT_EQ(Marked(*menu), std::vector<std::string>{c.tag});
    EXPECT_EQ(popup->m_explanation->text(), c.text);
    EXPECT_EQ(popup->m_Shop->activeSelf(), c.shop) << c.tag;
    EXPECT_EQ(popup->m_Ok->activeSelf(), c.ok) << c.tag;
    EXPECT_EQ(popup->m_Close->activeSelf(), c.close) << c.tag;
    EXPECT_EQ(popup->m_Ext->activeSelf(), c.ext) << c.tag;
    // Closing only closes the popup.
    if (c.close) {
      ASSERT_TRUE(uipages_test::PageWorld::Press(*popup, "Window/Close"));
      w.pages.Settle();
      EXPECT_EQ(w.pages.pages->FindPageType<WindowChangeSkinPopup>(), nullptr);
      EXPECT_NE(w.pages.pages->FindPageType<WindowMenuDressUp>(), nullptr);
    } else {
      popup->Close();
    }
    menu->Close();
    w.pages.Settle();
  }
  // None of the cases pressed a wear or shop button, so nothing was reported to the opener or
  // sent.
  EXPECT_EQ(changed, 0);
  EXPECT_TRUE(w.sender->sent.empty());
}

TEST_F(DressUpTest, WearingASkinShowsItAtOnceSendsItAndClosesTheMenu) {
  WearOwnLook();
  w.pages.Settle();
  EXPECT_EQ(w.pages.pages->FindPageType<WindowMenuDressUp>(), nullptr);
  EXPECT_EQ(w.pages.pages->FindPageType<WindowChangeSkinPopup>(), nullptr);
}

TEST_F(DressUpTest, ARefusedSkinGoesBackAndTheOpenerDrawsTheOldOneAgain) {
  WearOwnLook();
  // The refusal arrives after the skin was already shown: the mirror went from 2 to 0 at once and
  // now returns to 2, and the callback count goes from 1 to 2.
  Reply(R"({"status":{"code":1,"message":""},"data":{"errors":[]}})", 400);
  w.pages.Settle();
  EXPECT_EQ(UserData::Instance()->GetSkin(1001)->CurrentSkinId, 2);
  EXPECT_EQ(changed, 2) << "the picture is drawn again with the skin the server kept";
}

TEST_F(DressUpTest, ASkinForSaleLeadsToItsShopTabAndClosesTheMenu) {
  auto menu = Open(1001);
  ASSERT_NE(menu, nullptr);
  auto popup = Tap(*menu, "3");
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(uipages_test::PageWorld::Press(*popup, "Window/Shop"));
  auto cmd = std::dynamic_pointer_cast<ShopStateCmd>(HomeScene::BackHomeData());
  ASSERT_NE(cmd, nullptr);
  // Tab 20 has window type 2, which GoToShop casts to this enum value.
  EXPECT_EQ(cmd->m_windowType, eShopWindowType::ExchangePage);
  EXPECT_EQ(cmd->m_shopTabId, 20);
  EXPECT_EQ(cmd->m_shopItemId, 0);
  w.pages.Settle();
  EXPECT_EQ(w.pages.pages->FindPageType<WindowMenuDressUp>(), nullptr);
  // Going to the shop wears nothing, so the callback has not run and skin 2 stays on.
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(UserData::Instance()->GetSkin(1001)->CurrentSkinId, 2);
}

// The unit detail window's skin button reaches the menu through its growth screens.
TEST_F(DressUpTest, TheDetailWindowsScreensOpenTheMenuForTheCard) {
  UnitDetailGrowthScreens screens;
  screens.OpenDressUp(1001, "SR", 100, 2, [this] { ++changed; });
  w.pages.Settle();
  auto menu = w.pages.pages->FindPageType<WindowMenuDressUp>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->UnitId(), 1001);
  // The icons are those of skins 0, 2, 3, 4 and 5.
  EXPECT_EQ(menu->iconList.size(), 5u);
}

}  // namespace
