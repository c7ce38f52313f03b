/*
 * Gathers table rows and account records into finished battle units, boms, tokens and enemies.
 * Most player builders first make a UnitBasisData, from the account or from a synthesised record,
 * and end in the CreatePlayerData overload that takes a rental flag and a slot; that one finds the
 * card and job and calls BuildUnit. Boms use BuildUnit too, for the unit that stands as their
 * owner, while tokens and enemies are built directly from their own rows. Record fields and flags
 * have to be set before the build, because BuildUnit passes them to the PlayerData constructor.
 */
#include "account/battle/GameDataBuilders.h"

#include "account/battle/EnemyData.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/mirror/UserData.h"
#include "account/units/CharacterDataBase.h"
#include "account/units/GameDataFactory.h"
#include "account/units/UnitCommonDataManager.h"
#include "engine/core/Debug.h"
#include "engine/core/SpareBlocks.h"
#include "engine/text/Format.h"
#include "foundation/clock/ClientTime.h"
#include "masterdata/battle/cBattleMemberDataTable.h"
#include "masterdata/battle/cBattleNPCDataTable.h"
#include "masterdata/talents/SkillDataBase.h"
#include "masterdata/unit/cUnitSkinTable.h"

namespace {

// Copies the job row of the card's class at this rank. An empty result makes the callers give up
// the build.
std::optional<cJobData> JobOf(const cUnitCard& card, int rank) {
  const cJobData* job = GameDataFactory::Instance()->GetJobData(card.classId, rank);
  return job != nullptr ? std::optional<cJobData>(*job) : std::nullopt;
}

// A negative index means that no weapon is chosen, so it is tested before the weapon is asked for.
std::optional<UniqueWeaponBasisData> SelectedWeapon(const UnitBasisData& data) {
  if (data.UniqueWeaponIndex < 0) return std::nullopt;
  return data.UniqueWeapon();
}

// An index outside the card's list, negative ones included, gives skill id 0.
int SkillIdAt(const cUnitCard& card, int index) {
  const auto ids = card.SkillIds();
  return index >= 0 && index < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(index)] : 0;
}

// Falls back to level 1, not 0, for an index outside the unit's skill slots.
int SkillLevelAt(const UnitBasisData& data, int index) {
  return index >= 0 && index < UnitBasisData::kSkillCount ? data.Skills[static_cast<std::size_t>(index)].Level : 1;
}

// The skill and the attached abilities come as separate arguments because a deck slot may replace
// the unit's own choice; everything else is taken from data.
std::shared_ptr<PlayerData> BuildUnit(const UnitBasisData& data, const cUnitCard& card,
                                      std::shared_ptr<const cUnitCard> cardPtr, const cJobData& job, int skillId,
                                      int skillLevel, const std::vector<int>& attach) {
  const std::vector<SkillBasisData> skills(data.Skills.begin(), data.Skills.end());
  // The awakening list may be null; an empty one stands in, so the constructor gets the address of
  // a real list either way.
  const std::vector<int> awake = data.AwakeAbilityIds != nullptr ? *data.AwakeAbilityIds : std::vector<int>{};
  (void)card;
  return std::make_shared<PlayerData>(std::move(cardPtr), job, data.LevelExp, skillId, skillLevel, data.Rank,
                                      data.MaxAwakingCost, data.UseAwakingCost, &data.Equipments, &attach, &awake,
                                      data.PictureDrawIllust, data.SdCharaDrawIllust, data.IconDrawIllust, &skills,
                                      SelectedWeapon(data), data.IsAddBattleMember, data.IsGenerated, true);
}

}  // namespace

