#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Cloneable<SkeletonAnimation>(other), unscaledTime_(other.unscaledTime_), materialShader_(other.materialShader_) {
  if (other.skeleton_) {
    skeleton_ = std::make_shared<Skeleton>(*other.skeleton_);
    state_ = std::make_shared<AnimationState>(other.skeleton_->data());
    state_->timeScale = other.state_->timeScale;
  }
}

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
  if (!data) {
    skeleton_.reset();
    state_.reset();
    return;
  }
  skeleton_ = std::make_shared<Skeleton>(data);
  state_ = std::make_shared<AnimationState>(std::move(data));
}

bool SkeletonAnimation::Load(std::string_view jsonText) {
  std::string error;
  auto data = SkeletonData::Parse(jsonText, &error);
  if (!data) {
    Debug::LogError("SkeletonAnimation: invalid skeleton: " + error);
    return false;
  }
  Initialize(std::move(data));
  return true;
}

const SkeletonAnimationData* SkeletonAnimation::FindAnimation(std::string_view name) const {
  return skeleton_ ? skeleton_->data()->FindAnimation(name) : nullptr;
}

void SkeletonAnimation::OnDestroy() {
  // An update under way (a callback destroyed this object) must not call out any more.
  if (state_) state_->ClearTracks();
}

void SkeletonAnimation::Update() {
  Update(unscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void SkeletonAnimation::Update(float deltaSeconds) {
  if (!state_) return;
  // Callbacks may destroy this component or load other data: work on what this step started with.
  auto state = state_;
  auto skeleton = skeleton_;
  Ref<SkeletonAnimation> self(this);
  state->Update(deltaSeconds);
  if (!self) return;
  state->Apply(*skeleton);
  UpdateLocal.Invoke(*this);
  if (!self) return;
  skeleton->UpdateWorldTransform();
}

std::optional<Vector3> SkeletonAnimation::GetBoneWorldPosition(std::string_view bone) const {
  if (!skeleton_) return std::nullopt;
  Bone* b = skeleton_->FindBone(bone);
  if (!b) return std::nullopt;
  return transform()->TransformPoint(Vector3(b->worldX, b->worldY, 0.f));
}

}  // namespace engine
