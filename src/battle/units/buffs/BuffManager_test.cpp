/*
 * Checks the figures that own and area buffs leave on battle objects, mostly by laying buffs,
 * running a pass and comparing the resulting power with a sum worked by hand from a base of 200.
 * The fixture puts enemies on the field, makes buffs and registers areas with the shared manager,
 * so an area laid in a test covers later updates until it ends or is taken back. Several tests
 * walk a table of cumulative steps, where each row starts from the state the row before it left.
 * Others compare a result kept over passes with one made afresh, or with a model of the buffs'
 * time kept beside the real lists.
 */
#include "battle/units/buffs/BuffManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "battle/core/cost/SortieCostManager.h"
#include "battle/talents/effects/ParticleResourceLoader.h"
#include "battle/units/BattleUnitsTestSupport.h"
#include "battle/units/buffs/BuffCharacterStatus.h"
#include "battle/units/buffs/BuffFixedDamage.h"
#include "battle/units/buffs/cBuffTypeExpand.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/hits/DamageCalculater.h"
#include "battle/units/tokens/TokenTestSupport.h"

namespace {

using Status = CharacterStatus::Type;
using State = CharacterState::Type;
using chara_test::TestCharacter;

// Holds the world the objects are made from and the helpers that lay buffs. GoogleTest builds a
// new fixture for each test, so the world member is made anew each time, while the managers are
// reached through their shared instances.
class BuffManagerTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test goes on with a world
  // that did not load.
  void SetUp() override { ASSERT_TRUE(world.loaded); }

  // A character on the field (an enemy of the enemy family the buff pass visits), with power 200.
  engine::Ref<Enemy> OnField() {
    // The enemy has to be made through EnemyManager, as the pass takes its enemies from there. A
    // character from world.Make() belongs to no pass and is buffed only when UpdateBuffStatus is
    // asked for it directly.
    auto c = EnemyManager::Instance()->AddBattleObject(std::make_shared<CreateElementEnemyData>(
        world.Data(), std::vector<cMapPointData1>{}, false, 0, 0, false, 0, 0.f, 0, false, "", true, false,
        CreateElementEnemyData::InvalidSlaveMasterAppIndex, std::vector<int>{}));
    c->SetPosition({0.f, 0.f, 0.f}, false);
    // Clearing and then updating derives the figures from the bare data, so they can be read
    // before a first pass. The order matters, since the update works from whatever the clear left.
    c->ClearParamBuff();
    c->UpdateParamBuff();
    return c;
  }
  // A terminal of 1 or more is the number of passes the buff contributes in; 0 and below make it
  // permanent. The buff has no owner, so tests that need a figure taken from an owner's life call
  // CreateBuff themselves.
  static std::shared_ptr<BuffBase> Buff(eBuffType type, int value, int terminal, int priority = 0) {
    BuffParamData::Params params;
    params.Param = value;
    auto buff = cBuffTypeExpand::CreateBuff(type, params, terminal, nullptr, Status::None);
    buff->SetPriority(priority);
    return buff;
  }
  // The area is built from its buff alone, without any range, and the tests count on it covering
  // objects wherever they stand. It is registered at once, so the returned record is needed only
  // by a test that removes it later.
  static std::shared_ptr<BuffArea> Area(std::shared_ptr<BuffBase> buff) {
    auto area = std::make_shared<BuffArea>(std::move(buff));
    BuffManager::Instance()->AddAreaBuff(area);
    return area;
  }
  static void Pass() { BuffManager::Instance()->Action(); }

  chara_test::CharacterWorld world;
};

// The count is checked before the buff contributes. With an end time of 3 the counter goes to 1, 2
// and 3 in the first three passes, giving 200 + 50 = 250, and the fourth pass finds it at its end
// and drops the buff, giving 200. Own and area buffs must agree on this.
TEST_F(BuffManagerTest, AnEndTimeOfThreeContributesInExactlyThreePasses) {
  for (const bool isArea : {false, true}) {
    SCOPED_TRACE(isArea ? "area" : "single");
    auto c = OnField();
    auto buff = Buff(eBuffType::PowerActualPlus, 50, 3);
    if (isArea) {
      Area(buff);
    } else {
      c->AddBuff(buff);
    }
    std::vector<int> powers;
    for (int pass = 0; pass < 5; ++pass) {
      Pass();
      powers.push_back(c->Power());
    }
    EXPECT_EQ(powers, (std::vector<int>{250, 250, 250, 200, 200}));
    EXPECT_TRUE(c->BuffList().empty());
    EXPECT_TRUE(BuffManager::Instance()->AreaBuffList().empty());
    // The second round lays the buff on an enemy of its own, so the first round's enemy leaves the
    // field before it.
    EnemyManager::Instance()->Clear();
  }
}

// The outcome is that of fixed values written one over another, the last one staying: own buffs by
// rising priority, equal ones in the order added, then the areas. So 300 at priority 10 beats 500
// at priority 5, 500 beats 300 when both are at 5, and the area's 700 beats both objects' own
// values although its priority is 0.
TEST_F(BuffManagerTest, OfTwoPowerFixedBuffsTheHigherPriorityThenTheLaterAddedThenAnAreaBuffWins) {
  auto c = OnField();
  c->AddBuff(Buff(eBuffType::PowerFixed, 300, 0, 10));
  c->AddBuff(Buff(eBuffType::PowerFixed, 500, 0, 5));
  Pass();
  EXPECT_EQ(c->Power(), 300);

  auto d = OnField();
  d->AddBuff(Buff(eBuffType::PowerFixed, 300, 0, 5));
  d->AddBuff(Buff(eBuffType::PowerFixed, 500, 0, 5));
  Pass();
  EXPECT_EQ(d->Power(), 500);

  Area(Buff(eBuffType::PowerFixed, 700, 0, 0));
  Pass();
  EXPECT_EQ(c->Power(), 700);
  EXPECT_EQ(d->Power(), 700);
}

