/*
 * Row builders feed the constructor of UnitTablesWorld, which puts each table under its asset name
 * and each card under its folder in the source of a MasterDataWorld. Load then runs the manager's
 * preload and initialises the factory, so further assets have to be added between construction and
 * Load. The factory and the talent maker are reached through global access points and are not
 * members of the fixture.
 */
#pragma once

// Test helpers: a world whose table manager holds a small set of unit tables and cards, and a
// factory initialised from them.

#include <memory>
#include <string>
#include <vector>

#include "account/units/GameDataFactory.h"
#include "account/units/talents/TalentMaker.h"
#include "battle/talents/abilities/BattleTalentMaker.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/talents/cPossessionAbilityDataTable.h"

namespace account_test {

// Unit data get the battle's abilities and skills, as the composition root binds them.
inline void BindTalentMaker() { ServiceLocator::Bind<TalentMaker>(std::make_shared<BattleTalentMaker>()); }

// Resource and name follow from the id: card 101 gets resource 1010 and the name card101.
inline cUnitCard Card(int id, int classId, int nextId, int rarityId, int mainTribe = 0, int subTribe = 0) {
  cUnitCard c;
  c.id = id;
  c.classId = classId;
  c.nextId = nextId;
  c.rarityId = rarityId;
  c.mainTribe = mainTribe;
  c.subTribe = subTribe;
  c.resource = id * 10;
  c.charaName = "card" + std::to_string(id);
  return c;
}

// The experience is ten times the id, so rarity 3 gives 30; fields not set here keep their
// defaults.
inline Rarity RarityRow(int id, std::string idName, uint32_t maxLevel) {
  Rarity r;
  r.id = id;
  r.idName = std::move(idName);
  // Copied from the row because the parameter has already been moved from.
  r.name = r.idName;
  r.maxLevel = maxLevel;
  r.exp = 10u * static_cast<uint32_t>(id);
  r.skillFirstRate = 80;
  return r;
}

// The last argument sets how many default-constructed talents the row has, not what they contain.
inline cAbilityData AbilityRow(int id, std::string name, std::string text, int talents = 1) {
  cAbilityData a;
  a.id = id;
  a.name = std::move(name);
  a.text = std::move(text);
  a.talentList.resize(static_cast<std::size_t>(talents));
  return a;
}

// Cards 101 -> 102 -> 103 are the class steps of one unit (class rows 100..102), card 104 stands
// alone; 501 and 502 name each other as their next step (damaged data). Rarity 1 "R" reaches
// level 50, 3 "SR" level 60; rank 1 adds 10 levels. Tribes: 1 "Human" with ability 900, 2 "Elf"
// without one, 3 with an empty name.
class UnitTablesWorld {
 public:
  UnitTablesWorld() {
    BindTalentMaker();
    auto& src = *w.source;
    ::RarityTable rarities;
    rarities.table = {RarityRow(1, "R", 50), RarityRow(2, "HR", 55), RarityRow(3, "SR", 60), RarityRow(4, "SSR", 70)};
    src.AddTable("unit_rarity.asset", rarities);
    cUnitRankInfoTable ranks;
    // Rank 1 also opens events 3 and 4. No other rank has a row, so rank 0 or 2 serves as a
    // missing one.
    ranks.table.push_back({1, 10, {3, 4}, {}});
    src.AddTable("unit_rank_info_table.asset", ranks);
    cJobDataTable jobs;
    for (int id : {100, 101, 102, 200}) {
      cJobData j;
      j.id = id;
      // Class 101 alone points at an equipment pattern; the other classes carry 0.
      j.equipmentPattern = id == 101 ? 7 : 0;
      jobs.table.push_back(j);
    }
    src.AddTable("job_data.asset", jobs);
    cEquipmentRankPatternTable patterns;
    patterns.table.resize(2);
    // Both rows share pattern id 7, so one pattern consists of several rows.
    patterns.table[0].id = 7;
    patterns.table[1].id = 7;
    src.AddTable("equipment_pattern.asset", patterns);
    UnitRarityExperienceTable exp;
    exp.tables.resize(1);
    // Rarity 1 is the one rarity with an experience table.
    exp.tables[0].rarityId = 1;
    exp.tables[0].table = {0, 100, 300, 600};
    src.AddTable("unit_level_exp_table.asset", exp);
    cTribeDataTable tribes;
    tribes.table = {{1, "Human", 900, "bonus"}, {2, "Elf", 0, ""}, {3, "", 901, ""}};
    src.AddTable("tribe_list.asset", tribes);
    cAbilityDataTable abilities;
    abilities.table = {AbilityRow(900, "Valor", "Power up"), AbilityRow(901, "Grace", "Heal up", 2),
                       AbilityRow(902, "Guard", "Defense up", 3)};
    src.AddTable("ability_data.asset", abilities);
    cUnitSkinTable skins;
    skins.table.resize(2);
    // The two skins differ in change_voice and belong to a card within the class chain and to the
    // card that stands alone.
    skins.table[0].unit_card_id = 101;
    skins.table[0].resource_id = 7001;
    skins.table[0].change_voice = 0;
    skins.table[1].unit_card_id = 104;
    skins.table[1].resource_id = 7002;
    skins.table[1].change_voice = 1;
    src.AddTable("unit_skin_data.asset", skins);
    GameDeckDataTable decks;
    decks.table = {{"unit_deck", 10, 5, 20, 12, 12}, {"", 10, 3, 8, 4, 4}};
    src.AddTable("composition_template.asset", decks);

    cPossessionAbilityDataTable possession;
    possession.table.resize(3);
    // Two rows share card id 900, which is no unit card of this world, and card 101 has a single
    // row.
    possession.table[0].card_id = 900;
    possession.table[0].ability_id = 902;
    possession.table[1].card_id = 900;
    possession.table[1].ability_id = 555;  // no such ability
    possession.table[2].card_id = 101;
    possession.table[2].ability_id = 900;
    src.AddTable("possession_ability_data.asset", possession);
    cEmoteDataTable emotes;
    // 1010 is the resource of card 101, not its card id.
    emotes.table = {{1010, {{1, "smile", "hello"}}}};
    src.AddTable("unit_emote_data.asset", emotes);
    cMotionDataTable motions;
    motions.table = {{5, "attack", {3, 9}}};
    src.AddTable("motion_data.asset", motions);
    cHomeUnitTouchAreaDataTable touches;
    // Rows 1 and 3 belong to resource 1010 with row 2 for 1020 between them, so rows of one
    // resource are not adjacent.
    touches.table = {{1, 1010, 0, 0, 5, 5, 1}, {2, 1020, 0, 0, 5, 5, 1}, {3, 1010, 5, 5, 5, 5, 2}};
    src.AddTable("home_unit_touch_area.asset", touches);

    // A nextId of 0 ends a chain. Cards 501 and 502 never reach one, so a walk along nextId needs
    // its own way to stop.
    AddCard("UnitCard", Card(101, 100, 102, 1, 1, 2));
    AddCard("UnitCard", Card(102, 100, 103, 1, 1, 3));
    AddCard("UnitCard", Card(103, 100, 0, 3, 3, 2));
    AddCard("UnitCard", Card(104, 200, 0, 1));
    AddCard("UnitCard", Card(501, 200, 502, 1));
    AddCard("UnitCard", Card(502, 200, 501, 1));
    // A bom uses the same row type as a unit card and differs by its folder.
    AddCard("BomCard", Card(201, 200, 0, 4));
    cEnemyData enemy;
    enemy.id = 301;
    src.folders[pav::database::DataBaseManager::FolderPath("EnemyData")].push_back(
        masterdata_test::MakeAsset("e301", enemy));
  }

  // Loads everything into the table manager and initialises the factory.
  bool Load() {
    // The factory is initialised after a successful preload. On failure it is left as it was, so
    // callers have to check the result.
    if (!w.Run(w.manager->Preload())) return false;
    GameDataFactory::Instance()->Init();
    return true;
  }

  masterdata_test::MasterDataWorld w;

 private:
  // Asset names come from the card id, such as c101, and are distinct as long as the ids are.
  void AddCard(const std::string& folder, const cUnitCard& card) {
    w.source->folders[pav::database::DataBaseManager::FolderPath(folder)].push_back(
        masterdata_test::MakeAsset("c" + std::to_string(card.id), card));
  }
};

}  // namespace account_test
