/*
 * Exercises the wallet manager from both sides: the static reading and building of resource ids,
 * which needs no instance, and the synced state of wallets and items held by a manager. The
 * stateful tests load a world of tables in SetUp, push server records through the update calls,
 * and then read amounts back or look at the batches that reached a subscriber. Wallet records are
 * replaced on sync while item records are changed in place, and several tests depend on that
 * difference. The last test follows an icon from a bundle built in memory to the image that shows
 * it.
 */
#include "account/possessions/cWalletManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "account/possessions/PossessionsTestSupport.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/resources/AssetBundleLoadExecuter.h"
#include "foundation/resources/GeneralResourceLoader.h"
#include "foundation/sound/cSoundPlayerType.h"
#include "masterdata/unit/RarityTable.h"

namespace {

using possessions_test::ItemRecord;
using possessions_test::WalletRecord;
using Parts = cWalletManager::RidParts;
using Batch = cWalletManager::Batch;
// The value the manager returns for "no limit", both for the payment currency and for the cap of a
// wallet that is not held or has no template.
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();

class Listener : public engine::Behaviour {};

// The world has to load before Wm() is used, since it dereferences world.wallet; the ASSERT in
// SetUp stops the test if loading fails. Init has already run once when a test body starts.
class WalletTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world.Load());
    // Pins the server time, so the tests do not depend on the date of the machine that runs them.
    ClientTime::SetServerTime(1700000000);  // 2023-11
    Wm().Init();
  }
  cWalletManager& Wm() { return *world.wallet; }

  // Subscribes a listener component that records every batch as its list of resource ids.
  engine::Ref<Listener> Listen(std::vector<std::vector<std::string>>& seen) {
    auto l = world.host->AddComponent<Listener>();
    // The callback keeps a reference to seen, so that vector must live until the last batch is
    // published. Amounts become text on delivery, so a later change to a record cannot alter what
    // was noted.
    Wm().SubScribe(
        [&seen](const Batch& b) {
          std::vector<std::string> rids;
          for (const auto& w : b) rids.push_back(w->Rid() + "=" + std::to_string(w->Value));
          seen.push_back(rids);
        },
        l.get());
    return l;
  }

  possessions_test::PossessionsWorld world;
};

// Reads ids by their form alone. A wallet id drops what follows its name, a plain item keeps its
// whole id as the name, equipment, units and boms keep the number, and login bonuses and passes
// keep everything after the first dot.
TEST(WalletRidTest, BreakRidStaticByParts) {
  struct Case {
    const char* rid;
    Parts parts;
  };
  for (const Case& c :
       {Case{"wallet.point.gold", {"point", "gold"}}, Case{"wallet.point.gold.extra", {"point", "gold"}},
        Case{"item.equip.12", {"equip", "12"}}, Case{"item.a.b", {"item", "item.a.b"}},
        Case{"unit.card.123", {"unit", "123"}}, Case{"bom.card.7", {"bom", "7"}},
        Case{"loginbonus.unlock.5", {"loginbonus", "unlock.5"}}, Case{"bonus_pass.x.y", {"bonus_pass", "x.y"}}}) {
    const auto got = cWalletManager::BreakRidStatic(c.rid);
    ASSERT_TRUE(got.has_value()) << c.rid;
    EXPECT_EQ(*got, c.parts) << c.rid;
  }
}

// Having a known prefix is not enough: "unit.5" and "wallet.point" have two parts where three are
// needed, and "loginbonus" has nothing after its category.
TEST(WalletRidTest, MalformedIdsAreLoggedAndGiveNothing) {
  engine::testing::World w;
  for (const char* rid : {"wallet.point", "unit.5", "item.equip", "loginbonus", "x"}) {
    // Cleared on every turn, or the error logged for one id would satisfy the check for the next.
    w.ClearLogs();
    EXPECT_EQ(cWalletManager::BreakRidStatic(rid), std::nullopt) << rid;
    EXPECT_TRUE(w.HasLog(engine::LogType::Error, "malformed resource id")) << rid;
  }
}