TEST_F(BuffManagerTest, OfTwoFixedDamageBuffsTheSmallerOneIsWhatAHitDeals) {
  auto attacker = world.Make();
  auto blocker = OnField();
  blocker->AddBuff(std::make_shared<BuffFixedDamage>(30, 0));
  blocker->AddBuff(std::make_shared<BuffFixedDamage>(10, 0));
  Pass();
  int fixed = 0;
  ASSERT_TRUE(blocker->TryGetFixedDamage(fixed));
  EXPECT_EQ(fixed, 10);
  const int life = blocker->Life();
  // The hit brings 500, yet the blocker's life falls by only 10: the fixed value replaces the
  // damage instead of capping or reducing it by a share.
  DamageCalculater hit(attacker.get(), blocker.get(), nullptr, true);
  hit.DamageAction(blocker.get(), 500);
  EXPECT_EQ(blocker->Life(), life - 10);
}

// Invincibility holds off the stun itself but not the immunity to it, so in the first pass the
// status reads as invalid and not as valid. Both buffs are permanent and stay in the list
// throughout, which is what lets the stun appear later without being added again.
TEST_F(BuffManagerTest, AnImmunityReachesAnActingInvincibleTargetButTheStatusDoesNot) {
  auto c = OnField();
  c->IsActingInvincible = true;
  c->AddBuff(Buff(eBuffType::Stun, 0, 0));
  c->AddBuff(Buff(eBuffType::StunInvalid, 0, 0));
  Pass();
  EXPECT_FALSE(c->Status.IsValid(Status::Stun));
  EXPECT_TRUE(c->Status.IsInvalid(Status::Stun));
  // Once no longer invincible (and no longer immune) the stun comes through.
  c->IsActingInvincible = false;
  // Index 1 is the immunity: the two buffs share one priority, so the list keeps the order they
  // were added in. It has to go as well, since it would hold off the stun even after the
  // invincibility ends.
  c->RemoveBuff(c->BuffList()[1]);
  Pass();
  EXPECT_TRUE(c->Status.IsValid(Status::Stun));
}

// Without resistance the power is 200 - 50 + 5 = 155, and with BaseStatus at 100 the debuff drops
// out, leaving 205. The steps are cumulative: the data first held must be back at 0 before the
// switches, or the step that switches back to it could not give 155.
TEST_F(BuffManagerTest, AFullResistanceHoldsOffAnUnfavourableBuffFromThePassItHoldsIn) {
  using RT = CharacterStatusResistance::Type;
  auto c = OnField();
  Area(Buff(eBuffType::PowerActualMinus, 50, 0));
  // A favourable change is never held off.
  Area(Buff(eBuffType::PowerActualPlus, 5, 0));
  const std::shared_ptr<CharacterDataBase> first = c->Data;
  const std::shared_ptr<CharacterDataBase> fullyResisting = world.Data();
  fullyResisting->StatusResistance()->Set(RT::BaseStatus, 100);
  // Each pass follows a change to the resistance the object holds, or to which one it holds.
  struct Step {
    const char* what;
    // A plain function pointer, so the steps' lambdas can capture nothing and get the enemy and
    // both data objects as arguments.
    void (*change)(Enemy& c, const std::shared_ptr<CharacterDataBase>& first,
                   const std::shared_ptr<CharacterDataBase>& fullyResisting);
    int power;
  };
  const Step steps[] = {
      {"none", [](Enemy&, const auto&, const auto&) {}, 155},
      {"set full", [](Enemy& e, const auto&, const auto&) { e.Data->StatusResistance()->Set(RT::BaseStatus, 100); }, 205},
      {"unchanged", [](Enemy&, const auto&, const auto&) {}, 205},
      {"set none", [](Enemy& e, const auto&, const auto&) { e.Data->StatusResistance()->Set(RT::BaseStatus, 0); }, 155},
      {"switched to a fully resisting data", [](Enemy& e, const auto&, const auto& full) { e.Data = full; }, 205},
      {"switched back", [](Enemy& e, const auto& f, const auto&) { e.Data = f; }, 155},
      {"copied a full one in",
       [](Enemy& e, const auto&, const auto& full) { *e.Data->StatusResistance() = *full->StatusResistance(); }, 205},
  };
  for (const Step& step : steps) {
    step.change(*c, first, fullyResisting);
    Pass();
    EXPECT_EQ(c->Power(), step.power) << step.what;
  }
}

TEST_F(BuffManagerTest, ADataSwitchedToOneThatResistsDifferentlyIsSeenThoughNoResistanceChanged) {
  // Both resistances are made and set before the fill is kept: the switches move no revision.
  const std::shared_ptr<CharacterDataBase> fullyResisting = world.Data();
  // This is set before the enemy and the area exist, so that afterwards only the Data pointer
  // changes. A check that watched resistance values alone would miss the switch and leave the
  // power at 150 where 200 is due.
  fullyResisting->StatusResistance()->Set(CharacterStatusResistance::Type::BaseStatus, 100);
  auto c = OnField();
  const std::shared_ptr<CharacterDataBase> first = c->Data;
  Area(Buff(eBuffType::PowerActualMinus, 50, 0));
  // Kept, then held.
  for (int pass = 0; pass < 3; ++pass) Pass();
  EXPECT_EQ(c->Power(), 150);
  c->Data = fullyResisting;
  Pass();
  EXPECT_EQ(c->Power(), 200);
  c->Data = first;
  Pass();
  EXPECT_EQ(c->Power(), 150);
}

