#pragma once

#include <memory>

#include "foundation/core/ServiceLocator.h"

// The achieved-mission notices as the layers below the mission screens hold and let them go: held
// notices wait for a restart, excluded ones are dropped. The mission screens implement it and the
// composition root binds it in the service locator; with none bound there are no notices to hold.
class IMissionNotices {
 public:
  static constexpr const char* kServiceName = "mission notices";
  virtual ~IMissionNotices() = default;

  // Starts taking newly achieved missions from the account mirror.
  virtual void Setup() = 0;
  virtual void SetStop(bool stop) = 0;
  virtual void SetExclude(bool exclude) = 0;
  // Lets held notices go and shows what waits.
  virtual void Restart() = 0;

  // The bound notices, or none (quietly: a client without the mission screens holds nothing).
  static std::shared_ptr<IMissionNotices> Bound() {
    return ServiceLocator::IsBound<IMissionNotices>() ? ServiceLocator::Find<IMissionNotices>() : nullptr;
  }
};
