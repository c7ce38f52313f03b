#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "account/units/eBattleObjectType.h"
#include "engine/tasks/Routine.h"
#include "foundation/core/Singleton.h"
#include "foundation/messages/eMessage.h"
#include "foundation/voices/cSoundVoiceDataTable.h"
#include "masterdata/battle/BomDataTable.h"
#include "masterdata/battle/GameDeckDataTable.h"
#include "masterdata/battle/cBattleActionTables.h"
#include "masterdata/battle/cEnemyData.h"
#include "masterdata/battle/cEnemySummonDataTable.h"
#include "masterdata/battle/cTokenDataTable.h"
#include "masterdata/battle/cWeatherDataTable.h"
#include "masterdata/equipment/cEquipmentRankPatternTable.h"
#include "masterdata/messages/MessageData.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/tables/cTextTables.h"
#include "masterdata/talents/cAbilityDataTable.h"
#include "masterdata/unit/AttributeDataTable.h"
#include "masterdata/unit/RarityTable.h"
#include "masterdata/unit/cItemUnitAwakeTable.h"
#include "masterdata/unit/cJobDataTable.h"
#include "masterdata/unit/cTribeDataTable.h"
#include "masterdata/unit/cUnitCard.h"
#include "masterdata/unit/cUnitRankInfoTable.h"
#include "masterdata/unit/cUnitSkinTable.h"
#include "masterdata/unit/presentation/cCharacterUIOffsetDataTable.h"
#include "masterdata/unit/presentation/cPresentationTables.h"
#include "masterdata/unit/presentation/cUnitOffsetDataTable.h"

class PlayerData;

// The master tables that unit, enemy and token data are built from, the three card
// dictionaries, and the lookups over them. Init takes everything from the table manager's cache
// after the master-data load; the tables stay the table manager's shared objects.
class GameDataFactory : public Singleton<GameDataFactory> {
 public:
  template <class T>
  using CardMap = tsl::ordered_map<int, std::shared_ptr<const T>>;
  using IdList = std::optional<std::vector<int>>;

  // Rebuilds every table reference and card dictionary from the cache; a second call does the
  // same again. Without a table manager the factory is left empty (logged).
  void Init();

  std::vector<std::shared_ptr<const cUnitCard>> UnitCards() const;
  const CardMap<cUnitCard>& UnitCardMap() const { return m_unitCards; }
  const CardMap<cUnitCard>& BomCardMap() const { return m_bomCards; }
  const CardMap<cEnemyData>& EnemyCardMap() const { return m_enemyCards; }

  std::shared_ptr<const cUnitCard> GetPlayerUnitCard(int unitId) const;
  std::shared_ptr<const cUnitCard> GetBomUnitCard(int bomUnitId) const;
  // Only Player (2) and Bom (32) name a card dictionary; any other kind gives none.
  std::shared_ptr<const cUnitCard> GetUnitCard(int unitId, eBattleObjectType type) const;

  // The class row id + rank.
  const cJobData* GetJobData(int id, int rank) const;
  bool AnyNextJob(int id, int addRank) const { return GetJobData(id, addRank) != nullptr; }

  int64_t GetUnitExp(int unitId, int level, eBattleObjectType type) const;
  int GetUnitLevel(int unitId, int64_t exp, eBattleObjectType type) const;

  // A rarity without a row gives the default row, logged.
  Rarity GetRarity(int rarityId) const;
  int GetRarityId(CharacterType::RarityType rarity) const;
  Rarity GetRarity(CharacterType::RarityType rarity) const { return GetRarity(GetRarityId(rarity)); }
  // A rank without a row gives a default row adding nothing.
  cUnitRankInfo GetUnitRankInfo(int rank) const;

  std::shared_ptr<const cEnemyData> GetEnemyData(int id) const;
  const cEnemySummonData* GetEnemySummonData(int id) const;
  const cTokenData* GetTokenData(int tokenId) const;
  const cTribeData* GetTribeData(int tribeId) const;
  const AttributeData* GetAttributeData(int attributeId) const;

  // The equipment rank patterns of the unit's class at that class step; empty when unknown.
  std::vector<cEquipmentRankPattern> GetTargetEquipmentPatterns(int unitId, int evoRank) const;

  // Earlier class steps, nearest first, appended to connection (made when none was given).
  // A chain that comes back on itself stops where it repeats (logged).
  IdList GetBeforeClassIds(int unitCardId, IdList connection = std::nullopt) const;
  // Later class steps, nearest first, following nextId; unchanged when there is none.
  IdList GetAfterClassIds(int unitCardId, IdList connection = std::nullopt) const;

