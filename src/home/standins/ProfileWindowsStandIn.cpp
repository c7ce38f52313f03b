#include "home/standins/ProfileWindowsStandIn.h"

#include <string>

#include "engine/core/Debug.h"

void ProfileWindowsStandIn::OpenLendUnitSelect(int slot, int, int, LendDecided) {
  engine::Debug::Log("profile: the lend-unit selector is a stand-in; slot " + std::to_string(slot) +
                     " stays as it is");
}

void ProfileWindowsStandIn::OpenHomeStandSelect(int, int, std::function<void(int)>) {
  engine::Debug::Log("profile: the home-stand unit selector is a stand-in; the profile unit stays as it is");
}
