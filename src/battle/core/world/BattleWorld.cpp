#include "battle/core/world/BattleWorld.h"

#include <algorithm>
#include <vector>

namespace {

// The worlds entered on this thread, newest last; the newest is current, none: the thread's own.
thread_local std::vector<StateWorld*> tEnteredWorlds;
thread_local int tAliveWorlds = 0;

void EnterWorld(StateWorld* world) {
  tEnteredWorlds.push_back(world);
  StateWorld::Exchange(world);
}

// Forgets the newest entry of `world` (every entry with `all`) and makes the newest left current.
void LeaveWorld(StateWorld* world, bool all) {
  auto& entered = tEnteredWorlds;
  if (all) {
    entered.erase(std::remove(entered.begin(), entered.end(), world), entered.end());
  } else if (const auto it = std::find(entered.rbegin(), entered.rend(), world); it != entered.rend()) {
    entered.erase(std::next(it).base());
  }
  StateWorld::Exchange(entered.empty() ? nullptr : entered.back());
}

}  // namespace

BattleWorld::BattleWorld() {
  ++tAliveWorlds;
  EnterWorld(&m_state);
}

BattleWorld::~BattleWorld() {
  // Freed while current: a rule object's destructor reaches its neighbours in this world.
  StateWorld::Exchange(&m_state);
  m_state.Clear();
  LeaveWorld(&m_state, true);
  --tAliveWorlds;
}

int BattleWorld::Alive() { return tAliveWorlds; }

BattleWorld::Scope::Scope(BattleWorld& world) : m_entered(&world.m_state) { EnterWorld(m_entered); }

BattleWorld::Scope::~Scope() { LeaveWorld(m_entered, false); }
