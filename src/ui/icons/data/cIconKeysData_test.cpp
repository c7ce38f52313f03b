/*
 * Checks the icon key classes and their path helpers against small records built in memory,
 * without master data files. The fixture puts a three-row gear rarity table into the shared
 * factory before each of its tests, and its helpers build the item and wallet records that keys
 * wrap. Most tests pair inputs with the expected id, path, text or equality result. Tests that
 * read the log depend on the fixture's world, while the pure parsing and path tests run without
 * the fixture.
 */
#include "ui/icons/data/cIconKeysData.h"

#include <gtest/gtest.h>

#include "account/mirror/UserData.h"
#include "account/units/GameDataFactory.h"
#include "engine/testing/World.h"
#include "server/records/client/player/PlayerUnit.h"
#include "ui/icons/data/cIconKeysDataBonusPass.h"
#include "ui/icons/data/cIconKeysDataItem.h"
#include "ui/icons/data/cIconKeysDataPlane.h"
#include "ui/icons/data/cIconKeysDataShop.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/icons/data/cIconKeysDataUnitSkin.h"
#include "ui/icons/data/cIconKeysDataWallet.h"
#include "ui/icons/data/cIconTypeExpand.h"
#include "ui/icons/data/cUnitIconPaths.h"

namespace {

// GoogleTest builds a new fixture object for each test, so the world and its log start afresh,
// whereas the factory it fills is a singleton that outlives the test.
class IconKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only ids 1 to 3 exist here. The names matter as much as the ids, since the bonus pass test
    // expects its rows by the names SSR1 and C1.
    auto gear = std::make_shared<RarityTable>();
    for (auto [id, name] : std::vector<std::pair<int, std::string>>{{1, "C1"}, {2, "SSR1"}, {3, "SSR2"}}) {
      Rarity r;
      r.id = id;
      r.idName = name;
      gear->table.push_back(r);
    }
    // Replaces whatever table the factory held, so a table left by an earlier test cannot leak
    // into this one.
    GameDataFactory::Instance()->GearRarityTable = gear;
  }

  // Each call makes a separate record, so two keys built from two calls with the same id can be
  // equal only by content, not by a shared pointer.
  static cItemDataPtr Item(const std::string& id) {
    cItemTemplate t;
    t.item_id = id;
    t.display_name = id + " shown";
    return std::make_shared<cItemData>(t, 0);
  }
  // The two effect arguments default to none and 0, which is how the cases for wallets without a
  // potion effect are built.
  static cWalletDataPtr Wallet(const std::string& category, const std::string& name, std::string effType = "", int effVal = 0) {
    cWalletTemplate t;
    t.category = category;
    t.name = name;
    t.potion_eff_type = std::move(effType);
    t.potion_eff_val = effVal;
    return std::make_shared<const cWalletData>(t, 0);
  }

  engine::testing::World world;
};

// The unit id stands between the last "." and the last "_", the skin id after that "_":
// "item.unit_skin.123_2" gives 123 and 2.
TEST(IconKeysUnitSkin, ParsesUnitAndSkinIdsFromTheItemId) {
  // A failure in either half zeroes both, so "123_x" gives {0, 0} and not {123, 0}. The case with
  // 99999999999 does not fit a 32-bit int and counts as unreadable too.
  const std::vector<std::pair<std::string, std::pair<int, int>>> cases = {
      {"item.unit_skin.123_2", {123, 2}},
      {"item.unit_skin.abc_2", {0, 0}},
      {"item.unit_skin.123_x", {0, 0}},
      {"item_unit.skin", {0, 0}},  // the last "." stands after the last "_"
      {"nodots_1", {0, 0}},
      {"item.nounderscore", {0, 0}},
      {"", {0, 0}},
      {"item.unit_skin.99999999999_1", {0, 0}},
  };
  for (const auto& [id, expected] : cases) EXPECT_EQ(cIconKeysDataUnitSkin::GetUnitIdAndSkinId(id), expected) << id;
}

// With a maximum of 120, kind "P" takes a percentage (50 gives 60) and "F" a flat amount (50 gives
// 50). The stone and the free coin restore the whole maximum. The ticket shows "50%" yet restores
// 0, so the text does not depend on the category the way the value does.
TEST_F(IconKeysTest, StaminaRestoredByAWalletFollowsItsEffectKind) {
  UserData::Instance()->StaminaMax = 120;
  struct Case {
    cWalletDataPtr wallet;
    std::int64_t restores;
    std::string text;
  };
  const std::vector<Case> cases = {
      {Wallet("potion", "half", "P", 50), 60, "50%"},
      {Wallet("potion", "flat", "F", 50), 50, "50"},
      {Wallet("point", "stone"), 120, "100%"},
      {Wallet("point", "free_coin"), 120, "100%"},
      {Wallet("ticket", "half", "P", 50), 0, "50%"},
  };
  for (const auto& c : cases) {
    const cIconKeysDataWallet key(eIconType::ViewerItem, c.wallet);
    EXPECT_EQ(key.EfficacyValue(), c.restores) << c.wallet->Name();
    EXPECT_EQ(key.GetPostionEffText(), c.text) << c.wallet->Name();
  }
}

