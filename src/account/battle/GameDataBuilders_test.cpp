/*
 * Checks the builders that turn card ids, owned-unit records, and token, bom, enemy, map and quest
 * rows into battle data. The base fixture registers a token and a bom table and then loads the
 * tables; the derived one registers a skin table ahead of that load and fills the player's
 * inventory after it. The tests then build objects and read back ids, levels, classes, sub-skills
 * and resource ids. Failed builds are expected to return null, and the token test also looks at
 * the log to tell one kind of null from another.
 */
#include "account/battle/GameDataBuilders.h"

#include <gtest/gtest.h>

#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "masterdata/battle/cBattleMemberDataTable.h"
#include "masterdata/battle/cBattleNPCDataTable.h"

namespace {

class BuildersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cTokenDataTable tokens;
    cTokenData copy;
    copy.id = 1;
    // A summonIndex of -1 marks a token that copies its owner, so building row 1 needs an owner.
    // Row 2 names card 104 and can be built without one.
    copy.summonIndex = -1;
    cTokenData summon;
    summon.id = 2;
    summon.summonIndex = 104;
    tokens.table = {copy, summon};
    tables.w.source->AddTable("token_data.asset", tokens);
    BomDataTable boms;
    TokenBomData bom;
    bom.id = 9;
    // CreateBomData finds this row by its summonIndex 201, the card id, and not by the row id 9.
    bom.summonIndex = 201;
    bom.recoverCost = 10;
    boms.table = {bom};
    tables.w.source->AddTable("bom_data.asset", boms);
    // A fatal failure here keeps the test body from running, so no test works on half-loaded
    // tables.
    ASSERT_TRUE(tables.Load());
  }
  account_test::UnitTablesWorld tables;
};

TEST_F(BuildersTest, OwnedUnitUsesItsSkillChoiceAndTheSlotOnlyOutsideRental) {
  auto record = account_test::Unit(5, 101);
  record.skillLevels = {1, 1, 1};
  record.skillIndex = 2;
  record.rentalSkillIndex = 1;
  record.attachAbilityIds = {7, 0, 0, 0};
  record.skinId = 0;
  const UnitBasisData unit(record);
  DeckSlotData slot;
  slot.Id = 5;
  slot.SkillIndex = 0;
  // The slot's list differs from the record's {7, 0, 0, 0}, so the result shows which of the two
  // was used. It comes back as {8}, not padded to four entries.
  slot.AttachAbilityIds = {8};
  const auto own = GameDataBuilders::CreatePlayerData(&unit, false);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->SubSkillSlots(), (std::vector<int>{7, 0, 0, 0}));
  const auto slotted = GameDataBuilders::CreatePlayerData(&unit, false, &slot);
  EXPECT_EQ(slotted->SubSkillSlots(), std::vector<int>{8});
  // With the rental flag on, the slot is ignored even though it names this unit.
  const auto rental = GameDataBuilders::CreatePlayerData(&unit, true, &slot);
  EXPECT_EQ(rental->SubSkillSlots(), (std::vector<int>{7, 0, 0, 0}));
  // A default slot does not clear the sub-skills: the unit's own list stays in place.
  DeckSlotData empty;
  EXPECT_EQ(GameDataBuilders::CreatePlayerData(&unit, false, &empty)->SubSkillSlots(), (std::vector<int>{7, 0, 0, 0}));
  EXPECT_EQ(GameDataBuilders::CreatePlayerData(nullptr, false), nullptr);
}

TEST_F(BuildersTest, CardBuildsAndMissingRows) {
  const auto unit = GameDataBuilders::CreatePlayerData(101);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->Level(), 1);
  EXPECT_EQ(unit->ClassId(), 100);
  EXPECT_EQ(GameDataBuilders::CreatePlayerData(999), nullptr);
  // Card 101 starts in class 100 and is in class 102 at rank 2. Rank 5 gives null and is not cut
  // down to the last step.
  EXPECT_EQ(GameDataBuilders::CreateRankPlayerData(101, 2)->ClassId(), 102);
  EXPECT_EQ(GameDataBuilders::CreateRankPlayerData(101, 5), nullptr);
  EXPECT_TRUE(GameDataBuilders::CreatePlayerDataFromTalent(101)->IsGenerated);
}

