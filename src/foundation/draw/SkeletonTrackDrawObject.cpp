/*
 * Switches the animation on track 0 and releases end callbacks when it completes. One listener on
 * the state serves the callbacks; it goes once it has fired, and a later registration adds a new
 * one.
 */
#include "foundation/draw/SkeletonTrackDrawObject.h"

#include "engine/core/Debug.h"

void SkeletonTrackDrawObject::ChangeAnimation(const std::string& name, bool loop, bool instant) {
  engine::AnimationState* state = TrackState();
  if (state == nullptr || !HasAnimation(name)) {
    mCurrentAnimation.reset();
    engine::Debug::LogError("draw object: no animation \"" + name + "\" on " + gameObject()->name());
    // Whoever waits for the end is released.
    ActionAnimationEndCall();
    return;
  }
  const std::shared_ptr<engine::TrackEntry> entry = state->SetAnimation(0, name, loop);
  mCurrentAnimation = name;
  // Before the pose, so that the entry's settings already hold when it is applied.
  if (entry != nullptr) AfterAnimationSet(*entry);
  ResetAnimationEndCallsForNewAnimation();
  if (instant) ApplyPose();
}

int SkeletonTrackDrawObject::AddAnimationEndCall(EndCall callback) {
  if (!callback || !mCurrentAnimation) return 0;
  engine::AnimationState* state = TrackState();
  if (state == nullptr) return 0;
  const int id = GeneralDrawObject::AddAnimationEndCall(std::move(callback));
  // One listener is enough for all callbacks waiting on this state.
  if (mCompleteListener && mListenedState == state) return id;
  DropCompleteListener();
  engine::Ref<SkeletonTrackDrawObject> self(this);
  mListenedState = state;
  mCompleteListener = state->Complete.Add([self](engine::TrackEntry& entry) {
    if (self == nullptr || entry.animation() == nullptr || entry.trackIndex() != 0) return;
    if (!self->mCurrentAnimation || entry.animation()->name != *self->mCurrentAnimation) return;
    // Dropped first, so a callback that registers again gets a fresh listener that stays.
    self->DropCompleteListener();
    self->ActionAnimationEndCall();
  });
  return id;
}

void SkeletonTrackDrawObject::DropCompleteListener() {
  // The remembered state is only compared, and touched only if still current.
  if (mCompleteListener && mListenedState != nullptr && mListenedState == TrackState()) {
    mListenedState->Complete.Remove(*mCompleteListener);
  }
  mCompleteListener.reset();
  mListenedState = nullptr;
}
