/*
 * Forwards the profile's request to the home-stand selector, moving the callback on and keeping
 * nothing itself.
 */
#include "unit/stand/StandUnitProfileWindows.h"

#include <utility>

#include "unit/stand/HomeStandUnitViewPage.h"

void StandUnitProfileWindows::OpenHomeStandSelect(int selectUnitIndex, int orderInLayer, std::function<void(int)> decided) {
  HomeStandUnitViewPageIndividual::Open(selectUnitIndex, orderInLayer, std::move(decided));
}
