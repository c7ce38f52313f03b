#include "battle/units/areas/BuffArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/ranges/RangeData.h"
#include "battle/scene/camera/BattleSizeChangeManager.h"
#include "battle/talents/TalentsTestSupport.h"
#include "battle/units/buffs/BuffAuraEffect.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/buffs/cBuffTypeExpand.h"
#include "battle/units/characters/CharacterTestSupport.h"
#include "battle/units/enemies/EnemyManager.h"
#include "battle/units/players/PlayerManager.h"
#include "battle/units/tokens/TokenTestSupport.h"

namespace {

using Range = TalentDefine::Range;
using Target = BuffParamData::BuffTarget;

// Base power of the test characters is 200; an area buff of PowerActualPlus 50 makes it 250.
constexpr int kBase = 200;
constexpr int kBuffed = 250;

class BuffAreaTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(world.loaded); }
  void TearDown() override {
    BuffManager::Instance()->Clear();
    ClearField();
  }

  // An enemy of the enemy manager (which the buff pass visits) at x, of the world's row or data.
  engine::Ref<Enemy> OnField(float x = 0.f, std::shared_ptr<EnemyData> data = nullptr) {
    auto c = EnemyManager::Instance()->AddBattleObject(std::make_shared<CreateElementEnemyData>(
        data != nullptr ? std::move(data) : world.Data(), std::vector<cMapPointData1>{}, false, 0, 0, false, 0, 0.f, 0,
        false, "", false, false, CreateElementEnemyData::InvalidSlaveMasterAppIndex, std::vector<int>{}));
    c->SetPosition({x, 0.f, 0.f}, false);
    // An enemy takes its attack range from its data in its buff update; until its first one its
    // range is 0. Settle it here as its first tick would, so a centre shows its real range.
    BuffManager::Instance()->UpdateBuffStatus(c.get());
    return c;
  }
  static void ClearField() {
    PlayerManager::Instance()->Clear();
    EnemyManager::Instance()->Clear();
    TokenManager::Instance()->Clear();
  }
  static std::shared_ptr<BuffBase> Buff(eBuffType type, int value, int terminal, int priority = 0) {
    BuffParamData::Params params;
    params.Param = value;
    auto buff = cBuffTypeExpand::CreateBuff(type, params, terminal, nullptr, CharacterStatus::Type::None);
    buff->SetPriority(priority);
    return buff;
  }
  static std::shared_ptr<BuffBase> Plus50(int terminal = 0) { return Buff(eBuffType::PowerActualPlus, 50, terminal); }
  // An area laid on centre the way the talent layer lays it.
  static std::shared_ptr<BuffArea> Lay(std::shared_ptr<BuffBase> buff, Range range, BattleObject* centre,
                                       std::shared_ptr<InvokingCondition> condition = nullptr, bool isSpecialRange = false) {
    auto area =
        std::make_shared<BuffArea>(std::move(buff), std::move(condition), range, isSpecialRange,
                                   centre != nullptr ? centre->Data : nullptr, range == Range::All ? nullptr : centre);
    BuffManager::Instance()->AddAreaBuff(area);
    return area;
  }
  static void Pass() { BuffManager::Instance()->Action(); }
  // What the area buffs give a unit of that data previewed at x.
  static int PreviewPower(const CharacterDataBase* data, float x) {
    BuffParamData param;
    BuffManager::Instance()->UpdateBuffStatus(data, param, {x, 0.f, 0.f});
    return param.CalcParamNum(kBase, Target::Power);
  }

  chara_test::CharacterWorld world;
};

TEST_F(BuffAreaTest, AnAllAreaWithoutConditionBuffsEveryPlayerEnemyAndTokenInEveryTick) {
  auto player = tokens_test::Unit(kBase);
  auto enemy = OnField();
  ASSERT_NE(enemy, nullptr);
  auto token = tokens_test::Field({30.f, 0.f, 0.f}, kBase);
  Lay(Plus50(), Range::All, nullptr);
  for (int tick = 0; tick < 3; ++tick) {
    Pass();
    EXPECT_EQ(player->Power(), kBuffed) << tick;
    EXPECT_EQ(enemy->Power(), kBuffed) << tick;
    EXPECT_EQ(token->Power(), kBuffed) << tick;
  }
  EXPECT_EQ(BuffManager::Instance()->AreaBuffList().size(), 1u);
}

TEST_F(BuffAreaTest, ASingleAreaCoversItsCentreAloneWhateverTheCentresRange) {
  auto centre = OnField(0.f);
  auto beside = OnField(0.1f);
  Lay(Plus50(), Range::Single, centre.get());
  // A centre without an attack range keeps the buff laid on it.
  world.row.attackRange = -1;
  auto rangeless = OnField(0.f);
  Lay(Plus50(), Range::Single, rangeless.get());
  Pass();
  EXPECT_EQ(centre->Power(), kBuffed);
  EXPECT_EQ(beside->Power(), kBase);
  EXPECT_LT(rangeless->GetRangeData()->Range(), 0);
  EXPECT_EQ(rangeless->Power(), kBuffed);
}

