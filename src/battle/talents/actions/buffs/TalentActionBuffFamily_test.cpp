/*
 * Checks the talent actions that place buffs, by running real actions on test characters and
 * reading back what they left behind. A test builds an action from a type number and parameter
 * lists, executes it from the fixture's owner, then inspects the holder's buff list, its status,
 * or the area list in BuffManager. Deactivating the action is the second half of many tests, since
 * it must take back what the run placed. The random generator, BuffManager and DamageCalcManager
 * are shared by the whole process, so the fixture seeds the first and clears the other two around
 * each test.
 */
#include "battle/talents/actions/buffs/TalentActionBuffFamily.h"

#include <gtest/gtest.h>

#include "battle/core/random/GameRandom.h"
#include "battle/stage/grid/GridTestSupport.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/units/barrier/Barrier.h"
#include "battle/units/barrier/DownData.h"
#include "battle/units/buffs/BuffCharacterStatusWithParam.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/buffs/BuffParam.h"
#include "battle/units/buffs/cBuffTypeExpand.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "battle/units/hits/DamageCalcManager.h"
#include "engine/testing/World.h"

namespace {

using TalentDefine::ActivateTiming;
using TalentDefine::RangeType;
using TalentDefine::TriggerTiming;
using K = eTalentCondType;
using RT = CharacterStatusResistance::Type;
using ST = CharacterStatus::Type;

using talents_test::Params;

// Builds an action through the same Setup call with defaults that suit most ailments: aimed at the
// guest, triggered by an attack, no condition, priority 0. Each inner vector is one parameter
// list, so {{100}, {90}} gives 100 as parameter 0 and 90 as parameter 1.
template <class A>
std::shared_ptr<A> Action(int type, const std::vector<std::vector<int>>& params, RangeType range = RangeType::Guest,
                          TriggerTiming trigger = TriggerTiming::Attack,
                          std::shared_ptr<InvokingCondition> condition = nullptr, int priority = 0) {
  auto action = std::make_shared<A>();
  action->Setup(type, Params(params), std::move(condition), trigger, BuffParamData::BuffTiming::Normal, range,
                eSimultaneousPattern::Single, 0.f, priority);
  return action;
}

// The buffs of one type on an object, in list order.
std::vector<std::shared_ptr<BuffBase>> BuffsOf(BattleObject& object, int type) {
  // Buffs are matched by the address of their table row, not by a number stored in them. A type
  // without a row gives null, and the test in the loop then keeps the result empty instead of
  // matching buffs that have no row either.
  const BuffData* row = cBuffTypeExpand::GetBuffData(static_cast<eBuffType>(type));
  std::vector<std::shared_ptr<BuffBase>> out;
  for (const auto& buff : object.BuffList()) {
    if (row != nullptr && buff->BuffData() == row) out.push_back(buff);
  }
  return out;
}

// Gives null when the buff is of another class, so a test that dereferences the result at once
// relies on the type being right.
template <class T>
std::shared_ptr<T> As(const std::shared_ptr<BuffBase>& buff) {
  return std::dynamic_pointer_cast<T>(buff);
}

// Returns a reference into the buff, which stays valid only while something holds that buff; in
// these tests the object's list does. A buff of another class yields the shared empty parameters,
// so a wrong type shows up as failed values and not as a crash.
const BuffParamData::Params& ParamsOf(const std::shared_ptr<BuffBase>& buff) {
  static const BuffParamData::Params none;
  const auto param = As<BuffParam>(buff);
  return param != nullptr ? param->Params() : none;
}

// Areas are counted in the order they were made. An index past the end throws through at(), which
// fails the test instead of reading stray memory.
std::shared_ptr<BuffArea> AreaAt(size_t index) { return BuffManager::Instance()->AreaBuffList().at(index); }

// Each test gets a new owner and target. The members are destroyed in reverse order, so the
// characters go before the world that was built first.
class TalentBuffActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes the chance draws repeat from run to run.
    GameRandom::Init(1234);
    owner = chars.Make();
    target = chars.Make();
  }
  void TearDown() override {
    // These singletons outlive the fixture. Areas, grid candidates or queued heals left here would
    // change the counts that the next test expects.
    BuffManager::Instance()->Clear();
    grid_test::ClearCandidates();
    DamageCalcManager::Instance()->Clear();
  }
  // The giver is the fixture's owner here; a test that needs another giver calls Execute itself.
  bool Run(TalentAction& action, BattleObject* guest, TalentOption* option = nullptr) {
    return action.Execute(owner.get(), guest, option, nullptr);
  }

  engine::testing::World world;
  chara_test::CharacterWorld chars;
  engine::Ref<chara_test::TestCharacter> owner;
  engine::Ref<chara_test::TestCharacter> target;
};

// Resistance shortens the duration by its percentage: 90 at 50 becomes 90 * 50 / 100 = 45. At 99
// the result is 0.9, which leaves no whole frame, so the stun is skipped. A duration given as 0 is
// different: it means a permanent stun and is still placed with 0.
TEST_F(TalentBuffActionTest, StunDurationFollowsTheTerminalResistance) {
  struct Case {
    int resistance;
    int duration;
    int expected;  // -1: skipped
  };
  const Case cases[] = {{0, 90, 90}, {50, 90, 45}, {99, 90, -1}, {50, 0, 0}, {100, 300, -1}};
  for (const Case& c : cases) {
    // A new unit per case keeps the stun and the gauge of one case out of the next.
    auto unit = chars.Make();
    unit->Status.Resistance.Set(RT::StunTerminal, c.resistance);
    auto stun = Action<TalentActionAddStun>(512, {{100}, {c.duration}});
    // Execute reports true even in the cases where resistance leaves no stun to place.
    ASSERT_TRUE(Run(*stun, unit.get()));
    const auto buffs = BuffsOf(*unit, 512);
    if (c.expected < 0) {
      EXPECT_TRUE(buffs.empty()) << c.resistance;
    } else {
      ASSERT_EQ(buffs.size(), 1u) << c.resistance;
      EXPECT_EQ(buffs[0]->TerminalTime(), c.expected) << c.resistance;
      EXPECT_EQ(buffs[0]->StatusType(), ST::Stun);
    }
  }
}

