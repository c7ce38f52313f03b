#pragma once

#include <optional>

#include "engine/time/DateTime.h"

// One numbered special favour: its period and whether it was received or may be.
class ShopSpecialFavorState {
 public:
  explicit ShopSpecialFavorState(int no) : No(no) {}

  int No = 0;
  std::optional<engine::DateTime> StartAt;
  std::optional<engine::DateTime> EndAt;
  bool IsReceived = false;
  bool IsAcceptable = true;

  bool IsInPeriod() const;
  void SetPeriod(std::optional<engine::DateTime> startAt, std::optional<engine::DateTime> endAt) {
    StartAt = startAt;
    EndAt = endAt;
  }
  void SetIsReceived(bool value) { IsReceived = value; }
  void SetIsAcceptable(bool value) { IsAcceptable = value; }
};
