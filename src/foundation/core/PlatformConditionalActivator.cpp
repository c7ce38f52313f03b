/*
 * Deactivates the object on waking unless a condition holds; any_of over an empty list is false.
 */
#include "foundation/core/PlatformConditionalActivator.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void PlatformConditionalActivator::Awake() {
  const bool show =
      conditions.has_value() && std::any_of(conditions->begin(), conditions->end(), [](const auto& c) { return c.IsOk(); });
  if (!show) gameObject()->SetActive(false);
}
