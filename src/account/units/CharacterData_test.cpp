/*
 * Checks character data built from card and enemy rows against a small set of loaded tables. A
 * minimal subclass supplies the answers the template leaves open, and the fixture makes rows and
 * characters for each test. The cases follow a row through to the texts, colours, abilities and
 * statistics read from it, and then into the plain stat values, whose arithmetic is tested at the
 * limits of int.
 */
#include "account/units/CharacterData.h"

#include <gtest/gtest.h>

#include <climits>

#include "account/units/UnitParamValues.h"
#include "account/units/UnitTablesTestSupport.h"
#include "account/units/talents/TalentMaker.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/skills/Skill.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/talents/cSkillDataTable.h"

namespace {

// The smallest concrete card-backed character: fixed answers for what the subclasses decide.
template <class T>
class TestCharacter : public CharacterData<T> {
 public:
  // A null row may be passed on: the base constructor deals with it. The base is built before
  // m_type and m_attackRange, so nothing run from its constructor can depend on them or on the
  // overrides below.
  TestCharacter(std::shared_ptr<const T> row, eBattleObjectType type, int attackRange = 2)
      : CharacterData<T>(std::move(row)), m_type(type), m_attackRange(attackRange) {}

  eBattleObjectType ObjectType() const override { return m_type; }
  int ClassId() const override { return 0; }
  // Fixed whatever the row says; the rarity row read in RowValuesDefaultsAndCaches is the one for
  // 3.
  int Rarity() const override { return 3; }
  eDamageCalcType HitType() const override { return eDamageCalcType::Physical; }
  int AttackRange() const override { return m_attackRange; }
  int AttackInterval() const override { return 30; }
  int AttackCount() const override { return 1; }
  int TargetNum() const override { return 1; }
  eEngageType TargetType() const override { return eEngageType::Ground; }
  eEngageType ReceiveType() const override { return eEngageType::Ground; }
  int MissileIndex() const override { return 0; }
  int MoveSpeed() const override { return 0; }
  CharacterType::Move MoveType() const override { return CharacterType::Move::Ground; }
  float AirFloating() const override { return 0.f; }
  int SortConfig() const override { return 0; }
  int Level() const override { return 1; }
  int MaxLevel() const override { return 50; }
  CharacterType::DrawIllust PictureDrawIllust() const override { return CharacterType::DrawIllust::Normal; }
  CharacterType::DrawIllust SdCharaDrawIllust() const override { return CharacterType::DrawIllust::Normal; }
  CharacterType::DrawIllust IconDrawIllust() const override { return CharacterType::DrawIllust::Normal; }
  eSummonPointType SummonType() const override { return eSummonPointType::Near; }
  eSummonPointType AdditionalSummonType() const override { return eSummonPointType::None; }
  int BlockNum() const override { return 2; }
  int NeedBlockNum() const override { return 1; }
  int ModeChangeId() const override { return 0; }

 private:
  eBattleObjectType m_type;
  int m_attackRange;
};

// Each test gets a fresh fixture and so loads its own tables, which lets one test unbind a service
// without preparing the next one for it.
class CharacterDataTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no case runs on tables that
  // did not load.
  void SetUp() override { ASSERT_TRUE(tables.Load()); }

  // Builds a card with id 900 and fixed stats, which the value tests read back. The default
  // ability list is five zeros, and a 0 yields no ability entry, so abilities appear only when a
  // test lists them.
  static std::shared_ptr<const cUnitCard> Row(int mainTribe, int subTribe, int colorSetting = 0,
                                              std::vector<int> abilities = {0, 0, 0, 0, 0}) {
    auto card = account_test::Card(900, 100, 0, 3, mainTribe, subTribe);
    card.colorSetting = colorSetting;
    card.ability = std::move(abilities);
    card.life = 1000;
    card.power = 200;
    card.defense = 50;
    card.magicDefense = 10;
    return std::make_shared<const cUnitCard>(card);
  }
  // The character is constructed directly in the caller's variable, without a move, so its address
  // is final from the start. The possession test relies on that when it compares an ability's
  // owner with &unit.
  static TestCharacter<cUnitCard> Unit(std::shared_ptr<const cUnitCard> row) {
    return TestCharacter<cUnitCard>(std::move(row), eBattleObjectType::Player);
  }

