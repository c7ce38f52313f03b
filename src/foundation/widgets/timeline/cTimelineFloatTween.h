#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/timeline/Playable.h"
#include "foundation/widgets/timeline/cTimelineClipAssets.h"

// Receives the float tween track's progress: onEnter and onExit in pairs around the clip, onUpdate
// with the curve's value and onProgress with the clip's time fraction every frame.
class cTimelineFloatTweenReceiver : public engine::Cloneable<cTimelineFloatTweenReceiver> {
 public:
  void OnEnter() { onEnter.Invoke(); }
  void OnExit() { onExit.Invoke(); }
  void OnUpdate(float value, float progress);

  engine::Action<> onEnter;
  engine::Action<> onExit;
  engine::Action<float> onUpdate;
  engine::Action<float> onProgress;
};

// The track's clip: the curve from the clip's "curve" value (keys [time, value, in, out]);
// linear from (0, 0) to (1, 1) when it names none.
class cTimelineFloatTweenClip : public cTimelineClipAsset {
 public:
  static constexpr const char* TypeName = "cTimelineFloatTweenClip";
  static constexpr const char* TrackTypeName = "cTimelineFloatTweenTrack";
  static std::shared_ptr<cTimelineFloatTweenClip> FromValues(const engine::TimelineClip& clip);

  engine::AnimationCurve m_curve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
};

class cTimelineFloatTweenBehaviour : public engine::PlayableBehaviour {
 public:
  void SetReceiver(engine::Ref<cTimelineFloatTweenReceiver> receiver) { m_receiver = receiver; }
  void SetCurve(engine::AnimationCurve curve) { m_curve = std::move(curve); }

  void OnBehaviourPlay(const engine::Playable& playable) override;
  void ProcessFrame(const engine::Playable& playable, engine::Object* playerData) override;
  void OnBehaviourPause(const engine::Playable& playable) override;
  // A timeline stopped while paused sends no pause to its clips: the exit that pairs the enter
  // comes here.
  void OnGraphStop(const engine::Playable& playable) override;

 private:
  void Update(const engine::Playable& playable);

  engine::Ref<cTimelineFloatTweenReceiver> m_receiver;
  engine::AnimationCurve m_curve;
  bool m_isEnter = false;
};

// Registers the float tween track and clip with the timeline.
void RegisterTimelineFloatTween();
