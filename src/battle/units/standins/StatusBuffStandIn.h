#pragma once

// STAND-IN for the buff table's making of a plain status buff (a buff type of 501 to 525 that
// sets one status bit for a number of buff passes): a buff record with that status and time.
// The buff-model issue replaces this file with the buff type table.

#include <cstdint>
#include <memory>

#include "battle/units/standins/BuffBaseStandIn.h"

inline std::shared_ptr<BuffBase> CreateStatusBuffStandIn(eBuffType type, int endTime) {
  auto buff = std::make_shared<BuffBase>();
  buff->BuffType = type;
  const int bit = static_cast<int>(type) - 501;
  if (bit >= 0 && bit < 25) buff->StatusType = static_cast<CharacterStatus::Type>(uint32_t{1} << bit);
  buff->EndTime = endTime;
  buff->RemainTime = endTime;
  return buff;
}
