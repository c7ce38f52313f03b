#pragma once

#include <memory>
#include <vector>

class PlayerData;

// Picks the units of an automatically filled deck: the best unit first, then each further unit
// scored against those already chosen so that the deck covers several weapon kinds and classes.
class cUnitAutoSelector {
 public:
  struct UnitScoreData {
    std::shared_ptr<::PlayerData> PlayerData;
    float UnitScore = 0.f;
    float ResultScore = 0.f;
    // The inventory id of the owned unit of its card, the last tie-break.
    int InvId = 0;

    // 1 when this candidate ranks above targetData, else 0.
    int Compare(const UnitScoreData& targetData) const;
  };

  // The chosen units in the order chosen, at most slotNum of them, each candidate at most once.
  static std::vector<std::shared_ptr<::PlayerData>> Calculate(const std::vector<std::shared_ptr<::PlayerData>>& unitList,
                                                              int slotNum);
};
