/*
 * Connects a skeleton and its animation state to the life of a canvas graphic. Setup and copying
 * go through a temporary SkeletonRig that refers to this object's two pointers, so its writes land
 * here.
 */
#include "engine/anim/SkeletonUIGraphic.h"

#include "engine/anim/SkeletonRig.h"
#include "engine/core/Time.h"

namespace engine {

SkeletonUIGraphic::SkeletonUIGraphic(const SkeletonUIGraphic& other)
    : Cloneable<SkeletonUIGraphic, Graphic>(other),
      startingAnimation(other.startingAnimation),
      startingLoop(other.startingLoop),
      unscaledTime_(other.unscaledTime_) {
  detail::SkeletonRig{skeleton_, state_}.CopyFrom(other.skeleton_, other.state_);
}

void SkeletonUIGraphic::Initialize(std::shared_ptr<const SkeletonData> data) {
  detail::SkeletonRig{skeleton_, state_}.Initialize(std::move(data));
}

bool SkeletonUIGraphic::Load(std::string_view jsonText) {
  return detail::SkeletonRig{skeleton_, state_}.Load(jsonText, "SkeletonUIGraphic");
}

const SkeletonAnimationData* SkeletonUIGraphic::FindAnimation(std::string_view name) const {
  return skeleton_ ? skeleton_->data()->FindAnimation(name) : nullptr;
}

// A track 0 animation set before Start wins over startingAnimation.
void SkeletonUIGraphic::Start() {
  if (state_ && !startingAnimation.empty() && state_->GetCurrent(0) == nullptr) {
    state_->SetAnimation(0, startingAnimation, startingLoop);
  }
}

void SkeletonUIGraphic::OnDestroy() {
  if (state_) state_->ClearTracks();
}

void SkeletonUIGraphic::Update() { Update(unscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void SkeletonUIGraphic::Update(float deltaSeconds) {
  if (!state_) return;
  // state->Update may leave this component destroyed. The local pointers keep both objects alive
  // through the call, and self tells afterwards whether posing should go on.
  auto state = state_;
  auto skeleton = skeleton_;
  Ref<SkeletonUIGraphic> self(this);
  state->Update(deltaSeconds);
  if (!self) return;
  state->Apply(*skeleton);
  skeleton->UpdateWorldTransform();
}

}  // namespace engine