// The short form is not the full id of a record: gold gives "point.gold" without the leading
// "wallet.". Equipment gains an "item." prefix, an item name is already a whole id and stays as it
// is, and an empty name leaves the category without a trailing dot.
TEST(WalletRidTest, ShortFormsJoinTheirParts) {
  EXPECT_EQ(cWalletManager::GetWalletRid("equip", "12"), "item.equip.12");
  EXPECT_EQ(cWalletManager::GetWalletRid("point", "gold"), "point.gold");
  EXPECT_EQ(cWalletManager::GetWalletRid("point", ""), "point");
  EXPECT_EQ(cWalletManager::GetWalletRid("item", "item.a.b"), "item.a.b");
  EXPECT_EQ(cWalletManager::GetWalletRid("unit", "123"), "unit.123");
  EXPECT_EQ(cWalletManager::GetWalletRid("wallet", "x"), "wallet.wallet.x");
}

// Prefixes are matched up to the dot, so "wallets.point" is no wallet and "unit_skin.1" is no
// unit. Tests that take a category check it too: a key item's id under "point" is refused.
TEST(WalletRidTest, KindTests) {
  EXPECT_TRUE(cWalletManager::IsWalletRid("wallet.point.gold"));
  EXPECT_FALSE(cWalletManager::IsWalletRid("wallets.point"));
  EXPECT_TRUE(cWalletManager::IsUnitRid("unit.card.1"));
  EXPECT_FALSE(cWalletManager::IsUnitRid("unit_skin.1"));
  EXPECT_TRUE(cWalletManager::IsBomRid("bom.card.1"));
  EXPECT_TRUE(cWalletManager::IsGachaTicket("wallet.ticket.gacha_x"));
  EXPECT_FALSE(cWalletManager::IsGachaTicket("wallet.ticket"));
  EXPECT_TRUE(cWalletManager::IsUnitSelectTicket("wallet.sel_ticket"));
  EXPECT_TRUE(cWalletManager::IsEquipmentResourceId("item.equip.3"));
  EXPECT_TRUE(cWalletManager::IsSubSkillResourceId("skill.attachable.7"));
  EXPECT_TRUE(cWalletManager::IsExSkillKeyItem("item", "item.exskill_key.1"));
  EXPECT_FALSE(cWalletManager::IsExSkillKeyItem("point", "item.exskill_key.1"));
  EXPECT_TRUE(cWalletManager::IsPointCost("point", "paid_coin"));
  EXPECT_TRUE(cWalletManager::IsPointCost("point", "payment"));
  EXPECT_FALSE(cWalletManager::IsPointCost("ticket", "gold"));
  EXPECT_FALSE(cWalletManager::IsStone(std::nullopt));
  EXPECT_EQ(cWalletManager::GetProxyWalletName("free_coin"), "stone");
  EXPECT_EQ(cWalletManager::GetOriginWalletName("stone"), (std::vector<std::string>{"free_coin", "paid_coin"}));
}

// The id is set to 0 on failure, not left alone. "unit.5" is accepted here although BreakRidStatic
// refuses it, 99999999999 overflows an int32, and "bom.card.5" fails on its kind although 5 is a
// number.
TEST(WalletRidTest, LastPartIdsParseAsInt32) {
  struct Case {
    const char* rid;
    bool ok;
    int id;
  };
  for (const Case& c : {Case{"unit.card.5", true, 5}, Case{"unit.5", true, 5}, Case{"unit.card.x", false, 0},
                        Case{"unit.card.99999999999", false, 0}, Case{"bom.card.5", false, 0}}) {
    // Starting from -1 makes a written 0 distinguishable from an untouched variable.
    int id = -1;
    EXPECT_EQ(cWalletManager::TryGetUnitIdByRid(c.rid, id), c.ok) << c.rid;
    EXPECT_EQ(id, c.id) << c.rid;
  }
  int sheet = -1;
  EXPECT_TRUE(cWalletManager::TryGetLoginBonusSheetIdByRid("loginbonus.unlock.5", sheet));
  EXPECT_EQ(sheet, 5);
  int recipe = -1;
  EXPECT_TRUE(cWalletManager::TryGetSubSkillRecipeIdByRid("item.sskill_rcp.42", recipe));
  EXPECT_EQ(recipe, 42);
  EXPECT_FALSE(cWalletManager::TryGetSubSkillRecipeIdByRid("item.other.42", recipe));
}

