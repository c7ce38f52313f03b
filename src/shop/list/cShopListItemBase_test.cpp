/*
 * Sets shop rows up against small product tables and reads back the texts, visibility and icons
 * they leave on their game objects. The fixture builds one base row with part of its widgets,
 * fixes the game clock and loads the few messages the expected texts need; its helper puts a
 * product into a one-entry table and sets the row up by key. The stamina row and the large panel
 * row are built inside their own tests because they need other widgets. Rows are reused between
 * cases, so the tests also cover what a second set-up must undo.
 */
#include "shop/list/cShopListItemBase.h"

#include "account/mirror/UserData.h"
#include "shop/list/cShopListItemOmake.h"
#include "shop/list/cShopListItemStamina.h"

#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "masterdata/shop/ShopDataBase.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "ui/pages/UiPagesTestSupport.h"

namespace {

using masterdata_test::MasterDataPlayerFake;

// Each text gets a game object of its own, so the row can hide one without hiding its siblings.
engine::Ref<engine::Text> NewText(engine::GameObject& parent, const char* name) {
  return engine::GameObject::Create(name, parent.transform())->AddComponent<engine::Text>();
}

// Reads the object's own flag, not its parents', which is why the time-left root and the text
// inside it are checked separately.
bool Shown(const engine::Ref<engine::Text>& text) { return text->gameObject()->activeSelf(); }

class ShopListItemTest : public ::testing::Test {
 protected:
  ShopListItemTest() : player(MasterDataPlayerFake::Install()) {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    // The clock stands at noon on 10 May 2024; the terms in the time-left table are measured from
    // here.
    masterdata_test::SetGameNow(engine::DateTime(2024, 5, 10, 12, 0, 0));
    // Bare templates keep the expected texts easy to derive: 90 minutes put into the hour template
    // read 1h30m.
    w.LoadMessages({{eMessage::SHOP_COMMMA_NUMBER, "", "{0}"},
                    {eMessage::COMMON_REMAIN_DAY, "", "{0} days"},
                    {eMessage::COMMON_REMAIN_HOUR, "", "{0}h{1}m"},
                    {eMessage::COMMON_REMAIN_MIN, "", "{0}m"}});
    root = engine::GameObject::Create("Row");
    // The description, cost, stock and purchase button references stay null, so each set-up here
    // also runs the row with widgets missing.
    row = root->AddComponent<cShopListItemBase>();
    row->m_itemName = NewText(*root, "Name");
    row->m_priceItemName = NewText(*root, "PriceName");
    row->m_priceItemCurrency = NewText(*root, "Currency");
    row->m_daysLeftRoot = engine::GameObject::Create("DaysLeft", root->transform());
    row->m_daysLeftText = NewText(*row->m_daysLeftRoot, "Text");
    row->m_soldOutImage = NewText(*root, "SoldOut");
    row->m_stepupDrawRoot = engine::GameObject::Create("Stepup", root->transform());
    row->m_stepupCountCurrentText = NewText(*row->m_stepupDrawRoot, "Current");
    row->m_stepupCountMaxText = NewText(*row->m_stepupDrawRoot, "Max");
    row->m_badgeImage = engine::GameObject::Create("Badge", root->transform())->AddComponent<engine::Image>();
  }

  // Takes a copy because the id, name and a missing price are filled in here. The id has to match
  // the key 1 given to Setup, and the price defaults to an item that is not the yen sign.
  void Show(cShopData product) {
    product.id = 1;
    product.name = "product";
    if (product.price_category.empty()) product.price_category = "item";
    if (product.price_name.empty()) product.price_name = "ticket";
    auto shops = std::make_shared<cShopDataTable>();
    shops->table = {product};
    // New tables on each call let a test change the product while the row keeps asking for the
    // same key.
    ShopDataBase::Instance()->SetTables(shops, std::make_shared<cShopTabTable>());
    row->Setup(ShopDataBase::Category::Stone, 1, eMessage::SHOP_PRICE);
  }