// Once sorted by rising priority the fixed values stand as 600, 300, 400, 500, so 500 is written
// last and wins, though 600 was laid after it. Taking out 400 must leave 300 before 500 for the
// result to stay.
TEST_F(BuffManagerTest, RemovingAnAreaBuffKeepsTheOrderOfTheRest) {
  auto c = OnField();
  Area(Buff(eBuffType::PowerFixed, 300, 0, 1));
  auto middle = Area(Buff(eBuffType::PowerFixed, 400, 0, 1));
  Area(Buff(eBuffType::PowerFixed, 500, 0, 1));
  Area(Buff(eBuffType::PowerFixed, 600, 0, 0));
  Pass();
  EXPECT_EQ(c->Power(), 500);
  BuffManager::Instance()->RemoveAreaBuff(middle);
  // Removing a record that is no longer there changes nothing.
  BuffManager::Instance()->RemoveAreaBuff(middle);
  Pass();
  EXPECT_EQ(c->Power(), 500);
  // Three areas of the four remain, so the second removal took no other record in place of the
  // missing one. The area laid last stands first because its priority is the lowest.
  ASSERT_EQ(BuffManager::Instance()->AreaBuffList().size(), 3u);
  EXPECT_EQ(BuffManager::Instance()->AreaBuffList()[0]->Priority(), 0);
}

// End times of 0 and -1 both mean permanent: the counter stays at 0 and the remaining time reads
// -1 however many passes run. After 40 passes the power is 200 + 10 + 20 = 230, which shows that
// each pass starts from the bare figures and does not add to the last result.
TEST_F(BuffManagerTest, PermanentBuffsStayUntilRemovedAndTheStateIsRebuiltEachPass) {
  auto c = OnField();
  auto permanent = Buff(eBuffType::PowerActualPlus, 10, 0);
  auto entry = Buff(eBuffType::PowerActualPlus, 20, -1);
  c->AddBuff(permanent);
  c->AddBuff(entry);
  for (int pass = 0; pass < 40; ++pass) Pass();
  EXPECT_EQ(c->BuffList().size(), 2u);
  EXPECT_EQ(c->Power(), 230);
  EXPECT_EQ(permanent->RemainingTime(), -1);
  EXPECT_EQ(permanent->Counter(), 0);
  EXPECT_TRUE(permanent->IsPermanent());
  c->RemoveBuff(permanent);
  Pass();
  EXPECT_EQ(c->Power(), 220);
}

// An object whose parameter buff shows effect 31 in the pass it first contributes, and the loader
// that shows it.
auto ObjectWithAnEffectBuff() {
  // The effect table is put into the shared GameDataFactory, replacing the one there. Its single
  // row carries effectId 31, the same number as the buff's EffectId, and a different id of 310, so
  // the two cannot be confused unnoticed.
  auto effects = std::make_shared<cEffectDataTable>();
  cEffectData row;
  row.id = 310;
  row.effectId = 31;
  effects->table = {row};
  GameDataFactory::Instance()->EffectInfoTable = effects;
  auto obj = battle_test::MakeObject();
  BuffParamData::Params params;
  params.Param = 5;
  params.EffectId = 31;
  obj->AddBuff(cBuffTypeExpand::CreateBuff(eBuffType::DefenseActualPlus, params, 0, nullptr, Status::None));
  // The loader exists before the first update, so the effect has somewhere to appear. Callers tell
  // how often it was shown from the number of children on the loader's canvas.
  auto particles = engine::GameObject::Create("Particles")->AddComponent<ParticleResourceLoader>();
  return std::pair{obj, particles};
}

// The object is updated directly, without the pass. Three updates leave one child on the canvas
// and not three, while the buff itself goes on contributing.
TEST_F(BuffManagerTest, AParameterBuffShowsItsEffectOnlyInTheFirstPassItContributes) {
  auto [obj, particles] = ObjectWithAnEffectBuff();
  for (int pass = 0; pass < 3; ++pass) BuffManager::Instance()->UpdateBuffStatus(obj.get());
  EXPECT_EQ(particles->GetEffectCanvas()->childCount(), 1);
}

// The preview has only character data and a point, no object, so the own buff of 5 cannot enter
// and the stun area has no status to set. Applied to a power of 200 the ledger gives 240, the
// area's 40 alone.
TEST_F(BuffManagerTest, TheDeployPreviewShowsTheAreaBuffsButNoneOfAnObjectsOwnBuffs) {
  auto c = OnField();
  c->AddBuff(Buff(eBuffType::PowerActualPlus, 5, 0));
  Area(Buff(eBuffType::PowerActualPlus, 40, 0));
  Area(Buff(eBuffType::Stun, 0, 0));
  auto data = world.Data();
  BuffParamData preview;
  // A value left over from before the call: finding it gone afterwards shows that the preview
  // starts from an emptied ledger.
  preview.SetFixedDamage(3);
  BuffManager::Instance()->UpdateBuffStatus(data.get(), preview, {1.f, 2.f, 0.f});
  EXPECT_EQ(preview.CalcParamNum(200, BuffParamData::BuffTarget::Power), 240);
  int fixed = 0;
  EXPECT_FALSE(preview.TryGetFixedDamage(fixed));
}