// The first parameter fills a gauge and is not a chance. The first 60 stays below the full 100 and
// only raises the gauge; the second 60 carries it past 100 and places the stun.
TEST_F(TalentBuffActionTest, StunNeedsAFullGaugeAndAFreeStatus) {
  auto stun = Action<TalentActionAddStun>(512, {{60}, {30}});
  Run(*stun, target.get());
  EXPECT_TRUE(BuffsOf(*target, 512).empty());
  EXPECT_EQ(target->Status.Stun(), 60);
  Run(*stun, target.get());
  EXPECT_EQ(BuffsOf(*target, 512).size(), 1u);

  // Already paralysed or immune: nothing more.
  auto stunned = chars.Make();
  // Raising the flag is not enough by itself: the status pass is run before the action, Update for
  // the valid flag here and PreUpdate for the invalid one below.
  stunned->Status.SetValid(ST::Paralyze);
  stunned->Status.Update();
  auto immune = chars.Make();
  immune->Status.SetInvalid(ST::Stun);
  immune->Status.PreUpdate();
  // A value of 100 would fill an empty gauge in one run, so an empty result can only come from the
  // paralysis or the immunity.
  auto full = Action<TalentActionAddStun>(512, {{100}, {30}});
  for (auto* unit : {stunned.get(), immune.get()}) {
    Run(*full, unit);
    EXPECT_TRUE(BuffsOf(*unit, 512).empty());
  }
}

// Poison is a pair of buffs, 515 for the ailment and 458 for its damage. A weaker poison adds
// neither, while a stronger one is added beside the old one, which is not removed. The steps 50,
// 40, 60 therefore leave 458 counts of 1, 1 and 2.
TEST_F(TalentBuffActionTest, PoisonKeepsTheStrongestDamage) {
  struct Step {
    int damage;
    bool applied;
  };
  for (const Step& step : {Step{50, true}, Step{40, false}, Step{60, true}}) {
    auto poison = Action<TalentActionAddPoison>(515, {{100}, {step.damage}, {300}});
    const size_t before = BuffsOf(*target, 458).size();
    Run(*poison, target.get());
    const auto damages = BuffsOf(*target, 458);
    ASSERT_EQ(damages.size(), before + (step.applied ? 1 : 0)) << step.damage;
    // After a refused step the last entry is still the earlier poison, so its value must not be
    // compared with this step's damage.
    if (!step.applied) continue;
    EXPECT_EQ(damages.back()->BuffValue(), step.damage);
    EXPECT_EQ(damages.back()->StatusType(), ST::Poison);
    EXPECT_EQ(damages.back()->TerminalTime(), 300);
    // The buff pass makes the strongest poison the character's damage.
    BuffManager::Instance()->UpdateBuffStatus(target.get());
    EXPECT_EQ(target->Status.PoisonDamage, step.damage);
  }
  // The ailment half follows the same rule: one for 50 and one for 60, none for 40.
  EXPECT_EQ(BuffsOf(*target, 515).size(), 2u);
}

TEST_F(TalentBuffActionTest, PoisonDamageResistanceLowersOrBlocksTheDamage) {
  // Half the damage is resisted: 50 * (100 - 50) / 100 = 25.
  target->Status.Resistance.Set(RT::PoisonDamage, 50);
  Run(*Action<TalentActionAddPoison>(515, {{100}, {50}}), target.get());
  ASSERT_EQ(BuffsOf(*target, 458).size(), 1u);
  EXPECT_EQ(BuffsOf(*target, 458)[0]->BuffValue(), 25);

  auto weak = chars.Make();
  // 99 * (100 - 99) / 100 is 0.99, which becomes 0 in whole numbers. With no damage left the
  // ailment itself is not placed either.
  weak->Status.Resistance.Set(RT::PoisonDamage, 99);
  Run(*Action<TalentActionAddPoison>(515, {{100}, {99}}), weak.get());
  EXPECT_TRUE(BuffsOf(*weak, 515).empty());
}

// Two kinds of resistance are told apart by whether the random state moves. The live value lowers
// the chance inside the draw, while the base value in the character's data stops the ailment
// before the draw. The number of draws matters because each one shifts the results of later draws.
TEST_F(TalentBuffActionTest, ChanceIsOneDrawAgainstTheLiveResistance) {
  // Full live resistance leaves no chance but still draws once.
  target->Status.Resistance.Set(RT::Poison, 100);
  const auto before = GameRandom::GetState();
  Run(*Action<TalentActionAddPoison>(515, {{100}, {50}}), target.get());
  EXPECT_TRUE(BuffsOf(*target, 515).empty());
  EXPECT_NE(GameRandom::GetState(), before);

  // A full base resistance makes the character immune: no draw.
  auto data = chars.Data();
  // The base value is set on the data before the character is made from it, unlike the live value
  // above, which is set on the finished character.
  data->StatusResistance()->Set(RT::Poison, 100);
  auto immune = chars.Make(data);
  const auto state = GameRandom::GetState();
  Run(*Action<TalentActionAddPoison>(515, {{100}, {50}}), immune.get());
  EXPECT_EQ(GameRandom::GetState(), state);
  EXPECT_TRUE(BuffsOf(*immune, 515).empty());
}

