#pragma once

// STAND-IN for the bone lookup by bone type of the effect helpers: a type is looked up as the
// skeleton bone of the same name ("Leg", "Target" ...); Default and types outside 1 to 5 give
// zero. The effect-helper issue replaces this file.

#include "battle/units/standins/HudStandIns.h"
#include "masterdata/unit/presentation/cPresentationTables.h"

inline engine::Vector3 GetBonePositionByType(const engine::GameObject& target, BoneSearcher::BoneType type) {
  switch (type) {
    case BoneSearcher::BoneType::Leg: return SkeletonBoneSearcher::GetBonePosition(target, "Leg");
    case BoneSearcher::BoneType::Target: return SkeletonBoneSearcher::GetBonePosition(target, "Target");
    case BoneSearcher::BoneType::EnchantGround: return SkeletonBoneSearcher::GetBonePosition(target, "EnchantGround");
    case BoneSearcher::BoneType::EnchantFly: return SkeletonBoneSearcher::GetBonePosition(target, "EnchantFly");
    default: return {};
  }
}
