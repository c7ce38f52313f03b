/*
 * Checks the icon keys against a loaded test world: which key class each pair or resource id
 * gives, how keys turn back into ids, how held items are listed, and how experience is split. The
 * last two tests cover counting, first on unit keys and then through UserData, which reaches
 * WalletIconCounts by way of the service locator. The fixture therefore binds that service before
 * each test and unbinds it afterwards.
 */
#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/possessions/icons/PossessionIconsTestSupport.h"
#include "account/units/AccountTestSupport.h"
#include "foundation/core/ServiceLocator.h"
#include "server/records/client/PresentResponseData.h"
#include "ui/icons/data/cIconKeysDataAttachable.h"
#include "ui/icons/data/cIconKeysDataBonusPass.h"
#include "ui/icons/data/cIconKeysDataEquip.h"
#include "ui/icons/data/cIconKeysDataItem.h"
#include "ui/icons/data/cIconKeysDataLoginBonus.h"
#include "ui/icons/data/cIconKeysDataShop.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/data/cIconKeysDataUnitSkin.h"
#include "ui/icons/data/cIconKeysDataWallet.h"
#include "ui/icons/wallet/WalletIconCounts.h"
#include "ui/icons/wallet/WalletIcons.h"

namespace {

using possessions_test::ItemRecord;
using possessions_test::WalletRecord;

class PossessionIconsTest : public ::testing::Test {
 protected:
  // The world must load before anything else; if it does not, the fatal assertion ends SetUp and
  // the test body is skipped.
  void SetUp() override {
    ASSERT_TRUE(world.Load());
    ServiceLocator::Bind<IPossessionCounts>(std::make_shared<WalletIconCounts>());
  }
  // The binding lives outside the fixture object, so it has to be removed here or it would reach
  // later tests.
  void TearDown() override { ServiceLocator::Unbind<IPossessionCounts>(); }
  cWalletManager& Wm() { return *world.wallet; }

