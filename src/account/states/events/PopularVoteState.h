#pragma once

#include <vector>

#include "server/api/records/events/BonusPassVoteRaidEndpoints.h"

// Popular-vote campaigns. Holds only the latest ranking; the issue that fills this state replaces
// the type.
class PopularVoteState {
 public:
  template <class T>
  void SetSessionData(const T&) {}

  void SetRankingRecord(std::vector<pav::api::VoteRankRecord> records) { m_rankingRecords = std::move(records); }
  const std::vector<pav::api::VoteRankRecord>& RankingRecords() const { return m_rankingRecords; }

  // The unit card ids the player has selected in the vote; nothing fills it before the vote
  // screens exist.
  std::vector<int> SelectCardIdList;

 private:
  std::vector<pav::api::VoteRankRecord> m_rankingRecords;
};