// One object of each family the pass visits gets the area's 1 on top of 200. The destroyed enemy
// was on the field before, so the pass must step over it and still reach the token, whose family
// comes after the enemies.
TEST_F(BuffManagerTest, EveryFamilyIsBuffedAndAnObjectThatIsGoneIsSkipped) {
  auto player = tokens_test::Unit(200);
  auto enemy = OnField();
  auto token = tokens_test::Field({0.f, 0.f, 0.f}, 200);
  auto gone = OnField();
  engine::DestroyImmediate(gone->gameObject());
  Area(Buff(eBuffType::PowerActualPlus, 1, 0));
  Pass();
  EXPECT_EQ(player->Power(), 201);
  EXPECT_EQ(enemy->Power(), 201);
  EXPECT_EQ(token->Power(), 201);
}

TEST_F(BuffManagerTest, EachObjectStillThereIsVisitedOncePerPassWhicheverObjectsAreGone) {
  // More enemies than the pass looks ahead, some gone at the ends and within: a buff of end time 2
  // on each contributes in two passes only if each is visited once a pass.
  constexpr int kCount = 14;
  // The cases remove nobody, the first, the last, and then both ends together with two neighbours
  // and a single one within, so that gaps of different lengths meet the walk.
  for (const std::vector<int>& goneAt : {std::vector<int>{}, {0}, {kCount - 1}, {0, 5, 6, 9, kCount - 1}}) {
    std::vector<engine::Ref<Enemy>> enemies;
    for (int i = 0; i < kCount; ++i) {
      enemies.push_back(OnField());
      enemies.back()->AddBuff(Buff(eBuffType::PowerActualPlus, 50, 2));
    }
    for (int at : goneAt) engine::DestroyImmediate(enemies[static_cast<std::size_t>(at)]->gameObject());
    // The end time of 2 exposes a wrong number of visits. An enemy visited twice in the first pass
    // would have its buff at its end already and read 200 in the second pass, where 250 is due;
    // one left out would read 200 in the first.
    for (const int expected : {250, 250, 200}) {
      Pass();
      for (int i = 0; i < kCount; ++i) {
        if (std::find(goneAt.begin(), goneAt.end(), i) != goneAt.end()) continue;
        EXPECT_EQ(enemies[static_cast<std::size_t>(i)]->Power(), expected) << i;
      }
    }
    EnemyManager::Instance()->Clear();
  }
}

// The object bears a token's type but has no character status for the paralysis to act on. The
// update must leave the buff in the list, and an update asked for null must simply return.
TEST_F(BuffManagerTest, AStatusBuffOnAnObjectThatIsNoCharacterChangesNothing) {
  auto obj = battle_test::MakeObject(eBattleObjectType::Token);
  obj->AddBuff(Buff(eBuffType::Paralyze, 0, 2));
  BuffManager::Instance()->UpdateBuffStatus(obj.get());
  EXPECT_EQ(obj->BuffList().size(), 1u);
  BuffManager::Instance()->UpdateBuffStatus(nullptr);
}

