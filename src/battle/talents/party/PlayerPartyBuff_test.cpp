/*
 * Checks how units turn into copies of other deck members at battle start, and how party,
 * possession, collection and status buffs change the stats of units and copies. The fixture fills
 * the class, ability and card tables, loads them and then gives the account six units. A test then
 * sets the deck, seeds the battle's random stream or rewrites an ability's talents as it needs,
 * before the ability or buff runs. Units start from round stats, 1000 life and 200 power, so an
 * expected value shows which buffs were added.
 */
#include "battle/talents/party/PlayerPartyBuff.h"

#include <gtest/gtest.h>

#include "account/battle/AbilityBuffTestSupport.h"
#include "account/battle/GameDataBuilders.h"
#include "account/mirror/UserData.h"
#include "account/units/AccountTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "account/units/talents/AbilityDataBase.h"
#include "battle/core/random/GameRandom.h"
#include "engine/settings/Settings.h"
#include "engine/testing/SourceRoot.h"
#include "foundation/save/cSaveUtl.h"
#include "masterdata/talents/eAbilityType.h"

namespace {

using PB = PlayerPartyBuff;
using account_test::ParamTalent;
using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;

constexpr int kDoppel = 950;       // copies any deck member at 50 percent, back after 3 re-sorties
constexpr int kDoppelFirst = 951;  // copies the deck's first unit at full strength
constexpr int kRally = 960;        // a party ability
constexpr int kTraining = 970;     // an outside ability

// The parameter groups are, in order, the percentage of the target's stats, the number of
// re-sorties and an optional switch to the deck's first unit. The row from AbilityRow must already
// hold a talent, as talentList[0] is written without adding one.
cAbilityData Doppel(int id, std::vector<std::vector<int>> params) {
  cAbilityData a = account_test::AbilityRow(id, "Mimic", "");
  a.talentList[0].talentId = PB::TalentType_Doppelganger;
  a.talentList[0].timing = PB::Timing_BattleStart;
  a.talentList[0].range = PB::Range_Owner;
  for (auto& p : params) a.talentList[0].AddParam(std::move(p));
  return a;
}

// Unit cards 601..605 (life 100 of a class with life 1000, so 1000 at level 1).
class PartyBuffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::SetCurrent(
        engine::Settings::LoadFile((engine::testing::SourceRoot() / "data/settings/local.json").string()));
    auto& src = *tables.w.source;
    cJobDataTable jobs;
    for (int id : {100, 101, 102, 200}) {
      cJobData j;
      j.id = id;
      // Equal minimum and maximum keep the level out of the sums: a card's life of 100 percent of
      // 1000 gives 1000, and its power of 100 percent of 200 gives 200.
      j.minLife = j.maxLife = 1000;
      j.minPower = j.maxPower = 200;
      jobs.table.push_back(j);
    }
    src.AddTable("job_data.asset", jobs);
    cAbilityDataTable abilities;
    // Rows 900, 960 and 970 get their talents from the tests that need them, through Give.
    abilities.table = {account_test::AbilityRow(900, "Valor", "Power up"),
                       account_test::AbilityRow(901, "Grace", ""),
                       account_test::AbilityRow(902, "Guard", ""),
                       Doppel(kDoppel, {{50}, {3}}),
                       Doppel(kDoppelFirst, {{100}, {0}, {1}}),
                       account_test::AbilityRow(kRally, "Rally", ""),
                       account_test::AbilityRow(kTraining, "Drill", "")};
    src.AddTable("ability_data.asset", abilities);
    AddCard(601, 3, 2, kDoppel);
    AddCard(602, 1, 1, 0);
    AddCard(603, 1, 2, 0);
    AddCard(604, 1, 2, kDoppelFirst);
    AddCard(605, 1, 2, kRally);
    ASSERT_TRUE(tables.Load());
    // Inventory ids 5 and 6 share card 605, which allows two givers of the same ability in one
    // party.
    UserData::Instance()->SetUnitData({account_test::Unit(1, 601), account_test::Unit(2, 602), account_test::Unit(3, 603),
                                       account_test::Unit(4, 604), account_test::Unit(5, 605), account_test::Unit(6, 605)});
  }

  // Only puts an asset into the source folder, so it has to run before tables.Load().
  void AddCard(int id, int rarity, int tribe, int ability) {
    cUnitCard c = account_test::Card(id, id == 601 ? 100 : 200, 0, rarity, tribe);
    c.life = 100;
    c.power = 100;
    c.ability = {ability};
    tables.w.source->folders[pav::database::DataBaseManager::FolderPath("UnitCard")].push_back(
        masterdata_test::MakeAsset("c" + std::to_string(id), c));
  }

  // The transformation picks from the selected deck and not from the player list it is handed, so
  // the slots are filled and deck 2 is saved as the selection. A failed ASSERT_TRUE leaves only
  // this helper, and the calling test goes on.
  static void Deck(const std::vector<int>& invIds) {
    UserData::Instance()->GetFormationData().GetDeckData(2)->SetSlots(invIds);
    ASSERT_TRUE(cSaveUtl::Save(2, cSaveUtl::SaveKind::SelectDeck));
  }

  // Gives a new object at each call. Buffs put on one unit therefore don't show in a later Build
  // of the same inventory id, which the tests use to get back to the starting stats.
  static std::shared_ptr<PlayerData> Build(int invId) {
    return GameDataBuilders::CreatePlayerData(UserData::Instance()->GetPossUnitFromInvId(invId).get(), false);
  }

  // Seeds the battle stream so that its next draw in [0, max) is want.
  static void NextDraw(int max, int want) {
    // A generator seeded alike yields the same first draw as the battle stream, so the first seed
    // that fits is handed over. For max 4 and want 2 that is the first seed drawing a 2. A want
    // outside the range runs through all seeds and ends in FAIL.
    for (int seed = 0; seed < 10000; ++seed) {
      if (engine::XorShift128(seed).Range(0, max) == want) {
        GameRandom::Init(seed);
        return;
      }
    }
    FAIL() << "no seed draws " << want;
  }

  // The normal ability row abilityId gets these talents.
  void Give(int abilityId, std::vector<cAbilityTalent> talents) {
    // Changes the loaded table, so it is called before the units that should carry the talents are
    // built.
    account_test::SetAbilityTalents<cAbilityDataTable>(tables, "ability_data.asset", abilityId, std::move(talents));
  }

  account_test::UnitTablesWorld tables;
};

