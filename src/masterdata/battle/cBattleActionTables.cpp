/*
 * Decides when a special action group is finished: ids {11, 12, 0, 0, 0} give last = 2, so step 3
 * is the first finished one.
 */
#include "masterdata/battle/cBattleActionTables.h"

bool cSpecialActionGroupData::IsFinish(int step) const {
  int last = SpecialActionCount - 1;
  for (int i = 0; i < SpecialActionCount; ++i) {
    // The size test must come first, as it keeps a short list from being indexed past its end.
    const bool empty =
        static_cast<size_t>(i) >= groupParams.size() || groupParams[static_cast<size_t>(i)].specialActionId == 0;
    if (empty) {
      last = i;
      break;
    }
  }
  return step > last;
}
