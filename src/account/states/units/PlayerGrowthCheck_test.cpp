/*
 * Checks the unit checks, the rental cost and both scores against small hand-made master tables.
 * The fixture registers every table, loads them, and then initialises the equipment manager and a
 * wallet on a game object. Each test builds its units through Make, which turns a card id and a
 * set of options into battle data, and sets the level afterwards where it matters. The table
 * values are picked so that an expected result shows which factors or sub-skills went into it.
 */
#include "account/states/units/PlayerGrowthCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "account/battle/PlayerData.h"
#include "account/possessions/EquipmentManager.h"
#include "account/possessions/PossessionsTestSupport.h"
#include "account/units/UnitTablesTestSupport.h"
#include "engine/core/Debug.h"
#include "masterdata/Property.h"
#include "masterdata/event/training/cSubSkillRecipeTable.h"
#include "masterdata/talents/cAttachAbilityDataTable.h"
#include "masterdata/talents/cSkillDataTable.h"

namespace {

using DI = CharacterType::DrawIllust;
using F = ExtraDefine::Float;
using G = PlayerGrowthCheck;

// A restriction left at 0 does not apply, so a test names only the one it is about.
cAttachAbilityData SubSkill(int id, int rarity, int forClass = 0, int forTribe = 0, int forElement = 0, int forFamily = 0) {
  cAttachAbilityData a;
  a.id = id;
  a.rarity = rarity;
  a.restrictionForClass = forClass;
  a.restrictionForTribe = forTribe;
  a.restrictionForElement = forElement;
  a.restrictionForFamily = forFamily;
  return a;
}

// Class rows 100..102 (system ids 4, 4, 4), 200 (a spear: 11020), 300 (a shaman with a wand:
// 17010, pattern 10710) and 301 (a shaman without one). Class 100 and 101 wear pattern 7.
// Cards: 801 (class 100, rarity 4, tribe 1, element 2, family 9), 802 (class 200, rarity 2),
// 803 (class 300, rarity 3), 804 (class 301, rarity 1).
class GrowthCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& src = *tables.w.source;
    cJobDataTable jobs;
    // Each row is class id, system id and equipment pattern. Classes 100 to 102 are the steps a
    // card of class 100 reaches at ranks 0 to 2; the last has no pattern, so it can never match
    // one.
    const std::tuple<int, int, int> classRows[] = {{100, 4, 70},    {101, 4, 70},        {102, 4, 0},
                                                   {200, 11020, 0}, {300, 17010, 10710}, {301, 17010, 0}};
    for (const auto& [id, systemId, pattern] : classRows) {
      cJobData j;
      j.id = id;
      j.system_id = systemId;
      j.equipmentPattern = pattern;
      jobs.table.push_back(j);
    }
    src.AddTable("job_data.asset", jobs);
    cEquipmentRankPatternTable patterns;
    patterns.table.resize(2);
    patterns.table[0].id = 70;
    patterns.table[0].pattern = {"item.equip.1", "item.equip.2", "item.equip.3", "item.equip.4"};
    patterns.table[1].id = 70;  // a later row of the same pattern is not the target
    patterns.table[1].pattern = {"item.equip.9", "item.equip.9", "item.equip.9", "item.equip.9"};
    src.AddTable("equipment_pattern.asset", patterns);
    cEquipmentTable equipment;
    // Item 5 exists but belongs to no pattern, which makes it the wrong item in the class-change
    // test.
    for (int id : {1, 2, 3, 4, 5}) {
      cEquipment e;
      e.id = id;
      e.item_id = "item.equip." + std::to_string(id);
      e.max_level = 1;
      equipment.table.push_back(e);
    }
    src.AddTable("equipment.asset", equipment);
    AttributeDataTable attributes;
    // Element 2 is the only attribute row, so a card with another element has no attribute.
    attributes.m_table.resize(1);
    attributes.m_table[0].m_id = 2;
    src.AddTable("attr_list.asset", attributes);
    ::RarityTable gear;
    gear.table = {account_test::RarityRow(1, "c", 1), account_test::RarityRow(2, "r", 1), account_test::RarityRow(3, "e", 1),
                  account_test::RarityRow(4, "l", 1), account_test::RarityRow(5, "x", 1)};
    // The first four names are ones the scoring knows. The fifth is not, so a sub-skill of rarity
    // 5 should add 0.
    const char* names[] = {"アンコモン", "レア", "エピック", "レジェンド", "ほか"};
    for (std::size_t i = 0; i < gear.table.size(); ++i) gear.table[i].name = names[i];
    src.AddTable("gear_rarity.asset", gear);
    cAttachAbilityDataTable attach;
    // Sub-skill 40 + r has rarity r, so 43 is the epic one.
    attach.table = {SubSkill(41, 1), SubSkill(42, 2), SubSkill(43, 3), SubSkill(44, 4), SubSkill(45, 5)};
    src.AddTable("attach_ability_data.asset", attach);
    Property property;
    // The sub-skill scales are powers of ten, so a sum such as 1111 shows that each kind was
    // counted once. The four deck scales are different primes, so a product identifies the ones
    // applied: 30 can only be weapon, class and spear.
    property.m_propertyFloat = {
        {F::Game_AutoSelect_LevelScale, 2.f},
        {F::Game_AutoSelect_RarityCommonScale, 1.5f},
        {F::Game_AutoSelect_RarityRareScale, 2.f},
        {F::Game_AutoSelect_RarityEpicScale, 3.f},
        {F::Game_AutoSelect_RarityLegendScale, 4.f},
        {F::Game_AutoSelect_SkillLevelScale, 0.5f},
        {F::Game_AutoSelect_AwakePointScale, 0.25f},
        {F::Game_AutoSelect_SubSkillCommonScale, 1.f},
        {F::Game_AutoSelect_SubSkillRareScale, 10.f},
        {F::Game_AutoSelect_SubSkillEpicScale, 100.f},
        {F::Game_AutoSelect_SubSkillLegendScale, 1000.f},
        {F::Game_AutoSelect_NotDeckWeaponTypeScale, 2.f},
        {F::Game_AutoSelect_NotDeckClassScale, 3.f},
        {F::Game_AutoSelect_NotDeckSpearScale, 5.f},
        {F::Game_AutoSelect_NotDeckShamanWandScale, 7.f},
    };
    src.AddTable("property_sheet.asset", property);
    cSkillDataTable skills;
    for (int id : {61, 62, 63}) {
      cSkillData s;
      s.id = id;
      // Skills 61 and 62 share recipe 7, while 63 points to a recipe that has no row.
      s.recipeId = id == 63 ? 99 : 7;
      skills.table.push_back(s);
    }
    src.AddTable("skill_data.asset", skills);
    cSkillRecipeTable recipes;
    recipes.table.resize(1);
    recipes.table[0].id = 7;
    // Each set is a level followed by its item and count pairs. The set for level 4 lists no
    // items, which covers the upgrade that costs nothing.
    recipes.table[0].recipes = {{1, {{"item.a", 2}, {"item.b", 1}}}, {2, {{"item.a", 5}}}, {4, {}}};
    src.AddTable("recipe_skill.asset", recipes);
    cItemTemplateTable items;
    items.table = {possessions_test::Item("item.a", 99), possessions_test::Item("item.b", 99)};
    src.AddTable("item_template.asset", items);

