/*
 * Gathers the master tables and card sets from the table cache and answers lookups in them. Init
 * fills the table members and the card maps; lookups that rest on these give their fallback value
 * until it has run. Other tables, such as those for emotes, motions, tips and offsets, are asked
 * from the cache at each call, so they follow what is loaded at that moment. Several answers are
 * chains: a skin leads to its card, a card to its rarity or job, and a job to its equipment
 * patterns.
 */
#include "account/units/GameDataFactory.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "account/battle/PlayerData.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "foundation/sound/SoundManager.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/messages/cMessageDataTable.h"

namespace {

using pav::database::DataBaseManager;

// id + add when it stays an int; a sum past the int range names no row.
std::optional<int> AddId(int id, int add) {
  // Added in 64 bits, where INT_MAX + 1 is still a valid number that the range check can reject.
  const int64_t sum = int64_t{id} + int64_t{add};
  if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(sum);
}

template <class T>
void FillCards(const DataBaseManager& db, std::string_view key, GameDataFactory::CardMap<T>& out) {
  // Emptied first, so that a repeated Init keeps no card that the new set lacks.
  out.clear();
  for (const auto& [id, card] : db.LoadFromCacheSet<T>(key)) {
    // A null entry is logged and left out, so code that walks the maps can use each card without a
    // null check.
    if (card == nullptr) {
      engine::Debug::LogError(engine::text::Format("card {0} of {1} is not a card of its set", id, std::string(key)));
      continue;
    }
    out.insert_or_assign(id, card);
  }
}

// A table of the cache, read at each call; none without a table manager.
template <class T>
std::shared_ptr<const T> Cached(std::string_view name) {
  const auto db = DataBaseManager::Instance();
  return db != nullptr ? db->LoadFromCache<T>(name) : nullptr;
}

template <class T>
std::shared_ptr<const T> Find(const GameDataFactory::CardMap<T>& map, int id) {
  const auto it = map.find(id);
  return it != map.end() ? it->second : nullptr;
}

}  // namespace

// Can be run again: table members are overwritten and card maps refilled. The skin voices depend
// on the order here, since they need both the unit cards and the skin table.
void GameDataFactory::Init() {
  const auto db = DataBaseManager::Instance();
  // Without a manager the object is replaced by a default one, so nothing from an earlier Init is
  // left to be mistaken for current data.
  if (db == nullptr) {
    engine::Debug::LogError("GameDataFactory.Init: no table manager");
    *this = GameDataFactory();
    return;
  }
  // The leading :: names the type; inside this class the plain name would find the member called
  // the same.
  RarityTable = db->LoadFromCache<::RarityTable>(DataBaseManager::FILE_NAME_RARITY_TABLE);
  // Same row type as the table above, but read from another file: these rarities are kept apart
  // from the units' own.
  GearRarityTable = db->LoadFromCache<::RarityTable>(DataBaseManager::FILE_NAME_WALLET_RARITY);
  JobDataTable = db->LoadFromCache<::cJobDataTable>(DataBaseManager::FILE_NAME_JOB_DATA_TABLE);
  EnemySummonDataTable = db->LoadFromCache<::cEnemySummonDataTable>(DataBaseManager::FILE_NAME_ENEMY_SUMMON_DATA_TABLE);
  TokenDataTable = db->LoadFromCache<::cTokenDataTable>(DataBaseManager::FILE_NAME_TOKEN_DATA_TABLE);
  BomDataTable = db->LoadFromCache<::BomDataTable>(DataBaseManager::FILE_NAME_BOM_DATA_TABLE);
  UnitExperience = db->LoadFromCache<::UnitRarityExperienceTable>(DataBaseManager::FILE_NAME_UNIT_EXP_TABLE);
  UnitRankInfoTable = db->LoadFromCache<::cUnitRankInfoTable>(DataBaseManager::FILE_NAME_UNIT_RANK_INFO);
  MissileInfoTable = db->LoadFromCache<::cMissileDataTable>(DataBaseManager::FILE_NAME_MISSILE);
  EffectInfoTable = db->LoadFromCache<::cEffectDataTable>(DataBaseManager::FILE_NAME_EFFECT);
  TribeTable = db->LoadFromCache<::cTribeDataTable>(DataBaseManager::FILE_NAME_TRIBE);
  HeaderTable = db->LoadFromCache<::cHeaderMessageDataTable>(DataBaseManager::FILE_NAME_HEADER_DATA);
  SummonPointTable = db->LoadFromCache<::cAbilityDataTable>(DataBaseManager::FILE_NAME_SUMMON_POINT_DATA);
  AttrTable = db->LoadFromCache<::AttributeDataTable>(DataBaseManager::FILE_NAME_ATTRIBUTE_DATA);
  WeatherTable = db->LoadFromCache<::cWeatherDataTable>(DataBaseManager::FILE_NAME_WEATHER_DATA);
  DamageFieldTable = db->LoadFromCache<::cDamageFieldDataTable>(DataBaseManager::FILE_NAME_DAMAGE_FIELD);
  VoiceTable = db->LoadFromCache<::cSoundVoiceDataTable>(DataBaseManager::FILE_NAME_SOUND_VOICE_DATA);
  GameDeckDataTable = db->LoadFromCache<::GameDeckDataTable>(DataBaseManager::FILE_NAME_COMPOSITION_TEMPLATE);

  FillCards(*db, DataBaseManager::DATA_FOLDER_CRAD_UNIT, m_unitCards);
  UnitSkinTable = db->LoadFromCache<::cUnitSkinTable>(DataBaseManager::FILE_NAME_UNIT_SKIN_DATA);
  // Must come after the unit cards and the skin table are in place, as it joins the two.
  RegisterSkinVoices();
  FillCards(*db, DataBaseManager::DATA_FOLDER_CRAD_BOM, m_bomCards);
  FillCards(*db, DataBaseManager::DATA_FOLDER_CRAD_ENEMY, m_enemyCards);

  ItemUnitAwakeTable = db->LoadFromCache<::cItemUnitAwakeTable>(DataBaseManager::FILE_NAME_ITEM_UNIT_AWAKE);
  DetailTextDataTable = db->LoadFromCache<::DetailTextDataTable>(DataBaseManager::FILE_NAME_DETAIL_TEXT_DATA);
}

