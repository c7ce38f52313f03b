#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "server/records/events/BonusPassVoteRaidRows.h"

// The player's choice in the current vote and the last ranking revision shown, kept on the device.
struct PopularVoteSaveData {
  int VoteId = 0;
  std::vector<int> SelectIds;
  std::optional<std::string> RankingRev;

  // None when nothing is saved (or the save cannot be read: logged).
  static std::optional<PopularVoteSaveData> Load();
  void Save() const;
};

// The popular-vote campaign round that is running, the saved choice and the latest ranking.
class PopularVoteState {
 public:
  PopularVoteState();

  // The first summary whose period holds now; none running keeps the earlier values.
  void SetSessionData(const std::vector<pav::api::VotesCampaignSummary>& summaries);
  void SetVoteData(int voteId, std::vector<int> ids);
  void SetRankingRev(std::string rev);
  void SetRankingRecord(std::vector<pav::api::VoteRankRecord> records) { m_rankingRecords = std::move(records); }

  int VoteId() const { return m_saveData.VoteId; }
  const std::vector<int>& SelectCardIdList() const { return m_saveData.SelectIds; }
  const std::optional<std::string>& RankingRev() const { return m_saveData.RankingRev; }
  // None until a ranking was fetched.
  const std::optional<std::vector<pav::api::VoteRankRecord>>& RankingRecordList() const { return m_rankingRecords; }
  const std::vector<pav::api::VoteRankRecord>& RankingRecords() const {
    static const std::vector<pav::api::VoteRankRecord> none;
    return m_rankingRecords ? *m_rankingRecords : none;
  }

  int CampaignId = 0;
  int RoundNo = 0;
  std::optional<std::string> CurrentRankingRev;
  std::optional<engine::DateTime> StartDate;
  std::optional<engine::DateTime> EndDate;

 private:
  PopularVoteSaveData m_saveData;
  std::optional<std::vector<pav::api::VoteRankRecord>> m_rankingRecords;
};
