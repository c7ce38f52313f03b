#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "masterdata/unit/presentation/cPresentationTables.h"

namespace engine {
class SkeletonAnimation;
}

// Where a battle object's bones are, in unscaled battle units relative to the object. Every
// lookup answers zero when the object, its skeleton or the bone is missing.
class SkeletonBoneSearcher {
 public:
  // The effect tables carry the same bone types; one enumeration serves both.
  using BoneType = BoneSearcher::BoneType;

  static const std::map<BoneType, std::string>& BoneTypeNameDictionary();
  static std::string GetBoneTypeName(BoneType boneType);

  // The figure one object's bone is looked up in: searched for again only when the object's
  // components or children changed (anywhere below it). For lookups made every tick; one per
  // object and bone type.
  struct BoneCache {
    const engine::Transform* root = nullptr;
    uint64_t hierarchyStamp = 0;
    BoneType type = BoneType::None;
    const engine::SkeletonAnimation* figure = nullptr;  // only read: reads leave an idle one resting
    const engine::Bone* bone = nullptr;
    // Where the bone was found: the bones' storage and the data they were built from, held so that
    // an equal pointer is the same data. While both match, the bone is the one of that name.
    const engine::Bone* bones = nullptr;
    std::shared_ptr<const engine::SkeletonData> data;
  };

  static engine::Vector3 GetBonePosition(const engine::GameObject& target, BoneType boneType);
  // The same answer as without the cache.
  static engine::Vector3 GetBonePosition(const engine::GameObject& target, BoneType boneType, BoneCache& cache);
  static engine::Vector3 GetBonePosition(const engine::GameObject& target, const std::string& boneName);
  static engine::Vector3 GetBonePosition(const engine::GameObject& target, const engine::SkeletonAnimation& figure,
                                         const engine::Bone* bone);
  static float GetBoneSize(const engine::GameObject& target, const std::string& boneName);
  static engine::Vector3 GetBoneRotate(const engine::Bone* bone);

 private:
  static engine::SkeletonAnimation* FindSkeleton(const engine::GameObject& target);
};