TEST_F(BuffAreaTest, ALimitedPermanentAreaEndsInTheTickAfterItsCentreIsLostEvenIfTheUnitReturns) {
  struct Case {
    int terminal;
    bool endsWithCentre;
  };
  for (const Case c : {Case{BuffBase::LimitedPermanentTime, true}, Case{-1, false}}) {
    SCOPED_TRACE(c.terminal);
    auto centre = OnField();
    const auto data = std::static_pointer_cast<EnemyData>(centre->Data);
    const auto area = Lay(Plus50(c.terminal), Range::Single, centre.get());
    Pass();
    EXPECT_EQ(centre->Power(), kBuffed);
    EXPECT_FALSE(area->IsArrivalTerminal());
    centre->FinalLost();
    EXPECT_EQ(area->CheckLimitedPermanentTerminal(), c.endsWithCentre);
    Pass();
    EXPECT_EQ(BuffManager::Instance()->AreaBuffList().empty(), c.endsWithCentre);
    // The unit comes back as a new object of the same data.
    engine::DestroyImmediate(engine::Ref<engine::GameObject>(centre->gameObject()));
    auto back = OnField(0.f, data);
    Pass();
    EXPECT_EQ(back->Power(), c.endsWithCentre ? kBase : kBuffed);
    BuffManager::Instance()->Clear();
    ClearField();
  }
}

TEST_F(BuffAreaTest, AnAreaLaidOnAUnitFollowsItToItsNextObject) {
  auto centre = OnField();
  auto data = centre->Data;
  const auto area = Lay(Plus50(), Range::Multi, centre.get());
  EXPECT_FALSE(area->IsNeedCenterObjectUpdate());
  engine::DestroyImmediate(engine::Ref<engine::GameObject>(centre->gameObject()));
  EXPECT_EQ(area->CenterObject(), nullptr);
  EXPECT_TRUE(area->IsNeedCenterObjectUpdate());
  // While no object of that data stands on the field, nothing is covered.
  auto other = OnField();
  Pass();
  EXPECT_EQ(other->Power(), kBase);
  auto first = OnField(0.f, std::static_pointer_cast<EnemyData>(data));
  auto last = OnField(5.f, std::static_pointer_cast<EnemyData>(data));
  Pass();
  // The last object of the data in manager order becomes the centre; the pass that rebinds buffs.
  EXPECT_EQ(area->CenterObject(), last.get());
  EXPECT_EQ(last->Power(), kBuffed);
  EXPECT_EQ(first->Power(), kBase);
  EXPECT_FALSE(area->IsNeedCenterObjectUpdate());

  // An area over the whole map, or one not laid on a unit, never looks for a centre.
  const auto all = Lay(Plus50(), Range::All, first.get());
  EXPECT_FALSE(all->IsNeedCenterObjectUpdate());
  BuffArea unbound(Plus50(), nullptr, Range::Multi, false, nullptr, nullptr);
  EXPECT_FALSE(unbound.IsNeedCenterObjectUpdate());
}

TEST_F(BuffAreaTest, AMultiAreaCoversWhatReachesIntoTheCentresRange) {
  // Range 150 around the centre, receive range 40: reach 1.9 map units.
  auto centre = OnField(0.f);
  auto enemy = OnField(1.8f);
  Lay(Plus50(), Range::Multi, centre.get());
  for (const auto& [x, expected] : std::vector<std::pair<float, int>>{{1.8f, kBuffed}, {1.95f, kBase}, {1.f, kBuffed}}) {
    enemy->SetPosition({x, 0.f, 0.f}, false);
    Pass();
    EXPECT_EQ(enemy->Power(), expected) << x;
  }
  // A centre with a negative range covers nothing, not even what stands on it.
  BuffManager::Instance()->Clear();
  world.row.attackRange = -1;
  auto rangeless = OnField(1.f);
  Lay(Plus50(), Range::Multi, rangeless.get());
  Pass();
  EXPECT_EQ(enemy->Power(), kBase);
  EXPECT_EQ(rangeless->Power(), kBase);
}

