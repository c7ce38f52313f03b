#pragma once

#include <memory>
#include <vector>

#include "battle/core/timers/InGameTimerBase.h"
#include "foundation/core/WorldSingleton.h"

// The battle's tick timers, stepped once per tick in the order they were added.
class InGameTimerManager : public WorldSingleton<InGameTimerManager> {
 public:
  void AddTimer(std::shared_ptr<InGameTimerBase> timer);
  // A timer that ends this step is finished and removed; permanent ones stay until the clear.
  void Action();
  std::size_t Count() const { return m_timerList.size(); }
  const std::vector<std::shared_ptr<InGameTimerBase>>& Timers() const { return m_timerList; }

 protected:
  void ActClear() override { m_timerList.clear(); }

 private:
  std::vector<std::shared_ptr<InGameTimerBase>> m_timerList;
};
