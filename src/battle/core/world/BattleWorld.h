#pragma once

#include "foundation/core/StateWorld.h"

// One battle's rule state: the battle system and the phases, the family managers, buffs, the grid
// and collision, hits and damage fields, missiles, deploy cost and points, the cores, the
// recorder and the command layer, the battle's random source, the timers and the weather, with
// the stamps, memos and shared tables the rules keep. Made, it is the thread's current world, so
// every X::Instance() of the battle reaches this world's objects; destroyed, it frees them all and
// the world entered before it is current again. A thread runs one battle at a time; battles on
// other threads have worlds of their own.
class BattleWorld {
 public:
  BattleWorld();
  ~BattleWorld();
  BattleWorld(const BattleWorld&) = delete;
  BattleWorld& operator=(const BattleWorld&) = delete;

  // Makes the world current again for a while (when another was made since), then puts back the
  // one that was.
  class Scope {
   public:
    explicit Scope(BattleWorld& world);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    StateWorld* m_entered;
  };

  bool IsCurrent() const { return &StateWorld::Current() == &m_state; }
  // The worlds alive on the calling thread.
  static int Alive();

 private:
  StateWorld m_state;
};
