/*
 * Checks two pieces of shop behaviour: how the log of viewed products is stored and read back, and
 * when full holdings stop a purchase. The second uses a fake player whose caps and holdings are
 * set per reward, and reads the label of the popup that opens.
 */
#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/shop/cShopDataTable.h"
#include "masterdata/tables/MasterDataPlayerFake.h"
#include "account/states/shop/ShopViewLog.h"
#include "shop/data/cShopUtil.h"
#include "ui/pages/UiPagesTestSupport.h"
#include "ui/pages/WindowPopupPage.h"

namespace {

using masterdata_test::MasterDataPlayerFake;

void UseLocalSettings() {
  engine::Settings::SetCurrent(
      engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
}

TEST(ShopViewLogTest, IdsAreKeptCommaJoinedInOrderAndADamagedLogReadsAsNothingSeen) {
  engine::testing::World world;
  UseLocalSettings();
  EXPECT_TRUE(ShopViewLog::LoadViewLog().empty()) << "nothing stored";
  ShopViewLog::SaveViewLog({101, 102, 205});
  EXPECT_EQ(cSaveUtl::Load<std::string>(cSaveUtl::SaveKind::ShopViewLog, std::string()), "101,102,205");
  EXPECT_EQ(ShopViewLog::LoadViewLog(), (std::vector<int>{101, 102, 205}));
  ShopViewLog::SaveViewLog({});
  // The fallback "unwritten" proves that saving an empty list really stores an empty string
  // instead of leaving the key unset.
  EXPECT_EQ(cSaveUtl::Load<std::string>(cSaveUtl::SaveKind::ShopViewLog, std::string("unwritten")), "");
  EXPECT_TRUE(ShopViewLog::LoadViewLog().empty());
  // One bad entry discards the whole log, including the readable 101 and 205.
  ASSERT_TRUE(cSaveUtl::Save(std::string("101,x,205"), cSaveUtl::SaveKind::ShopViewLog));
  EXPECT_TRUE(ShopViewLog::LoadViewLog().empty());
  EXPECT_TRUE(world.HasLog("shop view log is damaged"));
}

class PossessionCapTest : public ::testing::Test {
 protected:
  PossessionCapTest() : player(MasterDataPlayerFake::Install()) {
    w.LoadMessages({{eMessage::CAVEAT_POSSESSION_MAX_TEXT, "", "{0} is at {1}{2}"}});
  }

  // Full holdings of every reward the product grants.
  bool Check(std::vector<cReward> rewards, bool presentBox) {
    cShopData shop;
    shop.id = 1;
    shop.present_box = presentBox;
    for (const auto& r : rewards) {
      // Cap and holding are both 100, which leaves no room for even one more.
      player->caps[{r.Category(), r.Name()}] = 100;
      player->held[{r.Category(), r.Name()}] = 100;
    }
    shop.shopItems = cRewardTable(std::move(rewards));
    const bool ok = cShopUtil::CheckPriceItemMaxValueOver(shop);
    // Lets the popup finish opening, so that Popup() can find it afterwards.
    w.Settle();
    return ok;
  }

  std::string Popup() {
    auto page = w.pages->FindPageType<WindowPopupPage>();
    return page && page->textLabel() ? page->textLabel()->text() : std::string();
  }

  uipages_test::PageWorld w;
  std::shared_ptr<MasterDataPlayerFake> player;
};

TEST_F(PossessionCapTest, UnitsAndPresentBoxItemsPassAndTheFirstFullRewardStopsThePurchase) {
  EXPECT_TRUE(Check({cReward("unit", "1001", 1), cReward("bom", "2001", 1)}, false));
  EXPECT_TRUE(Check({cReward("item", "potion", 1)}, true)) << "the present box takes it";
  EXPECT_EQ(Popup(), "");
  // The unit is skipped although full, then free_coin stops the loop before potion is looked at.
  EXPECT_FALSE(Check({cReward("unit", "1001", 1), cReward("point", "free_coin", 10), cReward("item", "potion", 1)}, false));
  // With no icon data the cap stays 0 and the third argument is empty, so "{0} is at {1}{2}"
  // becomes this text.
  EXPECT_EQ(Popup(), "free_coin is at 0") << "the first full reward; without a wallet manager its raw name";
}

}  // namespace
