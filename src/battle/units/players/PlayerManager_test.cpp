/*
 * Drives the PlayerManager singleton through whole deployments and checks what each one costs,
 * yields or refuses. A test sets a budget of points and sortie count through PlayersWorld, adds
 * cards to the standby bar, summons them by entry index, then reads the shared singletons back:
 * SortieCostManager for points, GameSystem for sortie count and core life, TokenManager for tokens
 * and GameRecorder for issued commands. Units marked to leave are settled by the BeforeAction
 * pass, so tests run it before they check what a departure gives back. The singletons outlive a
 * loop iteration, so loops either clear them or give the units new skills.
 */
#include "battle/units/players/PlayerManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "account/units/UnitBasisData.h"
#include "battle/stage/replay/GameRecorder.h"
#include "battle/talents/party/PlayerPartyBuff.h"
#include "battle/units/players/PlayersTestSupport.h"
#include "battle/units/tokens/TokenManager.h"
#include "masterdata/battle/BomDataTable.h"
#include "masterdata/talents/SkillDataBase.h"

namespace {

using players_test::PlayersWorld;
using players_test::UnitTraits;

// Each test gets its own fixture object, so PlayersWorld is built anew before SetUp and destroyed
// after the test body. The fatal assertion in SetUp keeps the body from running when the world has
// not loaded.
class PlayerManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(world.loaded); }
  static PlayerManager& Manager() { return *PlayerManager::Instance(); }
  // The manager's before-action pass: units marked to leave start leaving.
  static void Leave() { Manager().BeforeAction(); }

  PlayersWorld world;
};

// The unit costs 10, and the cases sit around that limit: 9 points refuse it and stay 9, exactly
// 10 deploy it and leave 0, and 12 leave 2. A refusal must leave both points and sortie count as
// they were.
TEST_F(PlayerManagerTest, DeploymentNeedsTheWholeCostAndPaysIt) {
  struct Case {
    int points;
    bool deployed;
    int left;
  };
  for (const Case c : {Case{9, false, 9}, Case{10, true, 0}, Case{12, true, 2}}) {
    SCOPED_TRACE(c.points);
    // Without this, a unit deployed in the 10-point case would still be on the field in the
    // 12-point case, and the object count of 1 would fail.
    PlayerManager::Instance()->Clear();
    PlayersWorld::Budget(c.points, 5);
    auto point = PlayersWorld::Point();
    const auto unit = PlayersWorld::Deploy(PlayersWorld::Unit({.cost = 10}), point);
    EXPECT_EQ(unit != nullptr, c.deployed);
    EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), c.left);
    // The budget allows five sorties and a deployment takes one of them, hence 4 or an untouched
    // 5.
    EXPECT_EQ(GameSystem::Instance()->SortieCount(), c.deployed ? 4 : 5);
    EXPECT_EQ(Manager().GetBattleObjects().size(), c.deployed ? 1u : 0u);
  }
}

// Points are plentiful here, so the sortie count of 1 is the sole reason for refusing the second
// unit. The 95 points left are 100 less the first unit's cost of 5; the refused one paid nothing.
TEST_F(PlayerManagerTest, TheSortieCountLimitsUnitsOnTheFieldAndComesBackWhenOneLeaves) {
  PlayersWorld::Budget(100, 1);
  auto first = PlayersWorld::Deploy(PlayersWorld::Unit(), PlayersWorld::Point());
  ASSERT_NE(first, nullptr);
  auto second = PlayersWorld::Unit();
  auto secondPoint = PlayersWorld::Point(eSummonPointType::Near, 3.f);
  EXPECT_EQ(PlayersWorld::Deploy(second, secondPoint), nullptr);
  EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), 95);
  first->Evacuate(false);
  Leave();
  EXPECT_EQ(GameSystem::Instance()->SortieCount(), 1);
  // The refused card keeps its entry on the bar, so the same card can be summoned by index at the
  // same point once the slot is free again.
  const auto entry = Manager().StandbyPlayerController.GetStandbyData(second.get());
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(Manager().Summon(entry->Index(), secondPoint, {}, false));
}

