#pragma once

#include <functional>

#include "server/access/sync/IAccountSyncTarget.h"

// The 24 sync actions, each bound to the owner of one part of the account state. A property read
// makes a new action bound to the owner current at that moment.
class IResponseDataSynchronizer {
 public:
  template <class T>
  using Action = std::function<void(const T&)>;
  using Units = std::vector<std::shared_ptr<ServerData::PlayerUnit>>;

  virtual ~IResponseDataSynchronizer() = default;
#define PAV_SYNC_OP(step, setter, type, field, label, bridge, binding) virtual Action<type> step() const = 0;
#include "server/access/sync/AccountSyncOps.inc"
#undef PAV_SYNC_OP
};