    AddCard(801, 100, 4, 1, 2, 9);
    AddCard(802, 200, 2);
    AddCard(803, 300, 3);
    AddCard(804, 301, 1);
    ASSERT_TRUE(tables.Load());
    EquipmentManager::Instance()->Init();
    host = engine::GameObject::Create("Wallet");
    wallet = host->AddComponent<cWalletManager>();
    ASSERT_NE(wallet, nullptr);
    wallet->Init();
  }

  // Every card carries skills 61, 62 and 63 in that order, so the position of an entry in
  // Options::skills decides which recipe it uses.
  void AddCard(int id, int classId, int rarity, int tribe = 0, int element = 0, int family = 0) {
    cUnitCard c = account_test::Card(id, classId, 0, rarity, tribe);
    c.element = element;
    c.familyId = family;
    c.skillId1 = 61;
    c.skillId2 = 62;
    c.skillId3 = 63;
    tables.w.source->folders[pav::database::DataBaseManager::FolderPath("UnitCard")].push_back(
        masterdata_test::MakeAsset("c" + std::to_string(id), c));
  }

  // The defaults describe a unit at its first class step with no equipment, sub-skills or EX
  // skills. In attach, 0 stands for an empty slot.
  struct Options {
    int rank = 0;
    std::vector<std::string> equipment;
    std::vector<int> attach;
    std::vector<SkillBasisData> skills;
    int skillLevel = 1;
    int useAwakingCost = 0;
  };

  static std::shared_ptr<PlayerData> Make(int cardId) { return Make(cardId, Options()); }
  static std::shared_ptr<PlayerData> Make(int cardId, const Options& o) {
    auto card = GameDataFactory::Instance()->GetPlayerUnitCard(cardId);
    // The job row follows from the card's class and the rank, so changing the rank also changes
    // the equipment pattern the unit is measured against.
    const cJobData* job = GameDataFactory::Instance()->GetJobData(card->classId, o.rank);
    std::vector<EquipmentBasisData> equip;
    for (const auto& id : o.equipment) {
      EquipmentBasisData e;
      e.Id = id;
      equip.push_back(e);
    }
    return std::make_shared<PlayerData>(card, job ? std::optional<cJobData>(*job) : std::nullopt, 0, 0, o.skillLevel, o.rank,
                                        0, o.useAwakingCost, &equip, &o.attach, nullptr, DI::Normal, DI::Normal, DI::Normal,
                                        &o.skills, std::nullopt, false, false);
  }

  account_test::UnitTablesWorld tables;
  engine::Ref<engine::GameObject> host;
  engine::Ref<cWalletManager> wallet;
};