// Equality is not one shared rule: each key class decides which other keys it accepts, and the
// result may change when the two sides are swapped.
TEST_F(IconKeysTest, EqualityFollowsEachKindsRule) {
  const auto item = Item("item.exskill_key.1");
  const auto exKey = std::make_shared<cIconKeysDataExSkillKey>(eIconType::ViewerItem, item);
  // Shares the very same record with exKey and is still unequal, while a plain item key with an
  // equal id matches.
  const auto otherExKey = std::make_shared<cIconKeysDataExSkillKey>(eIconType::ViewerItem, item);
  const auto itemKey = std::make_shared<cIconKeysDataItem>(eIconType::ViewerItem, Item("item.exskill_key.1"));
  EXPECT_TRUE(exKey->Equals(itemKey.get()));
  EXPECT_FALSE(exKey->Equals(otherExKey.get()));
  EXPECT_FALSE(exKey->Equals(nullptr));

  const auto recipe = std::make_shared<cIconKeysDataSubSkillRecipe>(eIconType::ViewerItem, Item("item.sskill_rcp.4"));
  const auto recipeAsItem = std::make_shared<cIconKeysDataItem>(eIconType::ViewerItem, Item("item.sskill_rcp.4"));
  EXPECT_EQ(recipe->RecipeId(), 4);
  // The plain item key accepts the recipe key, but the recipe key refuses the plain item key, so
  // callers must mind which side they call Equals on.
  EXPECT_TRUE(recipeAsItem->Equals(recipe.get()));
  EXPECT_FALSE(recipe->Equals(recipeAsItem.get()));

  // This key is not equal even to itself, so a search by Equals never finds it.
  const cIconKeysDataPlane plane(eIconType::Remove);
  EXPECT_FALSE(plane.Equals(&plane));

  // The name alone is not enough: both wallets are called "unlock_pass.3", and only the one in the
  // "bonus_pass" category matches.
  const cIconKeysDataBonusPass pass(eIconType::ViewerItem, "unlock_pass.3");
  const cIconKeysDataWallet passWallet(eIconType::ViewerItem, Wallet("bonus_pass", "unlock_pass.3"));
  const cIconKeysDataWallet otherWallet(eIconType::ViewerItem, Wallet("point", "unlock_pass.3"));
  EXPECT_TRUE(pass.Equals(&passWallet));
  EXPECT_FALSE(pass.Equals(&otherWallet));

  // Unit keys compare by id across presentations and need no unit record for it.
  const cIconKeysDataUnit unit(eIconType::Unit, nullptr, 7);
  const cIconKeysDataUnit sameId(eIconType::PictureUnit, nullptr, 7);
  EXPECT_TRUE(unit.Equals(&sameId));
  EXPECT_FALSE(unit.Equals(&passWallet));
}

// The id's prefix picks the rarity row by name, and the background path then carries that name.
// The maximum is the largest 32-bit int.
TEST_F(IconKeysTest, BonusPassRarityDependsOnTheUnlockPrefix) {
  EXPECT_EQ(cIconKeysDataBonusPass(eIconType::ViewerItem, "unlock_pass.3").Rarity.idName, "SSR1");
  EXPECT_EQ(cIconKeysDataBonusPass(eIconType::ViewerItem, "point.3").Rarity.idName, "C1");
  const cIconKeysDataBonusPass pass(eIconType::ViewerItem, "unlock_pass.3");
  EXPECT_FALSE(pass.HasPossCountConcept());
  EXPECT_EQ(pass.GetMaxPossNum(), 2147483647);
  EXPECT_EQ(pass.BackPath(), "Icon/Icon_Item/Icon_Item_Frame_bg_SSR1.png");
}

// An absent category still leaves the underscore in the path, as in "_stamina.png". Names with
// slashes, spaces, double dots or angle brackets give an empty path and an error in the log.
TEST_F(IconKeysTest, ShopPathsAreBuiltOnlyFromPlainNames) {
  const cIconKeysDataShop noCategory(eIconType::ShopIcon, "", "stamina");
  EXPECT_EQ(noCategory.IconName(), "");
  EXPECT_EQ(noCategory.IconPath(), "Icon/Shop/_stamina.png");
  EXPECT_EQ(cIconKeysDataShop(eIconType::ShopIcon, "instant", "stamina").IconPath(), "Icon/Shop/instant_stamina.png");
  for (const std::string name : {"../../save", "a/b", "a b", "x..y", "<b>"}) {
    // Cleared for each name, otherwise the first refusal's log entry would satisfy the check for
    // all later names.
    world.ClearLogs();
    EXPECT_EQ(cIconKeysDataShop(eIconType::ShopIcon, "shop", name).IconPath(), "") << name;
    EXPECT_TRUE(world.HasLog(engine::LogType::Error, "icon path refused")) << name;
  }
}