// The start is 200 + 10 + 20 - 50 = 180. Each step changes one thing a fill depends on, or
// nothing, and the very next pass must show it. While the enemy is invincible both areas drop out,
// giving 210; under full resistance only the debuff does, giving 230.
TEST_F(BuffManagerTest, AChangeToAnyInputOfAFillIsFilledAgainInThePassAfterIt) {
  using RT = CharacterStatusResistance::Type;
  auto c = OnField();
  auto owner = world.Make();
  // What a step lays, a later one takes back.
  struct Held {
    // Filled by one step and emptied by a later one, so a row cannot be moved or dropped without
    // its partner. The buff slot is reused once the earlier buff has been removed.
    std::shared_ptr<BuffBase> buff;
    std::shared_ptr<BuffArea> area;
    std::shared_ptr<BuffArea> minus;
  };
  c->AddBuff(Buff(eBuffType::PowerActualPlus, 10, 0));
  Area(Buff(eBuffType::PowerActualPlus, 20, 0));
  Held held;
  held.minus = Area(Buff(eBuffType::PowerActualMinus, 50, 0));
  Pass();
  ASSERT_EQ(c->Power(), 180);
  struct Step {
    const char* what;
    void (*change)(Enemy& c, Character& owner, Held& held);
    // The power the pass after the change gives, with a tenth of the owner's life on top when
    // ownerShare.
    int power;
    // The share is worked out after the pass from the owner's life at that time, so the expected
    // value follows the owner's wounds without a fixed number in the table.
    bool ownerShare = false;
    bool stunned = false;
  };
  const Step steps[] = {
      {"nothing", [](Enemy&, Character&, Held&) {}, 180},
      {"own buff added", [](Enemy& e, Character&, Held& h) { e.AddBuff(h.buff = Buff(eBuffType::PowerActualPlus, 5, 0)); },
       185},
      {"own buff removed", [](Enemy& e, Character&, Held& h) { e.RemoveBuff(h.buff); }, 180},
      {"own buff ran out", [](Enemy& e, Character&, Held&) { e.AddBuff(Buff(eBuffType::PowerActualPlus, 7, 1)); }, 187},
      {"after it ran out", [](Enemy&, Character&, Held&) {}, 180},
      {"area laid", [](Enemy&, Character&, Held& h) { h.area = Area(Buff(eBuffType::PowerActualPlus, 40, 0)); }, 220},
      {"area taken back", [](Enemy&, Character&, Held& h) { BuffManager::Instance()->RemoveAreaBuff(h.area); }, 180},
      {"no longer covered", [](Enemy& e, Character&, Held&) { e.IsActingInvincible = true; }, 210},
      {"covered again", [](Enemy& e, Character&, Held&) { e.IsActingInvincible = false; }, 180},
      {"cleared outside the pass",
       [](Enemy& e, Character&, Held&) {
         // This leaves the object with its unbuffed figures while its buffs and areas stay the
         // same. A pass that looked only at those inputs would leave it so; it must bring the
         // power back to 180.
         e.ClearParamBuff();
         e.UpdateParamBuff();
       },
       180},
      {"resisted in full", [](Enemy& e, Character&, Held&) { e.Data->StatusResistance()->Set(RT::BaseStatus, 100); }, 230},
      {"another resistance gone", [](Enemy&, Character&, Held&) { CharacterStatusResistance passing; }, 230},
      {"resisted no more", [](Enemy& e, Character&, Held&) { e.Data->StatusResistance()->Set(RT::BaseStatus, 0); }, 180},
      {"a status buff joins", [](Enemy& e, Character&, Held& h) { e.AddBuff(h.buff = Buff(eBuffType::Stun, 0, 0)); }, 180,
       false, true},
      {"the status stays", [](Enemy&, Character&, Held&) {}, 180, false, true},
      {"the status goes", [](Enemy& e, Character&, Held& h) { e.RemoveBuff(h.buff); }, 180},
      {"a buff on the owner's life",
       [](Enemy& e, Character& o, Held& h) {
         // A Param of 10 on the owner's current life gives a tenth of it, so the power depends on
         // an object other than the one being filled. When the owner is hurt, nothing on the enemy
         // itself changes, yet the enemy has to be filled again.
         BuffParamData::Params params;
         params.Param = 10;
         params.ReferenceType = BuffParamData::ReferenceType::CurrentLife;
         h.buff = cBuffTypeExpand::CreateBuff(eBuffType::PowerActualPlus, params, 0, &o, Status::None);
         e.AddBuff(h.buff);
       },
       180, true},
      {"the owner hurt", [](Enemy&, Character& o, Held&) { o.Damage(o.Life() / 2, nullptr, true); }, 180, true},
      {"the same buff laid as an area",
       [](Enemy& e, Character&, Held& h) {
         // The very same buff record moves from the enemy's list to an area. It leaves the list
         // first, otherwise the share would count twice, and as an area buff it must still follow
         // its owner's life.
         e.RemoveBuff(h.buff);
         h.area = Area(h.buff);
       },
       180, true},
      {"the owner hurt again", [](Enemy&, Character& o, Held&) { o.Damage(o.Life() / 2, nullptr, true); }, 180, true},
      {"that area taken back", [](Enemy&, Character&, Held& h) { BuffManager::Instance()->RemoveAreaBuff(h.area); }, 180},
      {"the debuff area taken back", [](Enemy&, Character&, Held& h) { BuffManager::Instance()->RemoveAreaBuff(h.minus); },
       230},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(*c, *owner, held);
    Pass();
    const int expected = step.power + (step.ownerShare ? owner->Life() * 10 / 100 : 0);
    EXPECT_EQ(c->Power(), expected);
    EXPECT_EQ(c->Status.IsValid(Status::Stun), step.stunned);
  }
}

TEST_F(BuffManagerTest, AFillKeptFromPassToPassHoldsWhatAFreshFillMakes) {
  using BT = BuffParamData::BuffTarget;
  auto c = OnField();
  BuffParamData::Params params;
  params.Param = 30;
  params.Timing = BuffParamData::BuffTiming::Map;
  c->AddBuff(cBuffTypeExpand::CreateBuff(eBuffType::DefenseActualPlus, params, 0, nullptr, Status::None));
  c->AddBuff(Buff(eBuffType::PowerActualPlus, 10, 0, 2));
  c->AddBuff(std::make_shared<BuffFixedDamage>(40, 0));
  Area(Buff(eBuffType::PowerFixed, 300, 0, 1));
  Area(Buff(eBuffType::MoveSpeedRatePlus, 20, 0));
  Area(std::make_shared<BuffFixedDamage>(25, 0));
  Area(Buff(eBuffType::NeedBlockFixed, 3, 0));
  // A unit: its update derives figures of its own before the character's.
  auto unit = tokens_test::Unit(200);
  unit->AddBuff(Buff(eBuffType::MoveCostActualPlus, 2, 0));
  unit->AddBuff(Buff(eBuffType::BlockNumActualPlus, 1, 0));
  // Reads the derived figures and the ledger itself. Each buff target is applied to 1000, so a
  // difference shows even in a target that none of the getters covers; -1 at the end stands for no
  // fixed damage.
  const auto read = [&c, &unit] {
    const BuffParamData& ledger = c->GetBuffParamData();
    std::vector<int> figures = {c->Power(),
                                c->Defense(),
                                c->MoveSpeed(),
                                c->NeedBlockNum(),
                                unit->Power(),
                                unit->MoveCost(),
                                unit->ClassActionPointUpRate(),
                                unit->AttackData()->BlockNum()};
    for (int target = 0; target < BuffParamData::kTargetCount; ++target) {
      figures.push_back(ledger.CalcParamNum(1000, static_cast<BT>(target)));
    }
    int fixed = -1;
    figures.push_back(c->TryGetFixedDamage(fixed) ? fixed : -1);
    return figures;
  };
  Pass();
  const std::vector<int> first = read();
  for (int pass = 0; pass < 3; ++pass) Pass();
  const std::vector<int> kept = read();
  // Emptying both objects forces the next pass to fill them anew, which gives a fresh result to
  // hold against the kept one. The fixed 300 hides the own 10, and of the fixed damages 40 and 25
  // the smaller stays.
  c->ClearParamBuff();
  unit->ClearParamBuff();
  Pass();
  EXPECT_EQ(kept, first);
  EXPECT_EQ(read(), kept);
  EXPECT_EQ(first[0], 300);
  EXPECT_EQ(first[3], 3);
  EXPECT_EQ(first.back(), 25);
}

