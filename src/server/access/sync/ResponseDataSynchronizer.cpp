#include "server/access/sync/ResponseDataSynchronizer.h"
#include "foundation/core/ServiceLocator.h"

namespace {

// An action calling one setter of the target current now.
template <class T>
IResponseDataSynchronizer::Action<T> Bound(void (IAccountSyncTarget::*method)(const T&)) {
  auto target = ServiceLocator::Find<IAccountSyncTarget>();
  // With no target bound (logged by the lookup) the step applies nothing.
  return [target, method](const T& value) {
    if (target != nullptr) ((*target).*method)(value);
  };
}

}  // namespace

using S = ResponseDataSynchronizer;
using T = IAccountSyncTarget;

// A Bound step calls its setter on the target current when the property is read; a Process step
// is written below.
#define PAV_SYNC_BIND_Bound(step, setter, type) \
  S::Action<type> S::step() const { return Bound<type>(&T::setter); }
#define PAV_SYNC_BIND_Process(step, setter, type)
#define PAV_SYNC_OP(step, setter, type, field, label, bridge, binding) PAV_SYNC_BIND_##binding(step, setter, type)
#include "server/access/sync/AccountSyncOps.inc"
#undef PAV_SYNC_OP
#undef PAV_SYNC_BIND_Bound
#undef PAV_SYNC_BIND_Process

S::Action<std::vector<pav::api::LimitCounter>> S::SyncLimitCounters() const {
  return [this](const std::vector<pav::api::LimitCounter>& c) { SyncLimitCounterProcess(c); };
}
S::Action<std::vector<pav::api::PeriodInfo>> S::SyncPeriods() const {
  return [this](const std::vector<pav::api::PeriodInfo>& p) { SyncPeriodsProcess(p); };
}

void S::SyncLimitCounterProcess(const std::vector<pav::api::LimitCounter>& limitCounters) const {
  if (auto target = ServiceLocator::Find<IAccountSyncTarget>()) target->UpdateShopState(limitCounters);
}

void S::SyncPeriodsProcess(const std::vector<pav::api::PeriodInfo>& periods) const {
  if (auto target = ServiceLocator::Find<IAccountSyncTarget>()) target->UpdateShopState(periods);
}
