#pragma once

#include <vector>

#include "server/records/client/player/PlayerUnit.h"

namespace account_test {

// A server unit record with the given inventory and card ids.
inline ServerData::PlayerUnit Unit(int invId, int cardId, std::vector<int> attach = {0, 0, 0, 0}) {
  ServerData::PlayerUnit u;
  u.invId = invId;
  u.cardId = cardId;
  u.attachAbilityIds = std::move(attach);
  return u;
}

}  // namespace account_test