  std::shared_ptr<const cUnitCard> GetResourceIdToCard(int resourceId) const;
  // The resource of a skin's unit card for a skin resource id; otherwise the id itself.
  int GetOriginalResourceId(int skinResourceId) const;

  // The emote row of a resource, else that of the skin's base resource; none is logged.
  std::optional<cEmoteData> GetEmoteData(int id) const;
  std::optional<cMotionData> GetMotionData(int id) const;
  std::vector<cHomeUnitTouchAreaData> GetHomeUnitTouchAreas(int unitResourceId) const;
  // Empty when the table is not loaded.
  std::vector<cTipsData> GetTipsDataList() const;

  MessageData GetMessage(eMessage messageIndex, cMessageExpand::Args args = {}) const {
    return cMessageExpand::GetMessage(messageIndex, std::move(args));
  }
  // Hands the message to callback, loading the message table first when it is not cached yet.
  // A table that cannot be loaded gives the empty message, logged.
  engine::Routine GetMessageDataAsync(eMessage messageIndex, std::function<void(MessageData)> callback,
                                      cMessageExpand::Args args = {}) const;
  // The awakening item row of the unit's rarity and class category; none for no unit or no row.
  const cItemUnitAwake* GetUnitAwakeItem(const PlayerData* unitData) const;
  // Section 0 is the unit deck's row; every other section reads the row with the empty name.
  const GameDeckData* GetGameDeckData(int section) const;
  // 0 without a row.
  int GetDeckCompositionMax(int section) const;
  const DetailTextData* GetDetailTextData(const std::string& detailTextDataId) const;

  // Placements of a character's pictures and UI attachments from the cached offset tables; a
  // table that is not loaded is logged and changes nothing.
  void SetCharacterOffset(int resourceId, int skinType, cUnitOffsetDataTable::Type type,
                          engine::Ref<engine::Transform> offsetTransform) const;
  void SetUnitUIOffset(int unitId, cCharacterUIOffsetDataTable::Type type,
                       engine::Ref<engine::Transform> offsetTransform) const;
  // The zero vector without a table or row.
  engine::Vector3 GetUnitUIOffsetPosition(int unitId, cCharacterUIOffsetDataTable::Type type) const;
  void SetEnemyUIOffset(int enemyId, cCharacterUIOffsetDataTable::Type type,
                        engine::Ref<engine::Transform> offsetTransform) const;

  // Tables; the names are those of the master data.
  std::shared_ptr<const ::cTokenDataTable> TokenDataTable;
  std::shared_ptr<const ::BomDataTable> BomDataTable;
  std::shared_ptr<const ::cJobDataTable> JobDataTable;
  std::shared_ptr<const ::cEnemySummonDataTable> EnemySummonDataTable;
  std::shared_ptr<const ::RarityTable> RarityTable;
  std::shared_ptr<const ::RarityTable> GearRarityTable;
  std::shared_ptr<const ::UnitRarityExperienceTable> UnitExperience;
  std::shared_ptr<const ::cUnitRankInfoTable> UnitRankInfoTable;
  std::shared_ptr<const ::cMissileDataTable> MissileInfoTable;
  std::shared_ptr<const ::cEffectDataTable> EffectInfoTable;
  std::shared_ptr<const ::cTribeDataTable> TribeTable;
  std::shared_ptr<const ::cHeaderMessageDataTable> HeaderTable;
  std::shared_ptr<const ::cAbilityDataTable> SummonPointTable;
  std::shared_ptr<const ::AttributeDataTable> AttrTable;
  std::shared_ptr<const ::cWeatherDataTable> WeatherTable;
  std::shared_ptr<const ::cDamageFieldDataTable> DamageFieldTable;
  std::shared_ptr<const ::cSoundVoiceDataTable> VoiceTable;
  std::shared_ptr<const ::cUnitSkinTable> UnitSkinTable;
  std::shared_ptr<const ::cItemUnitAwakeTable> ItemUnitAwakeTable;
  std::shared_ptr<const ::GameDeckDataTable> GameDeckDataTable;
  std::shared_ptr<const ::DetailTextDataTable> DetailTextDataTable;

 private:
  int RarityIdOfCard(int unitId, eBattleObjectType type) const;
  void RegisterSkinVoices();

  CardMap<cUnitCard> m_unitCards;
  CardMap<cUnitCard> m_bomCards;
  CardMap<cEnemyData> m_enemyCards;
};