TEST_F(PartyBuffTest, TheTransformationPicksADeckMemberByTheTable) {
  struct Case {
    const char* name;
    std::vector<int> deck;  // inventory ids in slot order
    int unitInvId;          // the transforming unit
    int drawMax;            // size - 1; 0 means no draw is set up
    int draw;               // the stream's draw
    int expectedCard;       // 0: no transformation
  };
  // With unit 1 in slot 2 of {2, 3, 1, 5, 4} the draw covers four numbers. A 2 hits the unit's own
  // slot and moves on to slot 3, inventory id 5, card 605. A 0 is taken as it stands: slot 0,
  // inventory id 2, card 602.
  const Case cases[] = {
      {"not in the deck", {2, 3}, 1, 0, 0, 0},
      {"deck of one: r = index = 0 becomes -1", {1}, 1, 0, 0, 0},
      {"index 2 of five, r = 2 becomes 3", {2, 3, 1, 5, 4}, 1, 4, 2, 605},
      {"index 2 of five, r = 0", {2, 3, 1, 5, 4}, 1, 4, 0, 602},
      {"last of three, r = index moves back", {2, 3, 1}, 1, 2, 1, 603},
      {"first unit never copies itself", {4, 2, 3}, 4, 0, 0, 0},
      {"any other member copies the first", {2, 4, 3}, 4, 0, 0, 602},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deck(c.deck);
    // Nothing between this seeding and the ability may draw from the battle stream, or the pick
    // shifts.
    if (c.drawMax > 0) NextDraw(c.drawMax, c.draw);
    auto unit = Build(c.unitInvId);
    ASSERT_NE(unit, nullptr);
    // The unit sits at list index 1 whatever its deck slot is, so a pick that mixed up the two
    // positions would show as a wrong card.
    PB::PlayerList list{Build(5), unit};
    PB::ExecuteSpecificTimingAbility(list, 1, PB::Timing_BattleStart);
    if (c.expectedCard == 0) {
      // Comparing pointers proves that the entry was left alone, since a transformation puts
      // another object there.
      EXPECT_EQ(list[1], unit);
      continue;
    }
    ASSERT_NE(list[1], unit);
    EXPECT_EQ(list[1]->Id(), c.expectedCard);
    EXPECT_TRUE(list[1]->IsMetamorphosed());
    EXPECT_EQ(list[1]->MetamorphoseOrigin(), unit);
    EXPECT_EQ(list[0]->Id(), 605);  // other entries stay
  }
}

TEST_F(PartyBuffTest, ADrawIsTakenOnlyByATalentThatReachesThePick) {
  Deck({2, 3});
  GameRandom::Init(7);
  PB::PlayerList list{Build(1)};
  PB::ExecuteSpecificTimingAbility(list, 0, PB::Timing_BattleStart);  // not in the deck
  // Comparing whole generator states also catches a draw whose result is thrown away.
  EXPECT_EQ(GameRandom::GetState(), engine::XorShift128(7).GetState());
  PB::ExecuteSpecificTimingAbility(list, 0, PB::Timing_Organize);  // another timing
  EXPECT_EQ(GameRandom::GetState(), engine::XorShift128(7).GetState());

  // With two units the range has a single number, size - 1 = 1, so the pick must be slot 0, card
  // 602. One number is still taken from the stream, and later draws follow from that moved state.
  Deck({2, 1});
  PB::ExecuteSpecificTimingAbility(list, 0, PB::Timing_BattleStart);
  engine::XorShift128 expected(7);
  expected.NextUInt();
  EXPECT_EQ(GameRandom::GetState(), expected.GetState());
  EXPECT_EQ(list[0]->Id(), 602);
}