// Dots in a full id become underscores, so the one-argument form names a different file,
// wallet_point_gold.png, from the one that category and name give.
TEST(WalletRidTest, IconPaths) {
  EXPECT_EQ(cWalletManager::GetPointIconPath("point", "gold"), "Icon/Wallet/point_gold.png");
  EXPECT_EQ(cWalletManager::GetPointIconPath("wallet.point.gold"), "Icon/Wallet/wallet_point_gold.png");
}

// A path built from an empty or missing id names nothing, so nothing is asked of the asset host.
TEST(WalletRidTest, AnEmptyIdGivesNoPathToAskFor) {
  EXPECT_EQ(cWalletManager::GetPointIconPath("", ""), "");
  EXPECT_EQ(cWalletManager::GetPointIconPath("point", ""), "");
  EXPECT_EQ(cWalletManager::GetPointIconPath(""), "");
  Rarity nameless;
  Rarity rare;
  rare.idName = "SR";
  for (const std::string& path :
       {nameless.GetItemRarityFramePath(), nameless.GetItemBackPath(), nameless.GetFramePath("_UnitList"),
        nameless.GetLogoPath(), nameless.GetSubSkillRecipeIconPath()})
    EXPECT_EQ(path, "");
  EXPECT_EQ(rare.GetItemRarityFramePath(), "Icon/Icon_Item/Icon_Item_Frame_SR.png");
  EXPECT_EQ(rare.GetFramePath("_UnitList"), "Icon/Icon_Face/Icon_Face_Frame_SR_UnitList.png");
  // Here -1 for Bgm and 0 for Se name no sound, while a valid number appears in both folder and
  // file: 5 gives bgm_5/bgm_5.wav.
  EXPECT_EQ(cSoundPlayerType::GetSoundPath(eSoundPlayerType::Bgm, -1), "");
  EXPECT_EQ(cSoundPlayerType::GetSoundPath(eSoundPlayerType::Se, 0), "");
  EXPECT_EQ(cSoundPlayerType::GetSoundPath(eSoundPlayerType::Bgm, 5), "BGM/bgm_5/bgm_5.wav");
}

// Unlike the static reading, an id with no wallet template keeps everything after its category:
// "wallet.nope.x.y" gives "x.y", where BreakRidStatic cuts "wallet.point.gold.extra" down to
// "gold".
TEST_F(WalletTest, BreakRidUsesTemplatesThenForms) {
  struct Case {
    const char* rid;
    Parts parts;
  };
  for (const Case& c :
       {Case{"wallet.point.gold", {"point", "gold"}}, Case{"wallet.nope.x.y", {"nope", "x.y"}},
        Case{"item.equip.12", {"equip", "12"}}, Case{"skill.attachable.7", {"attachable", "7"}},
        Case{"item.a", {"item", "item.a"}}, Case{"unit.card.123", {"unit", "123"}},
        Case{"loginbonus.unlock.5", {"loginbonus", "unlock.5"}}, Case{"bonus_pass.x.y", {"bonus_pass", "x.y"}}}) {
    const auto got = Wm().BreakRid(c.rid);
    ASSERT_TRUE(got.has_value()) << c.rid;
    EXPECT_EQ(*got, c.parts) << c.rid;
  }
  EXPECT_EQ(Wm().BreakRid("wallet.point"), std::nullopt);
  EXPECT_EQ(Wm().BreakRid("nodots"), std::nullopt);
}

