/*
 * Answers when an attachable ability is in term, which token it places and whether that token has
 * a status view. The term comes from start_at and the client clock. The token and its view come
 * from two tables in the manager's cache, joined by token id and then by summonIndex.
 */
#include "masterdata/talents/cAttachAbilityDataTable.h"

#include "foundation/clock/ClientTime.h"
#include "foundation/utils/cTableLookup.h"
#include "masterdata/DataBaseManager.h"
#include "masterdata/battle/NpcStatusViewDataTable.h"
#include "masterdata/battle/cTokenDataTable.h"

using pav::database::DataBaseManager;

std::optional<engine::DateTime> cAttachAbilityData::StartAt() const {
  return m_startAt.Read(start_at, {"attach_ability_data", "start_at", id});
}

bool cAttachAbilityData::HasTerm() const {
  // StartAt() has to run first: IsBroken() reports on the text that this read has tried to parse.
  const bool has = StartAt().has_value();
  return has || m_startAt.IsBroken();
}

bool cAttachAbilityData::IsInTerm() const {
  const auto start = StartAt();
  // A broken date also yields no start, so it must be ruled out before the next line, which would
  // call it always in term.
  if (m_startAt.IsBroken()) return false;
  if (!start) return true;
  return ClientTime::Now() >= *start;
}

const cTokenData* cAttachAbilityData::GetTokenData() const {
  // The first talent of either token kind decides; later ones are not looked at.
  const auto* tokenTalent = cTableLookup::First(
      talentList, [](const cAbilityTalent& t) { return t.talentId == TokenOwner || t.talentId == TokenSummon; });
  // A token talent without a token id never comes in the data; it reads as no token.
  if (tokenTalent == nullptr || tokenTalent->param.empty() || tokenTalent->param.front().num.empty()) return nullptr;
  const auto manager = DataBaseManager::Instance();
  if (manager == nullptr) return nullptr;
  const auto tokens = manager->LoadFromCache<cTokenDataTable>(DataBaseManager::FILE_NAME_TOKEN_DATA_TABLE);
  return tokens != nullptr ? tokens->GetData(tokenTalent->param.front().num.front()) : nullptr;
}

bool cAttachAbilityData::CanStatusView() const {
  if (m_canStatusView) return *m_canStatusView;
  bool answer = false;
  if (const auto* token = GetTokenData()) {
    const auto manager = DataBaseManager::Instance();
    const auto views = manager != nullptr
                           ? manager->LoadFromCache<NpcStatusViewDataTable>(DataBaseManager::FILE_NAME_NPC_STATUS_VIEW_TABLE)
                           : nullptr;
    answer = views != nullptr && views->Any(token->summonIndex);
  }
  // A false is kept as well, so both tables belong in the cache before the first call.
  m_canStatusView = answer;
  return answer;
}

const cAttachAbilityData* cAttachAbilityDataTable::GetData(int abilityId) const {
  return cTableLookup::First(table, [abilityId](const cAttachAbilityData& r) { return r.id == abilityId; });
}
