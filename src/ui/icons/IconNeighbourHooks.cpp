/*
 * Keeps three replaceable callbacks in one shared static set and hands out references to them.
 * Assigning through an accessor therefore changes what later callers run, until the set is reset.
 */
#include "ui/icons/IconNeighbourHooks.h"

#include "engine/core/StaticReset.h"

namespace {

// Each default is a callable lambda, so invoking a hook that was not assigned does nothing or
// yields an empty string instead of throwing std::bad_function_call.
struct IconNeighbourHookSet {
  std::function<void()> suspendBattle = [] {};
  std::function<void()> resumeBattle = [] {};
  std::function<std::string(const CharacterDataBase&)> unitSkillName = [](const CharacterDataBase&) {
    return std::string();
  };
};

IconNeighbourHookSet& IconHooks() { return engine::ResettableStatic<IconNeighbourHookSet>(); }

}  // namespace

std::function<void()>& IconNeighbourHooks::SuspendBattle() { return IconHooks().suspendBattle; }

std::function<void()>& IconNeighbourHooks::ResumeBattle() { return IconHooks().resumeBattle; }

std::function<std::string(const CharacterDataBase&)>& IconNeighbourHooks::UnitSkillName() {
  return IconHooks().unitSkillName;
}
