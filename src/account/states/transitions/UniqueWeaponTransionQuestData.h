#pragma once

#include <string>

#include "account/states/transitions/BaseTransitionQuestData.h"

// A jump from the unique-weapon creation popup, opened from a unit's detail screen (BaseState 1,
// which names the unit) or from the unit list (2).
class UniqueWeaponTransionQuestData : public BaseTransitionQuestData {
 public:
  static constexpr int FromUnitDetail = 1;
  static constexpr int FromUnitList = 2;

  UniqueWeaponTransionQuestData(int questId, int baseState, int uniqueWeaponId, std::string materialItemId,
                                int unitInvId)
      : BaseTransitionQuestData(questId),
        BaseState(baseState),
        UniqueWeaponId(uniqueWeaponId),
        MaterialItemId(std::move(materialItemId)),
        UnitInvId(unitInvId) {}

  bool IsValid() const override {
    if (QuestId == 0 || BaseState == 0 || UniqueWeaponId == 0 || MaterialItemId.empty()) return false;
    if (BaseState == FromUnitDetail) return UnitInvId != 0;
    return BaseState == FromUnitList;
  }

  int BaseState = 0;
  int UniqueWeaponId = 0;
  std::string MaterialItemId;
  int UnitInvId = 0;
};
