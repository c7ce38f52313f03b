#pragma once

#include <optional>
#include <string>

#include "server/access/sync/IAccountSyncTarget.h"

// The sync steps' target on the account: the mirror (UserData), the wallet manager, the equipment
// and sub-skill stocks and the quest records. The own player code is the mirror's meta data's, so
// it follows the account when the mirror is cleared for another one. The vote campaigns have no
// holder yet: that step logs that it is not applied.
class UserDataSyncTarget : public IAccountSyncTarget {
 public:
  std::optional<std::string> OwnPlayerCode() const override;

#define PAV_SYNC_OP(step, setter, type, field, label, bridge, binding) void setter(const type& value) override;
#include "server/access/sync/AccountSyncOps.inc"
#undef PAV_SYNC_OP
};
