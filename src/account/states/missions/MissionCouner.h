#pragma once

#include <optional>
#include <string>

#include "engine/time/DateTime.h"

// A server progress counter; missions whose counter full name equals Id read their progress from it.
class MissionCouner {
 public:
  MissionCouner(std::string id, int progress, std::optional<engine::DateTime> expiredAt)
      : Id(std::move(id)), Progress(progress), ExpiredAt(expiredAt) {}
  void Update(const MissionCouner& other) {
    Progress = other.Progress;
    ExpiredAt = other.ExpiredAt;
  }

  std::string Id;
  int Progress = 0;
  std::optional<engine::DateTime> ExpiredAt;
};