// Both units take one sortie on deployment, 3 down to 2. The deck unit hands it back on death,
// giving 3, while the NPC does not and instead takes its DeadCoreDamage of 2 off a core life of
// 10, giving 8.
TEST_F(PlayerManagerTest, ADeadNpcGivesNoSortieCountBack) {
  for (const bool npc : {false, true}) {
    SCOPED_TRACE(npc ? "npc" : "deck unit");
    PlayerManager::Instance()->Clear();
    PlayersWorld::Budget(100, 3);
    auto unit = PlayersWorld::Deploy(PlayersWorld::Unit(), PlayersWorld::Point());
    ASSERT_NE(unit, nullptr);
    // The flag is set after the deployment, so both variants pay the sortie count in the same way
    // and differ just in how they leave.
    unit->IsNPC = npc;
    unit->DeadCoreDamage = npc ? 2 : 0;
    GameSystem::Instance()->SetCoreLife(10);
    ASSERT_EQ(GameSystem::Instance()->SortieCount(), 2);
    unit->Dead();
    Leave();
    EXPECT_EQ(GameSystem::Instance()->SortieCount(), npc ? 2 : 3);
    EXPECT_EQ(GameSystem::Instance()->CoreLife(), npc ? 8 : 10);
  }
}

// A double tap or a crafted record must not deploy one card twice, whatever the points allow.
TEST_F(PlayerManagerTest, ADeployedOrExhaustedEntryIsRefusedWithoutPayment) {
  PlayersWorld::Budget(100, 10);
  auto data = PlayersWorld::Unit();
  ASSERT_NE(PlayersWorld::Deploy(data, PlayersWorld::Point()), nullptr);
  const auto entry = Manager().StandbyPlayerController.GetStandbyData(data.get());
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->IsExhausted());
  // Another point is passed here, so the refusal comes from the exhausted entry and not from an
  // occupied point.
  EXPECT_FALSE(Manager().Summon(entry->Index(), PlayersWorld::Point(eSummonPointType::Near, 5.f), {}, false));
  EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), 95);
  EXPECT_EQ(GameSystem::Instance()->SortieCount(), 9);
  EXPECT_EQ(Manager().GetBattleObjects().size(), 1u);
  // An index that names no entry, and an occupied point, are refused too.
  EXPECT_FALSE(Manager().Summon(99, PlayersWorld::Point(), {}, false));
  auto other = PlayersWorld::Unit();
  Manager().AddStandbyPlayer(other);
  // The point is taken from the deployed unit itself, which makes it certainly occupied. The other
  // card is fresh and affordable, so nothing but the point can refuse it.
  auto occupied = Manager().GetBattleObjects()[0]->GetSummonPoint();
  const auto otherEntry = Manager().StandbyPlayerController.GetStandbyData(other.get());
  EXPECT_FALSE(Manager().Summon(otherEntry->Index(), occupied, {}, false));
  // Still 95 after three refusals: a summon has to pass its checks before any points are taken.
  EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), 95);
}

TEST_F(PlayerManagerTest, ARetreatedUnitComesBackAfterItsInterval) {
  PlayersWorld::Budget(100, 10);
  auto data = PlayersWorld::Unit({.reSortieInterval = 3});
  auto unit = PlayersWorld::Deploy(data, PlayersWorld::Point());
  ASSERT_NE(unit, nullptr);
  const auto entry = Manager().StandbyPlayerController.GetStandbyData(data.get());
  // Puts the card back on the bar with a wait of 3, without the unit leaving first. The entry was
  // fetched before this call and is read after it, so the relocation has to revive that same entry
  // rather than replace it.
  Manager().RelocateStandbyPlayer(data, 3);
  EXPECT_FALSE(entry->IsExhausted());
  EXPECT_EQ(entry->StandbyCount(), 3);
  std::vector<int> counts;
  for (int i = 0; i < 3; ++i) {
    // One before-action pass takes one off the wait, so the recorded counts run 2, 1, 0.
    Manager().BeforeAction();
    counts.push_back(entry->StandbyCount());
  }
  EXPECT_EQ(counts, (std::vector<int>{2, 1, 0}));
}

