#pragma once

#include <algorithm>
#include <functional>

// A reserved tick action: runs once, on its (delay + 1)-th visit by the tick.
class ReserveTimeManage {
 public:
  ReserveTimeManage(int reserveTime, std::function<void()> function)
      : m_reserveTime(std::max(0, reserveTime)), m_function(std::move(function)) {}

  int m_counter = 0;
  int m_reserveTime = 0;
  std::function<void()> m_function;
};