  account_test::UnitTablesWorld tables;
};

// A missing row and an empty name count alike: {3, 2} joins "" with "Elf", so no leading slash
// appears, and {9, 0} has neither side and gives an empty text.
TEST_F(CharacterDataTest, TribeNameJoinsTwoNamesWithASlashOnly) {
  struct Case {
    int main;
    int sub;
    const char* name;
  };
  // Tribe 3 has an empty name; 0 and 9 have no row.
  for (const Case& c : {Case{1, 2, "Human/Elf"}, Case{1, 3, "Human"}, Case{1, 0, "Human"}, Case{0, 2, "Elf"},
                        Case{3, 2, "Elf"}, Case{9, 0, ""}}) {
    EXPECT_EQ(Unit(Row(c.main, c.sub)).TribeName(), c.name) << c.main << "/" << c.sub;
  }
}

// Name and ability are independent: tribe 3 adds nothing to the tribe name, yet its ability still
// supplies "Grace" after the slash.
TEST_F(CharacterDataTest, TribeAbilitiesOfTribesWithAnAbility) {
  auto both = Unit(Row(1, 3));  // Human: ability 900, the unnamed tribe: 901
  EXPECT_EQ(both.TribeAbilityName(), "Valor/Grace");
  EXPECT_EQ(both.TribeAbilityDesc(), "Power up/Heal up");
  auto one = Unit(Row(1, 2));  // Elf has none
  EXPECT_EQ(one.TribeAbilityName(), "Valor");
  EXPECT_EQ(one.TribeAbilityDesc(), "Power up");
  // A tribe without an ability gives an empty text, just as having no tribe does.
  EXPECT_EQ(Unit(Row(2, 0)).TribeAbilityName(), "");
  EXPECT_EQ(one.AwakedBonusText(), "bonus");
}

// The abilities come from the battle's maker; without one bound the data have none, and the
// lookup says what is missing.
TEST_F(CharacterDataTest, WithoutTheBattlesMakerTheDataHaveNoAbilities) {
  // Unbound before the character is built, so no ability can have been made by then. The row lists
  // 900 and both tribes have abilities, so the empty results below come from the absent maker
  // alone.
  ServiceLocator::Unbind<TalentMaker>();
  auto unit = Unit(Row(1, 3, 0, {900}));
  // Ability rows are read from the tables, not from the maker, so the entry is still listed.
  EXPECT_EQ(unit.GetAbilityDataList().size(), 1u);
  EXPECT_TRUE(unit.GetAbilityList().empty());
  EXPECT_TRUE(unit.EnumuratePossessionAbility().empty());
  EXPECT_EQ(unit.TribeAbilityName(), "");
  EXPECT_EQ(unit.TribeAbilityDesc(), "");
  EXPECT_TRUE(tables.w.world.HasLog(engine::LogType::Error, "no maker of the unit data's abilities and skills is bound"));
}

// Settings 1 to 4 each have a tint; 0, 5 and -1 fall to the default branch and give white.
TEST_F(CharacterDataTest, TintOfTheColourSetting) {
  struct Case {
    int setting;
    engine::Color color;
  };
  for (const Case& c :
       {Case{0, {1, 1, 1, 1}}, Case{1, {1, .5f, .5f, 1}}, Case{2, {.5f, 1, .5f, 1}}, Case{3, {.5f, .5f, 1, 1}},
        Case{4, {.5f, .5f, .5f, 1}}, Case{5, {1, 1, 1, 1}}, Case{-1, {1, 1, 1, 1}}}) {
    EXPECT_EQ(Unit(Row(0, 0, c.setting)).ColorSetting(), c.color) << c.setting;
  }
}

