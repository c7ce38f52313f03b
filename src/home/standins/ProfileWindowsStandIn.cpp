/*
 * Forwards the unit selection to the handed-in opener; without one it logs an error and decided is
 * never called.
 */
#include "home/standins/ProfileWindowsStandIn.h"

#include <string>

#include "engine/core/Debug.h"

void ProfileWindowsStandIn::OpenHomeStandSelect(int selectUnitIndex, int orderInLayer, std::function<void(int)> decided) {
  if (!m_openHomeStand) {
    engine::Debug::LogError("profile: no home-stand unit selector was handed in");
    return;
  }
  m_openHomeStand(selectUnitIndex, orderInLayer, std::move(decided));
}