// Base state here means one unlocked skill at level 1, four attachment entries of 0 and no unique
// weapon, marked by index -1. Other builders start from this record and raise single fields.
ServerData::PlayerUnit GameDataBuilders::SynthesisedRecord(int cardId) {
  ServerData::PlayerUnit r;
  r.cardId = cardId;
  r.skillLevels = {1};
  r.skillUnlocked = {true};
  r.abilityLevel = 1;
  r.attachAbilityIds = {0, 0, 0, 0};
  r.uniqueWeaponIndex = -1;
  // One clock reading serves both fields, so the two times are equal.
  r.createDt = r.updateDt = ClientTime::Now();
  return r;
}

// The build that the other player overloads lead to. It returns none if the data, the card or the
// job for the unit's rank is missing.
std::shared_ptr<PlayerData> GameDataBuilders::CreatePlayerData(const UnitBasisData* data, bool isRental,
                                                               const DeckSlotData* slot) {
  if (data == nullptr) return nullptr;
  const auto card = GameDataFactory::Instance()->GetPlayerUnitCard(data->CharaId);
  if (card == nullptr) return nullptr;
  const auto job = JobOf(*card, data->Rank);
  if (!job) return nullptr;
  int index = isRental ? data->ActiveRentalUnitSkillIndex : data->ActiveSkillIndex;
  // Copied so that a slot's list can replace it below without touching the unit's data.
  std::vector<int> attach = data->AttachAbilityIds;
  // The slot replaces the skill choice and the attachments together. A rental build keeps its own
  // rental skill index and attachments even if a slot is passed.
  if (slot != nullptr && !slot->IsEmpty() && !isRental) {
    index = slot->SkillIndex;
    attach = slot->AttachAbilityIds;
  }
  // The same index picks the id from the card and the level from the unit: index 2 takes the third
  // skill and the third level. The slot stores only the choice, not a level.
  auto unit = BuildUnit(*data, *card, card, *job, SkillIdAt(*card, index), SkillLevelAt(*data, index), attach);
  const auto& skins = GameDataFactory::Instance()->UnitSkinTable;
  // A skin takes effect only if the table has a row for this unit and skin; otherwise the unit is
  // returned without an override.
  if (data->SkinId != 0 && skins != nullptr) {
    if (const cUnitSkin* skin = skins->GetData(data->CharaId, data->SkinId)) unit->SetOverrideResourceId(skin->resource_id);
  }
  return unit;
}

std::shared_ptr<PlayerData> GameDataBuilders::CreatePlayerData(const UnitBasisData* data, DeckData* deckData) {
  if (data == nullptr) return nullptr;
  // If there is no deck, or the lookup finds no slot for the unit, the pointer is null and the
  // unit's own skill and attachments are used. Holding the slot here keeps it alive through the
  // build.
  const std::shared_ptr<DeckSlotData> slot = deckData != nullptr ? deckData->GetDeckSlotByUnitInvId(data->InvId) : nullptr;
  return CreatePlayerData(data, false, slot.get());
}

namespace {

// The record of a unit that the map or the quest places, at the given level and EX skill level.
ServerData::PlayerUnit PlacedRecord(int cardId, int level, int exSkillLevel, int subSkillId) {
  // Experience and class step are both worked out from the wanted level, so that the unit has a
  // step whose cap allows it.
  auto record = GameDataBuilders::SynthesisedRecord(cardId);
  record.totalExp = GameDataFactory::Instance()->GetUnitExp(cardId, level, eBattleObjectType::Player);
  record.evoRank = GameDataBuilders::GetUnitRank(cardId, level);
  // Ids below 1 mean no sub-skill and leave the four zeros; a valid id replaces them with a list
  // of one entry.
  if (subSkillId >= 1) record.attachAbilityIds = {subSkillId};
  record.skillLevels = {exSkillLevel};
  record.skillUnlocked = {true};
  record.skillIndex = 0;
  return record;
}

}  // namespace