TEST_F(BuffAreaTest, ACentreWhoseOwnUpdateResizesItsRangeCoversByTheNewRangeTheObjectsAfterIt) {
  // Range 150 and receive range 40 reach 1.9 map units; 100 more reach 2.9. The centre is updated
  // first in the pass, the others after it.
  struct Case {
    eBuffType type;
    int value;
    float x;
    int expected;
  };
  for (const Case c : {Case{eBuffType::AttackRangeActualPlus, 100, 2.5f, kBuffed},
                       Case{eBuffType::AttackRangeActualMinus, 100, 1.5f, kBase},
                       Case{eBuffType::AttackRangeActualPlus, 0, 1.5f, kBuffed}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto centre = OnField(0.f);
    auto enemy = OnField(c.x);
    Lay(Plus50(), Range::Multi, centre.get());
    centre->AddBuff(Buff(c.type, c.value, 0));
    Pass();
    EXPECT_EQ(enemy->Power(), c.expected);
    BuffManager::Instance()->Clear();
    ClearField();
  }
}

TEST_F(BuffAreaTest, ACentreSetUpAnewWhoseFillHoldsCoversByItsNewRangeTheObjectsAfterItInThatPass) {
  // The centre's buffs and areas stay, so its update holds its fill; only its figures are derived
  // again, from the new data's range. It comes first in the pass: the objects after it, whose
  // covers were kept, must be answered by that range in the same pass.
  struct Case {
    int range;
    float x;
    int before;
    int after;
  };
  // Range 150 and receive range 40 reach 1.9 map units; 250 reach 2.9, 50 reach 0.9.
  for (const Case c : {Case{250, 2.5f, kBase, kBuffed}, Case{50, 1.5f, kBuffed, kBase}}) {
    SCOPED_TRACE(c.range);
    auto centre = OnField(0.f);
    auto enemy = OnField(c.x);
    Lay(Plus50(), Range::Multi, centre.get());
    for (int pass = 0; pass < 2; ++pass) Pass();
    ASSERT_EQ(enemy->Power(), c.before);
    cEnemyData row = world.row;
    row.attackRange = c.range;
    centre->Setup(std::make_shared<EnemyData>(std::make_shared<cEnemyData>(row), 100));
    Pass();
    EXPECT_EQ(centre->GetRangeData()->Range(), c.range);
    EXPECT_EQ(enemy->Power(), c.after);
    Pass();
    EXPECT_EQ(enemy->Power(), c.after);
    BuffManager::Instance()->Clear();
    ClearField();
  }
}

// A buff whose first action makes a change the pass must see, as a talent it gives or stops may
// (laying or taking back an area, adding a condition row).
class ChangingBuff : public BuffBase {
 public:
  explicit ChangingBuff(std::function<void()> change)
      : BuffBase(eBuffType::PowerActualPlus, 0), m_change(std::move(change)) {}
  void BuffAction(BattleObject*, BuffParamData&) override {
    if (m_change) std::exchange(m_change, nullptr)();
  }

 private:
  std::function<void()> m_change;
};

TEST_F(BuffAreaTest, AnAnswerKeptFromThePassBeforeHoldsUntilAMoveOrAChangeOfTheCircleOrBodyCouldChangeIt) {
  // Range 150 around the centre, receive range 40: reach 1.9 map units. Each step changes one
  // thing between passes; the object then has what a fresh check of the area answers of it.
  auto centre = OnField(0.f);
  auto enemy = OnField(1.f);
  const auto condition = talents_test::Condition({talents_test::Row(eTalentCondType::IsEnemyUnit, {1})});
  const auto area = Lay(Plus50(), Range::Multi, centre.get(), condition);
  const auto edge = [](int ulps) {
    float x = 1.9f;
    for (; ulps > 0; --ulps) x = std::nextafter(x, 3.f);
    for (; ulps < 0; ++ulps) x = std::nextafter(x, 0.f);
    return x;
  };
  const auto at = [&enemy](float x, float y = 0.f) { return [&enemy, x, y] { enemy->SetPosition({x, y, 0.f}, false); }; };
  const auto centreAt = [&centre](float x) { return [&centre, x] { centre->SetPosition({x, 0.f, 0.f}, false); }; };
  const auto receive = [&enemy](int range) { return [&enemy, range] { enemy->ReceiveRangeData()->SetRange(range); }; };
  const auto rate = [](float r) { return [r] { BattleSizeChangeManager::SetSizeRate(r); }; };
  // The centre takes its range from its data and buffs in its own update, first in the pass.
  const auto shrink = Buff(eBuffType::AttackRangeActualMinus, 100, 0);
  struct Step {
    const char* what;
    std::function<void()> change;
    // 0: as the check answers it, at the edge where rounding decides.
    int expected;
  };
  const std::vector<Step> steps = {
      {"inside", at(1.f), kBuffed},
      {"standing", [] {}, kBuffed},
      {"a step further in", at(0.9f), kBuffed},
      {"a hair inside the edge", at(edge(-1)), 0},
      {"on the edge", at(edge(0)), 0},
      {"a hair past it", at(edge(1)), 0},
      {"two hairs past it", at(edge(2)), 0},
      {"back on it", at(edge(0)), 0},
      {"past it off the axis", at(1.8f, 0.7f), kBase},
      {"standing outside", [] {}, kBase},
      {"crossing back in by a step", at(1.8f, 0.5f), kBuffed},
      {"far outside", at(5.f), kBase},
      {"the centre follows it", centreAt(4.f), kBuffed},
      {"the centre goes back", centreAt(0.f), kBase},
      {"back inside", at(1.5f), kBuffed},
      {"the centre's range shrinks", [&] { centre->AddBuff(shrink); }, kBase},
      {"and grows again", [&] { centre->RemoveBuff(shrink); }, kBuffed},
      {"a larger body outside",
       [&] {
         at(2.f)();
         receive(60)();
       },
       kBuffed},
      {"a smaller body where it stands", receive(40), kBase},
      {"the battle grows the ranges", rate(1.25f), kBuffed},
      {"the centre's range no longer grows with it", [&] { centre->GetRangeData()->m_useLargeSizeRate = false; }, kBase},
      {"it grows again", [&] { centre->GetRangeData()->m_useLargeSizeRate = true; }, kBuffed},
      {"the battle's size as it was", rate(1.f), kBase},
      {"inside again", at(1.f), kBuffed},
      {"acting invincible, which the area passes by", [&] { enemy->IsActingInvincible = true; }, kBase},
      {"no longer", [&] { enemy->IsActingInvincible = false; }, kBuffed},
      {"indomitable, which the condition's gate holds off", [&] { enemy->IsIndomitable = true; }, kBase},
      {"the condition's gate lifted", [&] { condition->SetIsIgnoreAbility(true); }, kBuffed},
      {"another condition's row added", [] { talents_test::Condition({talents_test::Row(eTalentCondType::IsBoss, {1})}); },
       kBuffed},
      {"the gate back, not indomitable",
       [&] {
         condition->SetIsIgnoreAbility(false);
         enemy->IsIndomitable = false;
       },
       kBuffed},
      // The centre comes first in the pass: the row counts for the enemy in the same pass.
      {"a row asking an id the enemy lacks, added within the pass",
       [&] {
         centre->AddBuff(std::make_shared<ChangingBuff>([&] { condition->AddCondition(eTalentCondType::CharaId, 999); }));
       },
       kBase},
      {"standing inside with it", [] {}, kBase},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    Pass();
    const int covered = area->CheckTarget(enemy.get()) ? kBuffed : kBase;
    EXPECT_EQ(enemy->Power(), covered);
    if (step.expected != 0) {
      EXPECT_EQ(enemy->Power(), step.expected);
    }
  }
  BattleSizeChangeManager::SetSizeRate(1.f);
}

TEST_F(BuffAreaTest, AKeptAnswerFollowsACentreLaterInThePassAndAreasReorderedByPriority) {
  // The object comes before both centres in the pass; each centre's range reaches 1.9.
  auto enemy = OnField(2.5f);
  auto near = OnField(0.f);
  auto far = OnField(10.f);
  const auto plus10 = Buff(eBuffType::PowerActualPlus, 10, 0, 1);
  const auto plus50 = Plus50();
  Lay(plus50, Range::Multi, near.get());
  Lay(plus10, Range::Multi, far.get());
  const auto grow = Buff(eBuffType::AttackRangeActualPlus, 100, 0);
  struct Step {
    const char* what;
    std::function<void()> change;
    int expected;
  };
  const std::vector<Step> steps = {
      {"outside both", [] {}, kBase},
      {"kept outside", [] {}, kBase},
      // Its turn comes before the centre's own update grows the range: from the pass after on.
      {"the near centre's range grows after its turn", [&] { near->AddBuff(grow); }, kBase},
      {"covered by the grown range", [] {}, kBuffed},
      {"kept", [] {}, kBuffed},
      {"the range as it was, after its turn", [&] { near->RemoveBuff(grow); }, kBuffed},
      {"outside again", [] {}, kBase},
      {"in the near area",
       [&] {
         enemy->SetPosition({1.f, 0.f, 0.f}, false);
       },
       kBuffed},
      // The areas change places in the list: the covering area's place is that of the other.
      {"in the far area alone, the areas reordered",
       [&] {
         enemy->SetPosition({9.f, 0.f, 0.f}, false);
         plus50->SetPriority(2);
       },
       kBase + 10},
      {"kept there", [] {}, kBase + 10},
      {"in the near area, which now comes last",
       [&] {
         enemy->SetPosition({1.f, 0.f, 0.f}, false);
       },
       kBuffed},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    Pass();
    EXPECT_EQ(enemy->Power(), step.expected);
  }
}

TEST_F(BuffAreaTest, AnObjectIsAnsweredByWhereItStandsWhenTheObjectsBeforeItInThePassComeAndGo) {
  // Range 150 around the centre: an object 1.85 from it is covered with receive range 40, not 20.
  auto centre = OnField(0.f);
  Lay(Plus50(), Range::Multi, centre.get());
  std::vector<engine::Ref<Enemy>> row;
  for (int i = 0; i < 6; ++i) {
    row.push_back(OnField(i % 2 == 0 ? 1.85f : 5.f));
    if (i % 3 == 2) row.back()->ReceiveRangeData()->SetRange(20);
  }
  const auto expectCovered = [&row](const char* when) {
    SCOPED_TRACE(when);
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (row[i] == nullptr) continue;
      const bool reaches = row[i]->GetPosition().x < 2.f && row[i]->ReceiveRange() == 40;
      EXPECT_EQ(row[i]->Power(), reaches ? kBuffed : kBase) << i;
    }
  };
  Pass();
  expectCovered("first pass");
  Pass();
  expectCovered("kept");
  for (const std::size_t gone : {std::size_t{1}, std::size_t{2}}) {
    engine::DestroyImmediate(engine::Ref<engine::GameObject>(row[gone]->gameObject()));
    row[gone] = nullptr;
  }
  row.push_back(OnField(1.85f));
  row.back()->ReceiveRangeData()->SetRange(20);
  Pass();
  expectCovered("after some are gone");
  // The last one gives way to another where it stood, with a smaller body.
  engine::DestroyImmediate(engine::Ref<engine::GameObject>(row.back()->gameObject()));
  row.back() = OnField(1.85f);
  row.back()->ReceiveRangeData()->SetRange(20);
  Pass();
  expectCovered("a new one where the last stood");
}

