/*
 * Drives a skeleton in the battle world through a bound skeletal animation. The track base sets
 * animations on track 0 and asks this class for the state, the name check and the immediate pose;
 * after each successful set, the stored time scale goes onto the new track entry. The battle rules
 * reach the same object through the art interface, either by its general calls or by the skeleton
 * surface it returns. The event listener, the shader name and the separate objects' scaling are
 * kept here as state between calls.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Renderer.h"
#include "foundation/draw/SkeletonTrackDrawObject.h"
#include "foundation/draw/art/SkeletonArt.h"

// A skeletal animation in the battle world.
class SkeletonDrawObject : public engine::Cloneable<SkeletonDrawObject, SkeletonTrackDrawObject>, public SkeletonArt {
 public:
  enum class LoopType : int { None = 0, Normal = 1, Midway = 2 };
  static constexpr const char* SkinName = "Skin_";

  SkeletonDrawObject() = default;
  SkeletonDrawObject(const SkeletonDrawObject& other);

  // Binds the object's skeletal animation; a child "0" becomes the separate object "shadow".
  static engine::Ref<SkeletonDrawObject> Create(engine::Ref<engine::GameObject> obj);

  using SkeletonTrackDrawObject::ChangeAnimation;
  // Keeps the current loop setting.
  void ChangeAnimation(const std::string& name) override;
  // The flag selects the base's three-argument overload: LoopType is a scoped enum, so a bool
  // never converts to it. Passing false for instant leaves out the immediate pose.
  void ChangeAnimation(const std::string& name, bool loop) override { ChangeAnimation(name, loop, false); }
  // Midway plays the opening once, then loops between the events "LOOP_START" and "LOOP_END".
  void ChangeAnimation(const std::string& name, LoopType loopType, bool instant);
  engine::Color GetColor() const override;
  void SetColor(engine::Color color) override;
  int GetOrderInLayer() const override;
  void SetOrderInLayer(int order) override;
  void ChangeTimeScale(float scale) override;
  void SetUnscaledTime(bool flag) override;
  void LookAtRight(bool flag) override;
  // Separate objects are scaled again by a repeated facing after the art's scale changed.
  bool RepeatedFacingIsIdle() const override { return SeparateObjects() == nullptr || SeparateObjects()->empty(); }
  void ResumeAnim() override;
  void PauseAnim() override;

  void SetTrackTime(float seconds);
  void SetMask(engine::SpriteMaskInteraction interaction);
  void ChangeShader(const std::string& shader) override;
  void RestoreShader() override;
  void ChangeSlotAttachment(std::string_view slot, std::string_view attachment) override;
  bool HasSlotAttachment(std::string_view slot, std::string_view attachment) const override;
  void ChangeSkin(int index);

  // Null while no animation is bound; the caller gets a plain pointer and no ownership.
  engine::SkeletonAnimation* m_skeletonAnimation() const override { return mSkeletonAnimation.get(); }
  Look DrawnLook() const override { return Look::Skeleton; }
  SkeletonArt* AsSkeleton() override { return this; }
  float LoopStartTiming() const { return mLoopStartTiming; }
  float TimeScale() const { return mTimeScale; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The reference goes through the clone map so that a copy drives its own animation, not that of
  // its source.
  void OnCloned(const engine::CloneMap& map) override { mSkeletonAnimation = map(mSkeletonAnimation); }
  engine::AnimationState* TrackState() const override;
  bool HasAnimation(const std::string& name) const override;
  void ApplyPose() override;
  // Time scale belongs to the single track entry, and every change makes a new entry. With a
  // stored scale of 0.5 the next animation also starts at 0.5 instead of falling back to normal
  // speed.
  void AfterAnimationSet(engine::TrackEntry& entry) override { entry.timeScale = mTimeScale; }

 private:
  void DropEventCall();

  engine::Ref<engine::SkeletonAnimation> mSkeletonAnimation;
  std::optional<engine::Action<engine::TrackEntry&, const engine::SkeletonEvent&>::Id> mEventCall;
  // Not owned.
  engine::AnimationState* mEventState = nullptr;
  float mLoopStartTiming = 0.f;
  float mTimeScale = 1.f;
  std::string mOwnShader;
  bool mShaderChanged = false;
  // What the separate objects were last scaled for (see LookAtRight).
  bool mSeparateScaled = false;
  engine::Vector3 mSeparateScale;
  std::uint64_t mSeparateStamp = 0;
  std::uint64_t mSeparateEditsSeen = 0;
};
