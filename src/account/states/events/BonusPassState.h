#pragma once

#include <vector>

#include "server/api/records/events/BonusPassVoteRaidEndpoints.h"

// Bonus-pass state. Holds only the progressions the pass list sends; the issue that fills this
// state replaces the type.
class BonusPassState {
 public:
  void SetProgressions(std::vector<pav::api::BonusPassProgression> progressions) {
    m_progressions = std::move(progressions);
  }
  const std::vector<pav::api::BonusPassProgression>& Progressions() const { return m_progressions; }

 private:
  std::vector<pav::api::BonusPassProgression> m_progressions;
};