TEST(BuffAreaCircleTest, AnObjectMovingLessThanTheMarginFromWhereItStoodGetsTheSameAnswer) {
  // Near the edge, by many steps of its last place, in every direction, at several rates: a move
  // shorter than the margin never changes what the float test answers.
  using Circle = BuffArea::PassCheck::Circle;
  const Circle circles[] = {{{0.f, 0.f}, 150, eRangeShape::Circle, 1.f},
                            {{-3.25f, 7.5f}, 210, eRangeShape::Circle, 1.25f},
                            {{12.f, -0.5f}, 33, eRangeShape::Circle, 0.75f}};
  uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  int kept = 0;
  for (const Circle& circle : circles) {
    const int receive = 40;
    const int64_t reachUnits = static_cast<int64_t>(RangeData::ScaleByRate(receive, circle.rate)) +
                               RangeData::ScaleByRate(circle.rangeUnits, circle.rate);
    const float reach = static_cast<float>(reachUnits) / 100.f;
    for (int i = 0; i < 400; ++i) {
      const float angle = next() * 6.2831853f;
      const float distance = reach * (0.999f + 0.002f * next()) + (i % 4 == 0 ? (next() - 0.5f) * 0.5f : 0.f);
      const engine::Vector3 from{circle.center.x + distance * std::cos(angle), circle.center.y + distance * std::sin(angle),
                                 0.f};
      double margin = -1.0;
      const bool covers = BuffArea::PassCheck::CircleCovers(circle, from, receive, margin);
      EXPECT_GE(margin, 0.0);
      EXPECT_EQ(covers, RangeData::CircleReaches(from, circle.center, reachUnits));
      if (margin <= 0.0) continue;
      ++kept;
      for (int j = 0; j < 8; ++j) {
        const float turn = next() * 6.2831853f;
        const float step = static_cast<float>(margin) * 0.999f * next();
        const engine::Vector3 to{from.x + step * std::cos(turn), from.y + step * std::sin(turn), 0.f};
        const double dx = static_cast<double>(to.x) - from.x;
        const double dy = static_cast<double>(to.y) - from.y;
        if (dx * dx + dy * dy >= margin * margin) continue;
        double unused = 0.0;
        EXPECT_EQ(BuffArea::PassCheck::CircleCovers(circle, to, receive, unused), covers)
            << "from " << from.x << "," << from.y << " to " << to.x << "," << to.y;
      }
    }
  }
  EXPECT_GT(kept, 600);
}

