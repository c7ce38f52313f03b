/*
 * Runs UserExSkill against a small world of in-memory tables: two rarities, three skill rows,
 * three cards and three owned units, all set up afresh before each test. The cases lean on
 * deliberate gaps in that data, namely skill 14 without a row, a skill id of 0, card 703 without a
 * unit and inventory id 99 that nobody owns. Changing a row, a lock flag or a rate in SetUp
 * therefore shifts expectations in several tests at once.
 */
#include "account/states/units/UserExSkill.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "account/units/decks/DeckSlotData.h"
#include "masterdata/talents/cSkillDataTable.h"

namespace {

// Minimum and maximum cool time are equal, so the level has no influence on the expected seconds.
// recipeId is not set here, and the display test expects a maximum level of 1.
cSkillData SkillRow(int id, int coolFrames, bool invalidAuto = false) {
  cSkillData s;
  s.id = id;
  s.name = "skill" + std::to_string(id);
  s.text = "text" + std::to_string(id);
  s.minCoolTime = coolFrames;
  s.maxCoolTime = coolFrames;
  s.isInvalidAutoSkill = invalidAuto;
  return s;
}

// The levels are 3, 4, 5 by position whatever the lock flags say, so a test can tell from the
// level which skill was read.
ServerData::PlayerUnit UnitWithSkills(int invId, int cardId, std::vector<bool> unlocked, int skillIndex = 0) {
  auto u = account_test::Unit(invId, cardId);
  u.skillUnlocked = std::move(unlocked);
  u.skillLevels = {3, 4, 5};
  u.skillIndex = skillIndex;
  return u;
}

// Card 701 offers skills 11, 12, 13 (12 not for automatic use); card 702 offers 11, none, 14 and
// card 703 (not owned) 11, 12, 13. Rarity 1 halves the first wait, rarity 3 does not scale it.
class UserExSkillTest : public ::testing::Test {
 protected:
  // A failed ASSERT in here also keeps the test body from running, so no case is judged on
  // half-loaded tables.
  void SetUp() override {
    auto& src = *tables.w.source;
    ::RarityTable rarities;
    rarities.table = {account_test::RarityRow(1, "R", 50), account_test::RarityRow(3, "SR", 60)};
    rarities.table[0].skillFirstRate = 50;
    rarities.table[1].skillFirstRate = 150;
    src.AddTable("unit_rarity.asset", rarities);
    cSkillDataTable skills;
    skills.table = {SkillRow(11, 900), SkillRow(12, 600, true), SkillRow(13, 45)};
    src.AddTable("skill_data.asset", skills);
    AddCard(701, 1, {11, 12, 13});
    AddCard(702, 3, {11, 0, 14});
    AddCard(703, 1, {11, 12, 13});
    ASSERT_TRUE(tables.Load());
    // Units 1 and 3 share card 701 and agree on the first two skills: the first is open and the
    // second locked. Only the third differs, so lookups by card id should avoid asserting its lock
    // state.
    UserData::Instance()->SetUnitData({UnitWithSkills(1, 701, {true, false, true}),
                                       UnitWithSkills(2, 702, {false, true, false}, 1),
                                       UnitWithSkills(3, 701, {true, false, false})});
  }

  // skillIds must hold three entries, as they are read without a bounds check; 0 marks a position
  // without a skill. Each card becomes an asset of its own in the UnitCard folder.
  void AddCard(int id, int rarity, std::vector<int> skillIds) {
    cUnitCard c = account_test::Card(id, 100, 0, rarity);
    c.skillId1 = skillIds[0];
    c.skillId2 = skillIds[1];
    c.skillId3 = skillIds[2];
    tables.w.source->folders[pav::database::DataBaseManager::FolderPath("UnitCard")].push_back(
        masterdata_test::MakeAsset("c" + std::to_string(id), c));
  }