  possession_icons_test::PossessionIconsWorld world;
};

// Shares the key, so a key made in the same line stays alive.
template <class T>
std::shared_ptr<const T> As(const cIconKeysDataPtr& key) {
  // Gives null when the key is of another kind, so these tests use it as a check of the class too.
  return std::dynamic_pointer_cast<const T>(key);
}

TEST_F(PossessionIconsTest, APairGivesTheIconOfItsKind) {
  const auto gold = WalletIcons::CreateIconData(Wm(), "point", "gold");
  ASSERT_NE(As<cIconKeysDataWallet>(gold), nullptr);
  // The wallet key is made from the template and starts at 0, whatever the player holds.
  EXPECT_EQ(As<cIconKeysDataWallet>(gold)->WalletData->Value, 0);
  EXPECT_EQ(gold->GetIconName(), "gold shown");
  EXPECT_EQ(gold->IconType(), eIconType::ViewerItem);

  // "silver" has no template in this world, so this takes the fallback: the id is still formed and
  // the shown name stays empty.
  const auto madeUp = As<cIconKeysDataWallet>(WalletIcons::CreateIconData(Wm(), "point", "silver"));
  ASSERT_NE(madeUp, nullptr);
  EXPECT_EQ(madeUp->WalletData->Rid(), "wallet.point.silver");
  EXPECT_EQ(madeUp->WalletData->Data.rarity, 1);  // gear rarity C1
  EXPECT_EQ(madeUp->WalletData->Data.wallet_name, "");

  EXPECT_NE(As<cIconKeysDataItem>(WalletIcons::CreateIconData(Wm(), "item", "item.a")), nullptr);
  EXPECT_NE(As<cIconKeysDataExSkillKey>(WalletIcons::CreateIconData(Wm(), "item", "item.exskill_key.1")), nullptr);
  EXPECT_NE(As<cIconKeysDataSubSkillRecipe>(WalletIcons::CreateIconData(Wm(), "item", "item.sskill_rcp.4")), nullptr);
  const auto skin = WalletIcons::CreateIconData(Wm(), "item", "item.unit_skin.601_2");
  ASSERT_NE(As<cIconKeysDataUnitSkin>(skin), nullptr);
  // The number after the underscore in "601_2" is the skin.
  EXPECT_EQ(As<cIconKeysDataUnitSkin>(skin)->SkinId, 2);
  EXPECT_EQ(skin->IconType(), eIconType::PictureUnit);
  const auto equip = As<cIconKeysDataEquip>(WalletIcons::CreateIconData(Wm(), "item", "item.equip.12"));
  ASSERT_NE(equip, nullptr);
  ASSERT_NE(equip->EquipData, nullptr);
  EXPECT_EQ(equip->EquipData->Name(), "Blade");
  // Equipment can be reached by two routes: the full id in the item category, or the bare number
  // in the equip category.
  EXPECT_NE(As<cIconKeysDataEquip>(WalletIcons::CreateIconData(Wm(), "equip", "12"))->EquipData, nullptr);
  EXPECT_NE(As<cIconKeysDataShop>(WalletIcons::CreateIconData(Wm(), "shop", "pack")), nullptr);
  const auto unit = As<cIconKeysDataUnit>(WalletIcons::CreateIconData(Wm(), "unit", "601"));
  ASSERT_NE(unit, nullptr);
  ASSERT_NE(unit->UnitData, nullptr);
  EXPECT_EQ(unit->Id, 601);
}

// "1x" begins with a digit, which shows that the whole name must be a number and not just its
// start.
TEST_F(PossessionIconsTest, ANameThatMustBeDecimalAndIsNotGivesNone) {
  for (const char* category : {"equip", "unit", "bom", "attachable"}) {
    // Cleared on each round, so an error logged for one category cannot satisfy the check of the
    // next.
    world.tables.w.world.ClearLogs();
    EXPECT_EQ(WalletIcons::CreateIconData(Wm(), category, "1x"), nullptr) << category;
    EXPECT_TRUE(world.tables.w.world.HasLog(engine::LogType::Error, "format error")) << category;
  }
}

TEST_F(PossessionIconsTest, AResourceIdGivesItsPairsIcon) {
  EXPECT_NE(As<cIconKeysDataEquip>(WalletIcons::CreateIconData(Wm(), "item.equip.12")), nullptr);
  const auto attachable = As<cIconKeysDataAttachable>(WalletIcons::CreateIconData(Wm(), "skill.attachable.7"));
  ASSERT_NE(attachable, nullptr);
  // The number is well formed but finds no ability, so the key exists and carries null data.
  EXPECT_EQ(attachable->AbilityData, nullptr);
  const auto pass = As<cIconKeysDataBonusPass>(WalletIcons::CreateIconData(Wm(), "bonus_pass.a.b"));
  ASSERT_NE(pass, nullptr);
  // The name of a pass keeps its inner dots; only the leading category is cut off.
  EXPECT_EQ(pass->WalletName(), "a.b");
  EXPECT_NE(As<cIconKeysDataWallet>(WalletIcons::CreateIconData(Wm(), "wallet.point.gold")), nullptr);
  // The middle segment "card" does not reach the key; the number after it does.
  EXPECT_EQ(As<cIconKeysDataUnit>(WalletIcons::CreateIconData(Wm(), "unit.card.601"))->Id, 601);
  const auto bom = As<cIconKeysDataUnit>(WalletIcons::CreateIconData(Wm(), "bom.card.201"));
  ASSERT_NE(bom, nullptr);
  EXPECT_TRUE(bom->IsBomUnitIcon());
  EXPECT_NE(As<cIconKeysDataUnit>(WalletIcons::CreateIconData(Wm(), ServerData::ItemData("unit.card.602", 1))), nullptr);
}

// Both routes, resource id and reward, must keep "unlock.5" together; a name cut to its last
// segment would be just "5".
TEST_F(PossessionIconsTest, ALoginBonusUnlockKeepsItsSheet) {
  const auto key = As<cIconKeysDataLoginBonus>(WalletIcons::CreateIconData(Wm(), "loginbonus.unlock.5"));
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->ResourceId, "loginbonus.unlock.5");
  EXPECT_EQ(key->SheetId(), 5);
  const auto fromReward =
      As<cIconKeysDataLoginBonus>(WalletIcons::CreateIconData(Wm(), cReward("loginbonus", "unlock.5", 1)));
  ASSERT_NE(fromReward, nullptr);
  EXPECT_EQ(fromReward->SheetId(), 5);
}

TEST_F(PossessionIconsTest, CreateRidTurnsIconsBackIntoResourceIds) {
  EXPECT_EQ(WalletIcons::CreateRid(nullptr), "");
  // The "card" segment is not restored on the way back, so the result is shorter than the id the
  // key was made from.
  EXPECT_EQ(WalletIcons::CreateRid(WalletIcons::CreateIconData(Wm(), "bom.card.201").get()), "bom.201");
  EXPECT_EQ(WalletIcons::CreateRid(WalletIcons::CreateIconData(Wm(), "unit.card.601").get()), "unit.601");
  EXPECT_EQ(WalletIcons::CreateRid(WalletIcons::CreateIconData(Wm(), "wallet.point.gold").get()), "wallet.point.gold");
  EXPECT_EQ(WalletIcons::CreateRid(WalletIcons::CreateIconData(Wm(), "item.a").get()), "item.a");
  EXPECT_EQ(WalletIcons::CreateRid(WalletIcons::CreateIconData(Wm(), "item.equip.12").get()), "item.equip.12");
  // This key and the shop key below give no id at all, although both keys exist.
  EXPECT_EQ(WalletIcons::CreateRid(WalletIcons::CreateIconData(Wm(), "item.exskill_key.1").get()), "");
  EXPECT_EQ(WalletIcons::CreateRid(WalletIcons::CreateIconData(Wm(), "shop.pack").get()), "");
}