TEST_F(TalentBuffActionTest, PermanentAilmentsAreUndoneAndTimedOnesAreNot) {
  // No third parameter means no duration, so the poison is permanent and its two buffs are taken
  // back together by Deactivate.
  auto permanent = Action<TalentActionAddPoison>(515, {{100}, {50}});
  Run(*permanent, target.get());
  ASSERT_EQ(target->BuffList().size(), 2u);
  permanent->Deactivate();
  EXPECT_TRUE(target->BuffList().empty());

  // The third parameter, 90, gives a duration. Such buffs run out by their own time, so Deactivate
  // leaves both the 523 ailment and its 461 damage in place.
  auto timed = Action<TalentActionAddScratch>(523, {{100}, {7}, {90}});
  Run(*timed, target.get());
  ASSERT_EQ(target->BuffList().size(), 2u);
  EXPECT_EQ(BuffsOf(*target, 461)[0]->BuffValue(), 7);
  timed->Deactivate();
  EXPECT_EQ(target->BuffList().size(), 2u);
}

// Each deactivation takes back what was placed since the last one and no longer holds it; what
// a later activation places is still taken back by the next deactivation.
TEST_F(TalentBuffActionTest, DeactivationLetsGoOfWhatItTookBack) {
  auto permanent = Action<TalentActionAddPoison>(515, {{100}, {50}});
  // Weak pointers do not keep the buffs alive. They expire only if the action has dropped its own
  // references too, which an empty buff list alone would not show.
  std::vector<std::weak_ptr<BuffBase>> firstRound;
  Run(*permanent, target.get());
  for (const auto& buff : target->BuffList()) firstRound.push_back(buff);
  ASSERT_EQ(firstRound.size(), 2u);
  permanent->Deactivate();
  EXPECT_TRUE(target->BuffList().empty());
  for (const auto& buff : firstRound) EXPECT_TRUE(buff.expired());

  Run(*permanent, target.get());
  ASSERT_EQ(target->BuffList().size(), 2u);
  permanent->Deactivate();
  EXPECT_TRUE(target->BuffList().empty());
  // A second call in a row has nothing to take back and must change nothing.
  permanent->Deactivate();
  EXPECT_TRUE(target->BuffList().empty());
}

// Each ailment places a marker buff of its own type plus one or two buffs that carry the effect.
// Frozen's pair has the value of its third parameter, 120; petrifaction is given no third
// parameter and its pair holds 300.
TEST_F(TalentBuffActionTest, AilmentBuffPairs) {
  struct Case {
    std::function<std::shared_ptr<TalentAction>()> make;
    // A value of 0 marks an entry of which only the presence is checked; its value and status type
    // are not compared.
    std::vector<std::pair<int, int>> buffs;  // type, value
    ST statusType;
  };
  const Case cases[] = {
      {[] {
         return Action<TalentActionAddPetrifaction>(513, {{100}, {60}});
       },
       {{513, 0}, {13, 300}, {19, 300}},
       ST::Petrifaction},
      {[] {
         return Action<TalentActionAddFrozen>(524, {{100}, {60}, {120}});
       },
       {{524, 0}, {14, 120}, {18, 120}},
       ST::Frozen},
      {[] {
         return Action<TalentActionAddBurn>(522, {{100}, {10}});
       },
       {{522, 0}, {460, 20}},
       ST::Burn},
      {[] {
         return Action<TalentActionAddKnockBack>(517, {{100}, {30}});
       },
       {{517, 0}, {459, -100}},
       ST::KnockBack},
  };
  for (const Case& c : cases) {
    // A new unit each time, so that a status from one ailment cannot block the next one.
    auto unit = chars.Make();
    Run(*c.make(), unit.get());
    for (const auto& [type, value] : c.buffs) {
      const auto buffs = BuffsOf(*unit, type);
      ASSERT_EQ(buffs.size(), 1u) << type;
      if (value != 0) {
        EXPECT_EQ(buffs[0]->BuffValue(), value) << type;
        EXPECT_EQ(buffs[0]->StatusType(), c.statusType) << type;
      }
    }
  }
}

// A new darkness is measured against the one held. Weaker is refused, equal strength is accepted
// only from the same giver, and an accepted one replaces the old instead of standing beside it, so
// the count stays at 1 throughout.
TEST_F(TalentBuffActionTest, DarknessKeepsTheStrongerAndRenewsItsOwn) {
  auto other = chars.Make();
  // The two givers need different AppIndex values to be told apart.
  owner->AppIndex = 1;
  other->AppIndex = 2;
  auto darkness = [](int strength) { return Action<TalentActionAddDarkness>(525, {{100}, {strength}, {0}, {9}}); };
  // The buff pass hands the status its sub-parameter entries.
  auto held = [](BattleObject& unit) { BuffManager::Instance()->UpdateBuffStatus(&unit); };
  Run(*darkness(30), target.get());
  ASSERT_EQ(BuffsOf(*target, 525).size(), 1u);
  // Holding this pointer keeps the buff alive after it is replaced, so its address cannot be
  // reused and the comparison at the end really means another buff.
  const auto first = BuffsOf(*target, 525)[0];
  EXPECT_EQ(first->BuffValue(), 30);
  const auto withParam = As<BuffCharacterStatusWithParam>(first);
  ASSERT_NE(withParam, nullptr);
  EXPECT_EQ(withParam->SubParamData().SubParam, 9);
  // The darkness brings its hit rate penalty inside itself, as a nested buff, and not as a
  // separate entry in the target's list.
  ASSERT_EQ(withParam->ParamBuffs().size(), 1u);
  EXPECT_EQ(withParam->ParamBuffs()[0]->BuffData(), cBuffTypeExpand::GetBuffData(eBuffType::HitRateMinus));
  // The pass runs before the weaker and the equal darkness are tried, so the status already has
  // the entry for 30.
  held(*target);

  Run(*darkness(20), target.get());  // weaker
  EXPECT_EQ(BuffsOf(*target, 525).size(), 1u);
  darkness(30)->Execute(other.get(), target.get(), nullptr, nullptr);  // as strong, another giver
  EXPECT_EQ(BuffsOf(*target, 525).size(), 1u);
  EXPECT_EQ(BuffsOf(*target, 525)[0], first);
  Run(*darkness(30), target.get());  // as strong, the same giver: renewed
  ASSERT_EQ(BuffsOf(*target, 525).size(), 1u);
  EXPECT_NE(BuffsOf(*target, 525)[0], first);
}

