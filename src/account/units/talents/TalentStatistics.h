#pragma once

// How often one talent of an ability fired in the current battle.
class TalentStatistics {
 public:
  explicit TalentStatistics(int talentIndex) : TalentIndex(talentIndex) {}

  void IncrementActivateCount() { ++ActivateCount; }

  int TalentIndex = 0;
  int ActivateCount = 0;
};