// The update holds two items with a count of 0. Both are listed among the held items, but the
// recipe list asks for a count above 0 and stays empty until the recipe gets one.
TEST_F(PossessionIconsTest, HeldItemsIncludeZeroCountsButRecipesNeedOne) {
  Wm().UpdateItemData({ItemRecord("item.a", 0), ItemRecord("item.sskill_rcp.4", 0), ItemRecord("item.exskill_key.1", 2)});
  const auto items = WalletIcons::GetPossessItemData(Wm());
  ASSERT_EQ(items.size(), 3u);
  EXPECT_NE(As<cIconKeysDataExSkillKey>(items[0]), nullptr);  // sort priority 0, then by id
  EXPECT_NE(As<cIconKeysDataSubSkillRecipe>(items[1]), nullptr);
  // By id alone "item.a" would come first; it is last because its sort priority is higher than
  // that of the other two.
  EXPECT_NE(As<cIconKeysDataItem>(items[2]), nullptr);
  EXPECT_TRUE(WalletIcons::GetPossessSubSkillRecipe(Wm()).empty());
  Wm().UpdateItemData({ItemRecord("item.sskill_rcp.4", 1)});
  EXPECT_EQ(WalletIcons::GetPossessSubSkillRecipe(Wm()).size(), 1u);
}

// The ids are read back through CreateRid, so each expectation shows both the order of the items
// and their counts.
TEST_F(PossessionIconsTest, ExperienceSplitsIntoTheLargestItemsFirst) {
  const auto counts = [&](int64_t exp) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [icon, count] : WalletIcons::GetExpToExpItem(Wm(), exp))
      out.emplace_back(WalletIcons::CreateRid(icon.get()), count);
    return out;
  };
  using V = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(counts(0), (V{{"wallet.unit_exp.ssr_all", 0}, {"wallet.unit_exp.sr_all", 0}, {"wallet.unit_exp.r_all", 0}}));
  // 99 is less than the smallest item is worth, so nothing is counted and the experience is
  // dropped.
  EXPECT_EQ(counts(99), (V{{"wallet.unit_exp.ssr_all", 0}, {"wallet.unit_exp.sr_all", 0}, {"wallet.unit_exp.r_all", 0}}));
  // Each item takes what it can from the rest left by the one before: 1, then 2, then 3, and what
  // remains is lost.
  EXPECT_EQ(counts(12345), (V{{"wallet.unit_exp.ssr_all", 1}, {"wallet.unit_exp.sr_all", 2}, {"wallet.unit_exp.r_all", 3}}));
}

TEST_F(PossessionIconsTest, AnOwnedUnitKeyCountsByItsUnitsCard) {
  UserData::Instance()->SetUnitData({account_test::Unit(7, 601)});
  // The key is made with the inventory id 7, while its unit belongs to card 601. The count must
  // follow the card, since a lookup by 7 would look for the wrong unit.
  const cIconKeysDataUnit owned(eIconType::UnitList, GameDataBuilders::CreatePossUnitFromInvId(7), 7);
  ASSERT_NE(owned.UnitData, nullptr);
  EXPECT_EQ(owned.GetPossNum(), 1);
  EXPECT_EQ(owned.GetMaxPossNum(), 5);
  const cIconKeysDataUnit notOwned(eIconType::PictureUnit, GameDataBuilders::CreatePlayerData(602), 602);
  // A unit the player does not own still gives a key, and its count is 0.
  EXPECT_EQ(notOwned.GetPossNum(), 0);
  ASSERT_NE(owned.UnitCard(), nullptr);
  EXPECT_EQ(owned.UnitCard()->id, 601);
}

// With 8 held, 2 more of "item.a" are accepted and 3 more are not, so the cap is 10 and reaching
// it exactly is allowed. For the stones, 290 and 11 make 301, which is too many.
TEST_F(PossessionIconsTest, APresentFitsWhenItsRewardStaysWithinTheCap) {
  Wm().UpdateItemData({ItemRecord("item.a", 8)});
  Wm().UpdateWalletData({WalletRecord("wallet.point.stone", 290)});
  const auto present = [](std::string rid, int64_t count) {
    ServerData::PresentItem p;
    p.reward.rid = std::move(rid);
    p.reward.count = count;
    return p;
  };
  const auto& user = UserData::Instance();
  EXPECT_FALSE(user->CanReceivePresent(nullptr));
  const auto unit = present("unit.card.601", 1);
  EXPECT_TRUE(user->CanReceivePresent(&unit));
  const auto fits = present("item.a", 2);
  EXPECT_TRUE(user->CanReceivePresent(&fits));
  const auto over = present("item.a", 3);
  EXPECT_FALSE(user->CanReceivePresent(&over));
  const auto stone = present("wallet.point.stone", 11);
  EXPECT_FALSE(user->CanReceivePresent(&stone));
  // Without the icons' counting an item is refused; wallets need none.
  ServiceLocator::Unbind<IPossessionCounts>();
  // The same present was accepted above; only the missing service makes the difference.
  EXPECT_FALSE(user->CanReceivePresent(&fits));
  const auto fewStones = present("wallet.point.stone", 1);
  EXPECT_TRUE(user->CanReceivePresent(&fewStones));
}

}  // namespace
