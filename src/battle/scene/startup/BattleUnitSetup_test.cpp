/*
 * Builds standby lists, auto-skill switches, deck-wide buffs and resource lists from small made-up
 * formations and compares them with exact expected results. The cases share one fixture, which
 * loads a few master data rows before each test and answers the set-up's questions to the map with
 * plain lambdas, so no map manager is needed. A case takes its own formation, changes what it
 * wants to vary and then builds the set-up from it. Failures that only show as logged errors are
 * read back from the test world's log.
 */
#include "battle/scene/startup/BattleUnitSetup.h"

#include <gtest/gtest.h>

#include "account/battle/EnemyData.h"
#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitBasisData.h"
#include "account/units/UnitTablesTestSupport.h"
#include "battle/scene/startup/BattleEnemyPreload.h"
#include "battle/scene/startup/BattlePrayTalents.h"
#include "masterdata/battle/BomDataTable.h"

namespace {

// Cards 101..104 and the bom card 201 (with its bom row); enemies 301 -> 302 -> 303, 303 names
// itself.
class BattleUnitSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The rows must be in the source before Load runs at the end, since the cases read the loaded
    // tables.
    BomDataTable boms;
    TokenBomData bom;
    bom.id = 9;
    bom.summonIndex = 201;
    boms.table = {bom};
    tables.w.source->AddTable("bom_data.asset", boms);
    // Each pair is an enemy's id and its modeChangeId: 302 leads to 303, and 303 leads back to
    // itself, which gives the preload test a chain with a loop at its end.
    for (auto [id, next] : {std::pair{302, 303}, std::pair{303, 303}}) {
      cEnemyData enemy;
      enemy.id = id;
      enemy.modeChangeId = next;
      tables.w.source->folders[pav::database::DataBaseManager::FolderPath("EnemyData")].push_back(
          masterdata_test::MakeAsset("e" + std::to_string(id), enemy));
    }
    // A fatal failure here keeps the test body from running, so no case works on half-loaded
    // tables.
    ASSERT_TRUE(tables.Load());
  }

  static std::shared_ptr<UnitBasisData> Unit(int invId, int cardId) {
    return std::make_shared<UnitBasisData>(account_test::Unit(invId, cardId));
  }

  // A map whose extra player is card 104 and whose battle members are one card-104 unit.
  BattleUnitSetup::MapSource Map(bool members) {
    BattleUnitSetup::MapSource map;
    map.extraPlayerIndexes = [] { return std::vector<int>{104}; };
    // Counts calls in the fixture's own field, so the map must not be used after the fixture is
    // gone.
    map.applyTrainingStatusAbility = [this](PlayerData&) { ++trained; };
    // Without members the answer is nullopt rather than an empty list, which is how the set-up
    // learns that the map offers none.
    map.battleMembers = [members]() -> std::optional<BattleUnitSetup::PlayerList> {
      if (!members) return std::nullopt;
      auto member = GameDataBuilders::CreatePlayerData(104);
      member->IsAddBattleMember = true;
      return BattleUnitSetup::PlayerList{member};
    };
    return map;
  }

  BattleUnitSetup::Formation Formation() {
    BattleUnitSetup::Formation formation;
    formation.units = {Unit(1, 101), Unit(2, 102)};
    formation.rental = Unit(3, 103);
    formation.bom = Unit(4, 201);
    return formation;
  }

  account_test::UnitTablesWorld tables;
  int trained = 0;
};

// Writes each unit as its card id, a bom as "bom", and adds " member" for battle members. That
// tells the two units of card 104 apart in the expected lists.
std::vector<std::string> Describe(const BattleUnitSetup::PlayerList& list) {
  std::vector<std::string> out;
  for (const auto& p : list) {
    std::string d = p->IsBom() ? "bom" : std::to_string(p->Id());
    if (p->IsAddBattleMember) d += " member";
    out.push_back(d);
  }
  return out;
}

TEST_F(BattleUnitSetupTest, StandbyOrderIsMapExtrasDeckRentalBomThenBattleMembers) {
  // Step 0 differs from Quest_10005_BomBefore_Can (3), so the bom takes part here.
  BattleUnitSetup setup(Formation(), Map(true), 0);
  int memberButtons = 0;
  setup.SetOnBattleMembers([&] { ++memberButtons; });
  const auto list = setup.CreateStandbyPlayers();
  EXPECT_EQ(Describe(list), (std::vector<std::string>{"104", "101", "102", "103", "bom", "104 member"}));
  EXPECT_EQ(memberButtons, 1);
  EXPECT_EQ(trained, 4);  // the units before the bom; neither the bom nor the members
  EXPECT_FALSE(tables.w.world.HasLog(engine::LogType::Error, "Bom Data not found"));
}

TEST_F(BattleUnitSetupTest, TheBomStaysOutDuringTheBomTutorialStepAndAMissingBomIsLogged) {
  const auto noBom =
      BattleUnitSetup(Formation(), Map(false), BattleUnitSetup::Quest_10005_BomBefore_Can).CreateStandbyPlayers();
  EXPECT_EQ(Describe(noBom), (std::vector<std::string>{"104", "101", "102", "103"}));
  EXPECT_FALSE(tables.w.world.HasLog("Bom Data not found"));

  auto formation = Formation();
  // No bom row names card 777, so the lookup fails: the error is logged and the list still holds
  // the other four units.
  formation.bom = Unit(5, 777);
  const auto missing = BattleUnitSetup(formation, Map(false), 0).CreateStandbyPlayers();
  EXPECT_EQ(missing.size(), 4u);
  EXPECT_TRUE(tables.w.world.HasLog(engine::LogType::Error, "Bom Data not found. id:777"));
}

