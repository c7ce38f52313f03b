#pragma once

#include <string>
#include <vector>

#include "home/HomeFeedsNeighbours.h"

// Stands in for the announcement image popup and the vote ranking view until they are built:
// no announcement is opened and no ranking revision is known, so the flows pass on at once. Each
// pass is logged once and kept for the start-up log and for tests to read.
class HomeFeedsNeighboursStandIn : public IHomeFeedsNeighbours {
 public:
  engine::Routine OpenNewAnnounceImages() override;
  std::optional<std::string> CurrentRankingRev() const override;
  std::optional<std::string> RankingRev() const override { return std::nullopt; }
  void SaveRankingRev(const std::string&) override {}
  int CampaignId() const override { return 0; }
  int RoundNo() const override { return 0; }
  std::vector<pav::api::VoteRankRecord> RankingRecordList() const override { return {}; }
  void OpenRankingView(const std::vector<pav::api::VoteRankRecord>&, std::function<void()> onClosed) override;

  const std::vector<std::string>& Noted() const { return m_noted; }

 private:
  void Note(const std::string& what) const;
  mutable std::vector<std::string> m_noted;
};
