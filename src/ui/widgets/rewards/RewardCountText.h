#pragma once

#include <cstdint>
#include <string>

#include "masterdata/messages/cMessageExpand.h"

// The "× count" text of a reward row.
inline std::string RewardCrossCountText(std::int64_t count) {
  return cMessageExpand::GetMessage(eMessage::CROSS_COUNT, {count}).message();
}