// Five additions reach the bar's hook just twice. The null card and the token with stock 0 are
// refused, and the added battle member goes to a separate list. The indexes 0 and 1 also show that
// a refused card uses up no index.
TEST_F(PlayerManagerTest, AddingTellsTheBarAndRefusesMissingOrStocklessData) {
  std::vector<int> added;
  // The hook has to be registered before the additions, because the test counts on hearing of the
  // first one.
  Manager().StandbyPlayerController.AddAfterFuncOfAddStandbyPlayer(
      [&added](const auto& entry, bool) { added.push_back(entry->Index()); });
  Manager().AddStandbyPlayer(nullptr);
  Manager().AddStandbyPlayer(PlayersWorld::Unit());
  Manager().AddStandbyPlayer(PlayersWorld::Token(TokenData::Category::Field, 0));
  auto member = PlayersWorld::Unit();
  // This flag sends the card to StandbyAddBattleMemberController, which numbers its entries on its
  // own, starting from 0.
  member->IsAddBattleMember = true;
  Manager().AddStandbyPlayer(member);
  Manager().AddStandbyPlayer(PlayersWorld::Unit());
  EXPECT_EQ(added, (std::vector<int>{0, 1}));
  EXPECT_EQ(Manager().StandbyAddBattleMemberController.StandbyDataList().size(), 1u);
  EXPECT_NE(Manager().GetStanbyData(0, true), nullptr);
  // Index 1 does exist on the main bar by now, so the null shows that the true argument makes the
  // lookup use the added-member list.
  EXPECT_EQ(Manager().GetStanbyData(1, true), nullptr);
}

TEST_F(PlayerManagerTest, ATokenWithStockTwoStaysAfterItsFirstDeployment) {
  PlayersWorld::Budget(100, 10);
  // A stock of 2 and a wait of 30. The first summon leaves stock 1 and starts the wait at 30; the
  // second uses up the stock, and that is when the bar is told of the removal.
  auto token = PlayersWorld::Token(TokenData::Category::Summon, 2, 30);
  std::vector<int> removed;
  Manager().StandbyPlayerController.AddAfterFuncOfRemoveStandbyPlayer(
      [&removed](const auto& entry) { removed.push_back(entry->Index()); });
  Manager().AddStandbyPlayer(token);
  const auto entry = Manager().StandbyPlayerController.GetStandbyData(token.get());
  ASSERT_TRUE(Manager().Summon(entry->Index(), PlayersWorld::Point(), {}, false));
  EXPECT_EQ(token->UseCount(), 1);
  EXPECT_EQ(entry->StockCount(), 1);
  EXPECT_EQ(entry->StandbyCount(), 30);
  EXPECT_TRUE(removed.empty());
  // Cooling down: refused until the count has run out.
  EXPECT_FALSE(Manager().Summon(entry->Index(), PlayersWorld::Point(eSummonPointType::Near, 4.f), {}, false));
  // Steps the entry directly instead of running 30 manager passes, so nothing but the wait changes
  // between the two summons.
  for (int i = 0; i < 30; ++i) entry->UpdateStandbyTime();
  ASSERT_TRUE(Manager().Summon(entry->Index(), PlayersWorld::Point(eSummonPointType::Near, 4.f), {}, false));
  EXPECT_EQ(removed, std::vector<int>{entry->Index()});
  EXPECT_EQ(Manager().GetBattleObjects().size(), 2u);
}

// An enchant token is summoned onto the point of its carrier. While the carrier is moving the
// summon must fail as a whole: no token object, no use counted, and the points stay at the 95 left
// after the carrier's own cost.
TEST_F(PlayerManagerTest, AnEnchantTokenOnAMovingUnitIsNotMadeAndNothingIsPaid) {
  PlayersWorld::Budget(100, 10);
  auto point = PlayersWorld::Point();
  auto carrier = PlayersWorld::Deploy(PlayersWorld::Unit(), point);
  ASSERT_NE(carrier, nullptr);
  // The route is given first and MoveStart then sets the moving flag. MoveStart returns early
  // under a move ban, so the assertion on IsMoving guards the setup.
  carrier->SetMoveRoute({cMapPointData1{}, cMapPointData1{}}, 0, 0.f, 0);
  carrier->MoveStart();
  ASSERT_TRUE(carrier->IsMoving());
  auto token = PlayersWorld::Token(TokenData::Category::Enchant);
  Manager().AddStandbyPlayer(token);
  const auto entry = Manager().StandbyPlayerController.GetStandbyData(token.get());
  EXPECT_FALSE(Manager().Summon(entry->Index(), point, {}, false));
  EXPECT_EQ(SortieCostManager::Instance()->GetPoint(), 95);
  EXPECT_EQ(token->UseCount(), 0);
  EXPECT_TRUE(TokenManager::Instance()->GetBattleObjects().empty());
}