// Names are compared whole, so 5 does not match 55 and "gol" does not match "gold". Both the full
// and the short form of an id match, as "unit.card.5" and "unit.5" show, and an id without dots
// matches an empty category.
TEST_F(WalletTest, IsMatchRidUsesTheWholeId) {
  struct Case {
    const char* rid;
    const char* category;
    const char* name;
    bool match;
  };
  for (const Case& c :
       {Case{"unit.card.5", "unit", "5", true}, Case{"unit.5", "unit", "5", true}, Case{"unit.card.55", "unit", "5", false},
        Case{"item.abc", "item", "item.abc", true}, Case{"wallet.point.gold", "point", "gold", true},
        Case{"wallet.point.gold", "point", "gol", false}, Case{"item.equip.12", "equip", "12", true},
        Case{"skill.attachable.7", "attachable", "7", true}, Case{"attachable.7", "attachable", "7", true},
        Case{"x", "", "x", true}, Case{"loginbonus.unlock.5", "loginbonus", "unlock.5", true}}) {
    EXPECT_EQ(Wm().IsMatchRid(c.rid, c.category, c.name), c.match) << c.rid << " " << c.category << " " << c.name;
  }
}

// GetValue adds the two coins, 5000000000 + 7 = 5000000007, which would overflow 32 bits.
// GetPossessCount looks for a stone record itself and finds none, so the two calls are not
// interchangeable for stone.
TEST_F(WalletTest, StoneIsFreePlusPaidAndAmountsStay64Bit) {
  const int64_t big = int64_t{5000000000};
  Wm().UpdateWalletData({WalletRecord("wallet.point.free_coin", big), WalletRecord("wallet.point.paid_coin", 7)});
  EXPECT_EQ(Wm().GetValue("point", "stone"), big + 7);
  EXPECT_EQ(Wm().GetValue("point", "free_coin"), big);
  EXPECT_EQ(Wm().GetPossessCount("point", "free_coin"), big);
  EXPECT_EQ(Wm().GetPossessCount("point", "stone"), 0);  // no stone expansion here
  EXPECT_EQ(Wm().GetMaxValue("point", "stone"), 200);    // the paid coin's cap wins
}

// The second check runs with another wallet held, so the unlimited answer cannot come merely from
// an empty list.
TEST_F(WalletTest, PaymentIsUnlimitedWhetherOrNotHeld) {
  EXPECT_EQ(Wm().GetPossessCount("point", "payment"), kLongMax);
  Wm().UpdateWalletData({WalletRecord("wallet.point.gold", 3)});
  EXPECT_EQ(Wm().GetPossessCount("point", "payment"), kLongMax);
}

// An expired wallet stays in the list with its amount, but GetValue counts it as 0 unless the
// third argument asks for expired ones too.
TEST_F(WalletTest, AWalletWithoutExpiryCountsAndAnExpiredOneDoesNot) {
  Wm().UpdateWalletData({WalletRecord("wallet.ticket.gacha_a", 4), WalletRecord("wallet.ticket.old", 9)});
  EXPECT_EQ(Wm().GetValue("ticket", "gacha_a"), 4);
  EXPECT_EQ(Wm().GetValue("ticket", "old"), 0);
  EXPECT_EQ(Wm().GetValue("ticket", "old", true), 9);
  EXPECT_FALSE(Wm().Wallets()[0]->IsExpired());
  EXPECT_TRUE(Wm().Wallets()[1]->IsExpired());
  EXPECT_EQ(Wm().GetRemainTime("ticket", "gacha_a"), engine::TimeSpan::MaxValue);
  EXPECT_LT(Wm().GetRemainTime("ticket", "old"), engine::TimeSpan());
  // A wallet that is not held gives a fixed negative span, so a negative result alone does not
  // tell an expired wallet from a missing one.
  EXPECT_EQ(Wm().GetRemainTime("ticket", "missing"), -engine::TimeSpan(1, 1, 1));
}

