#pragma once

#include <memory>

class BomData;
class CharacterDataBase;
class DeckData;
class DeckSlotData;
class EnemyData;
class PlayerData;
class TokenData;
class UnitBasisData;
struct cBattleMemberData;
struct cBattleNPCData;
struct cTokenData;
namespace ServerData {
class PlayerUnit;
}  // namespace ServerData

// The builder side of the unit data factory: the battle data of owned units, rental units,
// previews, boms, tokens and enemies from the factory's tables and the account. Every builder
// returns a new object, or none when a required row is missing.
class GameDataBuilders {
 public:
  // A slot is used only when it holds a unit and the build is not a rental one.
  static std::shared_ptr<PlayerData> CreatePlayerData(const UnitBasisData* data, bool isRental,
                                                      const DeckSlotData* slot = nullptr);
  // The deck's slot of this unit (by inventory id) gives the skill choice and sub-skills; a
  // temporary deck answers with its temporary settings.
  static std::shared_ptr<PlayerData> CreatePlayerData(const UnitBasisData* data, DeckData* deckData);
  // A unit the map places: generated; without a skin of its own it wears that of the player's
  // first unit of the same card.
  static std::shared_ptr<PlayerData> CreatePlayerData(const cBattleNPCData& npcData);
  // A unit the quest adds to the player's side.
  static std::shared_ptr<PlayerData> CreatePlayerData(const cBattleMemberData& battleMemberData);
  // The player's own unit or bom of that inventory id; none when the player holds none.
  static std::shared_ptr<PlayerData> CreatePossUnitFromInvId(int invId);
  static std::shared_ptr<PlayerData> CreatePossUnitFromInvId(int invId, const DeckSlotData* slotData);
  static std::shared_ptr<PlayerData> CreatePossUnitFromInvId(int invId, DeckData* deckData);
  static std::shared_ptr<BomData> CreatePossBomFromInvId(int invId);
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
  // A token the quest adds: the member's card id names the token row.
  static std::shared_ptr<TokenData> CreateTokenData(const cBattleMemberData& battleMemberData);
  // The lowest class step whose maximum level reaches level; 0 when none does.
  static int GetUnitRank(int unitId, int level);

  // The record of an unowned card at its base state.
  static ServerData::PlayerUnit SynthesisedRecord(int cardId);
};