  // Declared before the master data fake, so the page world is built first and torn down last; the
  // panel row test keeps the same order.
  uipages_test::PageWorld w;
  std::shared_ptr<MasterDataPlayerFake> player;
  engine::Ref<engine::GameObject> root;
  engine::Ref<cShopListItemBase> row;
};

TEST_F(ShopListItemTest, TimeLeftShowsTheRemainingTermOrTheEndedLabel) {
  // soldOut is the ended label, area the root and text of the time left. No case expects both at
  // once.
  struct Case {
    const char* start;
    const char* end;
    bool soldOut;
    bool area;
    std::string text;
  };
  // 13 May 13:00 is three days and one hour ahead, and only the whole days are shown. The last
  // term ends exactly at the set clock time and counts as ended, so the end moment is no longer
  // part of the term.
  const Case cases[] = {
      {"", "", false, false, ""},                                            // no term: nothing shows
      {"2024/05/10 11:00:00", "2024/05/10 13:30:00", false, true, "1h30m"},  // 90 minutes ahead
      {"2024/05/10 11:00:00", "2024/05/10 12:20:00", false, true, "20m"},
      {"2024/05/01 00:00:00", "2024/05/13 13:00:00", false, true, "3 days"},
      {"2024/05/10 11:00:00", "", true, false, ""},                     // a start without an end
      {"2024/05/01 00:00:00", "2024/05/10 12:00:00", true, false, ""},  // ended just now
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " - " + c.end);
    cShopData product;
    product.startDate = c.start;
    product.endDate = c.end;
    // Emptied because the row is shared by the cases: where the time left is merely hidden, the
    // text of the case before would remain and fail the comparison.
    row->m_daysLeftText->SetText("");
    Show(product);
    EXPECT_EQ(Shown(row->m_soldOutImage), c.soldOut);
    EXPECT_EQ(row->m_daysLeftRoot->activeSelf(), c.area);
    EXPECT_EQ(Shown(row->m_daysLeftText), c.area);
    EXPECT_EQ(row->m_daysLeftText->text(), c.text);
  }
}

TEST_F(ShopListItemTest, StepupProgressAndTheYenSignShowOnlyWhereTheyApply) {
  cShopData step;
  step.stepup_group_id = "g1";
  step.stepup_rank = 2;
  step.stepup_max = 5;
  Show(step);
  EXPECT_TRUE(row->m_stepupDrawRoot->activeSelf());
  EXPECT_EQ(row->m_stepupCountCurrentText->text(), "2");
  EXPECT_EQ(row->m_stepupCountMaxText->text(), "5");
  EXPECT_TRUE(Shown(row->m_priceItemName));
  EXPECT_FALSE(Shown(row->m_priceItemCurrency));

  // The same row again, to check that a product without a step-up group hides the root which the
  // product before it showed.
  cShopData plain;
  Show(plain);
  EXPECT_FALSE(row->m_stepupDrawRoot->activeSelf());
}

TEST_F(ShopListItemTest, TheBadgeLoadsOnlyWhenItsPathChanges) {
  cShopData product;
  product.badge_path = "new";
  Show(product);
  EXPECT_EQ(row->BadgePath(), "new");
  EXPECT_TRUE(row->m_badgeImage->gameObject()->activeSelf());
  // Hidden by hand: a second set-up with the same badge must not touch it again.
  row->m_badgeImage->gameObject()->SetActive(false);
  Show(product);
  EXPECT_FALSE(row->m_badgeImage->gameObject()->activeSelf());
  // A different path has to pass through the badge set-up again, which turns the image hidden
  // above back on.
  product.badge_path = "sale";
  Show(product);
  EXPECT_EQ(row->BadgePath(), "sale");
  EXPECT_TRUE(row->m_badgeImage->gameObject()->activeSelf());
}