// The record is built from its own template and goes straight to UpdateWallet, so no table needs a
// row with a bad date. A date that cannot be parsed leaves the wallet usable: the amount of 2
// still counts.
TEST_F(WalletTest, UnreadableExpiryIsLoggedAndTreatedAsNone) {
  cWalletTemplate t = possessions_test::Wallet(9, "key", "bad", 5, "not a date");
  Wm().UpdateWallet({std::make_shared<const cWalletData>(t, 2)});
  EXPECT_EQ(Wm().GetValue("key", "bad"), 2);
  EXPECT_TRUE(world.w.world.HasLog(engine::LogType::Error, "unreadable expiry"));
}

// A pointer taken before a sync is a snapshot: it still reads 10 after the manager moves on to 25.
// Code that wants the current amount has to ask the manager again, and positions in Wallets() do
// not survive a sync.
TEST_F(WalletTest, SyncReplacesRecordsAndKeptRecordsKeepTheirAmount) {
  Wm().UpdateWalletData({WalletRecord("wallet.point.gold", 10), WalletRecord("wallet.point.paid_coin", 1)});
  const cWalletDataPtr kept = Wm().Wallets()[0];
  Wm().UpdateWalletData({WalletRecord("wallet.point.gold", 25)});
  EXPECT_EQ(kept->Value, 10);
  EXPECT_EQ(Wm().GetValue("point", "gold"), 25);
  ASSERT_EQ(Wm().Wallets().size(), 2u);
  EXPECT_EQ(Wm().Wallets()[1]->Rid(), "wallet.point.gold");  // a replaced record moves to the end
}

// Of five entries one record remains. The empty and unknown ids are skipped, 2 replaces 1, and the
// id with a trailing dot does not count as gold, or the amount would be 3.
TEST_F(WalletTest, SyncSkipsEmptyAndUnknownWalletsAndLaterEntryWins) {
  Wm().UpdateWalletData({WalletRecord("", 5), WalletRecord("wallet.point.unknown", 5), WalletRecord("wallet.point.gold", 1),
                         WalletRecord("wallet.point.gold", 2), WalletRecord("wallet.point.gold.", 3)});
  ASSERT_EQ(Wm().Wallets().size(), 1u);
  EXPECT_EQ(Wm().GetValue("point", "gold"), 2);
  // A zero amount keeps its record: GetPossessKeys still lists gold, while GetCategoryPossessKeys
  // leaves it out.
  Wm().UpdateWalletData({WalletRecord("wallet.point.gold", 0)});
  EXPECT_EQ(Wm().GetPossessKeys("point"), std::vector<std::string>{"gold"});
  EXPECT_TRUE(Wm().GetCategoryPossessKeys("point").empty());
}

// The added stone entry carries 0, not the total of 3, so a subscriber has to read the total
// through GetValue. When the server sends stone itself, that record is published and no second one
// is added.
TEST_F(WalletTest, CoinSyncAddsAStoneProxyOnlyWhenStoneIsNotSent) {
  std::vector<std::vector<std::string>> seen;
  Listen(seen);
  Wm().UpdateWalletData({WalletRecord("wallet.point.free_coin", 3)});
  Wm().UpdateWalletData({WalletRecord("wallet.point.free_coin", 4), WalletRecord("wallet.point.stone", 9)});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (std::vector<std::string>{"wallet.point.free_coin=3", "wallet.point.stone=0"}));
  EXPECT_EQ(seen[1], (std::vector<std::string>{"wallet.point.free_coin=4", "wallet.point.stone=9"}));
}

// The listener joins after SetUp has already called Init, so the batch counted here comes from the
// second call. Subscribers must accept an empty batch.
TEST_F(WalletTest, InitPublishesOneEmptyBatch) {
  std::vector<std::vector<std::string>> seen;
  Listen(seen);
  Wm().Init();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].empty());
}