TEST_F(BuffAreaTest, AnAreaLaidOrTakenBackWithinAPassCountsForTheObjectsAfterIt) {
  auto first = OnField(0.f);
  auto second = OnField(1.f);
  const auto taken = Lay(Buff(eBuffType::PowerActualPlus, 10, 0), Range::All, nullptr);
  const auto laid = std::make_shared<BuffArea>(Buff(eBuffType::PowerActualPlus, 30, 0), nullptr, Range::All);
  first->AddBuff(std::make_shared<ChangingBuff>([laid, taken] {
    BuffManager::Instance()->AddAreaBuff(laid);
    BuffManager::Instance()->RemoveAreaBuff(taken);
  }));
  Pass();
  // The first object's own buff runs before its areas: it already sees the list as changed.
  EXPECT_EQ(first->Power(), kBase + 30);
  EXPECT_EQ(second->Power(), kBase + 30);
  Pass();
  EXPECT_EQ(second->Power(), kBase + 30);
  ASSERT_EQ(BuffManager::Instance()->AreaBuffList().size(), 1u);
  EXPECT_EQ(BuffManager::Instance()->AreaBuffList()[0], laid);
}

// Taken back by the last area an object's walk finds, and held by nothing else, an area is gone
// before the walk could take the list again: nothing in the pass reads it after that.
TEST_F(BuffAreaTest, AnAreaTakenBackAndLetGoAtTheEndOfAnObjectsWalkIsNotReadAgain) {
  auto centre = OnField(0.f);
  auto other = OnField(1.f);
  std::shared_ptr<BuffArea> taken = Lay(Plus50(), Range::Multi, centre.get(),
                                        talents_test::Condition({talents_test::Row(eTalentCondType::IsEnemyUnit, {1})}));
  Lay(std::make_shared<ChangingBuff>([&taken] {
        BuffManager::Instance()->RemoveAreaBuff(taken);
        taken.reset();
        // A talent given with it makes conditions of its own.
        talents_test::Condition({talents_test::Row(eTalentCondType::IsBoss, {1})});
      }),
      Range::All, nullptr);
  Pass();
  EXPECT_EQ(centre->Power(), kBuffed) << "covered before the area was taken back";
  EXPECT_EQ(other->Power(), kBase);
  Pass();
  EXPECT_EQ(centre->Power(), kBase);
  EXPECT_EQ(BuffManager::Instance()->AreaBuffList().size(), 1u);
}

TEST_F(BuffAreaTest, ASpecialRangeAreaUsesTheCentresSpecialRange) {
  auto centre = OnField(0.f);
  auto near = OnField(1.f);
  auto far = OnField(4.f);
  centre->SetSpecialRangeData(eRangeShape::Circle, 400, 0, 0);
  Lay(Plus50(), Range::Multi, centre.get(), nullptr, true);
  Pass();
  EXPECT_EQ(near->Power(), kBuffed);
  EXPECT_EQ(far->Power(), kBuffed);
  centre->SetSpecialRangeData(eRangeShape::Circle, 50, 0, 0);
  Pass();
  EXPECT_EQ(near->Power(), kBase);
}

TEST_F(BuffAreaTest, AnActingInvincibleObjectGetsOnlyAPowerFixedArea) {
  struct Case {
    eBuffType type;
    int value;
    int expected;
  };
  for (const Case c : {Case{eBuffType::PowerFixed, 700, 700}, Case{eBuffType::PowerActualPlus, 50, kBase}}) {
    auto unit = OnField();
    unit->IsActingInvincible = true;
    const auto area = Lay(Buff(c.type, c.value, 0), Range::All, nullptr);
    Pass();
    EXPECT_EQ(unit->Power(), c.expected) << static_cast<int>(c.type);
    BuffManager::Instance()->RemoveAreaBuff(area);
    ClearField();
  }
}

TEST_F(BuffAreaTest, TheActivationConditionIsTestedForEachObject) {
  world.row.id = 78;
  auto other = OnField(0.f);
  world.row.id = 77;
  auto unit = OnField(0.f);
  Lay(Plus50(), Range::All, nullptr, talents_test::Condition({talents_test::Row(eTalentCondType::CharaId, {77})}));
  Pass();
  EXPECT_EQ(unit->Power(), kBuffed);
  EXPECT_EQ(other->Power(), kBase);
}