TEST_F(GrowthCheckTest, RentalCostByRarityLevelAndRank) {
  struct Case {
    int cardId;
    int level;
    int rank;
    int64_t cost;
  };
  // The totals 38.9 and 31.9 would become 39 and 32 if rounded, so these rows prove that the
  // fraction is cut. The rows at rank 0 prove that the step term goes negative: SR at level 11
  // gives 31 - 0.9 = 30.1, hence 30.
  const Case cases[] = {
      {801, 80, 2, 38},                    // SSR: trunc(7.9 + 30 + 1.0)
      {802, 1, 0, 29},                     // HR: trunc(30 - 0.8)
      {804, 1, 1, 30},                     // R
      {803, 11, 0, 30},                    // SR: trunc(1 + 30 - 0.9)
      {803, 1, 0, 29},  {803, 11, 2, 31},  // SR: trunc(1 + 30 + 0.9)
  };
  for (const Case& c : cases) {
    Options o;
    o.rank = c.rank;
    auto unit = Make(c.cardId, o);
    unit->SetLevel(c.level);
    EXPECT_EQ(G::GetRentalCost(*unit), c.cost) << c.cardId << " level " << c.level << " rank " << c.rank;
  }
}

TEST_F(GrowthCheckTest, SubSkillRestrictions) {
  auto unit = Make(801);  // system id 4, tribe 1, element 2, family 9
  struct Case {
    const char* name;
    cAttachAbilityData subSkill;
    bool fits;
  };
  // Each restriction is tried alone, once with a value the unit misses and once with its own, so a
  // failure points to a single check.
  const Case cases[] = {
      {"no restriction", SubSkill(1, 1), true},       {"class family 3 on class 4", SubSkill(1, 1, 3), false},
      {"class 4", SubSkill(1, 1, 4), true},           {"tribe 2", SubSkill(1, 1, 0, 2), false},
      {"tribe 1", SubSkill(1, 1, 0, 1), true},        {"element 3", SubSkill(1, 1, 0, 0, 3), false},
      {"element 2", SubSkill(1, 1, 0, 0, 2), true},   {"family 8", SubSkill(1, 1, 0, 0, 0, 8), false},
      {"family 9", SubSkill(1, 1, 0, 0, 0, 9), true},
  };
  for (const Case& c : cases) EXPECT_EQ(G::CanAttachSubSkill(*unit, &c.subSkill), c.fits) << c.name;
  EXPECT_FALSE(G::CanAttachSubSkill(*unit, nullptr));
  const auto noElement = SubSkill(1, 1, 0, 0, 2);
  EXPECT_FALSE(G::CanAttachSubSkill(*Make(802), &noElement));  // an element without an attribute row
}