// A new tentacle is placed only if it would outlast the one held. With 60 left, 50 is refused and
// 90 is added next to the old one, giving two.
TEST_F(TalentBuffActionTest, TentacleIsNotShortened) {
  auto tentacle = [](int duration) { return Action<TalentActionAddTentacle>(518, {{duration}, {2}}); };
  Run(*tentacle(60), target.get());
  ASSERT_EQ(BuffsOf(*target, 518).size(), 1u);
  Run(*tentacle(50), target.get());  // 60 left
  EXPECT_EQ(BuffsOf(*target, 518).size(), 1u);
  Run(*tentacle(90), target.get());
  EXPECT_EQ(BuffsOf(*target, 518).size(), 2u);

  auto unit = chars.Make();
  // Duration 0 is permanent and not the shortest, so the later 30 is refused although 30 is the
  // larger number.
  Run(*tentacle(0), unit.get());
  Run(*tentacle(30), unit.get());  // a permanent one holds
  EXPECT_EQ(BuffsOf(*unit, 518).size(), 1u);
}

TEST_F(TalentBuffActionTest, BindAndAwakeAttributeCarrySubParameters) {
  Run(*Action<TalentActionAddBind>(507, {{40}, {12}}), target.get());
  ASSERT_EQ(BuffsOf(*target, 507).size(), 1u);
  EXPECT_EQ(As<BuffCharacterStatusSubParam>(BuffsOf(*target, 507)[0])->SubParamData().SubParam, 12);

  // Attribute 0 works as a wildcard and matches both 3 and 4, while attribute 3 matches 3 alone.
  // The buff type must agree in either case, which is why Darkness is refused even with a matching
  // 3.
  for (int attribute : {0, 3}) {
    auto unit = chars.Make();
    Run(*Action<TalentActionAwakeAttrAbility>(521, {{attribute}}), unit.get());
    ASSERT_EQ(BuffsOf(*unit, 521).size(), 1u);
    const auto& entry = As<BuffCharacterStatusSubParam>(BuffsOf(*unit, 521)[0])->SubParamData();
    EXPECT_TRUE(entry.IsCorrectSubParam(eBuffType::AwakeAttrAbility, 3));
    EXPECT_EQ(entry.IsCorrectSubParam(eBuffType::AwakeAttrAbility, 4), attribute == 0);
    EXPECT_FALSE(entry.IsCorrectSubParam(eBuffType::Darkness, 3));
  }
}

// The lists are read by position: value, duration, reference type with its parameter, then effect
// with the fly text switch. The option's 150 is a percentage, so the value 20 becomes 20 * 150 /
// 100 = 30.
TEST_F(TalentBuffActionTest, ParamBuffValueScaledByTheOptionAndStampedWithItsSettings) {
  auto buff = Action<TalentActionAddParamBuff>(6, {{20}, {0}, {2, 15}, {33, 0}}, RangeType::Owner);
  TalentOption option;
  option.AddList(TalentOption::ValueType::Buff, 150);
  Run(*buff, nullptr, &option);
  const auto buffs = BuffsOf(*owner, 6);
  ASSERT_EQ(buffs.size(), 1u);
  EXPECT_EQ(ParamsOf(buffs[0]).Param, 30);
  EXPECT_EQ(ParamsOf(buffs[0]).Timing, BuffParamData::BuffTiming::Normal);
  EXPECT_EQ(ParamsOf(buffs[0]).ReferenceType, BuffParamData::ReferenceType::Power);
  EXPECT_EQ(ParamsOf(buffs[0]).ReferenceParam, 15);
  EXPECT_EQ(ParamsOf(buffs[0]).EffectId, 33);
  EXPECT_EQ(ParamsOf(buffs[0]).FlyText, 0);
  EXPECT_EQ(As<BuffParam>(buffs[0])->Owner(), owner.get());
  EXPECT_EQ(buff->ExtraEffectIndex(), 33);

  auto plain = Action<TalentActionAddParamBuff>(6, {{20}}, RangeType::Owner);
  Run(*plain, nullptr);
  // The owner still has the first buff, so the new one is the last entry. Without a fourth list
  // the fly text is on, and the effect index is -1 for none.
  EXPECT_EQ(ParamsOf(BuffsOf(*owner, 6).back()).FlyText, 1);
  EXPECT_EQ(plain->ExtraEffectIndex(), -1);
  // Type 67 offers its first parameter as a missile index; for type 6 the same parameter is a
  // plain value and the index is -1.
  EXPECT_EQ(Action<TalentActionAddParamBuff>(67, {{4}})->ExtraMissileIndex(), 4);
  EXPECT_EQ(plain->ExtraMissileIndex(), -1);
}

