#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BoneData {
  std::string name;
  int parent = -1;  // index of the parent bone, -1 for the root
  float x = 0.f, y = 0.f;
  float rotation = 0.f;  // degrees, counter-clockwise
  float scaleX = 1.f, scaleY = 1.f;
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // setup attachment, empty for none
};

struct SkinData {
  std::string name;
  std::map<std::string, std::vector<std::string>, std::less<>> attachments;  // slot name -> names
  bool Has(std::string_view slot, std::string_view attachment) const;
};

// A named event of an animation: its time in seconds and its values.
struct SkeletonEvent {
  std::string name;
  float time = 0.f;
  int intValue = 0;
  float floatValue = 0.f;
  std::string stringValue;
};

// Linear keys of one bone property set; times ascending.
struct BoneTimeline {
  enum class Kind { Translate, Rotate, Scale };
  int bone = 0;
  Kind kind = Kind::Translate;
  struct Key {
    float time = 0.f;
    float a = 0.f, b = 0.f;  // x/y, angle/unused, scaleX/scaleY
  };
  std::vector<Key> keys;
};

struct AttachmentTimeline {
  int slot = 0;
  struct Key {
    float time = 0.f;
    std::string name;  // empty hides the slot
  };
  std::vector<Key> keys;
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0.f;
  std::vector<SkeletonEvent> events;  // the event timeline, by time
  std::vector<BoneTimeline> bones;
  std::vector<AttachmentTimeline> attachments;
};

// The shared, read-only description of a skeleton, loaded from JSON (see README).
class SkeletonData {
 public:
  // None with a reason in error when the text is not a valid skeleton.
  static std::shared_ptr<const SkeletonData> Parse(std::string_view jsonText, std::string* error);

  const std::string& name() const { return name_; }
  const std::vector<BoneData>& bones() const { return bones_; }
  const std::vector<SlotData>& slots() const { return slots_; }
  const std::vector<SkinData>& skins() const { return skins_; }
  const std::vector<SkeletonAnimationData>& animations() const { return animations_; }

  int FindBoneIndex(std::string_view name) const;
  int FindSlotIndex(std::string_view name) const;
  const SkinData* FindSkin(std::string_view name) const;
  const SkinData* defaultSkin() const;  // the skin named "default", or none
  // The first animation with exactly that name, or none.
  const SkeletonAnimationData* FindAnimation(std::string_view name) const;

 private:
  std::string name_;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<SkinData> skins_;
  std::vector<SkeletonAnimationData> animations_;
};

}  // namespace engine