TEST_F(BuffAreaTest, ATypeConditionAnswersEveryObjectByItsTypeTheIndomitableGateAndRowsAddedLater) {
  auto player = tokens_test::Unit(kBase);
  auto enemy = OnField(0.f);
  auto indomitable = OnField(1.f);
  auto token = tokens_test::Field({30.f, 0.f, 0.f}, kBase);
  indomitable->IsIndomitable = true;
  const auto condition = talents_test::Condition({talents_test::Row(eTalentCondType::IsEnemyUnit, {1})});
  Lay(Plus50(), Range::All, nullptr, condition);
  for (int tick = 0; tick < 2; ++tick) {
    Pass();
    EXPECT_EQ(player->Power(), kBase) << tick;
    EXPECT_EQ(enemy->Power(), kBuffed) << tick;
    EXPECT_EQ(indomitable->Power(), kBase) << tick;  // an indomitable object answers no such condition
    EXPECT_EQ(token->Power(), kBase) << tick;
  }
  // The gate is asked each time, not kept with the type's answer.
  indomitable->IsIndomitable = false;
  enemy->IsIndomitable = true;
  Pass();
  EXPECT_EQ(indomitable->Power(), kBuffed);
  EXPECT_EQ(enemy->Power(), kBase);
  enemy->IsIndomitable = false;
  // A row added to the shared condition counts from the next pass: no enemy here is a boss.
  condition->AddCondition(eTalentCondType::IsBoss, 1);
  Pass();
  EXPECT_EQ(enemy->Power(), kBase);
  EXPECT_EQ(indomitable->Power(), kBase);
  // A row that asks more than the type is asked of every object.
  const auto byId = talents_test::Condition(
      {talents_test::Row(eTalentCondType::IsEnemyUnit, {1}), talents_test::Row(eTalentCondType::CharaId, {79})});
  BuffManager::Instance()->Clear();
  Lay(Plus50(), Range::All, nullptr, byId);
  world.row.id = 79;
  auto matching = OnField(2.f);
  Pass();
  EXPECT_EQ(matching->Power(), kBuffed);
  EXPECT_EQ(enemy->Power(), kBase);
  EXPECT_EQ(player->Power(), kBase);
}