// A skin without voices of its own speaks with its base card's voices.
void GameDataFactory::RegisterSkinVoices() {
  const auto sound = SoundManager::Instance();
  if (sound == nullptr) {
    engine::Debug::LogWarning("GameDataFactory.Init: no sound manager; skin voices are not mapped");
    return;
  }
  // Cleared before the table is checked, so that a missing skin table also drops the mappings of
  // an earlier run.
  sound->ClearVoiceChangeResource();
  if (UnitSkinTable == nullptr) return;
  for (const auto& skin : UnitSkinTable->table) {
    // A positive change_voice marks a skin that is left out of the mapping.
    if (skin.change_voice > 0) continue;
    const auto card = GetPlayerUnitCard(skin.unit_card_id);
    if (card == nullptr) continue;
    // Maps resource to resource: a skin with resource 900 on a card with resource 100 is entered
    // as 900 to 100.
    sound->AddVoiceChangeResource(skin.resource_id, card->resource);
  }
}

// The list shares ownership of the cards, so it stays usable after the maps are refilled.
std::vector<std::shared_ptr<const cUnitCard>> GameDataFactory::UnitCards() const {
  std::vector<std::shared_ptr<const cUnitCard>> out;
  out.reserve(m_unitCards.size());
  for (const auto& [id, card] : m_unitCards) out.push_back(card);
  return out;
}

std::shared_ptr<const cUnitCard> GameDataFactory::GetPlayerUnitCard(int unitId) const { return Find(m_unitCards, unitId); }

std::shared_ptr<const cUnitCard> GameDataFactory::GetBomUnitCard(int bomUnitId) const { return Find(m_bomCards, bomUnitId); }

// Only Bom and Player have a card map here. Any other type gives null, which the rarity,
// experience and level lookups below turn into rarity id 0.
std::shared_ptr<const cUnitCard> GameDataFactory::GetUnitCard(int unitId, eBattleObjectType type) const {
  if (type == eBattleObjectType::Bom) return GetBomUnitCard(unitId);
  if (type == eBattleObjectType::Player) return GetPlayerUnitCard(unitId);
  return nullptr;
}

const cJobData* GameDataFactory::GetJobData(int id, int rank) const {
  // Job rows are numbered by base id plus rank: id 100 at rank 2 is row 102.
  const auto jobId = AddId(id, rank);
  if (!jobId || JobDataTable == nullptr) return nullptr;
  return JobDataTable->GetData(*jobId);
}

int GameDataFactory::RarityIdOfCard(int unitId, eBattleObjectType type) const {
  const auto card = GetUnitCard(unitId, type);
  return card != nullptr ? card->rarityId : 0;
}

int64_t GameDataFactory::GetUnitExp(int unitId, int level, eBattleObjectType type) const {
  // 0 stands for a missing table; an unknown card does not stop here but is looked up under rarity
  // id 0.
  if (UnitExperience == nullptr) return 0;
  return UnitExperience->GetExp(RarityIdOfCard(unitId, type), level);
}

