/*
 * Builds units from small in-memory tables and compares their stats, talents, skills and texts
 * with figures worked out by hand. The fixture registers its tables, loads them and then starts
 * the equipment manager; the tests get most of their units from Make or MakeWith. Life and the
 * other stats are computed during construction, so a test that wants a buff to count edits the
 * ability row first and builds the unit afterwards.
 */
#include "account/battle/PlayerData.h"

#include <gtest/gtest.h>

#include "account/battle/AbilityBuffTestSupport.h"
#include "account/possessions/EquipmentManager.h"
#include "account/units/UnitTablesTestSupport.h"
#include "battle/talents/skills/ClassAction.h"
#include "battle/talents/skills/SpSkill.h"
#include "engine/core/Debug.h"
#include "masterdata/talents/cClassActionDataTable.h"
#include "masterdata/talents/cSkillDataTable.h"
#include "masterdata/unit/cUnitLvBuffTable.h"

#include <functional>
#include <string>
#include <tuple>

namespace {

using DI = CharacterType::DrawIllust;

// GoogleTest creates a new fixture object for each test, so ability rows edited in one test start
// from these tables again in the next.
class PlayerDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cJobDataTable jobs;
    // Card 101 gets row 100 at rank 0 and row 101 at rank 1, and card 104 gets row 200. The rows
    // differ just in class action, ability and attack range, so a test picks its case by card and
    // rank.
    for (int id : {100, 101, 102, 200}) {
      cJobData j;
      j.id = id;
      // Gives three cases: 5 resolves to a row, 6 must end up in the error log, and 0 means no
      // class action and must not be logged.
      j.class_action_id = id == 100 ? 5 : id == 101 ? 6 : 0;  // 6 has no row
      j.ability = id == 100 ? 901 : 0;
      j.cost = 10;
      // The round range makes life easy to follow: halfway between the ends is 1500 before the
      // card's percentage.
      j.minLife = 1000;
      j.maxLife = 2000;
      j.attackRange = id == 200 ? -1 : 150;
      j.attackSpeed = 5;
      j.blockNum = 2;
      jobs.table.push_back(j);
    }
    tables.w.source->AddTable("job_data.asset", jobs);
    cEquipmentTable equipment;
    cEquipment e;
    e.id = 12;
    // Units find equipment by this text and not by the number 12, so the ids in the tests must
    // match it exactly.
    e.item_id = "item.equip.12";
    e.max_level = 1;
    // Both ends are 50, so the bonus does not depend on the equipment's level.
    e.min_life = 50;
    e.max_life = 50;
    equipment.table.push_back(e);
    tables.w.source->AddTable("equipment.asset", equipment);
    cSkillDataTable skills;
    // Two skills are needed so that the normal and the special one can be told apart by name.
    skills.table.resize(2);
    skills.table[0].id = 77;
    skills.table[0].name = "Storm";
    skills.table[1].id = 78;
    skills.table[1].name = "Gale";
    tables.w.source->AddTable("skill_data.asset", skills);
    cClassActionDataTable actions;
    actions.table.resize(1);
    actions.table[0].id = 5;
    actions.table[0].maxPoint = 3;
    tables.w.source->AddTable("class_action_data.asset", actions);
    // Class 100, rarity 1: ability 902 from level 1, 901 from level 30; rarity 3 has its own row.
    cUnitLvBuffTable lvBuffs;
    lvBuffs.table.resize(3);
    lvBuffs.table[0] = LvBuff(1, 100, 1, 1, 902);
    lvBuffs.table[1] = LvBuff(2, 100, 1, 30, 901);
    lvBuffs.table[2] = LvBuff(3, 100, 3, 1, 900);
    tables.w.source->AddTable("unit_lv_buff.asset", lvBuffs);
    cAttachAbilityDataTable attach;
    // Might A, B and C form one family and Swift another. B and C share rarity 2 to create a tie,
    // and A is rarer than neither.
    for (auto [id, name, rarity] :
         {std::tuple{10, "Might A", 1}, {11, "Might B", 2}, {12, "Swift", 1}, {13, "Might C", 2}}) {
      cAttachAbilityData a;
      a.id = id;
      a.name = name;
      a.rarity = rarity;
      attach.table.push_back(a);
    }
    tables.w.source->AddTable("attach_ability_data.asset", attach);
    cAbilityDataTable weaponAbilities;
    weaponAbilities.table = {account_test::AbilityRow(60, "Edge", "Sharp")};
    tables.w.source->AddTable("unique_weapon_ability_data.asset", weaponAbilities);
    // Tables have to be registered before this point to be loaded. A failed assertion in SetUp
    // keeps GoogleTest from running the test body, so no test works on half-loaded tables.
    ASSERT_TRUE(tables.Load());
    // The manager is a single shared instance, so it is initialised again for each test, after
    // that test's tables are in place.
    EquipmentManager::Instance()->Init();
  }

  // Builds a unit at level 1 with the class row for the card's class and the given rank, or with
  // none if no such row exists. Pass setup as false to set the level before the stats are
  // computed.
  std::shared_ptr<PlayerData> Make(int cardId, int rank = 0, bool setup = true,
                                   std::vector<EquipmentBasisData>* equip = nullptr,
                                   const std::function<void(cUnitCard&)>& editCard = {}) {
    // Takes a copy, so the edits below do not reach the card in the loaded table or the units of
    // other calls.
    auto base = *GameDataFactory::Instance()->GetPlayerUnitCard(cardId);
    // Acts as a percentage on the class row's life: 1000 at 110 gives 1100. MakeWith uses 100
    // instead, so its life figures are the class row's plus the buffs.
    base.life = 110;
    base.cost = 3;
    // Runs after the defaults above, so a test can replace life and cost as well as the texts.
    if (editCard) editCard(base);
    auto card = std::make_shared<const cUnitCard>(base);
    const cJobData* job = GameDataFactory::Instance()->GetJobData(base.classId, rank);
    return std::make_shared<PlayerData>(card, job ? std::optional<cJobData>(*job) : std::nullopt, 0, 0, 1, rank, 0, 0, equip,
                                        nullptr, nullptr, DI::Normal, DI::Normal, DI::Normal, nullptr, std::nullopt, false,
                                        false, setup);
  }

  static cUnitLvBuffData LvBuff(int id, int classId, int rarityId, int lv, int abilityId) {
    cUnitLvBuffData r;
    r.id = id;
    r.class_id = classId;
    r.rarity_id = rarityId;
    r.lv = lv;
    r.ability_id = abilityId;
    return r;
  }

  // The ability row of that table gives the unit amount life at the status timing.
  template <class Table = cAbilityDataTable>
  void GiveLife(int abilityId, int amount, std::string_view asset = "ability_data.asset") {
    // Call this before building the unit, since a unit that already exists keeps the life it
    // computed. The amount is a flat addition, not a percentage.
    account_test::SetAbilityTalents<Table>(tables, asset, abilityId,
                                           {account_test::ParamTalent(eBuffType::LifeActualPlus, amount)});
  }
  void GiveSubSkillLife(int abilityId, int amount) {
    // The table type and the asset name belong together: both must change from the defaults to
    // reach a sub-skill row.
    GiveLife<cAttachAbilityDataTable>(abilityId, amount, "attach_ability_data.asset");
  }

  // The attach list is a local copy that ends with this call. Passing its address works because
  // the unit keeps the ids in a vector of its own.
  std::shared_ptr<PlayerData> MakeWith(std::vector<int> attach, std::optional<UniqueWeaponBasisData> weapon,
                                       bool generated = false, int specialSkill = 0) {
    auto base = *GameDataFactory::Instance()->GetPlayerUnitCard(101);
    base.life = 100;
    base.specialSkill = specialSkill;
    const cJobData* job = GameDataFactory::Instance()->GetJobData(base.classId, 0);
    return std::make_shared<PlayerData>(std::make_shared<const cUnitCard>(base), *job, 0, 77, 1, 0, 0, 0, nullptr, &attach,
                                        nullptr, DI::Normal, DI::Normal, DI::Normal, nullptr, weapon, false, generated);
  }

  account_test::UnitTablesWorld tables;
};

