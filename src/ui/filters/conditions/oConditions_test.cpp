/*
 * Checks the conditions against units built from loaded test tables, and the plain-value rules
 * without any tables. The fixture loads the tables before each of its tests and wraps created
 * units in icons, the form in which the conditions receive them. Lock and formation results depend
 * on the UserData instance, which the lock test changes through UpdateLock.
 */
#include "ui/filters/conditions/oConditions.h"

#include <gtest/gtest.h>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "account/units/UnitTablesTestSupport.h"
#include "ui/icons/data/cIconKeysDataUnit.h"

namespace {

using namespace Filter;

// Sets only the key; the other fields keep their defaults, which several tests below rely on.
template <class T>
T Make(std::string key) {
  T c;
  c.m_key = std::move(key);
  return c;
}

class ConditionsTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test works on tables that did
  // not load.
  void SetUp() override { ASSERT_TRUE(tables.Load()); }

  // cardId chooses the unit's table data, while invId becomes the icon's Id, by which lock and
  // formation state are looked up.
  std::shared_ptr<cIconKeysDataUnit> Icon(int cardId, int invId) {
    return std::make_shared<cIconKeysDataUnit>(eIconType::Unit, GameDataBuilders::CreatePlayerData(cardId), invId);
  }

  account_test::UnitTablesWorld tables;
};

TEST_F(ConditionsTest, RarityMatchesTheUnitsRarityRow) {
  auto r = Make<oCondition_Rarity>("Rarity_R");
  r.rarity = "R";
  auto sr = Make<oCondition_Rarity>("Rarity_SR");
  sr.rarity = "SR";
  // A key with no row has to match nothing and give an empty image path instead of failing.
  auto missing = Make<oCondition_Rarity>("Rarity_X");
  missing.rarity = "X";
  const auto low = Icon(101, 1);   // rarity 1 "R"
  const auto high = Icon(103, 2);  // rarity 3 "SR"
  // Guards the checks below: a unit that was not created would make the negative ones pass for the
  // wrong reason.
  ASSERT_NE(low->UnitData, nullptr);
  EXPECT_TRUE(r.IsMatch(*low));
  EXPECT_FALSE(r.IsMatch(*high));
  EXPECT_TRUE(sr.IsMatch(*high));
  EXPECT_FALSE(missing.IsMatch(*low));
  EXPECT_EQ(sr.GetButtonMessage(), "SR");
  EXPECT_EQ(sr.GetIconPath(), "ImgData/Rarity_Logo/Rarity_Logo_SR.png");
  EXPECT_EQ(missing.GetIconPath(), "");
}

TEST_F(ConditionsTest, LockAndFormationReadTheMirror) {
  auto locked = Make<oCondition_Lock>("Lock_On");
  locked.lockFlg = true;
  // lockFlg stays false, which makes this the unlocked toggle.
  auto unlocked = Make<oCondition_Lock>("Lock_Off");
  auto set = Make<oCondition_TeamSet>("TeamSet_On");
  set.setFlg = true;
  auto unset = Make<oCondition_TeamSet>("TeamSet_Off");
  const auto a = Icon(101, 11);
  const auto b = Icon(104, 12);
  // Goes by the inventory id, so it locks the first icon (11) and leaves the second (12) alone.
  UserData::Instance()->UpdateLock(11, true);
  EXPECT_TRUE(locked.IsMatch(*a));
  EXPECT_FALSE(unlocked.IsMatch(*a));
  EXPECT_FALSE(locked.IsMatch(*b));  // no lock flag recorded
  EXPECT_TRUE(unlocked.IsMatch(*b));
  EXPECT_FALSE(set.IsMatch(*a));  // no formation holds it
  EXPECT_TRUE(unset.IsMatch(*a));
  EXPECT_EQ(locked.GetButtonMessage(), "ロック");
  EXPECT_EQ(unlocked.GetButtonMessage(), "アンロック");
  EXPECT_EQ(set.GetButtonMessage(), "編成中");
  EXPECT_EQ(unset.GetButtonMessage(), "未編成");
}