std::shared_ptr<PlayerData> GameDataBuilders::CreatePlayerData(const cBattleNPCData& npcData) {
  auto record = PlacedRecord(npcData.cardId, npcData.level, npcData.exSkillLevel, npcData.subSkillId);
  record.skinId = npcData.skinId;
  // Settled before UnitBasisData is built from the record. If the player has no such card either,
  // the skin stays 0 and no override is set.
  if (record.skinId == 0) {
    const auto own = UserData::Instance()->GetPossUnitFromCardId(npcData.cardId);
    record.skinId = own != nullptr ? own->SkinId : 0;
  }
  UnitBasisData data(record);
  // Marks the unit as generated before the build, since BuildUnit passes the flag on to the
  // constructor.
  data.SetIsGenerated(true);
  return CreatePlayerData(&data, false);
}

// Differs from the map's units in two ways: it is flagged as an added battle member instead of as
// generated, and it borrows no skin from the player.
std::shared_ptr<PlayerData> GameDataBuilders::CreatePlayerData(const cBattleMemberData& battleMemberData) {
  const auto record = PlacedRecord(battleMemberData.cardId, battleMemberData.level, battleMemberData.exSkillLevel,
                                   battleMemberData.subSkillId);
  UnitBasisData data(record);
  data.SetIsAddBattleMember(true);
  return CreatePlayerData(&data, false);
}

std::shared_ptr<PlayerData> GameDataBuilders::CreatePossUnitFromInvId(int invId) {
  // The cast picks the slot overload; a bare nullptr would fit the deck overload equally well and
  // not compile.
  return CreatePossUnitFromInvId(invId, static_cast<const DeckSlotData*>(nullptr));
}

// A null or empty slot is fine: the unit then keeps its own skill and attachments.
std::shared_ptr<PlayerData> GameDataBuilders::CreatePossUnitFromInvId(int invId, const DeckSlotData* slotData) {
  const auto unit = UserData::Instance()->GetPossUnitFromInvId(invId);
  return unit != nullptr ? CreatePlayerData(unit.get(), false, slotData) : nullptr;
}

std::shared_ptr<PlayerData> GameDataBuilders::CreatePossUnitFromInvId(int invId, DeckData* deckData) {
  const auto unit = UserData::Instance()->GetPossUnitFromInvId(invId);
  return unit != nullptr ? CreatePlayerData(unit.get(), deckData) : nullptr;
}

std::shared_ptr<BomData> GameDataBuilders::CreatePossBomFromInvId(int invId) {
  const auto bom = UserData::Instance()->GetPossBomFromInvId(invId);
  return bom != nullptr ? CreateBomData(bom.get()) : nullptr;
}

std::shared_ptr<PlayerData> GameDataBuilders::CreatePlayerData(int id) {
  const UnitBasisData data(SynthesisedRecord(id));
  return CreatePlayerData(&data, false);
}

// The same base state as CreatePlayerData(int), but flagged as generated.
std::shared_ptr<PlayerData> GameDataBuilders::CreatePlayerDataFromTalent(int id) {
  UnitBasisData data(SynthesisedRecord(id));
  data.SetIsGenerated(true);
  return CreatePlayerData(&data, false);
}

// Only the class step is changed; experience and skills stay at the base state. A rank without a
// job row gives none.
std::shared_ptr<PlayerData> GameDataBuilders::CreateRankPlayerData(int id, int rank) {
  auto record = SynthesisedRecord(id);
  record.evoRank = rank;
  const UnitBasisData data(record);
  return CreatePlayerData(&data, false);
}

