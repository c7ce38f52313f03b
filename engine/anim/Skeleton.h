#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Color.h"

namespace engine {

// A posed bone. Local values are set by the setup pose and by animations; world values (relative
// to the skeleton's object, after the skeleton's scale and flip) by UpdateWorldTransform.
struct Bone {
  const BoneData* data = nullptr;
  int parent = -1;
  float x = 0.f, y = 0.f, rotation = 0.f, scaleX = 1.f, scaleY = 1.f;
  // World affine placement: [a b; c d] and translation.
  float a = 1.f, b = 0.f, c = 0.f, d = 1.f, worldX = 0.f, worldY = 0.f;
  // Cosine and sine of the rotation they were last taken for (its bits): most bones keep theirs
  // from one update to the next. Starts as those of 0.
  std::uint32_t rotationKey = 0;
  float rotationCos = 1.f, rotationSin = 0.f;

  const std::string& name() const { return data->name; }
  float worldRotationX() const;  // degrees
  float worldScaleX() const;
  float worldScaleY() const;
  void SetToSetupPose();
};

struct Slot {
  const SlotData* data = nullptr;
  std::string attachment;  // empty for none
  const std::string& name() const { return data->name; }
};

// The pose of one skeleton instance: bones, slots, skin, tint, scale and flip.
// What the frame's world pass reads (the bones, the scale and the mark below) comes first, within
// one cache line.
class alignas(64) Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const std::shared_ptr<const SkeletonData>& data() const { return data_; }
  // The writable bones and FindBone mark the pose as changed (see UpdateWorldTransformIfPosed);
  // readers use the const ones.
  std::vector<Bone>& bones() {
    posed_ = true;
    return bones_;
  }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }

  Bone* FindBone(std::string_view name);
  const Bone* FindBone(std::string_view name) const;
  Slot* FindSlot(std::string_view name);
  const Slot* FindSlot(std::string_view name) const;

  // Shows an attachment of the current skin (or the default skin) in a slot; an empty name hides
  // the slot. False, with the slot unchanged, when the slot or the attachment is unknown.
  bool SetAttachment(std::string_view slot, std::string_view attachment);
  bool HasAttachment(std::string_view slot, std::string_view attachment) const;
  // Selects a skin; slots then show their setup attachments where the skin offers them. False when
  // the skin is unknown.
  bool SetSkin(std::string_view name);
  const SkinData* skin() const { return skin_; }

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;

 public:
  float scaleX = 1.f;  // a negative value flips
  float scaleY = 1.f;

 private:
  // The scale the last world pass used, and whether a bone was reached for writing since.
  float passScaleX_ = 1.f;
  float passScaleY_ = 1.f;
  bool posed_ = false;

 public:
  Color color = Color::white();  // whole-skeleton tint

  void SetToSetupPose();
  void SetSlotsToSetupPose();
  void UpdateWorldTransform();
  // The same, skipped when no bone was reached for writing (bones(), FindBone, the setup pose)
  // since the last pass and the scale has the same bits: the world values depend on nothing else.
  // A bone written through a pointer kept from before that pass is not seen: reach it again.
  // True when the pass ran.
  bool UpdateWorldTransformIfPosed();

 private:
  std::vector<Slot> slots_;
  const SkinData* skin_ = nullptr;
};

}  // namespace engine
