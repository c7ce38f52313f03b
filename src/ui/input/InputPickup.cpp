/*
 * Removes one record of an object, keeping the others in order; an object not listed changes
 * nothing.
 */
#include "ui/input/InputPickup.h"

#include <algorithm>

void InputPickup::Dropoff(const engine::Ref<engine::GameObject>& dropoffObj) {
  const auto it = std::find_if(mPickupDataList.begin(), mPickupDataList.end(),
                               [&dropoffObj](const PickupData& d) { return d.obj == dropoffObj; });
  if (it != mPickupDataList.end()) mPickupDataList.erase(it);
}
