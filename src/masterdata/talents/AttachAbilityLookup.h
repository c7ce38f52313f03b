#pragma once

#include <memory>

#include "masterdata/talents/cAttachAbilityDataTable.h"

// The attach abilities by id, read from the cached master table.
class AttachAbilityLookup {
 public:
  // The attach ability of that id, sharing the cached table; none without one (or for id 0).
  static std::shared_ptr<const cAttachAbilityData> Find(int abilityId);
};