// Losing the owner acts at two moments. The bar entry goes and the listeners are told at once,
// while the token's unit is just marked and stays in the object list until the next before-action
// pass, which brings the use count from 1 back to 0.
TEST_F(PlayerManagerTest, TheOwnerLossTakesTheTokenOffTheBarAndRetreatsItsUnits) {
  PlayersWorld::Budget(100, 10);
  auto token = PlayersWorld::Token(TokenData::Category::Summon, 3);
  Manager().AddStandbyPlayer(token);
  const auto entry = Manager().StandbyPlayerController.GetStandbyData(token.get());
  ASSERT_TRUE(Manager().Summon(entry->Index(), PlayersWorld::Point(), {}, false));
  // Raw pointers are stored so that the comparison checks identity: the listener must get this
  // very token, and once.
  std::vector<const TokenData*> told;
  Manager().AddTokenOwnerLostCall([&told](const std::shared_ptr<TokenData>& t) { told.push_back(t.get()); });
  Manager().LostCallTokenOwner(token);
  EXPECT_TRUE(Manager().StandbyPlayerController.StandbyDataList().empty());
  EXPECT_TRUE(Manager().GetBattleObjects()[0]->IsDeleteStandby());
  EXPECT_EQ(told, std::vector<const TokenData*>{token.get()});
  Leave();
  EXPECT_EQ(token->UseCount(), 0);
}

// Runs the same bom without and with recovery. Both suspend the battle when summoned, but just the
// one without recovery is reported as removed from the bar at that moment.
TEST_F(PlayerManagerTest, ABomSuspendsTheBattleAndOneThatCanRecoverStaysOnTheBar) {
  for (const bool supportsRecover : {false, true}) {
    SCOPED_TRACE(supportsRecover);
    // The bom's object lives in TokenManager and the suspension in GameSystem, so clearing the
    // player manager alone would carry the first round over, and the token count of 1 would fail
    // in the second.
    PlayerManager::Instance()->Clear();
    TokenManager::Instance()->Clear();
    GameSystem::Instance()->Clear();
    PlayersWorld::Budget(100, 10);
    cTokenData row;
    row.id = 77;
    row.category = TokenData::Category::Field;
    row.time = -1;
    TokenBomData bomRow;
    bomRow.recoverCost = 5;
    auto card = *GameDataFactory::Instance()->GetPlayerUnitCard(101);
    const cJobData job = *GameDataFactory::Instance()->GetJobData(100, 0);
    auto bom = std::make_shared<BomData>(row, &bomRow, nullptr, std::make_shared<const cUnitCard>(card), job, 1, 0, 1,
                                         supportsRecover);
    int removed = 0;
    Manager().StandbyPlayerController.AddAfterFuncOfRemoveStandbyPlayer([&removed](const auto&) { ++removed; });
    Manager().AddStandbyPlayer(bom);
    const auto entry = Manager().StandbyPlayerController.GetStandbyData(bom.get());
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(GameSystem::Instance()->IsSuspended());
    // A bom is summoned with no summon point; the position argument says where it goes.
    ASSERT_TRUE(Manager().Summon(entry->Index(), nullptr, {1.f, 0.f, 0.f}, false));
    EXPECT_TRUE(GameSystem::Instance()->IsSuspended());
    EXPECT_EQ(removed, supportsRecover ? 0 : 1);
    EXPECT_EQ(TokenManager::Instance()->GetBattleObjects().size(), 1u);
    GameSystem::Instance()->Resume();
    // Removing every bom from the bar tells the bar of each.
    Manager().RemoveStandbyPlayerBom();
    // The total rises by one in both rounds, from 0 to 1 and from 1 to 2. An entry already
    // reported when it was used up is thus reported again here, so a listener must cope with
    // hearing of the same entry twice.
    EXPECT_EQ(removed, supportsRecover ? 1 : 2);
    EXPECT_TRUE(Manager().StandbyPlayerController.StandbyDataList().empty());
  }
}