TEST_F(IconKeysTest, AUnitKeyWithoutUnitSortsAsZeroSilently) {
  const cIconKeysDataUnit key(eIconType::Unit, nullptr, 3);
  // The casts include a negative sort type, so the result must not depend on the value being a
  // known one.
  for (int t = -1; t <= 33; ++t) {
    const SortKey k = key.GetComparison(static_cast<eSortType>(t), nullptr);
    // Must be an ASSERT: it leaves the test before std::get would throw on a different
    // alternative.
    ASSERT_TRUE(std::holds_alternative<std::int64_t>(k));
    EXPECT_EQ(std::get<std::int64_t>(k), 0);
  }
  EXPECT_FALSE(world.HasLog(engine::LogType::Error, "ソート条件"));
}

// A refused type leaves the key's present type as it was. The item key at the end refuses even
// PossItem.
TEST_F(IconKeysTest, AUnitKeyTakesOnlyUnitPresentations) {
  cIconKeysDataUnit key(eIconType::Unit, nullptr, 3);
  for (const eIconType refused : {eIconType::Remove, eIconType::Npc, eIconType::UniqueWeapon, eIconType::ViewerItem}) {
    key.ChangeIconType(refused);
    EXPECT_EQ(key.IconType(), eIconType::Unit);
  }
  key.ChangeIconType(eIconType::DeckUnit);
  EXPECT_EQ(key.IconType(), eIconType::DeckUnit);
  cIconKeysDataItem item(eIconType::ViewerItem, nullptr);
  item.ChangeIconType(eIconType::PossItem);
  EXPECT_EQ(item.IconType(), eIconType::ViewerItem);
}

// HaveSeenFace returns whether there was a mark to clear, so it is true once for unit 6, then
// false, and false from the start for unit 5.
TEST_F(IconKeysTest, AUnitKeyReadsAndClearsTheMirrorsNewFaceMark) {
  UserData user;
  auto owned = [](int invId) {
    ServerData::PlayerUnit unit;
    unit.invId = invId;
    return unit;
  };
  // The first list sets the baseline: unit 5 is in it and gets no mark.
  user.SetUnitData({owned(5)});
  user.SetUnitData({owned(5), owned(6)});  // 6 arrives after the first list: a new face
  const cIconKeysDataUnit fresh(eIconType::Unit, nullptr, 6);
  const cIconKeysDataUnit known(eIconType::Unit, nullptr, 5);
  EXPECT_TRUE(fresh.IsNewface(user));
  EXPECT_FALSE(known.IsNewface(user));
  EXPECT_FALSE(known.HaveSeenFace(user));
  EXPECT_TRUE(fresh.HaveSeenFace(user));
  EXPECT_FALSE(fresh.IsNewface(user));
  EXPECT_FALSE(fresh.HaveSeenFace(user)) << "cleared once";
}

// Three is a minimum width, not a limit: 7 is padded to 007, while 1234 keeps all its digits.
TEST(UnitIconPaths, TheJobMarkHasAtLeastThreeDigits) {
  EXPECT_EQ(cUnitIconPaths::Job(7), "Icon/Icon_Job/Icon_Job_007.png");
  EXPECT_EQ(cUnitIconPaths::Job(1234), "Icon/Icon_Job/Icon_Job_1234.png");
}

TEST(IconTypeExpand, TemplatesUnitTypesAndSuffixes) {
  EXPECT_EQ(cIconTypeExpand::GetPrefabName(eIconType::Unit), "UI/Icon/UnitIcon.prefab");
  EXPECT_EQ(cIconTypeExpand::GetPrefabName(eIconType::None), "");
  // 21 is one past UniqueWeapon, the last enumerator, and gets the same empty answer as None.
  EXPECT_EQ(cIconTypeExpand::GetPrefabName(static_cast<eIconType>(21)), "");
  EXPECT_TRUE(cIconTypeExpand::IsUnit(eIconType::EnemyPicture));
  EXPECT_FALSE(cIconTypeExpand::IsUnit(eIconType::Player));
  EXPECT_FALSE(cIconTypeExpand::IsUnit(eIconType::Npc));
  EXPECT_EQ(cIconTypeExpand::GetSuffix(eIconType::Npc), "_UnitList");
  EXPECT_EQ(cIconTypeExpand::GetSuffix(eIconType::PlayerBom), "_BeastGod");
  // The second argument selects the overload that looks at the unit; a null unit counts as an
  // ordinary one.
  EXPECT_EQ(cIconTypeExpand::GetSuffix(eIconType::DeckUnit, nullptr), "_UnitList");
  EXPECT_EQ(cIconTypeExpand::GetSuffix(eIconType::Unit, nullptr), "");
  EXPECT_EQ(cIconTypeExpand::GetFaceSuffix(eIconType::PictureUnit), "_s");
  EXPECT_EQ(cIconTypeExpand::GetFaceSuffix(eIconType::Unit), "");
}

}  // namespace