// The same priority of 3 is given three times. Type 10 and the status buff 510 take it, while type
// 6 stays at 0.
TEST_F(TalentBuffActionTest, OnlyFixedParamBuffsTakeTheTalentPriority) {
  Run(*Action<TalentActionAddParamBuff>(10, {{20}}, RangeType::Owner, TriggerTiming::Passive, nullptr, 3), nullptr);
  Run(*Action<TalentActionAddParamBuff>(6, {{20}}, RangeType::Owner, TriggerTiming::Passive, nullptr, 3), nullptr);
  EXPECT_EQ(BuffsOf(*owner, 10)[0]->Priority(), 3);
  EXPECT_EQ(BuffsOf(*owner, 6)[0]->Priority(), 0);
  Run(*Action<TalentActionAddStatusBuff>(510, {}, RangeType::Owner, TriggerTiming::Passive, nullptr, 3), nullptr);
  EXPECT_EQ(BuffsOf(*owner, 510)[0]->Priority(), 3);
}

TEST_F(TalentBuffActionTest, PassiveParamBuffComesAndGoesWithItsCondition) {
  // This test goes through the talent and its executor instead of calling Execute, because there
  // the condition is checked again at each registration.
  auto data =
      std::make_shared<TalentData>(6, Params({{20}}), nullptr, TriggerTiming::Passive, BuffParamData::BuffTiming::Normal,
                                   RangeType::Owner, eSimultaneousPattern::Single, 0.f, 0);
  auto talent = talents_test::RecordingTalent(data, {talents_test::Row(K::HpRate, {50}, {">="})});
  TalentExecutor executor;
  EXPECT_TRUE(talent->RegistExeTalentData(executor, TriggerTiming::Passive, owner.get(), nullptr, nullptr, false, false));
  ASSERT_EQ(BuffsOf(*owner, 6).size(), 1u);
  const auto first = BuffsOf(*owner, 6)[0];

  // A quarter of the life is 25 percent, below the required 50. Registering again with the same
  // executor is what removes the buff; the change of life alone does not run this check.
  owner->LifePoint->SetPoint(owner->MaxLife() / 4);
  talent->RegistExeTalentData(executor, TriggerTiming::Passive, owner.get(), nullptr, nullptr, false, false);
  EXPECT_TRUE(BuffsOf(*owner, 6).empty());

  owner->LifePoint->SetPoint(owner->MaxLife());
  talent->RegistExeTalentData(executor, TriggerTiming::Passive, owner.get(), nullptr, nullptr, false, false);
  ASSERT_EQ(BuffsOf(*owner, 6).size(), 1u);
  // The buff is made anew when the condition holds again. The old one is still held by first, so
  // the two addresses cannot coincide.
  EXPECT_NE(BuffsOf(*owner, 6)[0], first);
  // Clearing the executor also ends passive buffs whose condition still holds.
  executor.Clear(true);
  EXPECT_TRUE(BuffsOf(*owner, 6).empty());
}

TEST_F(TalentBuffActionTest, DeactivationTakesBackEveryPlacementSoFar) {
  // Buffs on two holders, one of them gone before the deactivation.
  auto single = Action<TalentActionAddParamBuff>(6, {{20}}, RangeType::Guest, TriggerTiming::Passive);
  engine::Ref<chara_test::TestCharacter> other = chars.Make();
  Run(*single, target.get());
  Run(*single, other.get());
  ASSERT_EQ(BuffsOf(*target, 6).size(), 1u);
  ASSERT_EQ(BuffsOf(*other, 6).size(), 1u);
  // The action still remembers a placement on this character, so Deactivate has to pass over the
  // lost holder and go on to the other one.
  engine::DestroyImmediate(other);
  single->Deactivate();
  EXPECT_TRUE(BuffsOf(*target, 6).empty());

  // Every area of every run goes.
  auto wide = Action<TalentActionAddParamBuff>(6, {{20}}, RangeType::FriendInRange, TriggerTiming::Passive);
  // The same action runs twice and makes two areas; it must remember both, not just the latest.
  Run(*wide, target.get());
  Run(*wide, target.get());
  ASSERT_EQ(BuffManager::Instance()->AreaBuffList().size(), 2u);
  wide->Deactivate();
  EXPECT_TRUE(BuffManager::Instance()->AreaBuffList().empty());

  // A placement after a deactivation is taken back by the next one.
  Run(*single, target.get());
  ASSERT_EQ(BuffsOf(*target, 6).size(), 1u);
  single->Deactivate();
  EXPECT_TRUE(BuffsOf(*target, 6).empty());
}

