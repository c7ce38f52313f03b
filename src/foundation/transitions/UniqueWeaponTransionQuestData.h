#pragma once

#include <string>

#include "foundation/transitions/BaseTransitionQuestData.h"

// A jump from the unique-weapon creation popup, opened from a unit's detail (which names the
// unit) or from the unit list.
class UniqueWeaponTransionQuestData : public BaseTransitionQuestData {
 public:
  enum class eBaseState : int { None = 0, UnitDetail = 1, UnitList = 2 };

  static UniqueWeaponTransionQuestData CreateUnitDetail(int questId, int uniqueWeaponId, std::string materialItemId,
                                                        int unitInvId) {
    return UniqueWeaponTransionQuestData(questId, eBaseState::UnitDetail, uniqueWeaponId, std::move(materialItemId),
                                         unitInvId);
  }
  static UniqueWeaponTransionQuestData CreateUnitList(int questId, int uniqueWeaponId, std::string materialItemId) {
    return UniqueWeaponTransionQuestData(questId, eBaseState::UnitList, uniqueWeaponId, std::move(materialItemId), 0);
  }

  bool IsValid() const override {
    if (!BaseTransitionQuestData::IsValid() || BaseState == eBaseState::None || UniqueWeaponId == 0 ||
        MaterialItemId.empty()) {
      return false;
    }
    if (BaseState == eBaseState::UnitDetail) return UnitInvId != 0;
    return BaseState == eBaseState::UnitList;
  }
  // The unit menu's unique-weapon creation: at the unit's detail for UnitDetail, the unit list
  // for UnitList; nothing (false) for any other state.
  bool CallTransition() const override;

  eBaseState BaseState = eBaseState::None;
  int UniqueWeaponId = 0;
  std::string MaterialItemId;
  int UnitInvId = 0;

 private:
  UniqueWeaponTransionQuestData(int questId, eBaseState baseState, int uniqueWeaponId, std::string materialItemId,
                                int unitInvId)
      : BaseTransitionQuestData(questId),
        BaseState(baseState),
        UniqueWeaponId(uniqueWeaponId),
        MaterialItemId(std::move(materialItemId)),
        UnitInvId(unitInvId) {}
};