TEST_F(PlayerDataTest, LifeFollowsTheClassRangeAtTheLevelRate) {
  struct Case {
    int level;
    int life;
  };
  // t = (level - 1) / 50: level 1 is the minimum, level 50 stops short of the maximum.
  for (const Case& c : {Case{1, 1100}, Case{26, 1650}, Case{50, 2178}}) {
    // Setup is held back here because the level and its maximum must be set first; otherwise life
    // would be that of level 1. Level 26 gives 1500 and then 1650 at 110 %, level 50 gives 1980
    // and then 2178.
    auto unit = Make(101, 0, false);
    unit->SetLevel(c.level);
    unit->SetMaxLevel(50);
    unit->Setup();
    EXPECT_EQ(unit->Life(), c.life) << c.level;
  }
}

TEST_F(PlayerDataTest, CostNeverGoesBelowZero) {
  auto unit = Make(101);
  // Ten from the class row plus three from the card.
  EXPECT_EQ(unit->Cost(), 13);
  unit->ChangeCost = -100;
  EXPECT_EQ(unit->Cost(), 0);
  unit->ChangeCost = 5;
  EXPECT_EQ(unit->Cost(), 18);
}

TEST_F(PlayerDataTest, DeployRulesOfAPlainUnit) {
  auto unit = Make(101);
  EXPECT_EQ(unit->Standby(), 0);
  EXPECT_EQ(unit->Stock(), 1);
  EXPECT_EQ(unit->SortieCount(), 1);
  EXPECT_TRUE(unit->WithinSimultaneous());
  EXPECT_TRUE(unit->AcceptUnitLvBuff());
  EXPECT_TRUE(unit->ReduceAndCheckExhaustTheStock());
  unit->IsGenerated = true;
  EXPECT_FALSE(unit->AcceptUnitLvBuff());
  EXPECT_EQ(unit->ObjectType(), eBattleObjectType::Player);
  // The class row's 5 is just a part of the result; setup brings in another 100.
  EXPECT_EQ(unit->AttackSpeed(), 105);
  EXPECT_EQ(unit->BlockNum(), 2);
}

