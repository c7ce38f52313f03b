#pragma once

// STAND-IN for the on-screen time-limit counter as the battle system holds it: a scene object
// that the system destroys when the battle closes, and one step per running tick. The counter's
// own rules (its display and the end it calls) belong to the cores and counters issue, which
// replaces this file.

#include "engine/core/GameObject.h"

class GameTimeLimitCounter {
 public:
  explicit GameTimeLimitCounter(engine::Ref<engine::GameObject> object = nullptr) : m_object(object) {}
  virtual ~GameTimeLimitCounter() = default;

  virtual void Action() {}
  engine::Ref<engine::GameObject> GetObject() const { return m_object; }

 private:
  engine::Ref<engine::GameObject> m_object;
};