// A skill linked to an over-charge is held back by the automatic pass even when it is usable,
// until the over-charge has charged too. The recorder shows that the start went through as a
// command: one SkillStart record, and none before.
TEST_F(PlayerManagerTest, TheAutoSkillWaitsForAReadyOverCharge) {
  PlayersWorld::Budget(100, 10);
  auto unit = PlayersWorld::Deploy(PlayersWorld::Unit(), PlayersWorld::Point());
  ASSERT_NE(unit, nullptr);
  cSkillData row;
  row.id = 1;
  row.maxDurationTime = row.minDurationTime = 10;
  row.overChargeSkillId = 2;
  cSkillData overCharge;
  overCharge.id = 2;
  overCharge.minCoolTime = overCharge.maxCoolTime = 5;
  auto table = std::make_shared<cSkillDataTable>();
  table->table.push_back(overCharge);
  // The table is installed before the Skill is built, so the over-charge id 2 named by the row can
  // be found.
  SkillDataBase::Instance()->SetTablesForTest(table, nullptr, nullptr);
  unit->SetSkills(std::make_shared<Skill>(row, nullptr), nullptr, nullptr);
  GameRecorder::Instance()->Start();
  Manager().UpdateAutoSkill();  // usable, but the over-charge is still charging: not fired
  EXPECT_FALSE(unit->IsSkillActivated());
  EXPECT_TRUE(GameRecorder::Instance()->RecordDataList().empty());
  // The bound matches the over-charge's cool time of 5. If it is not ready by then, the loop still
  // ends and the assertion below reports it.
  for (int i = 0; i < 5 && !unit->GetSkill()->IsOverChargeAvailable(); ++i) unit->GetSkill()->ActUpdate();
  ASSERT_TRUE(unit->GetSkill()->IsOverChargeAvailable());
  Manager().UpdateAutoSkill();  // the over-charge is ready: the command layer fires it
  EXPECT_TRUE(unit->IsSkillActivated());
  ASSERT_EQ(GameRecorder::Instance()->RecordDataList().size(), 1u);
  EXPECT_EQ(GameRecorder::Instance()->RecordDataList()[0]->m_type, eUserRecordType::SkillStart);
  GameRecorder::Instance()->Stop();
}

// Covers the four combinations of readiness. With both ready, the special skill alone starts, so
// one pass issues at most one command for this unit.
TEST_F(PlayerManagerTest, TheAutoSkillStartsTheReadySkillTheSpecialOneFirst) {
  struct Case {
    bool skillReady;
    bool specialReady;
    std::vector<eUserRecordType> records;
  };
  const std::vector<Case> cases = {{false, false, {}},
                                   {true, false, {eUserRecordType::SkillStart}},
                                   {false, true, {eUserRecordType::SpecialSkillStart}},
                                   {true, true, {eUserRecordType::SpecialSkillStart}}};
  PlayersWorld::Budget(100, 10);
  auto unit = PlayersWorld::Deploy(PlayersWorld::Unit(), PlayersWorld::Point());
  ASSERT_NE(unit, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.skillReady << c.specialReady);
    cSkillData row;
    row.id = 1;
    row.maxDurationTime = row.minDurationTime = 10;
    cSkillData specialRow = row;
    specialRow.id = 3;
    // New skills are made for each case, because one activated by an earlier case would no longer
    // be in a startable state.
    auto skill = std::make_shared<Skill>(row, nullptr);
    auto special = std::make_shared<Skill>(specialRow, nullptr);
    unit->SetSkills(skill, special, nullptr);
    // Readiness is forced through the remaining time: 0 is ready, 5 is still cooling down.
    skill->SetRemainTime(c.skillReady ? 0.f : 5.f);
    special->SetRemainTime(c.specialReady ? 0.f : 5.f);
    GameRecorder::Instance()->Start();
    Manager().UpdateAutoSkill();
    std::vector<eUserRecordType> records;
    for (const auto& record : GameRecorder::Instance()->RecordDataList()) records.push_back(record->m_type);
    EXPECT_EQ(records, c.records);
    // The normal skill is expected to run just when the special one was not ready, which holds for
    // the second case alone.
    EXPECT_EQ(skill->IsActivated(), c.skillReady && !c.specialReady);
    EXPECT_EQ(special->IsActivated(), c.specialReady);
    GameRecorder::Instance()->Stop();
  }
}

// Both units have a ready skill and differ in CanAutoSkill. The one not allowed is deployed first,
// so the test also shows that the pass goes on past it; one record is left, that of the second
// unit.
TEST_F(PlayerManagerTest, TheAutoSkillLeavesAReadySkillOfAUnitNotAllowedToUseItAlone) {
  PlayersWorld::Budget(100, 10);
  std::vector<std::shared_ptr<Skill>> skills;
  for (const bool allowed : {false, true}) {
    auto data = PlayersWorld::Unit();
    data->CanAutoSkill = allowed;
    auto unit = PlayersWorld::Deploy(data, PlayersWorld::Point());
    ASSERT_NE(unit, nullptr);
    cSkillData row;
    row.id = 1;
    row.maxDurationTime = row.minDurationTime = 10;
    skills.push_back(std::make_shared<Skill>(row, nullptr));
    skills.back()->SetRemainTime(0.f);
    unit->SetSkills(skills.back(), nullptr, nullptr);
  }
  GameRecorder::Instance()->Start();
  Manager().UpdateAutoSkill();
  EXPECT_FALSE(skills[0]->IsActivated());
  EXPECT_TRUE(skills[1]->IsActivated());
  EXPECT_EQ(GameRecorder::Instance()->RecordDataList().size(), 1u);
  GameRecorder::Instance()->Stop();
}

