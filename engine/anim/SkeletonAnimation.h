#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Material.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

// A skeleton with its animation state on an object. Each frame (Update) it advances by the scaled
// or unscaled frame time, applies the tracks, runs UpdateLocal and computes world placements.
// An update after which only the track times would move (AnimationState::OnlyTimeMoves, no
// UpdateLocal) leaves the skeleton idle: the frame loop passes over it, and its times are brought up
// to date, step by step with the frame times the skipped updates would have had, when anything of
// it is asked for (state(), the writable skeleton(), Update, a handler added) or it leaves the loop. So the state
// and its entries are to be reached through state() when they are read or changed on a later frame.
class SkeletonAnimation : public Cloneable<SkeletonAnimation> {
  // What every update reads, first: next to the component's own flags.
  std::shared_ptr<AnimationState> state_;
  bool unscaledTime_ = false;
  std::shared_ptr<Skeleton> skeleton_;
  // Where the last update found track 0's entry and the bones: asked for together with the state
  // and the skeleton, before those tell where they are now. Only ever prefetched, never read.
  const void* lastEntry_ = nullptr;
  const void* lastBones_ = nullptr;
  std::size_t lastBonesBytes_ = 0;
  // While idle: the loop's Update passes that had gone by this one's place at its last update
  // (0: not idle), and its place among the idle ones.
  std::uint64_t idleSince_ = 0;
  std::size_t idleSlot_ = 0;

 public:
  SkeletonAnimation() = default;
  // The copy has the same data, skin, tint, scale and shader, and empty tracks.
  SkeletonAnimation(const SkeletonAnimation& other);
  ~SkeletonAnimation() override;

  void Initialize(std::shared_ptr<const SkeletonData> data);
  // Parses and initialises; false (with an error logged) when the text is not a valid skeleton.
  bool Load(std::string_view jsonText);
  bool valid() const { return skeleton_ != nullptr; }

  // None until initialised. The writable skeleton brings an idle one up to date first; the
  // read-only one needs no catch-up: an idle skeleton's bones, slots and tint are what the skipped
  // updates would have left (they pose nothing).
  Skeleton* skeleton() {
    Wake();
    return skeleton_.get();
  }
  const Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* state() const {
    Wake();
    return state_.get();
  }
  const SkeletonData* data() const { return skeleton_ ? skeleton_->data().get() : nullptr; }
  const SkeletonAnimationData* FindAnimation(std::string_view name) const;

  // Advances by an explicit time and poses the skeleton at once (Update(0) applies a seek).
  void Update(float deltaSeconds);

  bool unscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool on) {
    Wake();
    unscaledTime_ = on;
  }

  // After the tracks are applied and before world placements, on every update. A handler added to
  // an idle skeleton brings it back to every frame.
  class LocalUpdate : public Action<SkeletonAnimation&> {
   public:
    explicit LocalUpdate(SkeletonAnimation& owner) : owner_(&owner) {}
    LocalUpdate(const LocalUpdate&) = delete;
    LocalUpdate& operator=(const LocalUpdate&) = delete;
    Id Add(Handler h) {
      owner_->Wake();
      return Action::Add(std::move(h));
    }

   private:
    SkeletonAnimation* owner_;
  };
  LocalUpdate UpdateLocal{*this};

  // Whether the frame loop passes over this one for now (see above).
  bool idle() const { return idleSince_ != 0; }

  // A bone's world position in the scene (through the object's transform); none for an unknown bone.
  std::optional<Vector3> GetBoneWorldPosition(std::string_view bone) const;

  // Shader of the skeleton's materials, kept by name.
  void SetMaterialShader(std::string shaderName) { materialShader_ = std::move(shaderName); }
  const std::string& materialShader() const { return materialShader_; }

  // The material an attachment is drawn with (its atlas page); none when unset.
  void SetAttachmentMaterial(std::string attachment, std::shared_ptr<Material> material);
  std::shared_ptr<Material> GetAttachmentMaterial(std::string_view attachment) const;
  // Per slot, a material drawn instead of the attachment's one; a slot has at most one.
  void SetCustomSlotMaterial(std::string slot, std::shared_ptr<Material> material);
  std::shared_ptr<Material> GetCustomSlotMaterial(std::string_view slot) const;
  const std::map<std::string, std::shared_ptr<Material>, std::less<>>& customSlotMaterials() const {
    return customSlotMaterials_;
  }

 protected:
  void Update() override;
  void OnDestroy() override;
  void OnIdleHooksEnding() override { Wake(); }

 private:
  // Brings an idle skeleton's times up to date and back to every frame's update.
  void Wake() const {
    if (idleSince_ != 0) const_cast<SkeletonAnimation*>(this)->Resume();
  }
  void Resume();
  void RestIfIdle();
  friend struct IdleSkeletons;
  std::string materialShader_;
  std::map<std::string, std::shared_ptr<Material>, std::less<>> attachmentMaterials_;
  std::map<std::string, std::shared_ptr<Material>, std::less<>> customSlotMaterials_;
};

}  // namespace engine
