#pragma once

#include "account/battle/BuffParamData.h"
#include "battle/units/ailments/CharacterStatus.h"

// One buff type's unchanging row: the parameter it changes, how and in which direction, or the
// status flag it sets (or makes the holder immune to). A parameter ledger reads it as its own
// buff description.
struct BuffData : BuffParamData::BuffData {
  BuffData(bool isPlus, BuffParamData::BuffTarget buffTarget, BuffParamData::BuffType buffType)
      : BuffParamData::BuffData{buffTarget, buffType, isPlus} {}
  BuffData(CharacterStatus::Type characterStatusType, bool isInvalid)
      : BuffParamData::BuffData{BuffParamData::BuffTarget::Life, BuffParamData::BuffType::Rate, false},
        CharacterStatusType(characterStatusType),
        IsInvalid(isInvalid) {}

  CharacterStatus::Type CharacterStatusType = CharacterStatus::Type::None;
  bool IsInvalid = false;
};
