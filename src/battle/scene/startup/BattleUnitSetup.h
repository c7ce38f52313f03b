#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/scene/startup/BattleResourceCollection.h"
#include "battle/talents/party/PlayerPartyBuff.h"
#include "engine/tasks/Routine.h"

class MapManager;
class PlayerData;
class UnitBasisData;

// Turns the chosen deck into the units that stand by for deployment, applies the deck-wide
// buffs and gathers what these units can need loaded before the first tick.
class BattleUnitSetup {
 public:
  using PlayerList = std::vector<std::shared_ptr<PlayerData>>;

  // The battle tutorial step during which the deck's bom stays out of the battle.
  static constexpr int Quest_10005_BomBefore_Can = 3;
  static constexpr int AllAttrSummonPoint = 1;

  // What the boot action fixed of the formation.
  struct Formation {
    std::vector<std::shared_ptr<UnitBasisData>> units;
    std::shared_ptr<UnitBasisData> rental;
    std::shared_ptr<UnitBasisData> bom;
    std::vector<int> autoSkillDisabledUnitIds;
    bool enableBomStaticBuff = false;
    int bomLvSum = 0;
    int possBomNum = 0;
    bool isReplay = false;
  };
  // What the set-up asks of the map; FromMap answers from the battle's map manager.
  struct MapSource {
    std::function<std::vector<int>()> extraPlayerIndexes;
    std::function<void(PlayerData&)> applyTrainingStatusAbility;
    std::function<std::optional<PlayerList>()> battleMembers;
    static MapSource FromMap(const MapManager* map);
  };

  BattleUnitSetup(Formation formation, MapSource map, int tutorialStep);

  // Called when the map offers battle members: the switch button is set up off and shown.
  void SetOnBattleMembers(std::function<void()> callback) { m_onBattleMembers = std::move(callback); }

  void CreatePossessionPlayerData();
  PlayerList CreateStandbyPlayers();
  std::vector<PlayerPartyBuff::AbilitySet> CreateOtherOrganizationBuffList() const;
  static void AddStandbyPlayers(const PlayerList& players);

  // The auto-skill switch of every unit; a transformed unit follows its origin's id.
  static void ApplyAutoSkill(const PlayerList& players, const std::vector<int>& disabledUnitIds);

  static void SetupCharacterResourceForPlayer(const PlayerList& players, BattleResourceCollection& resources);
  static void ExtractTokenIndexHash(const PlayerData& player, std::vector<int>& tokenIds);
  static void SetupCharacterResource(const std::shared_ptr<const CharacterDataBase>& character,
                                     BattleResourceCollection& resources);

  // Loads the template at path and keeps it in the battle's object cache.
  static engine::Routine PreloadPrefab(std::string path);
  static const std::vector<std::string>& CharacterEffectPaths();
  static engine::Routine PreloadCharacterEffects();
  static engine::Routine LoadExtraResourceFromType(std::vector<int> types);

  const PlayerList& PossessPlayerList() const { return m_possessPlayerList; }
  void SetPossessPlayerList(PlayerList list) { m_possessPlayerList = std::move(list); }

 private:
  Formation m_formation;
  MapSource m_map;
  int m_tutorialStep = 0;
  PlayerList m_possessPlayerList;
  std::function<void()> m_onBattleMembers;
};