TEST_F(PartyBuffTest, TheCopyCarriesTheTransformersNamesAndRarityAndTheRatioOfItsStats) {
  Deck({1, 2});
  auto unit = Build(1);  // card 601, rarity 3
  // The target is passed directly, so neither deck nor draw plays a part. Half of 1000 life is 500
  // and half of 200 power is 100, while the rarity of 3 is that of card 601, as card 602 has 1.
  auto copy = PB::MetamorphoseClone(unit, *UserData::Instance()->GetPossUnitFromInvId(2), 50, 3);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Id(), 602);
  EXPECT_EQ(copy->Name(), unit->Name());
  EXPECT_EQ(copy->Rarity(), 3);
  EXPECT_EQ(copy->RarityData().id, 3);
  EXPECT_EQ(copy->MetamorphoseRatio(), 50);
  EXPECT_EQ(copy->MetamorphoseCount(), 3);
  EXPECT_EQ(copy->Life(), 500);
  EXPECT_EQ(copy->Power(), 100);
  EXPECT_EQ(Build(2)->Life(), 1000);  // the target itself is untouched
}

TEST_F(PartyBuffTest, ACopyOfAnUnknownCardIsRefused) {
  auto unit = Build(1);
  // Card 9999 is in no table, so there is nothing to copy from. A null transformer ends in the
  // same null result.
  UnitBasisData missing(account_test::Unit(99, 9999));
  EXPECT_EQ(PB::MetamorphoseClone(unit, missing, 50, 0), nullptr);
  EXPECT_EQ(PB::MetamorphoseClone(nullptr, *UserData::Instance()->GetPossUnitFromInvId(2), 50, 0), nullptr);
}

TEST_F(PartyBuffTest, TheSecondSetUpOfACopyAppliesItsStatusBuffsOnce) {
  // Card 602's tribe (Human, ability 900) raises the critical chance and the deploy-point kind.
  Give(900, {ParamTalent(eBuffType::CriticalActualPlus, 10), ParamTalent(eBuffType::AdditionalSummonTypeFixed, 1)});
  EXPECT_EQ(Build(2)->Critical(), 10);
  auto unit = Build(1);  // tribe Elf: no tribe ability
  auto copy = PB::MetamorphoseClone(unit, *UserData::Instance()->GetPossUnitFromInvId(2), 100, 0);
  ASSERT_NE(copy, nullptr);
  // Buffs applied at both set-ups would give 20. The ratio of 100 keeps scaling out of the figure.
  EXPECT_EQ(copy->Critical(), 10);
  EXPECT_EQ(static_cast<int>(copy->AdditionalSummonType()), 1);
}

TEST_F(PartyBuffTest, TheTransformersTribeAbilityActsOnTheCopy) {
  Give(900, {ParamTalent(eBuffType::LifeRatePlus, 10)});
  auto human = Build(2);  // tribe Human
  EXPECT_EQ(human->Life(), 1100);
  // Card 603 brings 1000 life and no tribe buff of its own, as the last check shows, so the extra
  // 10 percent comes from the Human that transformed.
  auto copy = PB::MetamorphoseClone(human, *UserData::Instance()->GetPossUnitFromInvId(3), 100, 0);  // Elf
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Life(), 1100);
  EXPECT_EQ(Build(3)->Life(), 1000);
}

