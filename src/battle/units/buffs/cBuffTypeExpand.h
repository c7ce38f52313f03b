#pragma once

#include <memory>
#include <unordered_map>

#include "account/battle/BuffParamData.h"
#include "battle/units/ailments/CharacterStatus.h"
#include "battle/units/buffs/BuffData.h"
#include "masterdata/talents/eBuffType.h"

class BattleObject;
class BuffBase;

// The buff type table: each type's row, and buff objects made from a type.
class cBuffTypeExpand {
 public:
  // Built on first use; the rows live for the process.
  static const std::unordered_map<eBuffType, BuffData>& BuffDataCache();
  // None for the range marks and BlowOff, which have no row.
  static const BuffData* GetBuffData(eBuffType type);
  // Below Paralyze a parameter buff (owner kept only when it is a character); otherwise a status
  // buff, which uses neither the parameters, the owner nor the status type. The caller sets the
  // priority and places the buff.
  static std::shared_ptr<BuffBase> CreateBuff(eBuffType type, const BuffParamData::Params& params, int terminal,
                                              BattleObject* owner, CharacterStatus::Type statusType);
};