TEST_F(BuildersTest, MaximumPreviewTakesTheLastClassStep) {
  const auto preview = GameDataBuilders::CreateMaxLevelPlayerData(101);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->Rank(), 2);
  // The preview has the five awake abilities switched on; the numbers are positions counted from
  // 1, not ability ids.
  EXPECT_EQ(preview->GetAwakeAbility(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(GameDataBuilders::CreateMaxLevelPlayerData(104)->Rank(), 0);
}

TEST_F(BuildersTest, TokensCopyTheirOwnerOrNeedNone) {
  EXPECT_EQ(GameDataBuilders::CreateTokenData(1, nullptr), nullptr);
  // This check has to come before id 77 is tried, because that lookup writes the very message
  // looked for. Row 1 without an owner is a quiet null, while an unknown id is an error.
  EXPECT_FALSE(tables.w.world.HasLog(engine::LogType::Error, "Token Data not found"));
  EXPECT_EQ(GameDataBuilders::CreateTokenData(77, nullptr), nullptr);
  EXPECT_TRUE(tables.w.world.HasLog(engine::LogType::Error, "Token Data not found. id:77"));
  const auto owner = GameDataBuilders::CreateRankPlayerData(101, 1);
  // The override differs from the card's own resource, so the copy below proves that it follows
  // the owner's current look and not just the card row.
  owner->SetOverrideResourceId(7001);
  const auto copy = GameDataBuilders::CreateTokenData(1, owner.get());
  ASSERT_NE(copy, nullptr);
  // The copy carries the owner's card id 101, not the token id 1.
  EXPECT_EQ(copy->Id(), 101);
  EXPECT_EQ(copy->Rank(), 1);
  EXPECT_EQ(copy->ResourceId(), 7001);
  EXPECT_EQ(copy->Level(), owner->Level());
  const auto summon = GameDataBuilders::CreateTokenData(2, nullptr);
  ASSERT_NE(summon, nullptr);
  EXPECT_EQ(summon->Id(), 104);
}

TEST_F(BuildersTest, BomsNeedABomRowNamingTheirCard) {
  const auto bom = GameDataBuilders::CreateBomData(201);
  ASSERT_NE(bom, nullptr);
  EXPECT_EQ(bom->RecoverCost(), 10);
  EXPECT_FALSE(bom->SupportsRecover());  // an unowned card has no inventory id
  // The bom has no level of its own here; it reports the level of the unit that stands behind it.
  EXPECT_EQ(bom->Level(), bom->Owner()->Level());
  EXPECT_EQ(GameDataBuilders::CreateBomData(999), nullptr);
}

TEST_F(BuildersTest, EnemiesAndClassSteps) {
  EXPECT_NE(GameDataBuilders::CreateEnemyData(301, 100), nullptr);
  EXPECT_EQ(GameDataBuilders::CreateEnemyData(302, 100), nullptr);
  EXPECT_EQ(GameDataBuilders::GetUnitRank(101, 40), 1);     // the first rank row reaches it
  EXPECT_EQ(GameDataBuilders::GetUnitRank(101, 10000), 0);  // above every step
}

// The player holds units 5 (card 101, skin 1, sub-skill 7) and 6 (card 104) and bom 8 (card 201).
class PossessedBuildersTest : public BuildersTest {
 protected:
  void SetUp() override {
    cUnitSkinTable skins;  // skin 1 of card 101
    skins.table.resize(1);
    skins.table[0].unit_card_id = 101;
    skins.table[0].skin_id = 1;
    skins.table[0].resource_id = 7001;
    tables.w.source->AddTable("unit_skin_data.asset", skins);
    // The base set-up loads the tables, so the skin table has to be registered above this call.
    BuildersTest::SetUp();
    auto first = account_test::Unit(5, 101, {7, 0, 0, 0});
    first.skillLevels = {1, 1, 1};
    first.skinId = 1;
    UserData::Instance()->SetUnitData({first, account_test::Unit(6, 104)});
    UserData::Instance()->SetBomData({account_test::Unit(8, 201)});
  }
};

TEST_F(PossessedBuildersTest, PossessedUnitsAndBomsByInventoryId) {
  const auto unit = GameDataBuilders::CreatePossUnitFromInvId(5);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->Id(), 101);
  EXPECT_EQ(unit->SubSkillSlots(), (std::vector<int>{7, 0, 0, 0}));
  EXPECT_EQ(GameDataBuilders::CreatePossUnitFromInvId(99), nullptr);
  EXPECT_EQ(GameDataBuilders::CreatePossUnitFromInvId(8), nullptr);  // a bom is not a unit

  // The slot can be passed directly for a unit looked up by inventory id, and its list {9}
  // replaces the stored {7, 0, 0, 0}.
  const DeckSlotData slot(5, true, 0, std::vector<int>{9});
  EXPECT_EQ(GameDataBuilders::CreatePossUnitFromInvId(5, &slot)->SubSkillSlots(), std::vector<int>{9});

  const auto bom = GameDataBuilders::CreatePossBomFromInvId(8);
  ASSERT_NE(bom, nullptr);
  EXPECT_EQ(bom->Id(), 201);
  // Inventory id 5 exists but belongs to a unit, so the bom lookup does not find it.
  EXPECT_EQ(GameDataBuilders::CreatePossBomFromInvId(5), nullptr);
}

