/*
 * Keeps the registered scene navigator as a non-owning pointer, so a navigator must unregister
 * before it is destroyed or Current would dangle.
 */
#include "foundation/core/SceneNavigator.h"

#include "engine/core/StaticReset.h"

namespace {
struct SceneNavigatorSlot {
  ISceneNavigator* navigator = nullptr;
};
ISceneNavigator*& RegisteredSceneNavigator() { return engine::ResettableStatic<SceneNavigatorSlot>().navigator; }
}  // namespace

ISceneNavigator* ISceneNavigator::Current() { return RegisteredSceneNavigator(); }

// A later registration replaces the earlier one, whose Unregister then changes nothing.
void ISceneNavigator::Register(ISceneNavigator* navigator) { RegisteredSceneNavigator() = navigator; }

void ISceneNavigator::Unregister(const ISceneNavigator* navigator) {
  if (RegisteredSceneNavigator() == navigator) RegisteredSceneNavigator() = nullptr;
}
