/*
 * Checks how unit cards and enemies are built from scriptable assets. Each asset pairs a type name
 * with parsed JSON, and As turns it into a record only if the type name fits the one asked for.
 * Fields present in the JSON replace the defaults, while absent or mistyped ones leave them
 * standing. The remaining cases cover the card's helper methods on records filled by hand.
 */
#include "masterdata/unit/cUnitCard.h"

#include <gtest/gtest.h>

#include "engine/assets/ScriptableAsset.h"
#include "engine/json/Json.h"
#include "masterdata/battle/cEnemyData.h"

namespace {

// The type name is passed apart from the JSON, so a test can pair the same content with another
// record type.
std::shared_ptr<engine::ScriptableAsset> Asset(const char* type, const char* json) {
  return std::make_shared<engine::ScriptableAsset>("card", type, engine::json::Json::parse(json));
}

TEST(UnitCardTest, DefaultsOfANewCard) {
  const cUnitCard card;
  EXPECT_EQ(card.ability, (std::vector<int>{0, 0, 0, 0, 0}));
  // Ties the length of the default list to the constant, so changing one without the other fails.
  EXPECT_EQ(static_cast<int>(card.ability.size()), cCharacterBase::AbillityCount);
  EXPECT_EQ(card.drawSize, 1);
  EXPECT_EQ(card.type, CardType::Unit);
  EXPECT_EQ(card.awakingCost1, 1);
  EXPECT_EQ(card.awakingCost5, 1);
  EXPECT_TRUE(card.trait_id_array.empty());
}

TEST(UnitCardTest, FamilyIdFallsBackToTheOwnId) {
  cUnitCard card;
  // With familyId still 0 the card is its own family; setting 10000 below then takes precedence
  // over the id.
  card.id = 10001;
  EXPECT_EQ(card.FamilyId(), 10001);
  card.familyId = 10000;
  EXPECT_EQ(card.FamilyId(), 10000);
}

TEST(UnitCardTest, SkillAndAwakingListsKeepTheirOrder) {
  cUnitCard card;
  card.skillId1 = 7;
  card.skillId2 = 8;
  card.skillId3 = 9;
  // Slots 2 and 4 stay unset, to show that the list keeps zeros in place instead of closing the
  // gaps.
  card.awakingAbilityId1 = 1;
  card.awakingAbilityId3 = 3;
  card.awakingAbilityId5 = 5;
  EXPECT_EQ(card.SkillIds(), (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(card.AwakingAbilities(), (std::vector<int>{1, 0, 3, 0, 5}));
}

TEST(UnitCardTest, ReadsBaseAndOwnFieldsFromAnAsset) {
  // Mixes inherited keys such as charaName and drawOrder with the card's own. Enums are stored as
  // numbers: type 2 becomes Token and moveAction 5 becomes Fly.
  auto asset = Asset("cUnitCard", R"({"id": 10001, "charaName": "Aria", "gender": 2, "receiveType": 3,
    "ability": [1, 2, 3, 4, 5], "attackOverChargeMotion": 44, "drawOrder": 6, "type": 2, "rarityId": 4,
    "moveAction": 5, "awakingCost2": 3, "department": 9})");
  auto card = asset->As<cUnitCard>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->id, 10001);
  EXPECT_EQ(card->charaName, "Aria");
  EXPECT_EQ(card->gender, CharacterType::Gender::Female);
  EXPECT_EQ(card->receiveType, eEngageType::All);
  EXPECT_EQ(card->ability, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(card->attackOverChargeMotion, 44);
  EXPECT_EQ(card->drawOrder, 6);
  EXPECT_EQ(card->type, CardType::Token);
  EXPECT_EQ(card->rarityId, 4);
  EXPECT_EQ(card->moveAction, ePlayerMoveActionType::Fly);
  // The JSON sets only the second cost, so the first keeps its default of 1.
  EXPECT_EQ(card->awakingCost1, 1);
  EXPECT_EQ(card->awakingCost2, 3);
  EXPECT_EQ(card->department, 9);
}

TEST(UnitCardTest, AnEnemyAssetIsNoUnitCard) {
  auto asset = Asset("cEnemyData", R"({"id": 30001})");
  // The id alone would suit a card too; the asset's type name is what makes this null, and the
  // same asset still converts to an enemy.
  EXPECT_EQ(asset->As<cUnitCard>(), nullptr);
  ASSERT_NE(asset->As<cEnemyData>(), nullptr);
}

TEST(EnemyDataTest, DefaultsAndStoredFields) {
  const cEnemyData fresh;
  EXPECT_EQ(fresh.attackRange, -1);
  EXPECT_EQ(fresh.attackSpeed, 100);
  EXPECT_EQ(fresh.earnCost, 1);
  EXPECT_EQ(fresh.attackCount, 1);
  EXPECT_EQ(fresh.drawSize, 1);

  // Leaves out attackSpeed on purpose, so the last check of this test can show that 100 survives a
  // read.
  auto asset = Asset("cEnemyData", R"({"id": 30001, "life": 900, "moveType": 2, "hitType": 5,
    "sortConfig": 4, "targetType": 4, "frozenResistance": 30, "directionLock": true})");
  auto enemy = asset->As<cEnemyData>();
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->life, 900);
  EXPECT_EQ(enemy->moveType, CharacterType::Move::Fly);
  EXPECT_EQ(enemy->hitType, eDamageCalcType::PhysicalOrMagic);
  EXPECT_EQ(enemy->sortConfig, ExtraDefine::AttackSortConfig::ENEMY_DEFAULT);
  EXPECT_EQ(enemy->targetType, eEngageType::Block);
  EXPECT_EQ(enemy->frozenResistance, 30);
  EXPECT_TRUE(enemy->directionLock);
  EXPECT_EQ(enemy->attackSpeed, 100);
}

TEST(EnemyDataTest, AWrongFieldTypeKeepsTheDefaultAndIsReported) {
  // A text where a number belongs spoils only that field: attackSpeed stays 100, and earnCost
  // after it is still read as 3.
  auto asset = Asset("cEnemyData", R"({"id": 30002, "attackSpeed": "fast", "earnCost": 3})");
  std::vector<std::string> errors;
  // Passing the list collects the read errors; the record is returned all the same.
  auto enemy = asset->As<cEnemyData>(&errors);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->attackSpeed, 100);
  EXPECT_EQ(enemy->earnCost, 3);
  EXPECT_FALSE(errors.empty());
}

}  // namespace