  account_test::UnitTablesWorld tables;
  // Built before SetUp runs, yet it sees the units set there, because it keeps a pointer to the
  // UserData singleton and reads it on each call.
  UserExSkill exSkill{*UserData::Instance()};
};

// For unit 2 the search from index 1 tries 2 and 0, finds both locked and ends at 1 again.
TEST_F(UserExSkillTest, NextSkillCyclesToTheNextUnlockedOne) {
  struct Case {
    int invId;
    int slotIndex;  // -1: no slot, the unit's own choice
    int next;
  };
  const Case cases[] = {
      {1, 0, 2},              // [on, off, on] from 0
      {1, 2, 0},              // from 2 wraps to 0
      {1, -1, 2},             // the unit's own choice is 0
      {2, 1, 1},              // only 1 unlocked: stays
      {2, -1, 1}, {3, 0, 0},  // only the current one unlocked
  };
  for (const Case& c : cases) {
    // A slot is built for -1 too, but the call then receives a null pointer and the slot goes
    // unused.
    DeckSlotData slot(c.invId, true, c.slotIndex);
    EXPECT_EQ(exSkill.GetNextExSkillIndex(c.invId, c.slotIndex < 0 ? nullptr : &slot), c.next)
        << c.invId << " from " << c.slotIndex;
  }
  DeckSlotData slot(99, true, 2);
  EXPECT_EQ(exSkill.GetNextExSkillIndex(99, &slot), 2);  // not owned: stays
}

// Covers two unlocked skills, exactly one, and no unit at all.
TEST_F(UserExSkillTest, ChangingNeedsTwoUnlockedSkills) {
  EXPECT_TRUE(exSkill.CanChangeExSkill(1));
  EXPECT_FALSE(exSkill.CanChangeExSkill(2));
  EXPECT_FALSE(exSkill.CanChangeExSkill(99));
}

// Unit 1 has its second skill locked, but that plays no part here: the false for that slot comes
// from the flag in the row of skill 12. Index 3 is the first one past the card's three skills.
TEST_F(UserExSkillTest, AutomaticUseFollowsTheChosenSkillsRow) {
  DeckSlotData second(1, true, 1);
  DeckSlotData third(1, true, 2);
  DeckSlotData outside(1, true, 3);
  EXPECT_TRUE(exSkill.IsAutoSkillEnabled(1, nullptr));   // skill 11
  EXPECT_FALSE(exSkill.IsAutoSkillEnabled(1, &second));  // skill 12
  EXPECT_TRUE(exSkill.IsAutoSkillEnabled(1, &third));
  EXPECT_FALSE(exSkill.IsAutoSkillEnabled(1, &outside));
  EXPECT_FALSE(exSkill.IsAutoSkillEnabled(99, nullptr));
}

// "item.exskill_key.-2" has its dash right behind the head, so it passes the dash check and fails
// on the empty card part instead. "item.exskill_key.1234" fails earlier, for want of a dash.
TEST_F(UserExSkillTest, KeyItemNamesParse) {
  using P = std::optional<std::pair<int, int>>;
  const std::pair<const char*, P> cases[] = {
      {"item.exskill_key.1234-2", P({1234, 2})}, {"item.exskill_key.12-34-2", std::nullopt},  // "12-34" is no number
      {"item.exskill_key.1234", std::nullopt},   {"item.exskill_key.-2", std::nullopt},
      {"item.exskill_key.12a-2", std::nullopt},  {"item.exskill_key.12-", std::nullopt},
      {"item.exskill_key.12-x", std::nullopt},   {"item.other.12-2", std::nullopt},
      {"item.exskill-key.12-2", std::nullopt},   {"", std::nullopt},
  };
  for (const auto& [name, expected] : cases) {
    EXPECT_EQ(UserExSkill::GetUnitIdAndSlotNumberFromExSkillKeyItemName(name), expected) << name;
  }
}

// The two questions are independent: 703-1 is available although no unit has that card, while
// 701-1 has a unit but nothing left to open. Slot number 0 becomes index -1 and is refused like
// one past the end.
TEST_F(UserExSkillTest, KeyItemsOpenLockedSlotsAndAnyUnownedCard) {
  struct Case {
    const char* name;
    bool available;
    bool hasUnit;
  };
  const Case cases[] = {
      {"item.exskill_key.701-2", true, true},                                            // slot 2 of the first 701 is locked
      {"item.exskill_key.701-1", false, true},                                           // already open
      {"item.exskill_key.701-4", false, true},                                           // beyond the skills
      {"item.exskill_key.701-0", false, true}, {"item.exskill_key.703-1", true, false},  // not owned
      {"item.exskill_key.701", false, false},                                            // does not parse
  };
  for (const Case& c : cases) {
    EXPECT_EQ(exSkill.IsAvailableExSkillKeyItem(c.name), c.available) << c.name;
    EXPECT_EQ(exSkill.HasUnitOfExSkillKeyItem(c.name), c.hasUnit) << c.name;
  }
}

// The expected values imply 30 frames per second: 900 / 30 = 30 seconds, of which rate 50 leaves
// 15.
TEST_F(UserExSkillTest, DisplayRecordOfAnOwnedAndAnUnownedCard) {
  const auto owned = GameDataBuilders::CreatePlayerData(UserData::Instance()->GetPossUnitFromInvId(1).get(), false);
  ASSERT_NE(owned, nullptr);
  const auto first = exSkill.GetUserExSkillData(0, *owned);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->Id, 11);
  EXPECT_EQ(first->Level, 3);
  EXPECT_TRUE(first->Unlocked);
  EXPECT_EQ(first->CoolTime, 30);       // 900 frames
  EXPECT_EQ(first->FirstCoolTime, 15);  // rarity rate 50
  EXPECT_EQ(first->MaxLevel, 1);
  EXPECT_EQ(first->Name, "skill11");
  EXPECT_EQ(first->Description, "text11");
  const auto third = exSkill.GetUserExSkillData(2, *owned);
  ASSERT_TRUE(third.has_value());
  EXPECT_EQ(third->CoolTime, 1);  // 45 frames, whole seconds
  // 1 second at rate 50 is 0.5, a tie that goes to the even 0.
  EXPECT_EQ(third->FirstCoolTime, 0);
  EXPECT_FALSE(exSkill.GetUserExSkillData(3, *owned).has_value());
  EXPECT_FALSE(exSkill.GetUserExSkillData(-1, *owned).has_value());