// A range wider than one object gives a single area in BuffManager and no buff in a character's
// list. The condition moves to the area with it, so the action stops testing it at execution.
TEST_F(TalentBuffActionTest, WiderRangesBecomeAreaBuffsThatTestTheirCondition) {
  auto condition = talents_test::Condition({talents_test::Row(K::HpRate, {50}, {">"})});
  auto multi = Action<TalentActionAddParamBuff>(6, {{20}}, RangeType::FriendInRange, TriggerTiming::Passive, condition);
  EXPECT_FALSE(multi->IsConditionCheck());
  // The guest fails the condition, yet the area buff is made: the area tests each object.
  target->LifePoint->SetPoint(1);
  EXPECT_TRUE(Run(*multi, target.get()));
  EXPECT_TRUE(owner->BuffList().empty());
  ASSERT_EQ(BuffManager::Instance()->AreaBuffList().size(), 1u);
  const auto area = AreaAt(0);
  EXPECT_EQ(area->RangeType(), TalentDefine::Range::Multi);
  EXPECT_EQ(area->CenterObject(), owner.get());
  // The area shares the action's condition object, which is what lets it test each object later.
  EXPECT_EQ(area->ActivateCondition(), multi->ActivateCondition());
  // A friend range is tied to the owner's character data and centred on the owner. The enemy range
  // below has neither.
  EXPECT_EQ(area->TargetCharacterData(), owner->Data);
  EXPECT_FALSE(area->IsSpecialRange());
  multi->Deactivate();
  EXPECT_TRUE(BuffManager::Instance()->AreaBuffList().empty());

  Run(*Action<TalentActionAddParamBuff>(6, {{20}, {60}}, RangeType::EnemyAll), target.get());
  ASSERT_EQ(BuffManager::Instance()->AreaBuffList().size(), 1u);
  EXPECT_EQ(AreaAt(0)->CenterObject(), nullptr);
  EXPECT_EQ(AreaAt(0)->TargetCharacterData(), nullptr);

  Run(*Action<TalentActionAddParamBuff>(6, {{20}, {60}}, RangeType::SpecialRange), nullptr);
  // The enemy area with duration 60 is still in the list, so the newest area is the last one and
  // not index 0.
  EXPECT_TRUE(AreaAt(BuffManager::Instance()->AreaBuffList().size() - 1)->IsSpecialRange());

  // A single buff that ends with its centre is an area buff too.
  Run(*Action<TalentActionAddStatusBuff>(505, {{-2}}, RangeType::Owner), nullptr);
  EXPECT_EQ(AreaAt(BuffManager::Instance()->AreaBuffList().size() - 1)->RangeType(), TalentDefine::Range::Single);
  EXPECT_EQ(AreaAt(BuffManager::Instance()->AreaBuffList().size() - 1)->ActivateCondition(), nullptr);
}

// Three areas are made in turn and none is taken back, so they keep indices 0, 1 and 2 through the
// test.
TEST_F(TalentBuffActionTest, AreaBuffReachesOnlyWhatItCovers) {
  // Enemies only, anywhere on the map: the condition decides.
  Run(*Action<TalentActionAddParamBuff>(6, {{50}}, RangeType::EnemyAll), nullptr);
  auto player = battle_test::MakeObject(eBattleObjectType::Player, "player");
  EXPECT_TRUE(AreaAt(0)->CheckTarget(target.get()));
  EXPECT_FALSE(AreaAt(0)->CheckTarget(player.get()));
  BuffManager::Instance()->UpdateBuffStatus(target.get());
  // The area works through the buff pass, without an entry placed by the action: power 200 raised
  // by 50 percent is 300.
  EXPECT_EQ(target->Power(), 300);

  // Around the owner: its attack range decides.
  auto near = Action<TalentActionAddStatusBuff>(505, {{0}}, RangeType::InRange);
  Run(*near, nullptr);
  auto far = chars.Make();
  // 50 units away lies outside the owner's attack range, while the target was left where it was
  // made.
  far->SetPosition({50.f, 0.f, 0.f}, false);
  EXPECT_TRUE(AreaAt(1)->CheckTarget(target.get()));
  EXPECT_FALSE(AreaAt(1)->CheckTarget(far.get()));
  EXPECT_EQ(AreaAt(1)->CheckTarget(nullptr), false);

  // Until the centre is lost.
  Run(*Action<TalentActionAddStatusBuff>(505, {{-2}}, RangeType::Owner), nullptr);
  EXPECT_TRUE(AreaAt(2)->CheckTarget(owner.get()));
  EXPECT_FALSE(AreaAt(2)->CheckTarget(target.get()));
  EXPECT_FALSE(AreaAt(2)->IsArrivalTerminal());
  // The area's end follows the state of its centre, so it turns true as soon as the owner is lost,
  // with no time passing.
  owner->FinalLost();
  EXPECT_TRUE(AreaAt(2)->IsArrivalTerminal());
}

// The second number in the first list, the 1 in {20, 1}, asks for a separate buff on each target.
// The range would otherwise give one area, as in the tests above.
TEST_F(TalentBuffActionTest, EachTargetSeparatelyGivesSingleBuffs) {
  // These helpers enter the objects in the unit lists from which targets are gathered; the
  // fixture's own characters are not in them.
  auto first = grid_test::Unit({0.f, 0.f, 0.f}, 0, "first");
  auto second = grid_test::Foe({1.f, 0.f, 0.f}, "second");
  Run(*Action<TalentActionAddParamBuff>(6, {{20, 1}, {90}}, RangeType::All), nullptr);
  EXPECT_TRUE(BuffManager::Instance()->AreaBuffList().empty());
  EXPECT_EQ(BuffsOf(*first, 6).size(), 1u);
  EXPECT_EQ(BuffsOf(*second, 6).size(), 1u);
  EXPECT_TRUE(BuffsOf(*target, 6).empty()) << "an object outside the unit lists is no candidate";
}

// One run places the marker 514 and three slowing buffs with the same value. Their timing is
// Status even though the action was set up with Normal.
TEST_F(TalentBuffActionTest, SpiderNetSlowsAllThreeWays) {
  Run(*Action<TalentActionAddSpiderNet>(514, {{25}, {90}}), target.get());
  EXPECT_EQ(BuffsOf(*target, 514).size(), 1u);
  for (int type : {27, 31, 22}) {
    ASSERT_EQ(BuffsOf(*target, type).size(), 1u) << type;
    EXPECT_EQ(ParamsOf(BuffsOf(*target, type)[0]).Param, 25);
    EXPECT_EQ(ParamsOf(BuffsOf(*target, type)[0]).Timing, BuffParamData::BuffTiming::Status);
  }
}

