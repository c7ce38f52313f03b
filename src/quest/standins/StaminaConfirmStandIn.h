#pragma once

#include <functional>

// Stands in for the stamina recovery confirmation of the shop screens until their own work
// builds it: says that the stamina is short and closes at once without recovering anything, so
// the window that asked is usable again. The completion action is kept, never called.
class StaminaConfirmStandIn {
 public:
  static constexpr const char* PrefabPath = "UI/Stamina/StaminaConfirm.prefab";
  static void Open(int sortingOrder, std::function<void()> completion, std::function<void()> onClosed);
};