TEST_F(BattleUnitSetupTest, ATransformedUnitsAutoSkillFollowsItsOriginAndTheOriginCarriesIt) {
  struct Case {
    const char* name;
    std::vector<int> disabled;
    bool transformed, origin, plain;
  };
  const Case cases[] = {
      {"origin's id off", {101}, false, false, true},
      {"the copied card's id is not the transformed unit's", {102}, true, true, false},
      {"none off", {}, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto origin = GameDataBuilders::CreatePlayerData(Unit(1, 101).get(), false);
    // The origin is card 101 and takes the form of card 102. Disabling 102 must therefore switch
    // off only the plain unit, while disabling 101 must switch off the transformed one.
    auto transformed = PlayerPartyBuff::MetamorphoseClone(origin, *Unit(9, 102), 100, 1);
    ASSERT_NE(transformed, nullptr);
    ASSERT_TRUE(transformed->IsMetamorphosed());
    // Starts from the opposite of the expected value, so the check on the origin passes only if
    // ApplyAutoSkill really writes to it.
    origin->CanAutoSkill = !c.origin;
    auto plain = GameDataBuilders::CreatePlayerData(Unit(2, 102).get(), false);
    BattleUnitSetup::ApplyAutoSkill({transformed, plain}, c.disabled);
    EXPECT_EQ(transformed->CanAutoSkill, c.transformed);
    EXPECT_EQ(origin->CanAutoSkill, c.origin);
    EXPECT_EQ(plain->CanAutoSkill, c.plain);
  }
}

TEST_F(BattleUnitSetupTest, DeckWideBuffsNeedTheBomStaticBuffAndActiveRows) {
  auto formation = Formation();
  formation.enableBomStaticBuff = false;
  // The level sum and the bom count are well above zero, so a zero count cannot be what empties
  // the first list.
  formation.bomLvSum = 99;
  formation.possBomNum = 9;
  EXPECT_TRUE(BattleUnitSetup(formation, Map(false), 0).CreateOtherOrganizationBuffList().empty());
  formation.enableBomStaticBuff = true;  // no buff table rows in this world
  EXPECT_TRUE(BattleUnitSetup(formation, Map(false), 0).CreateOtherOrganizationBuffList().empty());
}

TEST_F(BattleUnitSetupTest, AReplayWithoutPossessionRecordsKeepsThePossessionList) {
  auto formation = Formation();
  formation.isReplay = true;
  BattleUnitSetup setup(formation, Map(false), 0);
  auto kept = GameDataBuilders::CreatePlayerData(101);
  setup.SetPossessPlayerList({kept});
  setup.CreatePossessionPlayerData();
  ASSERT_EQ(setup.PossessPlayerList().size(), 1u);
  // Compares pointers: the very same unit object must stay in the list, not an equal copy.
  EXPECT_EQ(setup.PossessPlayerList()[0], kept);
}

TEST_F(BattleUnitSetupTest, ResourcesKeepEachCharacterAndIdOnce) {
  BattleResourceCollection resources;
  auto unit = GameDataBuilders::CreatePlayerData(101);
  BattleUnitSetup::SetupCharacterResourceForPlayer({unit, unit}, resources);
  ASSERT_EQ(resources.characters.size(), 1u);
  EXPECT_EQ(resources.characters[0], unit);
  // Holds for an empty missile list too; it checks whose resources the missiles point to, not that
  // there are some.
  for (const auto& missile : resources.missiles) EXPECT_EQ(missile.CharacterResourceId, unit->ResourceId());
}

TEST_F(BattleUnitSetupTest, EnemiesNamedByPreloadedEnemiesArePreloadedToAnyDepth) {
  std::vector<int> seen;
  // 302 brings in 303, which goes to the end of the list; 309 has no data but keeps its place
  // among the ids; the second 302 is dropped.
  const auto ids = BattleEnemyPreload::CollectEnemyIds(
      {302, 309, 302}, [](int id) { return GameDataBuilders::CreateEnemyData(id, 100); },
      [&](const std::shared_ptr<EnemyData>& enemy) { seen.push_back(enemy->Id()); });
  EXPECT_EQ(ids, (std::vector<int>{302, 309, 303}));
  EXPECT_EQ(seen, (std::vector<int>{302, 303}));  // 303 names itself: nothing more
  EXPECT_TRUE(tables.w.world.HasLog(engine::LogType::Error, "Enemy Data not found. id:309"));
}

TEST_F(BattleUnitSetupTest, MalformedPrayerKeysAreLoggedAndAddNothing) {
  EXPECT_TRUE(BattlePrayTalents::Collect({"x", "", "12"}).empty());
  EXPECT_TRUE(tables.w.world.HasLog(engine::LogType::Error, "Error not Pray Shop Key:x"));
  EXPECT_FALSE(tables.w.world.HasLog("Error not prayNo"));  // shop 12 does not exist: nothing to read
}

}  // namespace