// Trial mode lets an action place removable buffs but keeps it from touching anything that
// Deactivate could not restore, such as random draws, gauges, life or queued heals.
TEST_F(TalentBuffActionTest, TrialRunShowsNothingRecordsUndoAndChangesNoBattleState) {
  // The parameters ask for effect 33 and for fly text, so the zeros below come from the trial mode
  // and not from the defaults.
  auto buff = Action<TalentActionAddParamBuff>(6, {{20}, {90}, {0}, {33, 1}}, RangeType::Owner);
  buff->SetTempMode(true);
  Run(*buff, nullptr);
  ASSERT_EQ(BuffsOf(*owner, 6).size(), 1u);
  EXPECT_EQ(ParamsOf(BuffsOf(*owner, 6)[0]).EffectId, 0);
  EXPECT_EQ(ParamsOf(BuffsOf(*owner, 6)[0]).FlyText, 0);
  buff->Deactivate();
  EXPECT_TRUE(BuffsOf(*owner, 6).empty());

  // Both values are taken before the loop so that the ten actions are measured together.
  const auto random = GameRandom::GetState();
  const int life = target->Life();
  std::vector<std::shared_ptr<TalentAction>> actions = {
      Action<TalentActionAddStun>(512, {{100}, {30}}),
      Action<TalentActionAddKnockBack>(517, {{100}, {30}}),
      Action<TalentActionAddBlowOff>(516, {{100}}),
      Action<TalentActionAddPoison>(515, {{50}, {50}}),
      Action<TalentActionAddBarrier>(1092, {{0}, {500}}),
      Action<TalentActionActingInvincible>(1106, {}),
      Action<TalentActionAddDownData>(1071, {{10}, {20}, {30}, {40}}),
      Action<TalentActionImmortal>(1089, {{-1}, {50}}, RangeType::Owner),
      Action<TalentActionIndomitable>(1121, {{60}, {1}, {0}}, RangeType::Owner, TriggerTiming::Passive),
      Action<TalentActionFinishedParalyze>(1063, {{30}}),
  };
  for (const auto& action : actions) {
    // The mode has to be set before the run, because the actions look at it while executing.
    action->SetTempMode(true);
    Run(*action, target.get());
    action->Deactivate();
  }
  EXPECT_EQ(GameRandom::GetState(), random);
  EXPECT_EQ(target->Life(), life);
  EXPECT_EQ(target->Status.Stun(), 0);
  EXPECT_EQ(target->Status.KnockBackCount(), 0);
  EXPECT_EQ(target->GetBarrier().Life(), 0);
  EXPECT_FALSE(target->IsActingInvincible);
  EXPECT_EQ(target->GetDownData(), nullptr);
  EXPECT_FALSE(owner->IsImmortal);
  EXPECT_FALSE(owner->IsIndomitable);
  // The immortal action has a heal rate of 50. In a trial it returns before registering its
  // ending, so Deactivate queues no heal.
  EXPECT_EQ(DamageCalcManager::Instance()->Count(), 0);
  EXPECT_TRUE(target->BuffList().empty());
}

// The chance is 100, so the result does not hang on the draw. The life goes to 0 and the blown off
// state is set as well.
TEST_F(TalentBuffActionTest, BlowOffKillsTheCharacter) {
  Run(*Action<TalentActionAddBlowOff>(516, {{100}}), target.get());
  EXPECT_EQ(target->Life(), 0);
  EXPECT_TRUE(target->IsBlownOff());
}

// Running the action only arms it. The paralysis, 501 with a duration of 45, comes from
// Deactivate, and a second Deactivate must not place another one.
TEST_F(TalentBuffActionTest, FinishedParalyzeParalysesWhenTheTalentEnds) {
  auto action = Action<TalentActionFinishedParalyze>(1063, {{45}}, RangeType::Guest);
  Run(*action, target.get());
  EXPECT_TRUE(BuffsOf(*target, 501).empty());
  action->Deactivate();
  ASSERT_EQ(BuffsOf(*target, 501).size(), 1u);
  EXPECT_EQ(BuffsOf(*target, 501)[0]->TerminalTime(), 45);
  action->Deactivate();
  EXPECT_EQ(BuffsOf(*target, 501).size(), 1u);
}

TEST_F(TalentBuffActionTest, DownDataComesAndGoesWithTheTalent) {
  // The fourth list holds two numbers, 30 and 40, which are passed on as separate arguments.
  auto action = Action<TalentActionAddDownData>(1071, {{10}, {20}, {90}, {30, 40}});
  Run(*action, target.get());
  const DownData* down = target->GetDownData().get();
  ASSERT_NE(down, nullptr);
  // The gauge sizes are percents of the maximum life.
  EXPECT_EQ(down->DownPointMax(), target->MaxLife() * 10 / 100);
  EXPECT_EQ(down->RemoveDownDamage(), target->MaxLife() * 20 / 100);
  ASSERT_EQ(target->BuffList().size(), 1u);  // the buff that feeds the gauge
  action->Deactivate();
  EXPECT_FALSE(down->IsDown());
  EXPECT_TRUE(target->BuffList().empty());
}

// A first parameter of 0 or more calls an attack on execution, and -1 means none. The second is
// the heal at the end in percent of the maximum life.
TEST_F(TalentBuffActionTest, ImmortalEndsWithAHeal) {
  auto action = Action<TalentActionImmortal>(1089, {{-1}, {50}}, RangeType::Owner);
  EXPECT_FALSE(action->IsPlayAttack());
  EXPECT_TRUE(Action<TalentActionImmortal>(1089, {{3}, {0}})->IsPlayAttack());
  Run(*action, nullptr);
  EXPECT_TRUE(owner->IsImmortal);
  EXPECT_FALSE(owner->IsCallAttack());
  action->Deactivate();
  EXPECT_FALSE(owner->IsImmortal);
  // The heal is queued in DamageCalcManager and not applied on the spot, so the test counts
  // entries instead of reading the life.
  EXPECT_EQ(DamageCalcManager::Instance()->Count(), 1);
}

