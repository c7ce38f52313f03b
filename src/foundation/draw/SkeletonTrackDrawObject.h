#pragma once

#include <optional>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/core/Action.h"
#include "foundation/draw/GeneralDrawObject.h"

// What the world and the UI skeleton kinds share: track 0 of an animation state, the current
// animation's name and the end callbacks released when that animation completes.
class SkeletonTrackDrawObject : public GeneralDrawObject {
 public:
  using GeneralDrawObject::ChangeAnimation;
  void ChangeAnimation(const std::string& name, bool loop, bool instant) override;
  int AddAnimationEndCall(EndCall callback) override;
  bool IsSupportAnimation() const override { return true; }

  // None when no animation plays (or the last one asked for did not exist).
  const std::optional<std::string>& CurrentAnimationName() const { return mCurrentAnimation; }

 protected:
  SkeletonTrackDrawObject() = default;
  SkeletonTrackDrawObject(const SkeletonTrackDrawObject& other) : GeneralDrawObject(other) {}

  virtual engine::AnimationState* TrackState() const = 0;
  virtual bool HasAnimation(const std::string& name) const = 0;
  // Poses the skeleton at once.
  virtual void ApplyPose() = 0;
  // Run after a new animation was set on track 0.
  virtual void AfterAnimationSet(engine::TrackEntry& /*entry*/) {}
  void OnDestroy() override { DropCompleteListener(); }

  void DropCompleteListener();

  std::optional<std::string> mCurrentAnimation;

 private:
  std::optional<engine::Action<engine::TrackEntry&>::Id> mCompleteListener;
  engine::AnimationState* mListenedState = nullptr;
};