TEST_F(BuffAreaTest, ATypeConditionChangedWithinAPassIsAskedAfreshOfTheObjectsAfterTheChange) {
  // Three enemies in pass order: the first is answered before the change, the second makes it in
  // its own buff's action (before its areas), the third comes after it.
  struct Case {
    const char* name;
    std::function<void(InvokingCondition&)> change;
    bool lastIndomitable;
    std::array<int, 3> expected;
    bool claimed;
  };
  const auto exclusiveRow = talents_test::Row(eTalentCondType::Exclusive, {501, 2});
  const Case cases[] = {
      {"unchanged", [](InvokingCondition&) {}, false, {kBuffed, kBuffed, kBuffed}, false},
      {"boss row added",
       [](InvokingCondition& c) { c.AddCondition(eTalentCondType::IsBoss, 1); },
       false,
       {kBuffed, kBase, kBase},
       false},
      // No longer asks the type alone: the second claims the id, and the claim turns the third away.
      {"exclusive row added",
       [&exclusiveRow](InvokingCondition& c) { c.Add(&exclusiveRow); },
       false,
       {kBuffed, kBuffed, kBase},
       true},
      {"indomitable, unchanged", [](InvokingCondition&) {}, true, {kBuffed, kBuffed, kBase}, false},
      {"ability ignored",
       [](InvokingCondition& c) { c.SetIsIgnoreAbility(true); },
       true,
       {kBuffed, kBuffed, kBuffed},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InvokingCondition::Clear();
    const auto condition = talents_test::Condition({talents_test::Row(eTalentCondType::IsEnemyUnit, {1})});
    const std::array<engine::Ref<Enemy>, 3> enemies{OnField(0.f), OnField(1.f), OnField(2.f)};
    enemies[2]->IsIndomitable = c.lastIndomitable;
    Lay(Plus50(), Range::All, nullptr, condition);
    enemies[1]->AddBuff(std::make_shared<ChangingBuff>([&c, condition] { c.change(*condition); }));
    Pass();
    for (std::size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(enemies[i]->Power(), c.expected[i]) << i;
    EXPECT_EQ(InvokingCondition::IsExclusiveRegistered(501), c.claimed);
    BuffManager::Instance()->Clear();
    ClearField();
  }
  InvokingCondition::Clear();
}

// Notes each object it reaches with its tag, and makes a change on its first action.
class NotingBuff : public BuffBase {
 public:
  using Log = std::vector<std::pair<const BattleObject*, char>>;
  NotingBuff(eBuffType type, char tag, Log& log, std::function<void()> change = nullptr)
      : BuffBase(type, 0), m_tag(tag), m_log(log), m_change(std::move(change)) {}
  void BuffAction(BattleObject* target, BuffParamData&) override {
    m_log.emplace_back(target, m_tag);
    if (m_change) std::exchange(m_change, nullptr)();
  }

 private:
  char m_tag;
  Log& m_log;
  std::function<void()> m_change;
};

// The log as "name:tags" per object in the order reached, e.g. "P:ap E1:ae".
std::string Render(const NotingBuff::Log& log, const std::vector<std::pair<const BattleObject*, std::string>>& names) {
  std::string out;
  const BattleObject* last = nullptr;
  for (const auto& [object, tag] : log) {
    if (object != last || out.empty()) {
      const auto it = std::find_if(names.begin(), names.end(), [object](const auto& n) { return n.first == object; });
      out += (out.empty() ? "" : " ") + (it != names.end() ? it->second : std::string("?")) + ":";
      last = object;
    }
    out += tag;
  }
  return out;
}

TEST_F(BuffAreaTest, EachKindOfObjectGetsTheAreasThatPassItInListOrder) {
  // Tags in list order: a everyone, p player type, e enemy type, t token type, s single on E1,
  // f a power fixed (reaches the acting invincible) of enemy type, i by id 77, m multi on E1, c
  // everyone within E1's range (an all area laid with a centre), everyone once E1 is gone.
  NotingBuff::Log log;
  world.row.id = 77;
  auto e1 = OnField(0.f);
  world.row.id = 78;
  auto e2 = OnField(1.f);
  auto e3 = OnField(1.f);
  e3->IsIndomitable = true;
  auto e4 = OnField(1.f);
  e4->IsActingInvincible = true;
  auto e5 = OnField(1.5f);
  auto far = OnField(5.f);
  auto player = tokens_test::Unit(kBase);
  player->SetPosition({20.f, 0.f, 0.f}, false);
  auto token = tokens_test::Field({30.f, 0.f, 0.f}, kBase);
  const auto noting = [&log](char tag, eBuffType type = eBuffType::PowerActualPlus) {
    return std::make_shared<NotingBuff>(type, tag, log);
  };
  const auto typeCondition = [](eTalentCondType type) { return talents_test::Condition({talents_test::Row(type, {1})}); };
  Lay(noting('a'), Range::All, nullptr);
  Lay(noting('p'), Range::All, nullptr, typeCondition(eTalentCondType::IsPlayerUnit));
  Lay(noting('e'), Range::All, nullptr, typeCondition(eTalentCondType::IsEnemyUnit));
  Lay(noting('t'), Range::All, nullptr, typeCondition(eTalentCondType::IsToken));
  Lay(noting('s'), Range::Single, e1.get());
  Lay(noting('f', eBuffType::PowerFixed), Range::All, nullptr, typeCondition(eTalentCondType::IsEnemyUnit));
  Lay(noting('i'), Range::All, nullptr, talents_test::Condition({talents_test::Row(eTalentCondType::CharaId, {77})}));
  Lay(noting('m'), Range::Multi, e1.get());
  BuffManager::Instance()->AddAreaBuff(
      std::make_shared<BuffArea>(noting('c'), nullptr, Range::All, false, e1->Data, e1.get()));
  const std::vector<std::pair<const BattleObject*, std::string>> names{
      {player.get(), "P"}, {e1.get(), "E1"}, {e2.get(), "E2"}, {e3.get(), "E3"},
      {e4.get(), "E4"},    {e5.get(), "E5"}, {far.get(), "F"}, {token.get(), "T"}};
  // A token is of the player's type too; the indomitable answers no type condition; the acting
  // invincible gets the power fixed alone.
  const std::string expected = "P:ap E1:aesfimc E2:aefmc E3:amc E4:f E5:aefmc F:aef T:apt";
  for (int pass = 0; pass < 2; ++pass) {
    log.clear();
    Pass();
    EXPECT_EQ(Render(log, names), expected) << pass;
  }
  // An object asked on its own gets the same.
  log.clear();
  BuffManager::Instance()->UpdateBuffStatus(e3.get());
  EXPECT_EQ(Render(log, names), "E3:amc");
  // Its gates are read on each turn: the kind it falls into changes with them.
  e3->IsIndomitable = false;
  e4->IsActingInvincible = false;
  log.clear();
  Pass();
  EXPECT_EQ(Render(log, names), "P:ap E1:aesfimc E2:aefmc E3:aefmc E4:aefmc E5:aefmc F:aef T:apt");
  // With its centre gone, the single and the multi area admit no one from the next pass on, and
  // the all area reaches everyone.
  engine::DestroyImmediate(engine::Ref<engine::GameObject>(e1->gameObject()));
  log.clear();
  Pass();
  EXPECT_EQ(Render(log, names), "P:apc E2:aefc E3:aefc E4:aefc E5:aefc F:aefc T:aptc");
}

TEST_F(BuffAreaTest, AnAreasActionThatChangesTheListOrAConditionCountsForTheRestOfThatObjectsAreas) {
  struct Case {
    const char* name;
    std::function<void(InvokingCondition&, const std::shared_ptr<BuffArea>&)> change;
    std::string expected;
  };
  NotingBuff::Log log;
  const Case cases[] = {
      {"nothing", [](InvokingCondition&, const std::shared_ptr<BuffArea>&) {}, "E1:abc E2:abc"},
      // Laid at the list's end, it is walked for the same object.
      {"an area laid",
       [](InvokingCondition&, const std::shared_ptr<BuffArea>& laid) { BuffManager::Instance()->AddAreaBuff(laid); },
       "E1:abcz E2:abcz"},
      // The enemy-type condition of b now asks for a boss too.
      {"a row added",
       [](InvokingCondition& c, const std::shared_ptr<BuffArea>&) { c.AddCondition(eTalentCondType::IsBoss, 1); },
       "E1:ac E2:ac"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    InvokingCondition::Clear();
    auto e1 = OnField(0.f);
    auto e2 = OnField(1.f);
    const auto condition = talents_test::Condition({talents_test::Row(eTalentCondType::IsEnemyUnit, {1})});
    const auto laid =
        std::make_shared<BuffArea>(std::make_shared<NotingBuff>(eBuffType::PowerActualPlus, 'z', log), nullptr, Range::All);
    Lay(std::make_shared<NotingBuff>(eBuffType::PowerActualPlus, 'a', log,
                                     [&c, condition, laid] { c.change(*condition, laid); }),
        Range::All, nullptr);
    Lay(std::make_shared<NotingBuff>(eBuffType::PowerActualPlus, 'b', log), Range::All, nullptr, condition);
    Lay(std::make_shared<NotingBuff>(eBuffType::PowerActualPlus, 'c', log), Range::All, nullptr);
    Pass();
    EXPECT_EQ(Render(log, {{e1.get(), "E1"}, {e2.get(), "E2"}}), c.expected);
    BuffManager::Instance()->Clear();
    ClearField();
  }
  InvokingCondition::Clear();
}

TEST_F(BuffAreaTest, AMultiAreasConditionClaimsItsExclusiveIdEvenForAnObjectOutOfRange) {
  // Range 150 around the centre, receive range 40: the enemy at 5 is out of reach. The condition
  // is asked before the range: one that claims an id claims it for an object out of reach too.
  struct Case {
    std::vector<cAbilityTrigger> rows;
    float x;
    int expected;
    bool claimed;
  };
  const auto enemyRow = talents_test::Row(eTalentCondType::IsEnemyUnit, {1});
  const auto playerRow = talents_test::Row(eTalentCondType::IsPlayerUnit, {1});
  const auto claimRow = talents_test::Row(eTalentCondType::Exclusive, {501, 2});
  for (const Case& c :
       {Case{{enemyRow}, 1.f, kBuffed, false}, Case{{enemyRow}, 5.f, kBase, false}, Case{{playerRow}, 1.f, kBase, false},
        Case{{claimRow}, 5.f, kBase, true}, Case{{claimRow}, 1.f, kBuffed, true}}) {
    SCOPED_TRACE(testing::Message() << c.rows[0].type << " at " << c.x);
    InvokingCondition::Clear();
    auto centre = OnField(0.f);
    auto enemy = OnField(c.x);
    // Laid on the centre, the area also covers it: the claim is made on the centre's turn then.
    // Asked of the other enemy alone, it shows the order.
    Lay(Plus50(), Range::Multi, centre.get(), talents_test::Condition(c.rows));
    centre->IsIndomitable = true;
    Pass();
    EXPECT_EQ(enemy->Power(), c.expected);
    EXPECT_EQ(InvokingCondition::IsExclusiveRegistered(501), c.claimed);
    BuffManager::Instance()->Clear();
    ClearField();
  }
  InvokingCondition::Clear();
}

TEST_F(BuffAreaTest, TheDeployPreviewShowsAMultiAreaAroundItsPointButNotASingleAreaOfAnotherUnit) {
  auto centre = OnField(0.f);
  auto previewed = world.Data();
  Lay(Plus50(), Range::Multi, centre.get());
  EXPECT_EQ(PreviewPower(previewed.get(), 1.5f), kBuffed);
  EXPECT_EQ(PreviewPower(previewed.get(), 3.f), kBase);
  BuffManager::Instance()->Clear();

  Lay(Plus50(), Range::Single, centre.get());
  EXPECT_EQ(PreviewPower(previewed.get(), 0.f), kBase);
  EXPECT_EQ(PreviewPower(centre->Data.get(), 0.f), kBuffed);
  BuffManager::Instance()->Clear();

  // A Multi area whose centre is gone shows nothing; an All area shows everywhere.
  const auto multi = Lay(Plus50(), Range::Multi, centre.get());
  Lay(Buff(eBuffType::PowerActualPlus, 7, 0), Range::All, nullptr);
  EXPECT_EQ(PreviewPower(previewed.get(), 50.f), kBase + 7);
  engine::DestroyImmediate(engine::Ref<engine::GameObject>(centre->gameObject()));
  EXPECT_FALSE(multi->CheckTarget(previewed.get(), {0.f, 0.f, 0.f}));
  EXPECT_EQ(PreviewPower(previewed.get(), 0.f), kBase + 7);
}

TEST_F(BuffAreaTest, TheDeployPreviewTestsTheConditionOnTheData) {
  Lay(Plus50(), Range::All, nullptr, talents_test::Condition({talents_test::Row(eTalentCondType::CharaId, {77})}));
  EXPECT_EQ(PreviewPower(world.Data().get(), 0.f), kBuffed);
  world.row.id = 78;
  EXPECT_EQ(PreviewPower(world.Data().get(), 0.f), kBase);
}

TEST_F(BuffAreaTest, TheAuraAppliedLastIsShown) {
  for (int id : {3, 4, 5}) {
    const std::string path = "Battle/Btl_SkillAura/Btl_SkillAura_" + std::to_string(id);
    std::string error;
    GameSystem::Instance()->SetCacheObject(path, engine::Template::ParseText("aura", path, R"({"name": "aura"})", &error));
  }
  auto unit = OnField();
  const auto aura = [](int id, int priority) {
    auto buff = std::make_shared<BuffAuraEffect>(BuffAuraEffect::Data{id, 1.5f, {0.2f, -0.4f}, true}, 0);
    buff->SetPriority(priority);
    return buff;
  };
  unit->AddBuff(aura(3, 9));
  Pass();
  EXPECT_EQ(unit->PlayAuraEffectId(), 3);
  // Area buffs come after the object's own buffs, and among them the higher priority comes last.
  Lay(aura(5, 2), Range::All, nullptr);
  Lay(aura(4, 1), Range::All, nullptr);
  Pass();
  EXPECT_EQ(unit->PlayAuraEffectId(), 5);
  const auto* shown = std::any_cast<BuffAuraEffect::Data>(&unit->GetBuffParamData().GetAuraEffectData());
  ASSERT_NE(shown, nullptr);
  EXPECT_FLOAT_EQ(shown->Scale, 1.5f);
  EXPECT_TRUE(shown->AttachEffectParent);
  BuffManager::Instance()->Clear();
  unit->ClearBuffList();
  Pass();
  EXPECT_EQ(unit->PlayAuraEffectId(), -1);
}

}  // namespace
