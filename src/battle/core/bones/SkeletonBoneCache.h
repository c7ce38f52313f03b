#pragma once

#include "battle/core/bones/SkeletonBoneSearcher.h"
#include "engine/core/Transform.h"

// SkeletonBoneSearcher's cached bone lookup, given the object's transform instead of its engine
// object: a component asking every tick holds its transform already, and reading the engine object
// only to reach it costs a miss per object. The same answer as the lookup by engine object.
namespace SkeletonBoneCache {

engine::Vector3 GetBonePosition(const engine::Transform& root, SkeletonBoneSearcher::BoneType boneType,
                                SkeletonBoneSearcher::BoneCache& cache);

}  // namespace SkeletonBoneCache
