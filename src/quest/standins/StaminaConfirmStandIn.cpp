/*
 * Logs a warning with the prefab path and the sorting order, then runs onClosed before returning;
 * the completion action is not called.
 */
#include "quest/standins/StaminaConfirmStandIn.h"

#include "engine/core/Debug.h"

void StaminaConfirmStandIn::Open(int sortingOrder, std::function<void()>, std::function<void()> onClosed) {
  engine::Debug::LogWarning("quest: stamina is short; the stamina recovery confirmation (" + std::string(PrefabPath) +
                            ", order " + std::to_string(sortingOrder) + ") is not built yet");
  if (onClosed) onClosed();
}
