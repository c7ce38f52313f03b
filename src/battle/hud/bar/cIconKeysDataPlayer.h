#pragma once

#include <memory>

#include "ui/icons/data/cIconKeysDataUnit.h"

class CharacterStandbyData;

// A battle standby entry as an icon: its character data, keyed by its index.
class cIconKeysDataPlayer : public cIconKeysDataUnit {
 public:
  cIconKeysDataPlayer(eIconType iconType, std::shared_ptr<const CharacterStandbyData> standbyData);

  std::shared_ptr<const CharacterStandbyData> StandbyData;
};
