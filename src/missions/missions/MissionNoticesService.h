#pragma once

#include "foundation/core/MissionNotices.h"

// The mission notices of the lower layers, on the mission notification manager.
class MissionNoticesService : public IMissionNotices {
 public:
  void Setup() override;
  void SetStop(bool stop) override;
  void SetExclude(bool exclude) override;
  void Restart() override;
};