// Destroying the component ends the subscription without an explicit call. A null component gives
// the subscription no owner, and its callback is not run at all.
TEST_F(WalletTest, ASubscriptionEndsWithItsComponent) {
  std::vector<std::vector<std::string>> seen;
  engine::DestroyImmediate(Listen(seen).get());
  Wm().UpdateWalletData({WalletRecord("wallet.point.gold", 1)});
  EXPECT_TRUE(seen.empty());
  Wm().SubScribe([&](const Batch&) { seen.push_back({}); }, nullptr);
  Wm().UpdateWalletData({WalletRecord("wallet.point.gold", 2)});
  EXPECT_TRUE(seen.empty());
}

// Closing the inner scope releases nothing; closing the outer one delivers both batches,
// separately and in the order they were made, to both subscribers.
TEST_F(WalletTest, NestedDelayScopesReleaseOnceInOrderToEachSubscriber) {
  std::vector<std::vector<std::string>> a;
  std::vector<std::vector<std::string>> b;
  Listen(a);
  Listen(b);
  {
    auto outer = Wm().CreateDelayNotificationScope();
    {
      auto inner = Wm().CreateDelayNotificationScope();
      Wm().UpdateWalletData({WalletRecord("wallet.point.gold", 1)});
    }
    Wm().UpdateWalletData({WalletRecord("wallet.point.gold", 2)});
    EXPECT_TRUE(a.empty());
  }
  const std::vector<std::vector<std::string>> expected{{"wallet.point.gold=1"}, {"wallet.point.gold=2"}};
  EXPECT_EQ(a, expected);
  EXPECT_EQ(b, expected);
  // An end without a matching start is logged and leaves the count intact: the next update arrives
  // at once as the third batch.
  Wm().EndDelayNotification();
  EXPECT_TRUE(world.w.world.HasLog(engine::LogType::Error, "Invalid Request."));
  Wm().UpdateWalletData({WalletRecord("wallet.point.gold", 3)});
  EXPECT_EQ(a.size(), 3u);
}

// The opposite of wallets: the pointer taken before the second sync sees the new amount. The
// amount is not clamped either, as 6000000000 is stored against a cap of 10.
TEST_F(WalletTest, ItemsAreChangedInPlaceAndUnknownItemsLogged) {
  Wm().UpdateItemData({ItemRecord("item.a", 3), ItemRecord("item.zzz", 1), ItemRecord("", 1)});
  ASSERT_EQ(Wm().Items().size(), 1u);
  const cItemDataPtr held = Wm().Items()[0];
  Wm().UpdateItemData({ItemRecord("item.a", int64_t{6000000000})});
  EXPECT_EQ(held->Value, int64_t{6000000000});
  EXPECT_EQ(Wm().GetValue("item.a"), int64_t{6000000000});
  EXPECT_EQ(Wm().GetValue("item.b"), 0);
  EXPECT_EQ(Wm().GetValue("wallet.point.gold"), 0);
  EXPECT_EQ(Wm().GetMaxValue("item.a"), 10);
  EXPECT_EQ(Wm().GetMaxValue("item.b"), 0);
  EXPECT_TRUE(world.w.world.HasLog(engine::LogType::Error, "Item Data is not found. rid = item.zzz"));
}