std::shared_ptr<PlayerData> GameDataBuilders::CreateMaxLevelPlayerData(int cardId) {
  const auto& factory = *GameDataFactory::Instance();
  const auto card = factory.GetPlayerUnitCard(cardId);
  if (card == nullptr) return nullptr;
  // Climbs until the next rank has no job row: with rows for ranks 0, 1 and 2 it stops at 2. Rank
  // 0 is not tested here; if its row is missing too, the final CreatePlayerData returns none.
  int rank = 0;
  while (factory.GetJobData(card->classId, rank + 1) != nullptr) ++rank;
  // The level cap depends on both rarity and rank, so the last rank has to be known first.
  const int level = UnitCommonDataManager::Instance()->GetMaxLevel(card->rarityId, rank);
  auto record = SynthesisedRecord(cardId);
  record.totalExp = factory.GetUnitExp(cardId, level, eBattleObjectType::Player);
  const auto& skills = *SkillDataBase::Instance();
  // Sized in advance because the loop writes by index; the card's skill list must not be longer
  // than this.
  record.skillLevels = {1, 1, 1};
  const auto ids = card->SkillIds();
  for (std::size_t k = 0; k < ids.size(); ++k) {
    // An empty skill position, or an id without a row, asks for the maximum level of recipe 0.
    const cSkillData* row = ids[k] != 0 ? skills.GetSkillData(ids[k]) : nullptr;
    record.skillLevels[k] = skills.GetMaxLevel(row != nullptr ? row->recipeId : 0);
  }
  record.skillUnlocked = {true, true, true};
  // No ability recipe table is loaded yet: every ability's cap is 1.
  record.abilityLevel = 1;
  record.evoRank = rank;
  record.primePtAll = 5;
  record.primePtUsd = 5;
  record.enableAwakingAbilityIds = {1, 2, 3, 4, 5};
  const UnitBasisData data(record);
  return CreatePlayerData(&data, false);
}

// A bom needs three rows: its unit card, its bom data and the job for its rank. If any is missing
// there is no bom.
std::shared_ptr<BomData> GameDataBuilders::CreateBomData(const UnitBasisData* data) {
  if (data == nullptr) return nullptr;
  const auto& factory = *GameDataFactory::Instance();
  const auto card = factory.GetBomUnitCard(data->CharaId);
  if (card == nullptr || factory.BomDataTable == nullptr) return nullptr;
  const TokenBomData* bomRow = factory.BomDataTable->GetBomData(data->CharaId);
  if (bomRow == nullptr) return nullptr;
  const auto job = JobOf(*card, data->Rank);
  if (!job) return nullptr;
  // A full unit is built first to act as the bom's owner, with the card's first skill at the level
  // of slot 0. The bom then takes its skill level and rank from it.
  const auto owner = BuildUnit(*data, *card, card, *job, card->skillId1, SkillLevelAt(*data, 0), data->AttachAbilityIds);
  // The battle's tutorial flag is not known here yet; an owned bom supports recovery.
  const bool supportsRecover = data->InvId != 0;
  auto bom = std::make_shared<BomData>(*bomRow, bomRow, owner.get(), card, job, owner->SkillLevel(), owner->Rank(),
                                       data->AbilityLevel, supportsRecover);
  // The constructor was given only a plain pointer to the owner, so the shared one is handed over
  // before the local goes out of scope.
  bom->HoldOwner(owner);
  return bom;
}

std::shared_ptr<BomData> GameDataBuilders::CreateBomData(int id) {
  const UnitBasisData data(SynthesisedRecord(id));
  return CreateBomData(&data);
}

// The row is checked here because the EnemyData constructor reads it without a test.
std::shared_ptr<EnemyData> GameDataBuilders::CreateEnemyData(int id, int statusRevision) {
  const auto row = GameDataFactory::Instance()->GetEnemyData(id);
  if (row == nullptr) return nullptr;
  // One with every spawn, dropped at its death: the block is kept for the next.
  return engine::MakeSpareShared<EnemyData>(row, statusRevision);
}

