#pragma once

#include <memory>
#include <vector>

#include "account/states/events/BonusPassData.h"
#include "server/records/events/BonusPassVoteRaidRows.h"

// The bonus-pass progress of the last bonus_pass/progressions answer.
class BonusPassState {
 public:
  void Update(std::vector<pav::api::BonusPassProgression> progressions) { m_progressions = std::move(progressions); }
  void SetProgressions(std::vector<pav::api::BonusPassProgression> progressions) { Update(std::move(progressions)); }
  const std::vector<pav::api::BonusPassProgression>& Progressions() const { return m_progressions; }

  // The first progression of the pass; none before the first answer or without one.
  const pav::api::BonusPassProgression* GetProgression(int passId) const;
  // A record of the pass with the server's progress copied in.
  std::unique_ptr<BonusPassData> CreateData(int passId) const;
  // Without a progression the record keeps the wallet's points, tier 0 and track 2 locked.
  void SyncTo(BonusPassData& data) const;
  static void SyncTrack(BonusPassData& data, int track, const pav::api::BonusPassTrackStatus& status);

 private:
  std::vector<pav::api::BonusPassProgression> m_progressions;
};