TEST_F(ConditionsTest, EntriesWithoutAUnitMatchNoUnitCondition) {
  // A real unit icon whose unit is null, so the cast succeeds and only the check on the unit can
  // reject it.
  const cIconKeysDataUnit empty(eIconType::Unit, nullptr, 5);
  auto attribute = Make<oCondition_Attribute>("a");
  auto klass = Make<oCondition_Class>("c");
  auto hit = Make<oCondition_HitType>("h");
  auto lock = Make<oCondition_Lock>("l");
  auto move = Make<oCondition_MoveType>("m");
  auto rarity = Make<oCondition_Rarity>("r");
  // A key that has a row, so the missing unit is the only reason left for no match.
  rarity.rarity = "R";
  auto summon = Make<oCondition_SummonPoint>("s");
  auto team = Make<oCondition_TeamSet>("t");
  const std::vector<const oConditionBase*> conditions = {&attribute, &klass, &hit, &lock, &move, &rarity, &summon, &team};
  // Calls through the base type, as a list would. Lock and team set have false flags here, so they
  // would match if the missing unit were read as unlocked or unset.
  for (const oConditionBase* c : conditions) EXPECT_FALSE(c->IsMatch(empty)) << c->Key();
}

TEST_F(ConditionsTest, AClassIdOutsideTheJobTableMatchesNoClassToggle) {
  auto klass = Make<oCondition_Class>("c");
  klass.classSystemId = -1;  // the system id of every class row here
  klass.classIdForUI = 7;
  EXPECT_TRUE(klass.IsMatch(*Icon(101, 1)));
  const auto unit = GameDataBuilders::CreatePlayerData(101);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(klass.GetIconPath(), "Icon/Icon_Job/Icon_Job_007.png");
  // No job row has this system id, so the unit does not match and the name lookup finds nothing.
  klass.classSystemId = 55;
  EXPECT_FALSE(klass.IsMatch(*Icon(101, 1)));
  EXPECT_EQ(klass.GetButtonMessage(), "");
}

TEST(ConditionRulesTest, PresentKeywords) {
  struct Case {
    std::vector<std::string> words;
    bool include;
    const char* rid;
    bool match;
  };
  // Each row gives the keywords, the include flag, the resource id and the expected result. The
  // two rows without keywords show the defaults: include rejects everything, exclude accepts
  // everything.
  const Case cases[] = {
      {{"wallet.stone"}, true, "wallet.stone.1", true},
      {{"wallet.stone"}, true, "wallet.gold", false},
      {{"item.equip.", "item."}, true, "item.equip.3", true},
      {{}, true, "wallet.gold", false},
      {{}, false, "wallet.gold", true},
      {{"wallet."}, false, "wallet.gold", false},
      {{"", "wallet."}, true, "wallet.gold", false},  // an empty keyword found first counts as none
      {{"", "wallet."}, false, "wallet.gold", true},
  };
  for (const auto& c : cases) {
    // The key affects only the button text, so one key serves all the cases.
    auto p = Make<oCondition_PresentItem>("Present_Other");
    p.m_keyWords = c.words;
    p.m_isInclude = c.include;
    EXPECT_EQ(p.MatchesResourceId(c.rid), c.match) << c.rid << " " << ::testing::PrintToString(c.words);
  }
}

// Runs without the fixture because these rules take plain values and need no unit.
TEST(ConditionRulesTest, PossessionAndCategoryRules) {
  auto poss = Make<oCondition_PossSubSkill>("p");
  EXPECT_TRUE(poss.MatchesPossCount(1));
  EXPECT_FALSE(poss.MatchesPossCount(0));
  poss.m_poss = false;
  EXPECT_TRUE(poss.MatchesPossCount(0));
  EXPECT_FALSE(poss.MatchesPossCount(3));
  auto category = Make<oCondition_SubSkillCategory>("s");
  category.m_category = eAttachAbilityCategory::Defense;
  EXPECT_TRUE(category.IsMatch(eAttachAbilityCategory::Defense));
  EXPECT_FALSE(category.IsMatch(eAttachAbilityCategory::Attack));
  auto gear = Make<oCondition_GearRarity>("g");
  EXPECT_FALSE(gear.MatchesRarityId(0));  // rarity 0 never matches
  // Neither the key "Unknown" nor the default summon point has a text, so both fall through to an
  // empty string.
  EXPECT_EQ(Make<oCondition_PresentItem>("Unknown").GetButtonMessage(), "");
  EXPECT_EQ(Make<oCondition_SummonPoint>("None").GetButtonMessage(), "");
}

}  // namespace
