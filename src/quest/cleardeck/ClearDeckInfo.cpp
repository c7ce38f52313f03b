/*
 * Turns one team log of another player into units the client can show. Each embedded JSON text is
 * parsed, read into a UnitBasisData, checked or limited, and built into a PlayerData or BomData. A
 * record that fails on the way becomes a null pointer instead of an error, so one bad slot does
 * not cost the rest of the team. The constructor runs this path once, and the getters hand out the
 * stored results.
 */
#include "quest/cleardeck/ClearDeckInfo.h"

#include <algorithm>

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/battle/TokenData.h"
#include "account/units/GameDataFactory.h"
#include "account/units/UnitBasisData.h"
#include "account/units/UnitCommonDataManager.h"
#include "engine/core/Debug.h"
#include "engine/text/Markup.h"
#include "home/profile/OtherPlayerUnitCheck.h"
#include "server/records/EmbeddedRecord.h"

namespace {

// None for empty or unreadable text (the latter logged).
template <class T>
std::optional<T> ToObject(const std::string& json) {
  return pav::api::ReadEmbeddedRecord<T>(json, "clear deck record");
}

}  // namespace

ClearDeckInfo::ClearDeckInfo(const pav::api::QuestTeamLog& teamLog, bool isFollow, bool isFollower, int questId)
    : m_userName(teamLog.name),
      m_playerCode(teamLog.player_code),
      m_logFileName(teamLog.log_file_name),
      m_logSharingScope(teamLog.log_sharing_scope),
      m_isFollow(isFollow),
      m_isFollower(isFollower),
      m_questId(questId) {
  for (const pav::api::TeamSlotUnitSnapshot& slot : teamLog.team.units) {
    // Failed slots are dropped, so m_units has no null entries and its index is not the slot
    // number: if slots 1 and 2 fail, the unit of slot 3 sits at index 1.
    if (auto unit = ToUnit(ToObject<pav::api::PlayerUnit>(slot.unit))) m_units.push_back(std::move(unit));
  }
  // Unlike the team slots, a failed rental or bom stays as null, so readers must test for it.
  m_rentalUnit = ToUnit(ToObject<pav::api::PlayerUnit>(teamLog.team.rental));
  m_bom = ToUnit(ToObject<pav::api::PlayerBom>(teamLog.team.bom));
}

// Defined here because the header only forward-declares BomData, and the conversion to the
// PlayerData pointer needs the full type.
std::shared_ptr<PlayerData> ClearDeckInfo::Bom() const { return m_bom; }

std::string ClearDeckInfo::UserNameMarkup() const { return engine::text::EscapeMarkup(m_userName); }

namespace {

// Another player's record the client cannot take (a missing part) is left out, logged.
template <class R>
std::optional<UnitBasisData> Basis(const R& record) {
  R copy = record;
  // The id belongs to the other player's account and may equal one the player owns, so it is
  // cleared on the copy before the unit is built.
  copy.instance_id = 0;
  try {
    return UnitBasisData{ServerData::PlayerUnit(copy)};
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("clear decks: another player's unit is left out: ") + e.what());
    return std::nullopt;
  }
}

}  // namespace

std::shared_ptr<PlayerData> ClearDeckInfo::ToUnit(const std::optional<pav::api::PlayerUnit>& record) {
  if (!record) return nullptr;
  std::optional<UnitBasisData> basis = Basis(*record);
  if (!basis || !OtherPlayerUnitCheck::CheckOtherPlayerUnit(*basis)) return nullptr;
  return GameDataBuilders::CreatePlayerData(&*basis, false);
}

std::shared_ptr<BomData> ClearDeckInfo::ToUnit(const std::optional<pav::api::PlayerBom>& record) {
  if (!record) return nullptr;
  std::optional<UnitBasisData> read = Basis(*record);
  if (!read) return nullptr;
  UnitBasisData& basis = *read;
  const auto& factory = GameDataFactory::Instance();
  const auto card = factory->GetUnitCard(basis.CharaId, eBattleObjectType::Bom);
  if (card == nullptr) {
    engine::Debug::LogWarning("clear decks: a support unit of the unknown card " + std::to_string(basis.CharaId) +
                              " is left out");
    return nullptr;
  }
  // The rank is lifted to 0 first because it selects the maximum level below: -3 counts as 0.
  basis.Rank = std::max(0, basis.Rank);
  const int maxLevel = UnitCommonDataManager::Instance()->GetMaxLevel(card->rarityId, basis.Rank);
  const int64_t maxExp = factory->GetUnitExp(card->id, maxLevel, eBattleObjectType::Bom);
  // With a maxExp of 600, 99999999 becomes 600 and -5 becomes 0. The inner max keeps the upper
  // bound from falling below 0, since std::clamp is undefined when its bounds are reversed.
  basis.LevelExp = std::clamp<int64_t>(basis.LevelExp, 0, std::max<int64_t>(0, maxExp));
  basis.SkillLevelExp = std::max<int64_t>(0, basis.SkillLevelExp);
  basis.CostLevelExp = std::max<int64_t>(0, basis.CostLevelExp);
  basis.AbilityLevel = std::max(0, basis.AbilityLevel);
  return GameDataBuilders::CreateBomData(&basis);
}