TEST_F(PlayerDataTest, NegativeAttackRangeDrawsTheBlockRangeOrReceiveRange) {
  auto unit = Make(104);  // class 200, attack range -1
  // The two readers differ by the case of one letter, so both are checked against their own
  // fallback.
  EXPECT_EQ(unit->drawRange(), unit->BlockRange());
  EXPECT_EQ(unit->DrawRange(), unit->ReceiveRange());
  EXPECT_EQ(Make(101)->DrawRange(), 150);
}

TEST_F(PlayerDataTest, WithoutAClassRowEveryStatStaysZero) {
  auto base = *GameDataFactory::Instance()->GetPlayerUnitCard(101);
  // Constructed directly because Make would look up the class row and find one for this card.
  auto unit =
      std::make_shared<PlayerData>(std::make_shared<const cUnitCard>(base), std::nullopt, 0, 0, 1, 0, 0, 0, nullptr, nullptr,
                                   nullptr, DI::Normal, DI::Normal, DI::Normal, nullptr, std::nullopt, false, false);
  EXPECT_EQ(unit->Life(), 0);
  EXPECT_EQ(unit->Cost(), 0);
  EXPECT_EQ(unit->ClassId(), 0);
}

TEST_F(PlayerDataTest, EquipmentAddsAfterThePercentageBuffs) {
  // The Human tribe's ability: life +10 %.
  account_test::SetAbilityTalents<cAbilityDataTable>(tables, "ability_data.asset", 900,
                                                     {account_test::ParamTalent(eBuffType::LifeRatePlus, 10)});
  // One entry for each slot. Slots 1 and 3 keep a default entry, slot 2 names equipment without a
  // row, and neither kind may disturb slot 0.
  std::vector<EquipmentBasisData> equip(4);
  equip[0].Id = "item.equip.12";
  equip[2].Id = "item.equip.missing";
  auto unit = Make(101, 0, true, &equip);  // level 1: life 1100
  EXPECT_TRUE(unit->Equipment()[0].has_value());
  EXPECT_FALSE(unit->Equipment()[2].has_value());
  // 1210 after the percentage, then 50 on top makes 1260. Had the equipment been added first, the
  // result would be 1265.
  EXPECT_EQ(unit->Life(), 1100 * 110 / 100 + 50);
}