TEST_F(CharacterDataTest, RowValuesDefaultsAndCaches) {
  auto unit = Unit(Row(1, 2));
  EXPECT_EQ(unit.Id(), 900);
  EXPECT_EQ(unit.ResourceId(), 9000);
  EXPECT_EQ(unit.OriginResourceId(), 9000);
  EXPECT_EQ(unit.Name(), "card900");
  EXPECT_EQ(unit.Life(), 1000);
  // Attack speed is a constant of the template, not a value of the row.
  EXPECT_EQ(unit.AttackSpeed(), 100);
  EXPECT_FALSE(unit.DirectionLock());
  EXPECT_EQ(unit.Critical(), CharacterDataBase::DEFAULT_CRITICAL);
  EXPECT_EQ(unit.CriticalMax(), 50);
  EXPECT_EQ(unit.CriticalRate(), 150);
  EXPECT_EQ(unit.CriticalRateMax(), 300);
  EXPECT_EQ(unit.RarityData().idName, "SR");
  // These compare shared pointers, so they pass only if the second read returns the very record
  // made by the first, not an equal one.
  EXPECT_EQ(unit.Statistics(), unit.Statistics());
  EXPECT_EQ(unit.StatusResistance(), unit.StatusResistance());
  EXPECT_EQ(unit.Attribute(), nullptr);  // the tables hold no attributes
}

// Kinds are bits that can be combined. A unit is pure when neither Token nor Bom is set, so a
// plain enemy counts as pure, while Player | Token | Bom answers yes to both other questions.
TEST_F(CharacterDataTest, KindBitsOfTheObjectType) {
  struct Case {
    eBattleObjectType type;
    bool pure;
    bool token;
    bool bom;
  };
  using T = eBattleObjectType;
  for (const Case& c : {Case{T::Player, true, false, false}, Case{T::Player | T::Token, false, true, false},
                        Case{T::Player | T::Token | T::Bom, false, true, true}, Case{T::Enemy, true, false, false}}) {
    TestCharacter<cUnitCard> ch(Row(0, 0), c.type);
    EXPECT_EQ(ch.IsPureUnit(), c.pure) << static_cast<int>(c.type);
    EXPECT_EQ(ch.IsToken(), c.token) << static_cast<int>(c.type);
    EXPECT_EQ(ch.IsBom(), c.bom) << static_cast<int>(c.type);
  }
}

// Of {900, 0, 902, 555} only 900 and 902 yield entries. Each keeps its position in the row's list,
// so 902 has index 2 although it is the second entry; a renumbered index would point at another
// slot.
TEST_F(CharacterDataTest, AbilitiesSkipMissingRowsAndShareTheirStatistics) {
  auto unit = Unit(Row(0, 0, 0, {900, 0, 902, 555}));
  const auto entries = unit.GetAbilityDataList();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].data.id, 900);
  EXPECT_EQ(entries[0].index, 0);
  EXPECT_EQ(entries[1].data.id, 902);
  EXPECT_EQ(entries[1].index, 2);
  EXPECT_EQ(entries[1].slotType, eAbilitySlotType::BasePassive);

  const auto first = unit.GetAbilityList();
  const auto second = unit.GetAbilityList();
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 2u);
  // Each call makes new ability objects, but the statistics are looked up by slot and shared, so
  // counts carry over from one set of objects to the next.
  EXPECT_NE(first[1], second[1]);
  EXPECT_EQ(first[1]->Statistics(), second[1]->Statistics());
  EXPECT_EQ(first[1]->Statistics()->GetTalentStatistics().size(), 3u);
  // Two records after two calls, not four: the second call found the existing ones.
  EXPECT_EQ(unit.Statistics()->GetAbilityStatistics().size(), 2u);
  ASSERT_TRUE(unit.GetFirstAbilityData().has_value());
  EXPECT_EQ(unit.GetFirstAbilityData()->name, "Valor");
  EXPECT_FALSE(Unit(Row(0, 0, 0, {})).GetFirstAbilityData().has_value());
  EXPECT_TRUE(Unit(Row(0, 0, 0, {})).GetAbilityDataList().empty());
}