TEST_F(ShopListItemTest, AStoneRecoveryIsNotUsableWhenItWouldPassTheStaminaCap) {
  auto host = engine::GameObject::Create("StaminaRow");
  auto stamina = host->AddComponent<cShopListItemStamina>();
  stamina->m_purchaseButton = engine::GameObject::Create("Use", host->transform())->AddComponent<engine::Button>();
  stamina->m_itemName = NewText(*host, "Name");
  cWalletTemplate stones;
  stones.category = "point";
  stones.name = "free_coin";
  stones.wallet_name = "stones";
  auto icon = std::make_shared<cIconKeysDataWallet>(eIconType::ViewerItem, std::make_shared<const cWalletData>(stones, 0));
  std::vector<int> used;
  auto user = UserData::Instance();
  // The expected flags follow from a gain of 50 on an empty gauge: a cap of 40 is passed and
  // refuses, a cap of 50 is met exactly and still allows the use.
  user->StaminaMax = 50;  // stones refill the whole gauge
  struct Case {
    int cap;
    bool usable;
  };
  for (const Case& c : {Case{40, false}, Case{50, true}, Case{60, true}}) {
    SCOPED_TRACE(c.cap);
    // Set before Setup, since Setup works out the button state from the cap.
    user->StaminaMaxCap = c.cap;
    stamina->Setup(
        icon, [&used](const std::shared_ptr<cIconKeysDataWallet>&, int price) { used.push_back(price); }, 0);
    EXPECT_EQ(stamina->m_purchaseButton->interactable(), c.usable);
  }
  EXPECT_EQ(stamina->m_itemName->text(), "stones");
  // Calls the handler directly, without a click. The one entry in used also shows that the three
  // set-ups did not run the action themselves.
  stamina->OnPurchaseButton();
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used[0], stamina->StaminaPrice());
}

TEST(ShopListItemOmakeTest, ExtrasFillTheStripWhichScrollsPastEightAndASkinIsPlaced) {
  uipages_test::PageWorld w;
  auto player = MasterDataPlayerFake::Install();
  auto root = engine::GameObject::Create("Panel");
  auto row = root->AddComponent<cShopListItemOmake>();
  row->m_shopMainItemIcon = engine::GameObject::Create("Icon", root->transform())->AddComponent<ShopItemIcon>();
  row->m_omakeScroll = engine::GameObject::Create("Omake", root->transform())->AddComponent<engine::ScrollRect>();
  row->m_omakeIcon = engine::GameObject::Create("OmakeIcon", row->m_omakeScroll->transform())->AddComponent<ShopItemIcon>();
  row->m_rewardCanvasGroup = engine::GameObject::Create("Rewards", root->transform())->AddComponent<engine::CanvasGroup>();
  row->m_skinIconPos = {12.f, 34.f};
  row->m_skinIconScale = {2.f, 3.f};
  auto show = [&row](std::vector<cReward> rewards) {
    cShopData product;
    product.id = 1;
    product.price_category = "item";
    product.price_name = "ticket";
    product.shopItems = cRewardTable(std::move(rewards));
    auto shops = std::make_shared<cShopDataTable>();
    shops->table = {product};
    ShopDataBase::Instance()->SetTables(shops, std::make_shared<cShopTabTable>());
    row->Setup(ShopDataBase::Category::Stone, 1, eMessage::SHOP_PRICE);
  };
  // The first entry is the main reward and the second has a count of 0. With nine extras the list
  // holds eleven rewards, of which nine may reach the strip.
  auto rewards = [](int extras) {
    std::vector<cReward> list{cReward("item", "main", 1), cReward("item", "none", 0)};
    for (int i = 0; i < extras; ++i) list.emplace_back("item", "extra" + std::to_string(i), i + 1);
    return list;
  };
  show(rewards(9));
  EXPECT_EQ(row->ExtraIcons().size(), 9u) << "the main reward and rewards of count 0 are not extras";
  EXPECT_TRUE(row->m_omakeScroll->enabled());
  // The extras are copies of this icon, which must not stay visible as one more entry.
  EXPECT_FALSE(row->m_omakeIcon->gameObject()->activeSelf());
  // Eight is the limit itself, and scrolling starts only past it: the strip stays in use but its
  // scroll is switched off.
  show(rewards(8));
  EXPECT_EQ(row->ExtraIcons().size(), 8u) << "a new set-up replaces the extras";
  EXPECT_FALSE(row->m_omakeScroll->enabled());
  // A skin takes the other branch: the strip is hidden, and the icon takes the position and scale
  // set above, so x is 12 and the y scale is 3.
  show({cReward("item", "unit_skin.1001_2", 1)});
  EXPECT_FALSE(row->m_omakeScroll->gameObject()->activeSelf());
  EXPECT_EQ(row->m_shopMainItemIcon->transform()->localPosition().x, 12.f);
  EXPECT_EQ(row->m_shopMainItemIcon->transform()->localScale().y, 3.f);
  EXPECT_FALSE(row->m_rewardCanvasGroup->blocksRaycasts());
}

}  // namespace
