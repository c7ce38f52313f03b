/*
 * Checks that Get returns the named transform, and null once the provider is replaced by none or
 * the statics are reset.
 */
#include "battle/core/system/BattleSceneRoot.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"

namespace {

TEST(BattleSceneRoot, TheProviderNamesTheRootUntilReplacedOrReset) {
  engine::Ref<engine::GameObject> scene = engine::GameObject::Create("scene");
  engine::Transform* named = scene->transform();
  BattleSceneRoot::Set([named] { return named; });
  EXPECT_EQ(BattleSceneRoot::Get(), named);
  BattleSceneRoot::Set(nullptr);
  EXPECT_EQ(BattleSceneRoot::Get(), nullptr);
  // Named again, so that the null below can only come from the reset.
  BattleSceneRoot::Set([named] { return named; });
  engine::ResetAllStatics();
  EXPECT_EQ(BattleSceneRoot::Get(), nullptr);
}

}  // namespace