int GameDataFactory::GetUnitLevel(int unitId, int64_t exp, eBattleObjectType type) const {
  if (UnitExperience == nullptr) return 0;
  // The table takes 32-bit experience. Clamping keeps a plain cast from wrapping: -5 becomes 0,
  // and 5000000000 becomes 4294967295 instead of a small number.
  const auto exp32 = static_cast<uint32_t>(std::clamp<int64_t>(exp, 0, std::numeric_limits<uint32_t>::max()));
  return UnitExperience->GetLevel(RarityIdOfCard(unitId, type), exp32);
}

// Returns a copy, so the caller holds no reference into the table.
Rarity GameDataFactory::GetRarity(int rarityId) const {
  if (RarityTable == nullptr) {
    engine::Debug::LogError(engine::text::Format("rarity {0} asked before the rarity table was loaded", rarityId));
    return Rarity{};
  }
  return (*RarityTable)[rarityId];
}

int GameDataFactory::GetRarityId(CharacterType::RarityType rarity) const {
  std::string name;
  switch (rarity) {
    // Unknown shares the case of R and so gets the id of R.
    case CharacterType::RarityType::Unknown:
    case CharacterType::RarityType::R: name = "R"; break;
    case CharacterType::RarityType::HR: name = "HR"; break;
    case CharacterType::RarityType::SR: name = "SR"; break;
    case CharacterType::RarityType::SSR: name = "SSR"; break;
    // An unlisted value is logged but does not return: name stays empty and the lookup below still
    // runs.
    default: engine::Debug::LogError(engine::text::Format("存在しないレアリティ{0}", static_cast<int>(rarity))); break;
  }
  if (RarityTable == nullptr) {
    engine::Debug::LogError("rarity asked before the rarity table was loaded");
    return 0;
  }
  return (*RarityTable)[std::string_view(name)].id;
}

cUnitRankInfo GameDataFactory::GetUnitRankInfo(int rank) const {
  if (UnitRankInfoTable == nullptr) return cUnitRankInfo{};
  return UnitRankInfoTable->GetData(rank);
}

std::shared_ptr<const cEnemyData> GameDataFactory::GetEnemyData(int id) const { return Find(m_enemyCards, id); }

const cEnemySummonData* GameDataFactory::GetEnemySummonData(int id) const {
  return EnemySummonDataTable != nullptr ? EnemySummonDataTable->GetData(id) : nullptr;
}

const cTokenData* GameDataFactory::GetTokenData(int tokenId) const {
  return TokenDataTable != nullptr ? TokenDataTable->GetData(tokenId) : nullptr;
}

const cTribeData* GameDataFactory::GetTribeData(int tribeId) const {
  return TribeTable != nullptr ? TribeTable->GetData(tribeId) : nullptr;
}

const AttributeData* GameDataFactory::GetAttributeData(int attributeId) const {
  return AttrTable != nullptr ? AttrTable->GetData(attributeId) : nullptr;
}

// Follows card, job and pattern in turn: the card's classId plus evoRank picks the job row, whose
// equipmentPattern selects the rows. A gap at any step gives an empty list.
std::vector<cEquipmentRankPattern> GameDataFactory::GetTargetEquipmentPatterns(int unitId, int evoRank) const {
  std::vector<cEquipmentRankPattern> out;
  const auto card = GetPlayerUnitCard(unitId);
  if (card == nullptr) return out;
  const cJobData* job = GetJobData(card->classId, evoRank);
  if (job == nullptr) return out;
  const auto patterns = Cached<cEquipmentRankPatternTable>(DataBaseManager::FILE_NAME_EQUIPMENT_RANK_PATTERN);
  if (patterns == nullptr) return out;
  // Rows are copied out because the shared pointer to their table ends with this call.
  for (const cEquipmentRankPattern* row : patterns->GetPatterns(job->equipmentPattern)) out.push_back(*row);
  return out;
}

// Walks the class chain backwards. Cards only store their next id, so each step searches all unit
// cards for the one pointing at the current id. With 1 -> 2 -> 3, starting from 3 appends 2 and
// then 1, nearest first. Ids are added to the list passed in, and no list stays no list when
// nothing is found.
GameDataFactory::IdList GameDataFactory::GetBeforeClassIds(int unitCardId, IdList connection) const {
  std::unordered_set<int> seen{unitCardId};
  int current = unitCardId;
  // A nextId of 0 marks the end of a chain, so searching for 0 would match the last card of some
  // unrelated chain.
  while (current != 0) {
    const cUnitCard* before = nullptr;
    for (const auto& [id, card] : m_unitCards) {
      if (card->nextId == current) {
        before = card.get();
        break;
      }
    }
    if (before == nullptr) break;
    // Stops a ring from looping forever. With A -> B -> A, starting from A appends B, then meets A
    // again and ends; the ids found so far are still returned.
    if (!seen.insert(before->id).second) {
      engine::Debug::LogError(engine::text::Format("class chain of card {0} comes back on itself", unitCardId));
      break;
    }
    // The list is created only with the first id found, which keeps "none" distinct from an empty
    // list given by the caller.
    if (!connection) connection.emplace();
    connection->push_back(before->id);
    current = before->id;
  }
  return connection;
}