TEST_F(PlayerDataTest, FullNameWrapsTheNicknameAndFollowsItWithTheName) {
  // Lengths beyond what std::string usually stores inline, so the joined name is also checked when
  // its parts live on the heap.
  const std::string longNick(40, 'n');
  const std::string longName(70, 'm');
  // Covers empty parts, multi-byte characters, and texts that contain the brackets or a format
  // placeholder themselves, which must come through unchanged.
  const struct {
    std::string nick, name, full;
  } cases[] = {
      {"", "card101", "【】card101"},
      {"Blade", "Aria", "【Blade】Aria"},
      {"", "", "【】"},
      {"剣聖", "アリア", "【剣聖】アリア"},
      {longNick, longName, "【" + longNick + "】" + longName},
      {"【x】", "{0}", "【【x】】{0}"},
  };
  for (const auto& c : cases) {
    auto unit = Make(101, 0, true, nullptr, [&](cUnitCard& card) {
      card.nickname = c.nick;
      card.charaName = c.name;
    });
    EXPECT_EQ(unit->FullName(), c.full) << c.nick << " / " << c.name;
    // Ties the joined text to the separate readers too, so the two cannot drift apart even if a
    // card's text is changed on the way in.
    EXPECT_EQ(unit->FullName(), "【" + unit->Nickname() + "】" + unit->Name());
  }
}

TEST_F(PlayerDataTest, TextsAndPoints) {
  auto unit = Make(101);
  EXPECT_EQ(unit->FullName(), "【】card101");
  EXPECT_FALSE(unit->IsMaxAwakePoint());
  EXPECT_FALSE(unit->IsClassChanged());
  EXPECT_FALSE(unit->IsMaxClassChange());
  EXPECT_TRUE(Make(101, 2)->IsMaxClassChange());
  EXPECT_EQ(unit->UniqueWeaponId(), 0);
  EXPECT_EQ(unit->UniqueWeaponLevel(), 0);
  unit->SetLevel(unit->MaxLevel());
  EXPECT_TRUE(unit->IsLevelMax());
}

TEST_F(PlayerDataTest, SkillSpecialSkillAndClassActionComeFromTheirTables) {
  auto unit = MakeWith({}, std::nullopt, false, 78);  // class row 100: class action 5
  ASSERT_NE(unit->GetSkill(), nullptr);
  EXPECT_EQ(unit->GetSkill()->GetName(), "Storm");
  ASSERT_NE(unit->GetSpecialSkill(), nullptr);
  EXPECT_EQ(unit->GetSpecialSkill()->GetName(), "Gale");
  ASSERT_NE(unit->GetClassAction(), nullptr);
  EXPECT_EQ(unit->GetClassAction()->MaxPoint(), 3);
  // The battle unit replaces them by id; an id without a row leaves none.
  unit->SetSpecialSkill(77);
  EXPECT_EQ(unit->GetSpecialSkill()->GetName(), "Storm");
  // Id 0 has no skill row, so the earlier skill must be removed and not left in place.
  unit->SetSpecialSkill(0);
  EXPECT_EQ(unit->GetSpecialSkill(), nullptr);
}

