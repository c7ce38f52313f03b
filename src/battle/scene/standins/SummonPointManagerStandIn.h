#pragma once

// STAND-IN for the deploy-point manager as the tick calls it: one step per running tick, with
// no deploy points to step. The deployment issue replaces this file.

class SummonPointManager {
 public:
  virtual ~SummonPointManager() = default;
  virtual void Action() {}
};
