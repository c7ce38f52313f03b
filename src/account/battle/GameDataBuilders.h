#pragma once

#include <memory>

#include "account/battle/EnemyData.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/units/DeckSlotData.h"
#include "account/units/UnitBasisData.h"

// The builder side of the unit data factory: the battle data of owned units, rental units,
// previews, boms, tokens and enemies from the factory's tables and the account. Every builder
// returns a new object, or none when a required row is missing.
class GameDataBuilders {
 public:
  // A slot is used only when it holds a unit and the build is not a rental one.
  static std::shared_ptr<PlayerData> CreatePlayerData(const UnitBasisData* data, bool isRental,
                                                      const DeckSlotData* slot = nullptr);
  // An unowned card at its base state.
  static std::shared_ptr<PlayerData> CreatePlayerData(int id);
  static std::shared_ptr<PlayerData> CreatePlayerDataFromTalent(int id);
  static std::shared_ptr<PlayerData> CreateRankPlayerData(int id, int rank);
  // Last class step, maximum level, maximum skill and ability levels, all awakening slots.
  static std::shared_ptr<PlayerData> CreateMaxLevelPlayerData(int cardId);
  static std::shared_ptr<BomData> CreateBomData(const UnitBasisData* data);
  static std::shared_ptr<BomData> CreateBomData(int id);
  static std::shared_ptr<EnemyData> CreateEnemyData(int id, int statusRevision);
  // A token id without a row is logged; a copy token without an owner gives none silently.
  static std::shared_ptr<TokenData> CreateTokenData(int id, const CharacterDataBase* ownerData);
  static std::shared_ptr<TokenData> CreateTokenData(const cTokenData& tokenBaseData, const CharacterDataBase* ownerData,
                                                    int level, int skillLevel, bool isAddBattleMember, bool canAutoSkill);
  // The lowest class step whose maximum level reaches level; 0 when none does.
  static int GetUnitRank(int unitId, int level);

  // The record of an unowned card at its base state.
  static ServerData::PlayerUnit SynthesisedRecord(int cardId);
};