TEST_F(PlayerDataTest, AClassActionWithoutARowIsLoggedAndLeftEmpty) {
  auto unit = Make(101, 1);  // class row 101 names class action 6
  EXPECT_EQ(unit->GetClassAction(), nullptr);
  // The empty result alone would not show that a broken reference was noticed, so the log entry is
  // checked as well.
  EXPECT_TRUE(tables.w.world.HasLog(engine::LogType::Error, "missing classActionData 6"));
  EXPECT_EQ(Make(104)->GetClassAction(), nullptr);  // class action 0: no row asked for
  EXPECT_FALSE(tables.w.world.HasLog(engine::LogType::Error, "missing classActionData 0"));
}

TEST_F(PlayerDataTest, UnitLevelBuffsFollowClassRarityAndLevel) {
  GiveLife(902, 100);
  GiveLife(901, 1000);
  auto unit = MakeWith({}, std::nullopt);  // level 1, rarity 1
  std::vector<int> ids;
  for (const auto& row : unit->GetUnitLvBuffAbilityDataList()) ids.push_back(row.id);
  EXPECT_EQ(ids, (std::vector<int>{902}));
  // Ability 901 would add 1000 but starts at level 30. If the level were ignored, life would be
  // 2100.
  EXPECT_EQ(unit->Life(), 1000 + 100);
  EXPECT_EQ(unit->UnitLvBuffParamDiff().Life, 100);

  // No Setup follows: the list reads the level when asked, so it changes while the stored life
  // does not.
  unit->SetLevel(30);
  ids.clear();
  for (const auto& row : unit->GetUnitLvBuffAbilityDataList()) ids.push_back(row.id);
  EXPECT_EQ(ids, (std::vector<int>{902, 901}));

  // A unit created by a talent takes no unit-level buffs.
  auto generated = MakeWith({}, std::nullopt, true);
  EXPECT_EQ(generated->Life(), 1000);
  EXPECT_EQ(generated->UnitLvBuffParamDiff().Life, 0);
}

TEST_F(PlayerDataTest, OnlyTheRarestSubSkillOfAFamilyCounts) {
  // The large amount makes a mistake plain: if the outranked sub-skill counted too, life would be
  // 2027 and not 1027.
  GiveSubSkillLife(10, 1000);  // Might A: outranked by Might B
  GiveSubSkillLife(11, 7);
  GiveSubSkillLife(12, 20);
  auto unit = MakeWith({10, 12, 11, 13, 99}, std::nullopt);  // 99 has no row
  std::vector<int> all;
  for (const auto& row : unit->GetSubSkillAbilityDataList()) all.push_back(row.id);
  // This list keeps the family members that lose and drops just id 99, which has no row.
  EXPECT_EQ(all, (std::vector<int>{10, 12, 11, 13}));
  EXPECT_EQ(unit->Life(), 1000 + 7 + 20);
  std::vector<std::pair<int, int>> subSkills;
  for (const auto& e : unit->GetAbilityDataList()) {
    // The index counts places after the family rule, not slots: id 11 sits third in the attach
    // list and yet is expected at index 0.
    if (e.slotType == eAbilitySlotType::SubSkill) subSkills.emplace_back(e.data.id, e.index);
  }
  // Might B (rarer) replaces Might A in the family's first place; Might C ties and loses.
  EXPECT_EQ(subSkills, (std::vector<std::pair<int, int>>{{11, 0}, {12, 1}}));
}

