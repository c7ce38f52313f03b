#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/SkeletonRig.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Cloneable<SkeletonAnimation>(other),
      unscaledTime_(other.unscaledTime_),
      materialShader_(other.materialShader_),
      attachmentMaterials_(other.attachmentMaterials_),
      customSlotMaterials_(other.customSlotMaterials_) {
  detail::SkeletonRig{skeleton_, state_}.CopyFrom(other.skeleton_, other.state_);
}

void SkeletonAnimation::SetAttachmentMaterial(std::string attachment, std::shared_ptr<Material> material) {
  attachmentMaterials_[std::move(attachment)] = std::move(material);
}

std::shared_ptr<Material> SkeletonAnimation::GetAttachmentMaterial(std::string_view attachment) const {
  auto it = attachmentMaterials_.find(attachment);
  return it == attachmentMaterials_.end() ? nullptr : it->second;
}

void SkeletonAnimation::SetCustomSlotMaterial(std::string slot, std::shared_ptr<Material> material) {
  customSlotMaterials_[std::move(slot)] = std::move(material);
}

std::shared_ptr<Material> SkeletonAnimation::GetCustomSlotMaterial(std::string_view slot) const {
  auto it = customSlotMaterials_.find(slot);
  return it == customSlotMaterials_.end() ? nullptr : it->second;
}

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
  detail::SkeletonRig{skeleton_, state_}.Initialize(std::move(data));
}

bool SkeletonAnimation::Load(std::string_view jsonText) {
  return detail::SkeletonRig{skeleton_, state_}.Load(jsonText, "SkeletonAnimation");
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
  // The shares (and the handle telling whether this component survived) are taken only once a
  // callback is about to run (most steps fire none); until then nothing can replace the pair or
  // destroy this.
  struct Pins {
    SkeletonAnimation* owner;
    std::shared_ptr<AnimationState> state;
    std::shared_ptr<Skeleton> skeleton;
    Ref<SkeletonAnimation> self;
    void Take() {
      if (state) return;
      self = Ref<SkeletonAnimation>(owner);
      state = owner->state_;
      skeleton = owner->skeleton_;
    }
    // False once a callback destroyed the component.
    bool Alive() const { return !state || self; }
  } pins{this, nullptr, nullptr, nullptr};
  AnimationState* state = state_.get();
  Skeleton* skeleton = skeleton_.get();
  // The skeleton and its bones lie elsewhere on the heap: asked for while the state is read.
  __builtin_prefetch(skeleton);
  state->Update(deltaSeconds, [](void* p) { static_cast<Pins*>(p)->Take(); }, &pins);
  if (!pins.Alive()) return;
  __builtin_prefetch(skeleton->bones().data(), 1);
  state->Apply(*skeleton);
  if (!UpdateLocal.Empty()) {
    pins.Take();
    UpdateLocal.Invoke(*this);
    if (!pins.Alive()) return;
  }
  skeleton->UpdateWorldTransform();
}

std::optional<Vector3> SkeletonAnimation::GetBoneWorldPosition(std::string_view bone) const {
  if (!skeleton_) return std::nullopt;
  Bone* b = skeleton_->FindBone(bone);
  if (!b) return std::nullopt;
  return transform()->TransformPoint(Vector3(b->worldX, b->worldY, 0.f));
}

}  // namespace engine