// The forward walk needs no search, as each card names its next. With 1 -> 2 -> 3, starting from 1
// appends 2 and 3. Unlike the backward walk it needs the starting card itself, and returns the
// list unchanged when that is missing.
GameDataFactory::IdList GameDataFactory::GetAfterClassIds(int unitCardId, IdList connection) const {
  const auto start = GetPlayerUnitCard(unitCardId);
  if (start == nullptr) return connection;
  std::unordered_set<int> seen{unitCardId};
  int next = start->nextId;
  while (next != 0) {
    const auto card = GetPlayerUnitCard(next);
    // A next id without a card ends the chain before it is added, so the list names only cards
    // that exist.
    if (card == nullptr) break;
    if (!seen.insert(next).second) {
      engine::Debug::LogError(engine::text::Format("class chain of card {0} comes back on itself", unitCardId));
      break;
    }
    if (!connection) connection.emplace();
    connection->push_back(next);
    next = card->nextId;
  }
  return connection;
}

std::shared_ptr<const cUnitCard> GameDataFactory::GetResourceIdToCard(int resourceId) const {
  // Goes through the cards one by one, because the map is keyed by card id and not by resource;
  // the first match is returned.
  for (const auto& [id, card] : m_unitCards) {
    if (card->resource == resourceId) return card;
  }
  return nullptr;
}

// Turns a skin's resource id into that of its base card. An id that belongs to no skin comes back
// unchanged, so callers may pass either kind.
int GameDataFactory::GetOriginalResourceId(int skinResourceId) const {
  if (UnitSkinTable == nullptr) return skinResourceId;
  for (const auto& skin : UnitSkinTable->table) {
    if (skin.resource_id != skinResourceId) continue;
    const auto card = GetPlayerUnitCard(skin.unit_card_id);
    // A skin row whose card is missing does not end the search; a later row with the same resource
    // may still have one.
    if (card != nullptr) return card->resource;
  }
  return skinResourceId;
}

const GameDeckData* GameDataFactory::GetGameDeckData(int section) const {
  return GameDeckDataTable != nullptr ? GameDeckDataTable->GetData(section) : nullptr;
}

int GameDataFactory::GetDeckCompositionMax(int section) const {
  const GameDeckData* row = GetGameDeckData(section);
  // 0 means that the section has no row, or that the table is not loaded.
  return row != nullptr ? row->max_composition_cpacity : 0;
}

const DetailTextData* GameDataFactory::GetDetailTextData(const std::string& detailTextDataId) const {
  return DetailTextDataTable != nullptr ? DetailTextDataTable->GetData(detailTextDataId) : nullptr;
}

std::optional<cEmoteData> GameDataFactory::GetEmoteData(int id) const {
  const auto table = Cached<cEmoteDataTable>(DataBaseManager::FILE_NAME_UNIT_EMOTE);
  if (table != nullptr) {
    // The skin's own row wins; only without one is the base card's row tried. Rows are returned by
    // value because the table is held just for this call.
    if (const cEmoteData* row = table->GetData(id)) return *row;
    const int original = GetOriginalResourceId(id);
    // An unchanged id would only repeat the lookup that has just failed.
    if (original != id) {
      if (const cEmoteData* row = table->GetData(original)) return *row;
    }
  }
  engine::Debug::LogError("id is " + std::to_string(id) + " emote data is not found");
  return std::nullopt;
}

std::optional<cMotionData> GameDataFactory::GetMotionData(int id) const {
  const auto table = Cached<cMotionDataTable>(DataBaseManager::FILE_NAME_MOTION_DATA);
  // Unlike the emote lookup, a missing table or row is not logged here; the caller sees only the
  // empty result.
  if (table == nullptr) return std::nullopt;
  const cMotionData* row = table->GetData(id);
  if (row == nullptr) return std::nullopt;
  return *row;
}

