#pragma once

#include "home/HomeFeedsNeighbours.h"

// The home entry flows' announcement images and vote ranking: the announcement popup over the
// images not yet viewed, and the account's popular-vote state with its ranking view.
class FeedsHomeNeighbours : public IHomeFeedsNeighbours {
 public:
  engine::Routine OpenNewAnnounceImages() override;
  std::optional<std::string> CurrentRankingRev() const override;
  std::optional<std::string> RankingRev() const override;
  void SaveRankingRev(const std::string& rev) override;
  int CampaignId() const override;
  int RoundNo() const override;
  std::vector<pav::api::VoteRankRecord> RankingRecordList() const override;
  void OpenRankingView(const std::vector<pav::api::VoteRankRecord>& records, std::function<void()> onClosed) override;
};