std::shared_ptr<TokenData> GameDataBuilders::CreateTokenData(int id, const CharacterDataBase* ownerData) {
  const cTokenData* row = GameDataFactory::Instance()->GetTokenData(id);
  if (row == nullptr) {
    engine::Debug::LogError(engine::text::Format("Token Data not found. id:{0}", id));
    return nullptr;
  }
  // A summon index of -1 means that the token copies its owner's card, so without an owner there
  // is nothing to copy.
  if (ownerData == nullptr && row->summonIndex == -1) return nullptr;
  // A player owner passes on its skill level, member flag and auto-skill setting. With any other
  // owner, or none, the token gets skill level 1, is no added member and may use its skill by
  // itself.
  if (const auto* owner = dynamic_cast<const PlayerData*>(ownerData)) {
    return CreateTokenData(*row, ownerData, 0, owner->SkillLevel(), owner->IsAddBattleMember, owner->CanAutoSkill);
  }
  return CreateTokenData(*row, ownerData, 0, 1, false, true);
}

std::shared_ptr<TokenData> GameDataBuilders::CreateTokenData(const cTokenData& tokenBaseData,
                                                             const CharacterDataBase* ownerData, int level, int skillLevel,
                                                             bool isAddBattleMember, bool canAutoSkill) {
  const auto& factory = *GameDataFactory::Instance();
  // The card that gives the token its class and skill. These defaults hold for a token with a card
  // of its own: rank 0, maximum level 0 and no resource or voice override.
  int key = tokenBaseData.summonIndex;
  int maxLevel = 0;
  int rank = 0;
  std::optional<int> skillId;
  int resourceOverride = 0;
  int voiceOverride = 0;
  const auto* owner = dynamic_cast<const PlayerData*>(ownerData);
  // A copy takes the owner's card, rank, maximum level, chosen skill and looks. If the owner is
  // not a PlayerData the key stays -1, and the card lookup below decides whether a token is built.
  if (key == -1 && owner != nullptr) {
    key = owner->Id();
    maxLevel = owner->MaxLevel();
    rank = owner->Rank();
    skillId = owner->SkillId();
    resourceOverride = owner->OverrideResourceId();
    voiceOverride = owner->OverrideVoiceResourceId;
  }
  const auto card = factory.GetPlayerUnitCard(key);
  if (card == nullptr) return nullptr;
  const auto job = JobOf(*card, rank);
  if (!job) return nullptr;
  // Uses the owner's skill when one was copied, otherwise the card's first skill.
  auto token = std::make_shared<TokenData>(tokenBaseData, ownerData, card, job, maxLevel, level,
                                           skillId.value_or(card->skillId1), skillLevel, rank, isAddBattleMember, true);
  token->SetOverrideResourceId(resourceOverride);
  token->OverrideVoiceResourceId = voiceOverride;
  token->CanAutoSkill = canAutoSkill;
  return token;
}

std::shared_ptr<TokenData> GameDataBuilders::CreateTokenData(const cBattleMemberData& battleMemberData) {
  const cTokenData* row = GameDataFactory::Instance()->GetTokenData(battleMemberData.cardId);
  if (row == nullptr) return nullptr;
  // The token has no owner, so its level and skill level come from the quest's entry. It counts as
  // an added member and may use its skill by itself.
  return CreateTokenData(*row, nullptr, battleMemberData.level, battleMemberData.exSkillLevel, true, true);
}

int GameDataBuilders::GetUnitRank(int unitId, int level) {
  const auto& factory = *GameDataFactory::Instance();
  const auto card = factory.GetPlayerUnitCard(unitId);
  // An unknown card does not end the search; it goes on with rarity 0.
  const int rarity = card != nullptr ? card->rarityId : 0;
  const auto& ranks = factory.UnitRankInfoTable;
  if (ranks == nullptr) return 0;
  const auto& rows = ranks->table;
  // The row's position is the rank whose cap is tested, while the row's own rank is returned. The
  // first match is the lowest only as long as the rows are in rising order: with caps of 40, 60
  // and 80, level 50 would stop at the second row.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (UnitCommonDataManager::Instance()->GetMaxLevel(rarity, static_cast<int>(i)) >= level) return rows[i].rank;
  }
  return 0;
}
