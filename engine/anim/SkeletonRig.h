#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"

namespace engine::detail {

// The skeleton instance and animation state that world and UI skeleton components both hold.
struct SkeletonRig {
  std::shared_ptr<Skeleton>& skeleton;
  std::shared_ptr<AnimationState>& state;

  // None clears both.
  void Initialize(std::shared_ptr<const SkeletonData> data) const;
  // False (with an error logged under owner) when the text is not a valid skeleton.
  bool Load(std::string_view jsonText, std::string_view owner) const;
  // Same data, skin, tint and scale as the other rig, empty tracks.
  void CopyFrom(const std::shared_ptr<Skeleton>& otherSkeleton, const std::shared_ptr<AnimationState>& otherState) const;
};

}  // namespace engine::detail