TEST_F(PlayerDataTest, AnOwnedUniqueWeaponAddsItsAbility) {
  cUniqueWeaponTable weapons;
  cUniqueWeaponData row;
  row.uw_id = 40;
  row.ability_id = 60;
  row.card_id = 101;
  row.level = 1;
  weapons.table.push_back(row);
  // Hands the weapon table straight to the shared database, so it must happen before the units
  // below are built.
  UniqueWeaponDataBase::Instance()->SetTables(std::make_shared<const cUniqueWeaponTable>(weapons), nullptr);
  GiveLife(60, 33, "unique_weapon_ability_data.asset");

  UniqueWeaponBasisData owned;
  owned.Id = 40;
  owned.Level = 1;
  auto unit = MakeWith({}, owned);
  ASSERT_TRUE(unit->GetUniqueWeaponAbilityData().has_value());
  EXPECT_EQ(unit->Life(), 1000 + 33);
  bool listed = false;
  // The comparison binds tighter than the assignment, so one matching entry is enough to set the
  // flag and later entries cannot clear it.
  for (const auto& e : unit->GetAbilityDataList()) listed |= e.slotType == eAbilitySlotType::UniqueWeapon && e.data.id == 60;
  EXPECT_TRUE(listed);

  // Without one the card's first-stage weapon is shown but not owned: no ability.
  auto plain = MakeWith({}, std::nullopt);
  // The id comes from the row that names card 101, although no weapon was passed in.
  EXPECT_EQ(plain->UniqueWeaponId(), 40);
  EXPECT_FALSE(plain->GetUniqueWeaponAbilityData().has_value());
  EXPECT_EQ(plain->Life(), 1000);
}

TEST_F(PlayerDataTest, JobTextIsTheClassAbilityText) {
  EXPECT_EQ(Make(101)->JobText(), "Heal up");  // class row 100: ability 901
  EXPECT_EQ(Make(101, 1)->JobText(), "");      // class row 101 names none
}

// Without a class power range a player's power and defences start at zero and its criticals at
// the defaults; the tribe ability buffs every stat, each critical held to its buffed maximum.
TEST_F(PlayerDataTest, EachStatReadsAndBuffsAsThePlayerKindDoes) {
  // Each row holds the reader, the buff, its amount, and the values before and after. Critical
  // gains 100 but is expected at 60: its maximum of 50 rises by 10 through another row, and the
  // limit applied is the raised one. CriticalRate reaches 180, well under its own maximum of 340.
  const std::vector<account_test::StatBuffCase> cases = {
      {"Power", &CharacterDataBase::Power, eBuffType::PowerActualPlus, 5, 0, 5},
      {"Defense", &CharacterDataBase::Defense, eBuffType::DefenseActualPlus, 7, 0, 7},
      {"MagicDefense", &CharacterDataBase::MagicDefense, eBuffType::MagicResistActualPlus, 9, 0, 9},
      {"Critical", &CharacterDataBase::Critical, eBuffType::CriticalActualPlus, 100, 0, 60},
      {"CriticalMax", &CharacterDataBase::CriticalMax, eBuffType::CriticalMaxPlus, 10, 50, 60},
      {"CriticalRate", &CharacterDataBase::CriticalRate, eBuffType::CriticalDamageActualPlus, 30, 150, 180},
      {"CriticalRateMax", &CharacterDataBase::CriticalRateMax, eBuffType::CriticalDamageMaxPlus, 40, 300, 340},
  };
  // Built before the ability row is changed, so it gives the unbuffed values.
  const auto plain = Make(101);
  for (const auto& c : cases) EXPECT_EQ(((*plain).*c.stat)(), c.before) << c.name;
  // The Human tribe's ability.
  account_test::SetAbilityTalents<cAbilityDataTable>(tables, "ability_data.asset", 900,
                                                     account_test::StatBuffTalents(cases));
  // One unit receives all the buffs together, so a buff that reached the wrong stat would show up
  // in another row.
  const auto buffed = Make(101);
  for (const auto& c : cases) EXPECT_EQ(((*buffed).*c.stat)(), c.after) << c.name;
}

}  // namespace
