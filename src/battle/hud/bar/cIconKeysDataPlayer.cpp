/*
 * Turns a standby entry into icon data; null gives no character and index 0.
 */
#include "battle/hud/bar/cIconKeysDataPlayer.h"

#include <utility>

#include "account/battle/PlayerData.h"
#include "battle/units/standby/CharacterStandbyData.h"

// The base reads the entry before the member initializer moves it away.
cIconKeysDataPlayer::cIconKeysDataPlayer(eIconType iconType, std::shared_ptr<const CharacterStandbyData> standbyData)
    : cIconKeysDataUnit(iconType, standbyData != nullptr ? standbyData->Data() : nullptr,
                        standbyData != nullptr ? standbyData->Index() : 0),
      StandbyData(std::move(standbyData)) {}
