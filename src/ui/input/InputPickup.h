#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/core/Singleton.h"

// The objects picked up at the moment, in the order they were picked up.
class InputPickup : public Singleton<InputPickup> {
 public:
  struct PickupData {
    engine::Ref<engine::GameObject> obj;
  };

  void Pickup(engine::Ref<engine::GameObject> pickupObj) { mPickupDataList.push_back({std::move(pickupObj)}); }
  // Removes the first record of that object.
  void Dropoff(const engine::Ref<engine::GameObject>& dropoffObj);
  const std::vector<PickupData>& PickupDataList() const { return mPickupDataList; }

 private:
  std::vector<PickupData> mPickupDataList;
};