// The first parameter decides how the second is read. Type 2 takes a percentage of the power, type
// 0 the life itself. So 250 loses to the 300 already there, and 400 replaces it.
TEST_F(TalentBuffActionTest, BarrierKeepsTheStrongerLife) {
  Run(*Action<TalentActionAddBarrier>(1092, {{2}, {150}}), target.get());  // power 200 x 150%
  EXPECT_EQ(target->GetBarrier().Life(), 300);
  Run(*Action<TalentActionAddBarrier>(1092, {{0}, {250}}), target.get());
  EXPECT_EQ(target->GetBarrier().Life(), 300);
  Run(*Action<TalentActionAddBarrier>(1092, {{0}, {400}}), target.get());
  EXPECT_EQ(target->GetBarrier().Life(), 400);
}

TEST_F(TalentBuffActionTest, IndomitableRunsOnlyOnADeadlyHitThatRespectsAbilities) {
  struct Timing {
    TriggerTiming trigger;
    ActivateTiming expected;
  };
  // The three triggers that come before a fight wait for a deadly hit; an attack trigger gives no
  // timing.
  for (const Timing& t : {Timing{TriggerTiming::Passive, ActivateTiming::DeadlyForBlocker},
                          Timing{TriggerTiming::Summon, ActivateTiming::DeadlyForBlocker},
                          Timing{TriggerTiming::Sortie, ActivateTiming::DeadlyForBlocker},
                          Timing{TriggerTiming::Attack, ActivateTiming::None}}) {
    EXPECT_EQ(Action<TalentActionIndomitable>(1121, {{60}, {1}, {5}}, RangeType::Owner, t.trigger)->ActivateTiming(),
              t.expected);
  }
  auto action = Action<TalentActionIndomitable>(1121, {{60}, {1}, {5}, {7}}, RangeType::Owner, TriggerTiming::Passive);
  EXPECT_EQ(action->ExtraEffectIndex(), 5);
  EXPECT_EQ(action->ExtraEnemyIndex(), 7);
  TalentOption ignore;
  // The hit's option carries this flag. With 1 the stand is passed over, and with 0 it works as
  // usual.
  ignore.Set(TalentOption::ValueType::IsIgnoreAbility, 1);
  Run(*action, nullptr, &ignore);
  EXPECT_FALSE(owner->IsIndomitable);
  TalentOption plain;
  plain.Set(TalentOption::ValueType::IsIgnoreAbility, 0);
  Run(*action, nullptr, &plain);
  EXPECT_TRUE(owner->IsIndomitable);

  auto used = chars.Make();
  // The limit is the second parameter, 1. One use already counted reaches it, so this character
  // gets no further stand.
  used->Data->Statistics()->IndomitableCount = 1;
  // Run would pass the fixture's owner, so Execute is called directly with the used character as
  // the owner.
  action->Execute(used.get(), nullptr, &plain, nullptr);
  EXPECT_FALSE(used->IsIndomitable);
}

// Scale and position are given in hundredths: 150 becomes 1.5, 20 becomes 0.2 and -40 becomes
// -0.4.
TEST_F(TalentBuffActionTest, AuraShowsOnTheTarget) {
  auto aura = Action<TalentActionAddPlayAuraEffect>(1111, {{8}, {0}, {150}, {20}, {-40}}, RangeType::Owner);
  // The aura has its own answer for Lost. The common buff table gives None there, as the last test
  // shows.
  EXPECT_EQ(Action<TalentActionAddPlayAuraEffect>(1111, {{8}}, RangeType::Owner, TriggerTiming::Lost)->ActivateTiming(),
            ActivateTiming::Instant);
  EXPECT_EQ(aura->ActivateTiming(), ActivateTiming::BeforeCalcForAttacker);
  Run(*aura, nullptr);
  ASSERT_EQ(owner->BuffList().size(), 1u);
  const auto made = As<BuffAuraEffect>(owner->BuffList()[0]);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->AuraEffectData().AuraEffectId, 8);
  EXPECT_FLOAT_EQ(made->AuraEffectData().Scale, 1.5f);
  EXPECT_FLOAT_EQ(made->AuraEffectData().AppearPos.x, 0.2f);
  EXPECT_FLOAT_EQ(made->AuraEffectData().AppearPos.y, -0.4f);
  EXPECT_TRUE(made->AuraEffectData().AttachEffectParent);
  aura->Deactivate();
  EXPECT_TRUE(owner->BuffList().empty());
}

TEST_F(TalentBuffActionTest, ActingInvincibleOnTheTarget) {
  Run(*Action<TalentActionActingInvincible>(1106, {}), target.get());
  EXPECT_TRUE(target->IsActingInvincible);
}

// The trigger alone picks the timing: attacker triggers act before the attacker's calculation, a
// block before the blocker's, and Dead and Passive at once.
TEST_F(TalentBuffActionTest, BuffTableTimings) {
  struct Case {
    TriggerTiming trigger;
    ActivateTiming expected;
  };
  for (const Case& c :
       {Case{TriggerTiming::Attack, ActivateTiming::BeforeCalcForAttacker},
        Case{TriggerTiming::Critical, ActivateTiming::BeforeCalcForAttacker},
        Case{TriggerTiming::Block, ActivateTiming::BeforeCalcForBlocker}, Case{TriggerTiming::Dead, ActivateTiming::Instant},
        Case{TriggerTiming::Passive, ActivateTiming::Instant}, Case{TriggerTiming::Lost, ActivateTiming::None}}) {
    EXPECT_EQ(Action<TalentActionAddStun>(512, {{1}, {1}}, RangeType::Guest, c.trigger)->ActivateTiming(), c.expected);
  }
}

}  // namespace