// Guards against a pass that stops at the first unit it starts, or at the first one that is not
// ready. The patterns put the first ready unit at each place in turn, and the expected number of
// records is 0, 1, 1, 1, 2 and 3.
TEST_F(PlayerManagerTest, TheAutoSkillStartsEveryReadyUnitWhereverTheFirstReadyOneStands) {
  const std::vector<std::vector<bool>> cases = {{false, false, false}, {true, false, false}, {false, true, false},
                                                {false, false, true},  {false, true, true},  {true, true, true}};
  PlayersWorld::Budget(100, 10);
  std::vector<engine::Ref<Player>> units;
  for (int i = 0; i < 3; ++i) {
    units.push_back(PlayersWorld::Deploy(PlayersWorld::Unit(), PlayersWorld::Point()));
    ASSERT_NE(units.back(), nullptr);
  }
  for (const std::vector<bool>& ready : cases) {
    SCOPED_TRACE(testing::Message() << ready[0] << ready[1] << ready[2]);
    std::vector<std::shared_ptr<Skill>> skills;
    for (std::size_t i = 0; i < units.size(); ++i) {
      cSkillData row;
      row.id = 1;
      row.maxDurationTime = row.minDurationTime = 10;
      skills.push_back(std::make_shared<Skill>(row, nullptr));
      // The units stay on the field across the cases; replacing their skills is what resets them.
      units[i]->SetSkills(skills.back(), nullptr, nullptr);
      skills.back()->SetRemainTime(ready[i] ? 0.f : 5.f);
    }
    GameRecorder::Instance()->Start();
    Manager().UpdateAutoSkill();
    std::size_t started = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
      EXPECT_EQ(skills[i]->IsActivated(), ready[i]) << "unit " << i;
      if (ready[i]) ++started;
    }
    EXPECT_EQ(GameRecorder::Instance()->RecordDataList().size(), started);
    GameRecorder::Instance()->Stop();
  }
}

// Two conditions must meet before a unit falls: it is a metamorphosed copy, and another unit of
// the copied card stands on the field. A copy alone survives, and so do two plain units that share
// a card.
TEST_F(PlayerManagerTest, AMetamorphosedUnitFallsWhileAUnitOfTheCardItCopiesStands) {
  // The copy takes the form of card 101, which every test unit is made from.
  UnitBasisData form;
  form.CharaId = 101;
  struct Case {
    const char* name;
    bool copy;
    bool second;
    bool falls;
  };
  for (const Case c : {Case{"copy beside a unit of its card", true, true, true}, Case{"copy alone", true, false, false},
                       Case{"two plain units of one card", false, true, false}}) {
    SCOPED_TRACE(c.name);
    Manager().Clear();
    PlayersWorld::Budget(100, 5);
    const auto data = c.copy ? PlayerPartyBuff::MetamorphoseClone(PlayersWorld::Unit(), form, 100, 0) : PlayersWorld::Unit();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->IsMetamorphosed(), c.copy);
    const auto unit = PlayersWorld::Deploy(data, PlayersWorld::Point());
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->LifePoint, nullptr);
    engine::Ref<Player> other;
    if (c.second) {
      other = PlayersWorld::Deploy(PlayersWorld::Unit(), PlayersWorld::Point(eSummonPointType::Near, 3.f));
      ASSERT_NE(other, nullptr);
    }
    for (const auto& deployed : {unit, other}) {
      // No second unit is deployed in the copy-alone case, which leaves this reference null.
      if (deployed == nullptr) continue;
      // Life is set to a known 100 of 100, so a zero afterwards can come from nothing but the call
      // under test.
      deployed->LifePoint->SetMaxPoint(100);
      deployed->LifePoint->SetPoint(100, true);
    }
    Manager().KillMetamorphosedChara();
    EXPECT_EQ(unit->LifePoint->Point() == 0, c.falls);
    if (other != nullptr) {
      // The unit that triggers the fall must not be hurt by it, in whichever case it is present.
      EXPECT_GT(other->LifePoint->Point(), 0);
    }
  }
}

}  // namespace
