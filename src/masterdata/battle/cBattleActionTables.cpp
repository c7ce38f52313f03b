#include "masterdata/battle/cBattleActionTables.h"
#include "engine/json/RecordDefine.h"

bool cSpecialActionGroupData::IsFinish(int step) const {
  int last = SpecialActionCount - 1;
  for (int i = 0; i < SpecialActionCount; ++i) {
    const bool empty = static_cast<size_t>(i) >= groupParams.size() || groupParams[static_cast<size_t>(i)].specialActionId == 0;
    if (empty) {
      last = i;
      break;
    }
  }
  return step > last;
}

ENGINE_JSON_DEFINE(cDamageFieldData)
ENGINE_JSON_DEFINE(cDamageFieldDataTable)
ENGINE_JSON_DEFINE(cMissileData)
ENGINE_JSON_DEFINE(cMissileDataTable)
ENGINE_JSON_DEFINE(cSpecialActionData)
ENGINE_JSON_DEFINE(cSpecialActionDataTable)
ENGINE_JSON_DEFINE(cSpecialActionGroupParam)
ENGINE_JSON_DEFINE(cSpecialActionGroupData)
ENGINE_JSON_DEFINE(cSpecialActionGroupDataTable)
ENGINE_JSON_DEFINE(cSpecialAttackData)
ENGINE_JSON_DEFINE(cSpecialAttackDataTable)