TEST_F(GrowthCheckTest, ClassChangeNeedsTheCapAndTheFullPattern) {
  const std::vector<std::string> full{"item.equip.1", "item.equip.2", "item.equip.3", "item.equip.4"};
  struct Case {
    const char* name;
    std::vector<std::string> equipment;
    bool atCap;
    int rank;
    bool matches;
    bool canChange;
  };
  // The three-item list leaves the fourth slot unfilled. In the last row the unit has the items
  // and the level, but rank 2 puts it on class 102, which has no pattern, so both answers are
  // false.
  const Case cases[] = {
      {"full pattern at the cap", full, true, 0, true, true},
      {"below the cap", full, false, 0, true, false},
      {"an empty slot", {"item.equip.1", "item.equip.2", "item.equip.3"}, true, 0, false, false},
      {"a wrong item", {"item.equip.1", "item.equip.2", "item.equip.5", "item.equip.4"}, true, 0, false, false},
      {"last class step", full, true, 2, false, false},
  };
  for (const Case& c : cases) {
    Options o;
    o.equipment = c.equipment;
    o.rank = c.rank;
    auto unit = Make(801, o);
    // The cap is read from the unit because CanClassChange asks for exactly that level.
    if (c.atCap) unit->SetLevel(unit->MaxLevel());
    EXPECT_EQ(G::IsMuchAllEquipPattern(*unit), c.matches) << c.name;
    EXPECT_EQ(G::CanClassChange(*unit), c.canChange) << c.name;
  }
  ASSERT_TRUE(G::GetTargetEquipmentPatterns(*Make(801)).has_value());
  // Two rows share pattern id 70, and item 1 in the first slot shows that the earlier row wins.
  EXPECT_EQ(*G::GetTargetEquipmentPatterns(*Make(801))->pattern[0], "item.equip.1");
  EXPECT_FALSE(G::GetTargetEquipmentPatterns(*Make(802)).has_value());
}

TEST_F(GrowthCheckTest, ExSkillReinforceNeedsTheNextLevelsMaterials) {
  // Recipe 7 has sets for levels 1, 2 and 4 (maximum level 5); skill 63's recipe 99 has no row.
  struct Case {
    const char* name;
    std::vector<SkillBasisData> skills;
    std::vector<ServerData::PlayerItem> held;
    bool can;
  };
  using possessions_test::ItemRecord;
  // Skills pair with 61, 62 and 63 by position, so the last case uses two locked entries to reach
  // 63. In the second-skill case the first skill lacks item.b, but the second, at level 2, needs
  // only five of item.a, so the search must go on after a failure.
  const Case cases[] = {
      {"level 1 with both materials", {{1, true}}, {ItemRecord("item.a", 2), ItemRecord("item.b", 1)}, true},
      {"level 1 short of one", {{1, true}}, {ItemRecord("item.a", 2), ItemRecord("item.b", 0)}, false},
      {"a locked skill does not count", {{1, false}}, {ItemRecord("item.a", 9), ItemRecord("item.b", 9)}, false},
      {"at the maximum level", {{5, true}}, {ItemRecord("item.a", 9), ItemRecord("item.b", 9)}, false},
      {"level 3 has no set", {{3, true}}, {ItemRecord("item.a", 9)}, false},
      {"level 4 needs nothing", {{4, true}}, {}, true},
      {"the second skill qualifies", {{1, true}, {2, true}}, {ItemRecord("item.a", 5), ItemRecord("item.b", 0)}, true},
      {"a recipe without a row", {{0, false}, {0, false}, {1, true}}, {ItemRecord("item.a", 9)}, false},
  };
  for (const Case& c : cases) {
    // One wallet serves all the cases, so those that depend on item.b being absent give it a count
    // of 0 explicitly.
    wallet->UpdateItemData(c.held);
    Options o;
    o.skills = c.skills;
    EXPECT_EQ(G::CanExSkillReinforce(*Make(801, o)), c.can) << c.name;
  }
}

