/*
 * Keeps the running vote round in memory and the player's choice on the device. The constructor
 * loads the saved record once; after that the setters change the copy in memory and write the
 * whole record back as JSON. Round data and ranking records are not saved.
 */
#include "account/states/events/PopularVoteState.h"

#include "engine/core/Debug.h"
#include "engine/json/Record.h"
#include "foundation/clock/ClientTime.h"
#include "foundation/save/cSaveUtl.h"

ENGINE_JSON_FIELDS(PopularVoteSaveData, VoteId, SelectIds, RankingRev)

std::optional<PopularVoteSaveData> PopularVoteSaveData::Load() {
  const std::string text = cSaveUtl::Load<std::string>(cSaveUtl::SaveKind::PopularVoteSelectDatas, std::string());
  if (text.empty()) return std::nullopt;
  // Unreadable text gives the same empty result as no save, so the constructor starts from
  // defaults; the old text stays until the next Save.
  std::optional<PopularVoteSaveData> data = engine::json::FromText<PopularVoteSaveData>(text);
  if (!data) engine::Debug::LogError("popular vote: the saved choice cannot be read; starting afresh");
  return data;
}

// A failed write is only logged, so the choice in memory then differs from the one on the device.
void PopularVoteSaveData::Save() const {
  if (!cSaveUtl::Save(engine::json::ToText(*this), cSaveUtl::SaveKind::PopularVoteSelectDatas)) {
    engine::Debug::LogError("popular vote: the choice was not saved");
  }
}

PopularVoteState::PopularVoteState() : m_saveData(PopularVoteSaveData::Load().value_or(PopularVoteSaveData{})) {}

void PopularVoteState::SetSessionData(const std::vector<pav::api::VotesCampaignSummary>& summaries) {
  for (const auto& summary : summaries) {
    const std::optional<engine::DateTime> start = ClientTime::FromUnixTimeSeconds(summary.start_at, true);
    const std::optional<engine::DateTime> end = ClientTime::FromUnixTimeSeconds(summary.end_at, true);
    // The first running summary wins, so the order of the list matters when periods overlap.
    if (!ClientTime::IsInRange(start, end)) continue;
    CampaignId = summary.campaign_id;
    RoundNo = summary.round_no;
    CurrentRankingRev = summary.ranking_rev;
    StartDate = start;
    EndDate = end;
    return;
  }
}

// Only the vote and its choices change; the ranking revision already held is written back with
// them.
void PopularVoteState::SetVoteData(int voteId, std::vector<int> ids) {
  m_saveData.VoteId = voteId;
  m_saveData.SelectIds = std::move(ids);
  m_saveData.Save();
}

void PopularVoteState::SetRankingRev(std::string rev) {
  m_saveData.RankingRev = std::move(rev);
  m_saveData.Save();
}
