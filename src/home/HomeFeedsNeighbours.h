#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Routine.h"
#include "server/records/events/BonusPassVoteRaidRows.h"

// What the home entry flows call of the announcement images and the popular vote, which come
// with their own work; the composition root binds what stands in for them, a test its own double.
class IHomeFeedsNeighbours {
 public:
  static constexpr const char* kServiceName = "home feeds (announcement images, vote ranking view)";
  virtual ~IHomeFeedsNeighbours() = default;

  // Opens the announcement images not yet viewed; ends when they are closed (at once without any).
  virtual engine::Routine OpenNewAnnounceImages() = 0;
  // The ranking revision the server last announced; none when it announced none.
  virtual std::optional<std::string> CurrentRankingRev() const = 0;
  // The revision the player last saw, and its save.
  virtual std::optional<std::string> RankingRev() const = 0;
  virtual void SaveRankingRev(const std::string& rev) = 0;
  virtual int CampaignId() const = 0;
  virtual int RoundNo() const = 0;
  // The ranking records the last answer left.
  virtual std::vector<pav::api::VoteRankRecord> RankingRecordList() const = 0;
  // Opens the ranking view with the records; onClosed runs when it has closed.
  virtual void OpenRankingView(const std::vector<pav::api::VoteRankRecord>& records, std::function<void()> onClosed) = 0;
};