TEST_F(PossessedBuildersTest, ADeckGivesTheSlotOfThatUnit) {
  DeckData deck(1, 5);
  // Unit 5 sits second, so the slot has to be found by inventory id and not by position.
  deck.SetSlots(std::vector<int>{6, 5});
  deck.GetDeckSlotByUnitInvId(5)->AttachAbilityIds = {3, 0, 0, 0};
  EXPECT_EQ(GameDataBuilders::CreatePossUnitFromInvId(5, &deck)->SubSkillSlots(), (std::vector<int>{3, 0, 0, 0}));
  // A unit outside the deck keeps its own settings.
  DeckData other(2, 5);
  EXPECT_EQ(GameDataBuilders::CreatePossUnitFromInvId(5, &other)->SubSkillSlots(), (std::vector<int>{7, 0, 0, 0}));
  // A missing unit gives null even when a deck is passed.
  EXPECT_EQ(GameDataBuilders::CreatePlayerData(nullptr, &deck), nullptr);
}

TEST_F(PossessedBuildersTest, MapUnitsAreGeneratedAndBorrowTheSkinOfTheOwnUnit) {
  cBattleNPCData npc;
  npc.cardId = 101;
  npc.level = 3;  // total experience 300 in the rarity table
  npc.exSkillLevel = 1;
  npc.subSkillId = 12;
  const auto placed = GameDataBuilders::CreatePlayerData(npc);
  ASSERT_NE(placed, nullptr);
  EXPECT_TRUE(placed->IsGenerated);
  EXPECT_FALSE(placed->IsAddBattleMember);
  EXPECT_EQ(placed->Level(), 3);
  // A sub-skill id above 0 becomes a list of one entry, while 0 further down gives the four empty
  // slots.
  EXPECT_EQ(placed->SubSkillSlots(), std::vector<int>{12});
  EXPECT_EQ(placed->ResourceId(), 7001);  // the own unit's skin 1 of card 101

  npc.cardId = 102;  // no own unit of card 102: no skin
  npc.subSkillId = 0;
  const auto plain = GameDataBuilders::CreatePlayerData(npc);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->ResourceId(), 1020);
  EXPECT_EQ(plain->SubSkillSlots(), (std::vector<int>{0, 0, 0, 0}));
}

// Quest members use the card's own resource 1010 although the player owns card 101 with skin 1,
// which a map unit would borrow. They also refuse the unit level buffs, so PlayerData's buff pass
// leaves that step out for them.
TEST_F(PossessedBuildersTest, QuestMembersAreAddedMembersWithoutTheSkinRule) {
  cBattleMemberData member;
  member.cardId = 101;
  member.level = 2;
  member.exSkillLevel = 1;
  const auto unit = GameDataBuilders::CreatePlayerData(member);
  ASSERT_NE(unit, nullptr);
  EXPECT_TRUE(unit->IsAddBattleMember);
  EXPECT_FALSE(unit->IsGenerated);
  EXPECT_FALSE(unit->AcceptUnitLvBuff());
  EXPECT_EQ(unit->Level(), 2);
  EXPECT_EQ(unit->ResourceId(), 1010);

  // For tokens the member's cardId is read as a token row id, not as a card id.
  member.cardId = 2;  // token row 2 summons card 104
  member.level = 4;
  const auto token = GameDataBuilders::CreateTokenData(member);
  ASSERT_NE(token, nullptr);
  EXPECT_TRUE(token->IsAddBattleMember);
  EXPECT_TRUE(token->CanAutoSkill);
  member.cardId = 3;  // no token row
  EXPECT_EQ(GameDataBuilders::CreateTokenData(member), nullptr);
}

}  // namespace