  // Card 703 has the same skills and rarity as 701 but no owned unit, so level 1 and the locked
  // state come from the defaults. Skill 12 gives 600 / 30 = 20 seconds and a first wait of 10.
  const auto unowned = GameDataBuilders::CreatePlayerData(703);
  ASSERT_NE(unowned, nullptr);
  const auto locked = exSkill.GetUserExSkillData(1, *unowned);
  ASSERT_TRUE(locked.has_value());
  EXPECT_EQ(locked->Level, 1);
  EXPECT_FALSE(locked->Unlocked);
  EXPECT_EQ(locked->CoolTime, 20);
  EXPECT_EQ(locked->FirstCoolTime, 10);
}

// Rarity 3 carries rate 150; scaling by it would give 45 seconds instead of 30. The skill at index
// 0 is locked for this unit, which does not prevent a record.
TEST_F(UserExSkillTest, ARateAboveAHundredLeavesTheFirstWaitUnscaled) {
  const auto unit = GameDataBuilders::CreatePlayerData(UserData::Instance()->GetPossUnitFromInvId(2).get(), false);
  ASSERT_NE(unit, nullptr);
  const auto first = exSkill.GetUserExSkillData(0, *unit);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->CoolTime, 30);
  EXPECT_EQ(first->FirstCoolTime, 30);
  EXPECT_FALSE(exSkill.GetUserExSkillData(1, *unit).has_value());  // skill id 0
  EXPECT_FALSE(exSkill.GetUserExSkillData(2, *unit).has_value());  // skill 14 has no row
}

}  // namespace
