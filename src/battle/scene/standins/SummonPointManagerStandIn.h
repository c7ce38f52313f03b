#pragma once

// STAND-IN for the deploy-point manager as the tick and the player units call it: one step per
// running tick, with no deploy points to step, and no point by id. The deployment issue replaces
// this file.

#include <memory>

class SummonPoint;

class SummonPointManager {
 public:
  virtual ~SummonPointManager() = default;
  virtual void Action() {}
  virtual std::shared_ptr<SummonPoint> GetPoint(int id) const {
    (void)id;
    return nullptr;
  }
};
