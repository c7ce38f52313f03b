/*
 * Checks how a unit is built from a server record and which parts its copies share with it. The
 * Unit helper makes the record, and each test changes the fields it needs before building the
 * unit.
 */
#include "account/units/UnitBasisData.h"

#include <gtest/gtest.h>

#include "account/units/AccountTestSupport.h"
#include "account/units/decks/DeckSlotData.h"
#include "engine/testing/World.h"

namespace {

using account_test::Unit;

TEST(UnitBasisDataTest, ReadsTheServerRecord) {
  engine::testing::World world;
  auto r = Unit(7, 101, {5, 0, 0, 0});
  r.totalExp = 1000;
  r.skillLevels = {3, 2};
  r.skillUnlocked = {true, true};
  r.enableAwakingAbilityIds = {1, 2};
  // Longer than the enabled list on purpose: AwakeAbilityIds must hold 1 and 2 without the 3.
  r.haveAwakingAbilityIds = {1, 2, 3};
  r.equipment[1] = std::make_shared<ServerData::PlayerEquipment>();
  r.equipment[1]->equipmentId = "item.equip.9";
  r.pictureDrawIllust = 2;
  const UnitBasisData u(r);
  EXPECT_EQ(u.InvId, 7);
  EXPECT_EQ(u.CharaId, 101);
  EXPECT_EQ(u.LevelExp, 1000);
  EXPECT_EQ(u.Skills[1].Level, 2);
  EXPECT_TRUE(u.Skills[1].Unlocked);
  EXPECT_EQ(u.Skills[2].Level, 0);  // the server sent two skills
  EXPECT_FALSE(u.Skills[2].Unlocked);
  EXPECT_EQ(*u.AwakeAbilityIds, (std::vector<int>{1, 2}));
  EXPECT_EQ(u.PictureDrawIllust, CharacterType::DrawIllust::Heavy);
  EXPECT_FALSE(u.GetIsFriendUnit());
  // Slot -1 and the slot equal to the size lie outside the list, while slot 0 exists but holds
  // nothing.
  for (int slot : {-1, 0, 4, static_cast<int>(u.Equipments.size())}) EXPECT_FALSE(u.IsEquippedSlot(slot)) << slot;
  EXPECT_TRUE(u.IsEquippedSlot(1));
}

TEST(UnitBasisDataTest, EmptyUniqueWeaponListIgnoresTheIndex) {
  engine::testing::World world;
  auto r = Unit(1, 1);
  r.uniqueWeaponIndex = 0;
  EXPECT_FALSE(UnitBasisData(r).UniqueWeapon().has_value());
  // The record's index 0 is dropped because it came without weapons, so the default -1 remains.
  EXPECT_EQ(UnitBasisData(r).UniqueWeaponIndex, -1);
  r.uniqueWeapons = {{40, 2}};
  const auto weapon = UnitBasisData(r).UniqueWeapon();
  ASSERT_TRUE(weapon.has_value());
  EXPECT_EQ(weapon->Id, 40);
  EXPECT_EQ(weapon->Level, 2);
}

TEST(UnitBasisDataTest, CloneSharesAwakeningsAndWeaponsAndReinforceLeavesTheSource) {
  engine::testing::World world;
  const UnitBasisData u(Unit(1, 1));
  auto clone = u.Clone();
  // Compares the pointers, not the contents: both units hold the same list.
  EXPECT_EQ(clone->AwakeAbilityIds, u.AwakeAbilityIds);
  EXPECT_EQ(clone->UniqueWeapons, u.UniqueWeapons);
  // AttachAbilityIds is copied by value, so this write must not show in the source.
  clone->AttachAbilityIds[0] = 9;
  EXPECT_EQ(u.AttachAbilityIds[0], 0);

  auto preview = u.SimulateReinforce(10, 20, 30);
  EXPECT_EQ(preview->LevelExp, 10);
  EXPECT_EQ(preview->SkillLevelExp, 20);
  EXPECT_EQ(preview->CostLevelExp, 30);
  EXPECT_EQ(u.LevelExp, 0);
}

TEST(UnitBasisDataTest, DeckOverrideCloneTakesTheSlotsChoices) {
  engine::testing::World world;
  const UnitBasisData u(Unit(1, 1, {1, 2, 0, 0}));
  const DeckSlotData slot(1, false, 2, std::vector<int>{7, 0, 0, 0});
  auto deckUnit = u.DeckOverrideClone(slot);
  EXPECT_EQ(deckUnit->ActiveSkillIndex, 2);
  EXPECT_EQ(deckUnit->AttachAbilityIds, (std::vector<int>{7, 0, 0, 0}));
  EXPECT_EQ(u.AttachAbilityIds, (std::vector<int>{1, 2, 0, 0}));
  // The override edits a copy of the record, so the source can still give its original sub-skills
  // to another deck.
  EXPECT_EQ(u.GetOriginCloneData().attachAbilityIds, (std::vector<int>{1, 2, 0, 0}));
}

}  // namespace