TEST_F(WalletTest, TemplatesAndDisplayRecords) {
  EXPECT_EQ(Wm().GetMaxValueByTemplate("wallet.point.gold"), 999999);
  EXPECT_EQ(Wm().GetMaxValueByTemplate("point", "nope"), kLongMax);
  // GetMaxValue reads held records and GetMaxValueByTemplate reads the table, so gold, which is
  // not held here, has no limit by the first and 999999 by the second. An item that is not held
  // gives 0 instead.
  EXPECT_EQ(Wm().GetMaxValue("point", "gold"), kLongMax);  // not held
  EXPECT_EQ(Wm().GetWalletNames("point"), (std::vector<std::string>{"gold", "free_coin", "paid_coin", "stone"}));
  const auto shown = Wm().CreateData("point", "gold");
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->Rid, "wallet.point.gold");
  EXPECT_EQ(shown->Name, "gold shown");
  EXPECT_EQ(Wm().CreateData("point", "nope"), std::nullopt);
  EXPECT_TRUE(world.w.world.HasLog(engine::LogType::Error, "not found walletData point,nope"));
  EXPECT_EQ(Wm().TryCreateWallet("wallet.point.nope", 1), nullptr);
  ASSERT_NE(Wm().CreateItem("item.b", 2), nullptr);
}

// The amount is an inclusive minimum: 2 held satisfies 2 but not 3. A batch passed in replaces the
// held wallets, so an empty one fails even for 1.
TEST_F(WalletTest, HaveWalletCategoryLooksAtHeldOrGivenRecords) {
  Wm().UpdateWalletData({WalletRecord("wallet.ticket.gacha_a", 2)});
  EXPECT_TRUE(Wm().HaveWalletCategory("ticket", 2));
  EXPECT_FALSE(Wm().HaveWalletCategory("ticket", 3));
  EXPECT_FALSE(Wm().HaveWalletCategory("ticket", 1, Batch{}));
}

// Assets are cleared before Load, so the manager finds no templates. Loading still succeeds, but
// Init then publishes no batch, not even the empty one, and a sync stores nothing.
TEST_F(WalletTest, WithoutTemplatesSyncsDoNothing) {
  possessions_test::PossessionsWorld bare;
  bare.w.source->assets.clear();
  ASSERT_TRUE(bare.Load());
  std::vector<int> calls;
  auto l = bare.host->AddComponent<Listener>();
  bare.wallet->SubScribe([&](const Batch&) { calls.push_back(1); }, l.get());
  bare.wallet->Init();
  bare.wallet->UpdateWalletData({WalletRecord("wallet.point.gold", 1)});
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(bare.wallet->Wallets().empty());
}

TEST_F(WalletTest, GetIconLoadsTheWalletSpriteIntoTheImage) {
  auto loader = world.host->AddComponent<GeneralResourceLoader>();
  // The bundle name is derived from the folder part of the icon path and the asset name is its
  // file part, so together they answer for "Icon/Wallet/point_gold.png".
  engine::BundleBuilder builder(AssetBundleLoadExecuter::GetAssetBundleFileName("Icon/Wallet"));
  std::string error;
  ASSERT_TRUE(builder.AddAsset("point_gold.png", R"({"width": 64, "height": 32})", &error)) << error;
  auto bytes = builder.Build(&error);
  ASSERT_TRUE(bytes) << error;
  auto bundle = engine::AssetBundle::LoadFromMemory(*bytes);
  ASSERT_NE(bundle, nullptr);

  auto image = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
  cWalletManager::GetIcon("point", "gold", image);
  // The sprite arrives some steps after the call, so the test advances the world until it is set,
  // with 20 as the limit.
  ASSERT_TRUE(world.w.world.StepUntil([&] { return !image->sprite().empty(); }, 20));
  EXPECT_EQ(image->spriteSize().x, 64.f);
  EXPECT_EQ(image->color().a, 1.f);

  // No such sprite: the image stays hidden; a missing image is ignored.
  auto other = engine::GameObject::Create("Other")->AddComponent<engine::Image>();
  cWalletManager::GetIcon("point", "silver", other);
  // Steps are run before checking that nothing appeared, as an immediate check would pass even for
  // a load still under way.
  world.w.world.Step(10);
  EXPECT_TRUE(other->sprite().empty());
  EXPECT_EQ(other->color().a, 0.f);
  cWalletManager::GetIcon("point", "gold", engine::Ref<engine::Image>());
  (void)loader;
}

}  // namespace
