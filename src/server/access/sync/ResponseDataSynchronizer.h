#pragma once

#include "server/access/sync/IResponseDataSynchronizer.h"

// Binds every sync action to the bound IAccountSyncTarget. Holds no state.
class ResponseDataSynchronizer : public IResponseDataSynchronizer {
 public:
#define PAV_SYNC_OP(step, setter, type, field, label, bridge, binding) Action<type> step() const override;
#include "server/access/sync/AccountSyncOps.inc"
#undef PAV_SYNC_OP

  void SyncLimitCounterProcess(const std::vector<pav::api::LimitCounter>& limitCounters) const;
  void SyncPeriodsProcess(const std::vector<pav::api::PeriodInfo>& periods) const;
};