// After a kept fill the pass skips the update while nothing it reads changed since the last one:
// each change of such an input has the next pass run it, and what a skipped update leaves is what
// an update of a fresh fill leaves.
TEST_F(BuffManagerTest, AnUpdateAfterAKeptFillIsSkippedUntilAnythingItReadsChanges) {
  cEnemyData strongerRow = world.row;
  strongerRow.power = 300;
  const auto stronger = std::make_shared<EnemyData>(std::make_shared<cEnemyData>(strongerRow), 100);
  // Both take the same changes; the twin is filled afresh and updated in every pass.
  auto kept = world.Make();
  auto twin = world.Make();
  for (auto* c : {kept.get(), twin.get()}) {
    c->AddBuff(Buff(eBuffType::PowerActualPlus, 10, 0));
    c->AddBuff(Buff(eBuffType::MoveSpeedActualPlus, 100, 0));
    c->AddBuff(Buff(eBuffType::CriticalActualPlus, 3, 0));
    c->AddBuff(Buff(eBuffType::StunResistanceActualPlus, 4, 0));
  }
  Area(Buff(eBuffType::AttackSpeedActualPlus, 5, 0));
  // Only the twin is cleared before its update, so it never profits from a kept fill, while the
  // other object may. Both are updated directly, one after the other, under the same area.
  const auto pass = [&kept, &twin] {
    BuffManager::Instance()->UpdateBuffStatus(kept.get());
    twin->ClearParamBuff();
    BuffManager::Instance()->UpdateBuffStatus(twin.get());
  };
  const auto figures = [](const TestCharacter& c) {
    return std::vector<int>{c.MaxLife(),
                            c.Power(),
                            c.AttackSpeed(),
                            c.MoveSpeed(),
                            c.AttackCountValue(),
                            c.AttackRange(),
                            c.Critical(),
                            c.RegenePoint(),
                            c.AttackData()->TargetNum(),
                            c.Status.Resistance.Get(CharacterStatusResistance::Type::Stun),
                            static_cast<int>(c.Status.Flags()),
                            static_cast<int>(c.ActionState())};
  };
  // A first update before the table, so that the opening step, which changes nothing, already has
  // a kept fill and can expect a skip.
  pass();
  // The runs flag tells whether the next update has to be carried out. Being stunned makes it run
  // even when nothing changed, and so does the step after the stun is taken off, since the list
  // changed in that update.
  struct Step {
    const char* what;
    std::function<void(TestCharacter&)> change;
    bool runs;
  };
  const Step steps[] = {
      {"nothing", [](TestCharacter&) {}, false},
      {"the route's speed scale", [](TestCharacter& c) { c.SetRouteSpeedScale(50); }, true},
      {"nothing after it", [](TestCharacter&) {}, false},
      {"a copied figure written", [](TestCharacter& c) { c.SetMoveSpeed(1); }, true},
      {"the status set up", [](TestCharacter& c) { c.SetupStatus(); }, true},
      {"a state left",
       [](TestCharacter& c) {
         c.ChangeState(State::Move, true);
         c.ChangeActionState(true);
       },
       true},
      {"set up with other data", [&stronger](TestCharacter& c) { c.Setup(stronger); }, true},
      {"set up with its own data", [](TestCharacter& c) { c.Setup(c.Data); }, true},
      {"cleared and updated outside the pass",
       [](TestCharacter& c) {
         c.ClearParamBuff();
         c.UpdateParamBuff();
       },
       true},
      {"an own buff added", [](TestCharacter& c) { c.AddBuff(Buff(eBuffType::PowerActualPlus, 7, 0)); }, true},
      {"nothing once more", [](TestCharacter&) {}, false},
      {"a stun", [](TestCharacter& c) { c.AddBuff(Buff(eBuffType::Stun, 0, 0)); }, true},
      {"the stun stays", [](TestCharacter&) {}, true},
      {"the stun taken off", [](TestCharacter& c) { c.RemoveBuff(c.GetStatusBuff(Status::Stun)); }, true},
      // Its end takes the status' buffs off the list once more: the list is filled again.
      {"the list the end changed", [](TestCharacter&) {}, true},
      {"nothing at last", [](TestCharacter&) {}, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(*kept);
    step.change(*twin);
    // The count is taken after the change and before the update, because a step may itself update
    // the object; only the update that follows is to be judged.
    const int updates = kept->buffUpdates;
    pass();
    EXPECT_EQ(kept->buffUpdates != updates, step.runs);
    EXPECT_EQ(figures(*kept), figures(*twin));
  }
  // The stronger data's 300 with the own buffs of 10 and 7. The stun has gone and the second setup
  // kept the same data.
  EXPECT_EQ(kept->Power(), 317);
}

// Without the draw mode an update keeps the new effects for a later one: a kept fill brings none,
// yet the first update with the draw mode back shows them.
TEST_F(BuffManagerTest, AnEffectKeptWithoutTheDrawModeShowsOnceItIsBackThoughTheFillIsKept) {
  auto [obj, particles] = ObjectWithAnEffectBuff();
  obj->SetBuffDrawMode(false);
  for (int pass = 0; pass < 3; ++pass) BuffManager::Instance()->UpdateBuffStatus(obj.get());
  EXPECT_EQ(particles->GetEffectCanvas()->childCount(), 0);
  obj->SetBuffDrawMode(true);
  // Two updates but one child: the first shows the effect that was held back, the second does not
  // show it again.
  for (int pass = 0; pass < 2; ++pass) BuffManager::Instance()->UpdateBuffStatus(obj.get());
  EXPECT_EQ(particles->GetEffectCanvas()->childCount(), 1);
}

// A fill asked on its own walks the areas as laid; the pass after it sorts them by priority at the
// same revision, and the order alone tells the kept fill from the one the pass makes.
TEST_F(BuffManagerTest, AFillKeptBeforeTheAreasAreSortedIsFilledAgainInTheirOrder) {
  auto c = OnField();
  Area(Buff(eBuffType::PowerFixed, 300, 0, 5));
  Pass();
  ASSERT_EQ(c->Power(), 300);
  Area(Buff(eBuffType::PowerFixed, 500, 0, 1));
  // An update asked on its own does not sort, so the areas are still in the order laid and the 500
  // of priority 1 is written last. The pass then puts priority 1 before 5, and 300 wins. No area
  // came or went in between.
  BuffManager::Instance()->UpdateBuffStatus(c.get());
  EXPECT_EQ(c->Power(), 500);
  Pass();
  EXPECT_EQ(c->Power(), 300);
}

// More covering areas than a kept fill holds: the object is filled afresh each pass.
TEST_F(BuffManagerTest, AnObjectCoveredByMoreAreasThanAFillKeepsIsFilledEachPass) {
  auto c = OnField();
  std::vector<std::shared_ptr<BuffArea>> areas;
  // The six areas add 1 to 6, together 21, so both passes must give 221; a fill put on top of the
  // last one would give 242. Without the sixth the sum is 15, and the own buff then adds 100.
  for (int i = 1; i <= 6; ++i) areas.push_back(Area(Buff(eBuffType::PowerActualPlus, i, 0)));
  Pass();
  EXPECT_EQ(c->Power(), 221);
  Pass();
  EXPECT_EQ(c->Power(), 221);
  BuffManager::Instance()->RemoveAreaBuff(areas[5]);
  Pass();
  EXPECT_EQ(c->Power(), 215);
  c->AddBuff(Buff(eBuffType::PowerActualPlus, 100, 0));
  Pass();
  EXPECT_EQ(c->Power(), 315);
}

TEST_F(BuffManagerTest, ClosingTheBattleDropsTheAreaBuffs) {
  Area(Buff(eBuffType::PowerActualPlus, 1, 0));
  // Taken before the battle is closed, since afterwards Instance() gives a different manager. Both
  // the old list and the new one must be empty.
  const auto old = BuffManager::Instance();
  BuffManager::Instance()->Clear();
  EXPECT_TRUE(old->AreaBuffList().empty());
  EXPECT_NE(BuffManager::Instance(), old);
  EXPECT_TRUE(BuffManager::Instance()->AreaBuffList().empty());
}

// The buffs' time as the pass counted it in every holder's turn, one count per buff record: the
// kept ends must end each buff on the same pass, in the same order, and read the same time.
TEST_F(BuffManagerTest, ABuffsTimeAndEndAreThoseOfCountingItInEveryTurnOfItsHolders) {
  // Each case is a small script of these operations. It is run on the real holders and on a plain
  // model side by side, and the two are compared after each operation, not only at the end.
  enum class Do { Add, Remove, RemoveStatus, Clear, Destroy, Pass };
  struct Op {
    Do what;
    int holder = 0;
    int buff = 0;
  };
  struct Case {
    const char* name;
    // One buff is made for each end time, and an operation names it by its place here. With {3, 2}
    // and the second added a pass later, both counters reach their ends in the same pass and both
    // buffs leave in the next.
    std::vector<int> terminals;
    std::vector<Op> ops;
  };
  const Op pass{Do::Pass};
  const auto add = [](int holder, int buff) { return Op{Do::Add, holder, buff}; };
  const auto remove = [](int holder, int buff) { return Op{Do::Remove, holder, buff}; };
  // Holders 0 and 1 are on the field, in that turn order; holder 2 takes part in no pass.
  const Case cases[] = {
      {"ends on its first pass", {1}, {add(0, 0), pass, pass, pass}},
      {"two end together", {3, 2}, {add(0, 0), pass, add(0, 1), pass, pass, pass, pass}},
      {"two of one end", {2, 2, 4}, {add(0, 2), add(0, 0), add(0, 1), pass, pass, pass, pass, pass, pass}},
      {"the soonest taken off early",
       {2, 5, 3},
       {add(0, 0), add(0, 1), add(0, 2), pass, remove(0, 0), pass, pass, pass, pass, pass, pass}},
      {"taken off and back", {4}, {add(0, 0), pass, remove(0, 0), pass, add(0, 0), pass, pass, pass, pass}},
      {"permanent and limited permanent",
       {0, -1, -2, 2},
       {add(0, 0), add(0, 1), add(0, 2), add(0, 3), pass, pass, pass, pass}},
      {"a holder in no pass", {3}, {add(2, 0), pass, pass, remove(2, 0), add(0, 0), pass, pass, pass, pass}},
      {"moved to a later holder", {3}, {add(0, 0), pass, remove(0, 0), add(1, 0), pass, pass, pass}},
      {"moved to an earlier holder", {3}, {add(1, 0), pass, remove(1, 0), add(0, 0), pass, pass, pass}},
      {"moved once ended", {1}, {add(0, 0), pass, remove(0, 0), add(1, 0), pass, pass}},
      {"in two lists", {4, 9}, {add(0, 1), add(0, 0), add(1, 0), pass, remove(0, 0), pass, pass, pass}},
      {"twice in one list", {5}, {add(0, 0), pass, add(0, 0), pass, pass, remove(0, 0), add(1, 0), pass, pass, pass}},
      {"in two lists, then one again",
       {3},
       {add(0, 0), add(1, 0), pass, remove(1, 0), remove(0, 0), add(0, 0), pass, pass, pass}},
      {"cleared", {3, 2}, {add(0, 0), add(0, 1), pass, Op{Do::Clear, 0}, pass, add(1, 0), add(1, 1), pass, pass, pass}},
      {"status taken off", {3, 6}, {add(0, 0), add(0, 1), pass, Op{Do::RemoveStatus, 0}, pass, add(0, 0), pass, pass, pass}},
      {"outlives its holder",
       {4, 6},
       {add(0, 0), add(0, 1), pass, Op{Do::Destroy, 0}, pass, add(1, 0), pass, pass, pass, pass}},
  };
  // The model's view of one buff. The counter belongs to the buff and not to a holder, so a buff
  // in two lists of the pass counts twice per pass: with an end time of 4 it stands at 2 after the
  // first.
  struct Counted {
    std::shared_ptr<BuffBase> buff;
    int terminal = 0;
    int counter = 0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<engine::Ref<Character>> holders{OnField(), OnField(), world.Make()};
    std::vector<std::vector<Counted*>> lists(holders.size());
    const std::vector<bool> inPass{true, true, false};
    // The lists point into this vector, so it must be filled before the first operation and never
    // grow afterwards.
    std::vector<Counted> buffs;
    // Stuns, which the status case takes off together.
    for (int terminal : c.terminals) buffs.push_back({Buff(eBuffType::Stun, 0, terminal), terminal});
    const auto check = [&](int step) {
      for (std::size_t h = 0; h < holders.size(); ++h) {
        if (holders[h] == nullptr) continue;
        std::vector<const BuffBase*> real;
        std::vector<const BuffBase*> counted;
        for (const auto& buff : holders[h]->BuffList()) real.push_back(buff.get());
        for (const Counted* buff : lists[h]) counted.push_back(buff->buff.get());
        // Compares the records themselves and their order, so a list with the right number of
        // buffs but the wrong ones, or the right ones in another order, fails.
        EXPECT_EQ(real, counted) << "holder " << h << " after step " << step;
      }
      for (std::size_t b = 0; b < buffs.size(); ++b) {
        const Counted& k = buffs[b];
        EXPECT_EQ(k.buff->Counter(), k.counter) << "buff " << b << " after step " << step;
        // With an end time of 3 the remaining time reads 3 before any pass, then 2, 1 and 0. At 0
        // the buff has arrived but is still in the list; the next turn of a holder takes it off.
        EXPECT_EQ(k.buff->RemainingTime(), k.terminal < 1 ? -1 : k.terminal - k.counter) << "buff " << b;
        EXPECT_EQ(k.buff->IsArrivalTerminal(), k.terminal >= 1 && k.counter >= k.terminal) << "buff " << b;
      }
    };
    for (std::size_t step = 0; step < c.ops.size(); ++step) {
      const Op& op = c.ops[step];
      const auto h = static_cast<std::size_t>(op.holder);
      // Looked up even for operations that name no buff. These default to index 0, which exists
      // because each case has at least one end time.
      Counted& buff = buffs[static_cast<std::size_t>(op.buff)];
      std::vector<Counted*>& list = lists[h];
      switch (op.what) {
        case Do::Add:
          holders[h]->AddBuff(buff.buff);
          list.push_back(&buff);
          break;
        case Do::Remove:
          holders[h]->RemoveBuff(buff.buff);
          // Only the first entry is taken out, so a buff added twice to one list stays in it once.
          // Removing a buff that is not there leaves the model as it was.
          if (const auto it = std::find(list.begin(), list.end(), &buff); it != list.end()) list.erase(it);
          break;
        case Do::RemoveStatus:
          holders[h]->RemoveStatusBuff(Status::Stun);
          list.clear();
          break;
        case Do::Clear:
          holders[h]->ClearBuffList();
          list.clear();
          break;
        case Do::Destroy:
          engine::DestroyImmediate(holders[h]->gameObject());
          ASSERT_EQ(holders[h], nullptr);
          // Released, the object is freed only at the flush; one made next may take its block.
          engine::detail::FlushReleased();
          // The newcomer has no buffs and no place among the holders, so it must show nothing of
          // the destroyed one's buffs. Those live on through the case's own pointers and can be
          // given to another holder with the count they had.
          OnField();
          list.clear();
          break;
        case Do::Pass:
          Pass();
          for (std::size_t at = 0; at < holders.size(); ++at) {
            if (!inPass[at] || holders[at] == nullptr) continue;
            std::vector<Counted*>& turn = lists[at];
            // The turn spelled out plainly: a buff at its end is dropped, any other with an end
            // time counts one further. The index stays put after an erase, as the next entry has
            // moved into its place, and permanent buffs are passed over uncounted.
            for (std::size_t i = 0; i < turn.size();) {
              Counted* k = turn[i];
              if (k->terminal > 0) {
                if (k->counter >= k->terminal) {
                  turn.erase(std::find(turn.begin(), turn.end(), k));
                  continue;
                }
                ++k->counter;
              }
              ++i;
            }
          }
          break;
      }
      check(static_cast<int>(step));
    }
    // The next case's two enemies must be the first on the field, since its expected counts depend
    // on which holder has its turn first.
    EnemyManager::Instance()->Clear();
  }
}

}  // namespace
