#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"

class BattleArt;

// One animation event of the art, or none.
using SkeletonEventCall = std::function<void(const engine::SkeletonEvent*)>;

// Turns the art's named animation events into callbacks on exact battle ticks. The counter
// advances once per tick (scaled by the attack speed), never by frame time; an attack animation
// can be divided into keyframe segments whose tick lengths come from data, and the drawn
// animation is re-timed segment by segment so that art and rules stay in step.
class InGameObjectEvent {
 public:
  enum class EventType : int {
    None = 0,
    ATTACK_START = 1,
    ATTACK_READY = 2,
    ATTACK_TRIGGER = 3,
    ATTACK_WAIT = 4,
    ATTACK_END = 5,
    ATTACK_HIT = 6,
    LOOP_START = 7,
    LOOP_END = 8,
    SHADOW_ON = 9,
    SHADOW_OFF = 10,
    SP_ACTION = 11,
    WARP_START = 12,
    WARP_END = 13,
    Max = 14,
  };
  static const std::array<const char*, 15> EventNames;

  struct KeyframeAction {
    // The clip's own event, held with the art's data rather than copied for every spawn; none for
    // an action on tick 0 of an animation without a matching event.
    std::shared_ptr<const engine::SkeletonEvent> skeletonEvent;
    SkeletonEventCall callAction;
    float originalFrame = 0.f;
    int actionFrame = 0;
  };

  struct AnimDivideData {
    std::vector<std::string> keyframeName;
    std::vector<float> originalKeyframe;
    std::vector<float> originalFrame;
    std::vector<int> actionFrame;
  };

  explicit InGameObjectEvent(engine::Ref<BattleArt> baseObject);
  ~InGameObjectEvent();
  InGameObjectEvent(const InGameObjectEvent&) = delete;
  InGameObjectEvent& operator=(const InGameObjectEvent&) = delete;

  // Empty for None, Max and values outside the table.
  static std::string GetEventName(EventType type);
  static int GetGameFrame(float seconds);

  void AddNextInAnimationEvent(SkeletonEventCall call);
  void AddNextStartAnimationEvent(SkeletonEventCall call);
  void AddCompleteCheck(std::function<void()> endCall, bool isDeleteEndCall);
  void AddChangeCheck(std::function<void()> changeCall, bool isDeleteEndCall);

  bool AddKeyframeAction(const std::string& animName, EventType eventType, SkeletonEventCall callAction, bool isForce);
  bool AddKeyframeEventAction(const std::string& animName, std::shared_ptr<const engine::SkeletonEvent> event,
                              SkeletonEventCall callAction);
  void RemoveKeyframeActionByAnimName(const std::string& animName);
  void ClearKeyFrameActionList();

  bool AddAnimDivideData(const std::string& animName, const std::vector<EventType>* eventTypes,
                         std::vector<int>* actionFrames);

  void ChangeAnimationState(const std::string& animName);
  void Action();

  void Seek(EventType eventType, bool useMixing);
  void Seek(float time, bool useMixing);

  float GetTrackTime() const;
  void SetTrackTime(float time, bool useMixing);
  void SetTrackTimeByFrame(int frame, bool useMixing);
  void SetTimeScale(float timeScale) { mTimeScale = timeScale; }
  engine::SkeletonAnimation* GetSkeletonAnimation() const;
  // Asks for the animation handle's slot, which the owner's animation check resolves; reads nothing.
  void PrefetchAnimationSlot() const { mSkeletonAnimation.PrefetchSlot(); }
  bool IsActionTriggered(int actionFrame) const {
    return mPrevFrame < static_cast<float>(actionFrame) && static_cast<float>(actionFrame) <= mCurrentFrame;
  }

  const engine::SkeletonAnimationData* FindSkeletonClip(std::string_view animName) const;
  static std::optional<std::vector<engine::SkeletonEvent>> GetSkeletonEvents(const engine::SkeletonAnimationData* anim);
  std::optional<std::vector<engine::SkeletonEvent>> GetSkeletonEvents(std::string_view animName) const;

  // Read by tests and by the owner's logic.
  float CurrentFrame() const { return mCurrentFrame; }
  float PrevFrame() const { return mPrevFrame; }
  float MotionEndFrame() const { return mMotionEndFrame; }
  const AnimDivideData* CurrentDivideData() const { return mAnimDivideData.get(); }
  const std::vector<KeyframeAction>* CurrentKeyframeActions() const { return mKeyframeActionList.get(); }

 private:
  struct CallEntry {
    int id = 0;
    std::function<void()> call;
    bool isDelete = false;
  };
  void CallEvent(const engine::SkeletonEvent& event);
  // The clip, held with the skeleton data it lies in; none when the art has no such clip.
  std::shared_ptr<const engine::SkeletonAnimationData> FindHeldSkeletonClip(std::string_view animName) const;
  // Ticks of each keyframe of the current division, from the first keyframe's natural tick.
  std::vector<int> DivisionKeyframeTicks() const;

  // What every tick's Action and the owner's animation checks read, first: held in place in the
  // draw wrapper, these lie next to the wrapper's own per-tick fields instead of past the tables.
  std::shared_ptr<std::vector<KeyframeAction>> mKeyframeActionList;
  std::shared_ptr<AnimDivideData> mAnimDivideData;
  float mCurrentFrame = 0.f;
  float mPrevFrame = 0.f;
  float mMotionEndFrame = 0.f;
  float mTimeScale = 1.f;
  engine::Ref<engine::SkeletonAnimation> mSkeletonAnimation;
  std::shared_ptr<const std::vector<engine::SkeletonEvent>> mSkeletonEvents;
  // Each object names a few animations: a short list by name, where a hashed table would take a
  // node per name and its buckets at every spawn.
  template <class V>
  using ByAnimation = std::vector<std::pair<std::string, V>>;
  ByAnimation<std::shared_ptr<AnimDivideData>> mAnimDivideDataDict;
  ByAnimation<std::shared_ptr<std::vector<KeyframeAction>>> mKeyframeActionDict;
  // The clips' own event lists, held with the art's data.
  ByAnimation<std::shared_ptr<const std::vector<engine::SkeletonEvent>>> mSkeletonEventDict;
  std::vector<CallEntry> mMotionEndCallDelegateList;
  std::vector<CallEntry> mMotionChangeCallDelegateList;
  std::vector<SkeletonEventCall> mSkeletonStartEventCall;
  std::vector<SkeletonEventCall> mSkeletonInEventCall;
  int mNextCallId = 0;
  std::optional<engine::Action<engine::TrackEntry&, const engine::SkeletonEvent&>::Id> mEventSubscription;
  // The state the handler was added to: it is removed from there even when the art is gone first.
  std::weak_ptr<engine::AnimationState> mSubscribedState;
};