// Looks for the text anywhere in a captured message. Capture has to be switched on before the call
// whose messages are wanted.
bool Logged(const std::string& text) {
  const auto& log = engine::Debug::Captured();
  return std::any_of(log.begin(), log.end(),
                     [&](const engine::LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

TEST_F(GrowthCheckTest, MissingRecipesAreLogged) {
  engine::Debug::SetCapture(true);
  Options o;
  // Both messages come from one call: skill 61 at level 3 finds no set and is skipped, the locked
  // second skill is passed over, and the third reaches the missing recipe.
  o.skills = {{3, true}, {0, false}, {0, true}};  // without a recipe row only level 0 is below the maximum
  EXPECT_FALSE(G::CanExSkillReinforce(*Make(801, o)));
  EXPECT_TRUE(Logged("ExSkill recipe level not found. id:7 level:3"));
  EXPECT_TRUE(Logged("ExSkill recipe data not found. id:99"));
}

TEST_F(GrowthCheckTest, UnitScoreMultipliesLeftToRightAndAddsEverySubSkill) {
  Options o;
  o.skillLevel = 1;
  o.useAwakingCost = 4;
  // The rarities are 1, 2 and 5 with an empty slot between them, so the sum is 1 + 10 + 0.
  o.attach = {41, 42, 0, 45};
  auto unit = Make(801, o);  // SSR
  unit->SetLevel(10);
  // 2 x 10 x 4 x (0.5 x 1 + 1) x (0.25 x 4 + 1) + (1 + 10 + 0)
  EXPECT_FLOAT_EQ(G::GetUnitScore(*unit), 240.f + 11.f);
  Options all;
  all.attach = {41, 42, 43, 44};
  // The product is 2 x 1 x 1.5 x 1.5 = 4.5, and the four sub-skills add 1111 unscaled.
  auto plain = Make(804, all);  // R, level 1, skill level 1, no awakening
  EXPECT_FLOAT_EQ(G::GetUnitScore(*plain), 2.f * 1.f * 1.5f * 1.5f * 1.f + 1111.f);
}

TEST_F(GrowthCheckTest, DeckScoreFavoursWeaponsAndClassesNotYetChosen) {
  auto spear = Make(802);
  auto wandShaman = Make(803);
  auto shaman = Make(804);
  auto other = Make(801);
  using List = std::vector<std::shared_ptr<PlayerData>>;
  struct Case {
    const char* name;
    std::shared_ptr<PlayerData> unit;
    List selected;
    float factor;
  };
  // The plain and the wand shaman share class 17010, so after a plain one the weapon and class
  // scales drop out and only the wand scale of 7 is left. A plain shaman in an empty deck gets 2 x
  // 3 = 6 without it.
  const Case cases[] = {
      {"spear into an empty deck", spear, {}, 2.f * 3.f * 5.f},
      {"spear with a spear chosen", spear, {Make(802)}, 1.f},
      {"spear among others", spear, {other}, 2.f * 3.f * 5.f},
      {"wand shaman into an empty deck", wandShaman, {}, 2.f * 3.f * 7.f},
      {"wand shaman after a wand shaman", wandShaman, {Make(803)}, 1.f},
      {"wand shaman after a plain shaman", wandShaman, {shaman}, 7.f},
      {"plain shaman", shaman, {}, 2.f * 3.f},
      {"same weapon, other class", other, {Make(801)}, 1.f},
  };
  // The base score is a fixed 10 instead of a computed one, so only the deck factors are tested.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(G::GetDeckUnitScore(*c.unit, 10.f, c.selected), 10.f * c.factor) << c.name;
}

}  // namespace