std::vector<cHomeUnitTouchAreaData> GameDataFactory::GetHomeUnitTouchAreas(int unitResourceId) const {
  std::vector<cHomeUnitTouchAreaData> out;
  const auto table = Cached<cHomeUnitTouchAreaDataTable>(DataBaseManager::FILE_NAME_HOME_UNIT_TOUCH_AREA_DATA);
  if (table == nullptr) return out;
  for (const auto& row : table->table) {
    // A unit may have several touch areas, so the whole table is searched and each matching row
    // copied.
    if (row.unit_resource_id == unitResourceId) out.push_back(row);
  }
  return out;
}

std::vector<cTipsData> GameDataFactory::GetTipsDataList() const {
  const auto table = Cached<cTipsDataTable>(DataBaseManager::FILE_NAME_TIPS_DATA);
  return table != nullptr ? table->table : std::vector<cTipsData>{};
}

// A coroutine: the callback and arguments are taken by value so that they live in its frame while
// it waits for the load. References could be gone by the time it resumes.
engine::Routine GameDataFactory::GetMessageDataAsync(eMessage messageIndex, std::function<void(MessageData)> callback,
                                                     cMessageExpand::Args args) const {
  const std::string name(DataBaseManager::FILE_NAME_MESSAGE_DATA);
  auto db = DataBaseManager::Instance();
  // Waits only when the table is not cached yet; otherwise it goes straight on to the callback.
  if (db != nullptr && db->LoadFromCache<cMessageDataTable>(name) == nullptr) {
    engine::Routine load = db->LoadAsync<cMessageDataTable>(name, nullptr);
    co_yield std::move(load);
  }
  // Asked for again because the manager may have changed or gone while the load was running.
  db = DataBaseManager::Instance();
  if (db == nullptr || db->LoadFromCache<cMessageDataTable>(name) == nullptr)
    engine::Debug::LogError("the message table could not be loaded for a message");
  // Runs even after a failed load, so a caller waiting for the callback is not left hanging.
  if (callback) callback(cMessageExpand::GetMessage(messageIndex, std::move(args)));
}

const cItemUnitAwake* GameDataFactory::GetUnitAwakeItem(const PlayerData* unitData) const {
  if (unitData == nullptr || ItemUnitAwakeTable == nullptr) return nullptr;
  // The row is found by rarity and job system id together, not by the unit's own id.
  return ItemUnitAwakeTable->GetData(unitData->Rarity(), unitData->JobSystemId());
}

namespace {

// For the setters below: a missing table is logged and they then do nothing, so the transform
// keeps its placement.
template <class T>
std::shared_ptr<const T> CachedOrLogged(std::string_view name) {
  auto table = Cached<T>(name);
  if (table == nullptr) engine::Debug::LogError(std::string(name) + " is not loaded; the placement is left as it is");
  return table;
}

}  // namespace

void GameDataFactory::SetCharacterOffset(int resourceId, int skinType, cUnitOffsetDataTable::Type type,
                                         engine::Ref<engine::Transform> offsetTransform) const {
  if (const auto table = CachedOrLogged<cUnitOffsetDataTable>(DataBaseManager::FILE_NAME_UNIT_OFFSET_DATA))
    table->SetOffset(resourceId, skinType, type, std::move(offsetTransform));
}

void GameDataFactory::SetUnitUIOffset(int unitId, cCharacterUIOffsetDataTable::Type type,
                                      engine::Ref<engine::Transform> offsetTransform) const {
  if (const auto table = CachedOrLogged<cCharacterUIOffsetDataTable>(DataBaseManager::FILE_NAME_UNIT_UI_OFFSET_DATA))
    table->SetOffset(unitId, type, std::move(offsetTransform));
}

// Without the table this gives the zero vector and, unlike the setters, logs nothing.
engine::Vector3 GameDataFactory::GetUnitUIOffsetPosition(int unitId, cCharacterUIOffsetDataTable::Type type) const {
  const auto table = Cached<cCharacterUIOffsetDataTable>(DataBaseManager::FILE_NAME_UNIT_UI_OFFSET_DATA);
  return table != nullptr ? table->GetOffsetPosition(unitId, type) : engine::Vector3{0.f, 0.f, 0.f};
}

void GameDataFactory::SetEnemyUIOffset(int enemyId, cCharacterUIOffsetDataTable::Type type,
                                       engine::Ref<engine::Transform> offsetTransform) const {
  // Same table type as for units but from a file of its own, so an enemy id equal to a unit id
  // does not pick up the unit's offset.
  if (const auto table = CachedOrLogged<cCharacterUIOffsetDataTable>(DataBaseManager::FILE_NAME_ENEMY_UI_OFFSET_DATA))
    table->SetOffset(enemyId, type, std::move(offsetTransform));
}