TEST_F(PartyBuffTest, PartyBuffsReachEveryMemberAndStackPerGiver) {
  // The two ranges act on different stats: life tells whether FriendAll arrived, power whether
  // Owner did.
  Give(kRally, {ParamTalent(eBuffType::LifeActualPlus, 100, TriggerTiming::Organize, RangeType::FriendAll),
                ParamTalent(eBuffType::PowerActualPlus, 7, TriggerTiming::Organize, RangeType::Owner)});
  struct Case {
    const char* name;
    std::vector<int> party;
    int lifeOfFirst;
    int powerOfFirst;
  };
  // Equal abilities of two units add up: 1000 + 2 * 100 = 1200. With the giver in first place its
  // own 7 comes on top of 200 power.
  const Case cases[] = {
      {"one giver, another member", {2, 5}, 1100, 200},
      {"the giver itself", {5, 2}, 1100, 207},
      {"two givers of the same card", {2, 5, 6}, 1200, 200},
      {"nobody gives", {2, 3}, 1000, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PB::PlayerList party;
    for (int id : c.party) party.push_back(Build(id));
    // A call buffs the unit passed and takes the party as the list of givers, so each member needs
    // its own call. If it buffed the whole party, the first unit would end above 1100.
    for (auto& unit : party) PB::ApplyOrganizationBuff(*unit, party, nullptr);
    EXPECT_EQ(party[0]->Life(), c.lifeOfFirst);
    EXPECT_EQ(party[0]->Power(), c.powerOfFirst);
  }
}

TEST_F(PartyBuffTest, PossessionBuffsReachTheCopyButNotTheUnitThatTransformed) {
  // Card 101's possession ability is 900.
  Give(900, {ParamTalent(eBuffType::LifeActualPlus, 50, TriggerTiming::Possession, RangeType::FriendAll)});
  Give(kRally, {ParamTalent(eBuffType::PowerActualPlus, 5, TriggerTiming::Organize, RangeType::FriendAll)});
  auto unit = Build(1);
  auto copy = PB::MetamorphoseClone(unit, *UserData::Instance()->GetPossUnitFromInvId(5), 100, 0);
  ASSERT_NE(copy, nullptr);
  const PB::PlayerList possessions{GameDataBuilders::CreatePlayerData(101)};
  ASSERT_NE(possessions[0], nullptr);
  // The copy is of card 605 and so gives the 5 power to itself, while the 50 life comes from the
  // owned card.
  const PB::PlayerList party{copy, Build(2)};
  PB::ApplyOrganizationBuff(*copy, party, &possessions);
  EXPECT_EQ(copy->Life(), 1050);
  EXPECT_EQ(copy->Power(), 205);
  // The unit behind the copy is not in the party list, yet the party's 5 power reaches it through
  // the copy. The 50 life of the possession buff stops at the copy.
  EXPECT_EQ(unit->Life(), 1000);
  EXPECT_EQ(unit->Power(), 205);
}

TEST_F(PartyBuffTest, BomAndCollectionBuffsReachTheCopyAndItsOrigin) {
  Give(kRally, {ParamTalent(eBuffType::LifeActualPlus, 30, TriggerTiming::Organize, RangeType::FriendAll)});
  auto giver = Build(5);
  auto unit = Build(1);
  auto copy = PB::MetamorphoseClone(unit, *UserData::Instance()->GetPossUnitFromInvId(2), 100, 0);
  ASSERT_NE(copy, nullptr);
  PB::ApplyOrganizationBuff(*copy, *giver);
  EXPECT_EQ(copy->Life(), 1030);
  EXPECT_EQ(unit->Life(), 1030);

  const cAbilityData* row = AbilityDataBase::Instance()->GetLoadData(eAbilityType::Normal, kRally);
  ASSERT_NE(row, nullptr);
  // FriendAll needs no owner, so the set without one counts as well and both add 2 * 30 to 1030.
  // The sets hold plain owner pointers, so giver has to outlive their use.
  const std::vector<PB::AbilitySet> sets{{nullptr, {std::make_shared<Ability>(*row)}},
                                         {giver.get(), {std::make_shared<Ability>(*row, giver.get())}}};
  PB::ApplyOrganizationBuff(*copy, sets);
  EXPECT_EQ(copy->Life(), 1090);
  EXPECT_EQ(unit->Life(), 1090);
}

TEST_F(PartyBuffTest, StatusBuffsOfAnOutsideAbilityTakeFriendAllAndAllOnly) {
  // Timing and range would let this talent through, so only its id can keep it out.
  cAbilityTalent notABuff = ParamTalent(eBuffType::LifeActualPlus, 1600, TriggerTiming::Status, RangeType::All);
  notABuff.talentId = 1009;  // beyond the parameter buff types
  // The amounts are far enough apart for the sum to name its parts: 10 + 20 gives 1030, while the
  // Owner talent would add 400, the Organize one 800 and the last one 1600.
  Give(kTraining, {ParamTalent(eBuffType::LifeActualPlus, 10, TriggerTiming::Status, RangeType::FriendAll),
                   ParamTalent(eBuffType::LifeActualPlus, 20, TriggerTiming::Status, RangeType::All),
                   ParamTalent(eBuffType::LifeActualPlus, 400, TriggerTiming::Status, RangeType::Owner),
                   ParamTalent(eBuffType::LifeActualPlus, 800, TriggerTiming::Organize, RangeType::FriendAll), notABuff});
  const cAbilityData* row = AbilityDataBase::Instance()->GetLoadData(eAbilityType::Normal, kTraining);
  ASSERT_NE(row, nullptr);
  auto unit = Build(2);
  PB::ApplyStatusBuff(*unit, Ability(*row));
  EXPECT_EQ(unit->Life(), 1030);
}

}  // namespace