// The row's own ability list holds only zeros, so the single ability found here comes from the
// card's possession abilities.
TEST_F(CharacterDataTest, PossessionAbilitiesAndSkillRecipe) {
  auto unit = Unit(Row(0, 0));
  const auto owned = unit.EnumuratePossessionAbility();
  ASSERT_EQ(owned.size(), 1u);
  EXPECT_EQ(owned[0]->m_name, "Guard");
  EXPECT_EQ(owned[0]->OwnerData(), &unit);

  // No skill exists until one is set; the character then returns the object it was given.
  EXPECT_EQ(unit.GetSkill(), nullptr);
  cSkillData skill;
  skill.recipeId = 44;
  unit.SetSkill(std::make_shared<Skill>(skill, nullptr));
  ASSERT_NE(unit.GetSkill(), nullptr);
  EXPECT_EQ(unit.GetSkill()->GetRecipeId(), 44);
}

TEST_F(CharacterDataTest, AMissingRowIsLoggedAndReadsEmpty) {
  // Capture must be on before the character is built, because the missing row is logged in the
  // constructor.
  engine::Debug::SetCapture(true);
  auto unit = Unit(nullptr);
  EXPECT_EQ(unit.Id(), 0);
  EXPECT_EQ(unit.TribeName(), "");
  EXPECT_FALSE(engine::Debug::Captured().empty());
}

// The character is a temporary that ends with the declaration, so the later checks need values
// that do not refer back to it.
TEST_F(CharacterDataTest, ParamValuesOfACharacter) {
  const UnitParamValues v(Unit(Row(0, 0)));
  EXPECT_EQ(v.Life, 1000);
  EXPECT_EQ(v.Power, 200);
  EXPECT_EQ(v.Defense, 50);
  EXPECT_EQ(v.MagicDefense, 10);
  EXPECT_EQ(v.BlockNum, 2);
  EXPECT_EQ(v.AttackRange, 2);
  EXPECT_EQ(v.DrawAttackRange, 2);
  EXPECT_EQ(v.AttackSpeed, 100);
  EXPECT_EQ(v.CriticalRate, 150);
  EXPECT_EQ(v.Cost, 0);
  EXPECT_FALSE(v.IsZero());
  EXPECT_TRUE((v - v).IsZero());
  // Negating and adding back must cancel in every field, giving the default, all-zero value.
  EXPECT_EQ(-v + v, UnitParamValues());
  EXPECT_EQ((v + v).Life, 2000);

  auto enemyRow = std::make_shared<cEnemyData>();
  enemyRow->life = 77;
  const UnitParamValues e(TestCharacter<cEnemyData>(enemyRow, eBattleObjectType::Enemy, -1));
  EXPECT_EQ(e.Life, 77);
  EXPECT_EQ(e.Cost, 0);
  // A negative range passes through unchanged instead of being raised to 0.
  EXPECT_EQ(e.DrawAttackRange, -1);
}

// Signed overflow is undefined in C++, so these operators must wrap explicitly: INT_MAX + 1 gives
// INT_MIN, INT_MIN - 1 gives INT_MAX, and -INT_MIN stays INT_MIN. CharacterStatistics differs: its
// sums saturate.
TEST(UnitParamValuesTest, ArithmeticWrapsAroundAt32Bits) {
  UnitParamValues max;
  max.Life = INT_MAX;
  max.DrawAttackRange = INT_MIN;
  UnitParamValues one;
  one.Life = 1;
  one.DrawAttackRange = 1;
  EXPECT_EQ((max + one).Life, INT_MIN);
  EXPECT_EQ((max - one).DrawAttackRange, INT_MAX);
  EXPECT_EQ((-max).DrawAttackRange, INT_MIN);
  EXPECT_TRUE(UnitParamValues().IsZero());
  UnitParamValues other = one;
  other.Cost = 1;
  EXPECT_NE(one, other);
  // Equal values must hash alike. Unequal ones may collide in general; this pair, which differs
  // only in Cost, is expected not to.
  EXPECT_EQ(one.GetHashCode(), UnitParamValues(one).GetHashCode());
  EXPECT_NE(one.GetHashCode(), other.GetHashCode());
}

}  // namespace
