#pragma once

#include <memory>
#include <vector>

#include "account/battle/PlayerData.h"
#include "account/units/UnitBasisData.h"
#include "battle/talents/abilities/Ability.h"
#include "battle/talents/abilities/AbilityBuffCollector.h"

class EnemyData;

// What the battle start does to the party's unit data before the units enter the standby list:
// the transformation of units into copies of other deck members, the party, possession and bom
// buffs, the bom collection buffs and the training status buffs. Every step changes the stored
// stats through the unit's own buff application, so later readers see the buffed values.
class PlayerPartyBuff {
 public:
  // Trigger timings and range types of the abilities' talents.
  static constexpr int Timing_Organize = 4;
  static constexpr int Timing_Status = 23;
  static constexpr int Timing_BattleStart = 28;
  static constexpr int Timing_Possession = 37;
  static constexpr int Range_Owner = 1;
  static constexpr int Range_FriendAll = 3;
  static constexpr int Range_All = 13;
  static constexpr int TalentType_Doppelganger = 1120;

  using PlayerList = std::vector<std::shared_ptr<PlayerData>>;

  // One owner (or none) with the abilities it gives.
  struct AbilitySet {
    const CharacterDataBase* owner = nullptr;
    std::vector<std::shared_ptr<Ability>> abilities;
  };

  // The buff ledger of one application.
  using Collector = AbilityBuffCollector;

  // Party and possession buffs. ownerDataList is the whole party (the unit itself included);
  // possessionDataList the owned cards' data, or none.
  static void ApplyOrganizationBuff(PlayerData& self, const PlayerList& ownerDataList, const PlayerList* possessionDataList);
  // The party buffs of one character (the bom).
  static void ApplyOrganizationBuff(PlayerData& self, const CharacterDataBase& ownerData);
  // The party buffs of owner-and-abilities pairs (the bom collection buffs).
  static void ApplyOrganizationBuff(PlayerData& self, const std::vector<AbilitySet>& abilitySetList);
  // One card's possession buffs into a collector.
  static void ActionPossessionParamBuff(const PlayerData& self, const CharacterData<cUnitCard>& ownerData,
                                        Collector& collector);
  // The status buffs of one outside ability (training quests): a unit is the guest of those for
  // friends and for all, an enemy of those for enemies and for all.
  static void ApplyStatusBuff(PlayerData& self, const Ability& ability);
  static void ApplyStatusBuff(EnemyData& enemy, const Ability& ability);

  // Runs the transformation talents of the unit at playerIndex for timing; the list entry may be
  // replaced by a transformed copy. An index outside the list does nothing.
  static void ExecuteSpecificTimingAbility(PlayerList& playerDataList, int playerIndex, int timing);
  // The copy of self transformed into data: data's look, abilities, class and stats at ratio
  // percent, with self's names and rarity. None (logged) when data's card is unknown.
  static std::shared_ptr<PlayerData> MetamorphoseClone(const std::shared_ptr<PlayerData>& self, const UnitBasisData& data,
                                                       int ratio, int count);

 private:
  // Every ability's parameter buffs for that timing and range, given by owner to guest.
  static void ActAbilities(const std::vector<std::shared_ptr<Ability>>& abilities, int timing, int range,
                           const CharacterDataBase* owner, const CharacterDataBase* guest, Collector& collector);
};
