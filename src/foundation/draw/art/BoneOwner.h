#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
class SkeletonAnimation;
}

// An object whose figure a drawn object can follow by a bone: where the named bone is, relative to
// the object in its unscaled units (zero when the figure or the bone is missing), and the figure
// itself. The battle's objects on the map answer it.
class BoneOwner : public engine::Behaviour {
 public:
  virtual engine::Vector3 BonePosition(const std::string& boneName) const = 0;
  // Only read by a follower, so an idle figure keeps resting.
  virtual engine::SkeletonAnimation* GetSkeletonAnimation() const = 0;
};
