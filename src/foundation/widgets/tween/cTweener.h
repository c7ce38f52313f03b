#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

// A light tween of one float from StartValue to EndValue over Duration after Delay, shaped by an
// optional ease, with update and completion callbacks. Driven by its own per-frame task
// (ScheduleUpdate) or from outside (SetTime / Update). Can move a transform along a cubic bezier
// path at even speed.
class cTweener {
 public:
  enum class eState : int { Stopped = 0, Playing = 1, Paused = 2, Done = 3, Resetting = 4, Disposed = 5 };
  using Callback = std::function<void(cTweener&)>;

  // Points of a cubic bezier path with its arc-length table.
  struct InternalBezierData {
    engine::Ref<engine::Transform> Target;
    engine::Vector3 Start, Control1, Control2, End;
    std::optional<engine::Vector3> DefaultScale;
    std::optional<engine::AnimationCurve> ScaleCurve;
    // Arc lengths of the sampled path: point i lies at time DeltaTime * i.
    struct Samples {
      std::vector<engine::Vector3> Points;
      std::vector<float> LengthTable;
      float DeltaTime = 0.f;
      float TotalLength = 0.f;
      void Sampling(const InternalBezierData& data, int sampleCount);
      // The path time at which the given fraction of the length is reached.
      float NormalizedDistanceToTime(float normalizedDistance) const;
    } Samples;
  };

  cTweener();
  ~cTweener();
  cTweener(const cTweener&) = delete;
  cTweener& operator=(const cTweener&) = delete;

  eState State = eState::Stopped;
  float Value = 0.f;
  float Elapsed = 0.f;
  float Progress = 0.f;
  float StartValue = 0.f;
  float EndValue = 0.f;
  float Delay = 0.f;
  float Duration = 0.f;
  std::function<float(float)> EaseFunc;
  Callback OnUpdateAction;
  Callback OnCompleteAction;
  std::any UserData;

  float TimeScale() const { return m_timeScale; }
  bool IsPlaying() const { return State == eState::Playing; }
  bool IsDisposed() const { return State == eState::Disposed; }
  bool IsScheduled() const { return m_scheduled; }

  void Replay(bool includeDelay);
  void Stop();
  void SetTime(float time);
  void Update(float deltaTime);
  void ScheduleUpdate();
  void UnscheduleUpdate();
  void Dispose();
  cTweener& SetupForBezier(engine::Ref<engine::Transform> target, engine::Vector3 start, engine::Vector3 control1,
                           engine::Vector3 control2, engine::Vector3 end, float duration,
                           std::optional<engine::Vector3> defaultScale, std::optional<engine::AnimationCurve> scaleCurve);
  bool LogIfLocked() const;
  const InternalBezierData* BezierData() const { return m_internalData.get(); }

  static constexpr int BezierSampleCount = 20;
  // start at t = 0, end at t = 1 (both within float tolerance), the cubic polynomial between.
  static engine::Vector3 CubicBezier(engine::Vector3 start, engine::Vector3 control1, engine::Vector3 control2,
                                     engine::Vector3 end, float t);
  // v turned by degrees about the depth axis.
  static engine::Vector3 RotateZ(engine::Vector3 v, float degrees);

 private:
  struct Link {
    cTweener* self = nullptr;
  };
  static void BezierStep(cTweener& tweener);

  float m_timeScale = 1.f;
  bool m_scheduled = false;
  std::uint32_t m_scheduleToken = 0;
  std::unique_ptr<InternalBezierData> m_internalData;
  bool m_shouldUpdateCall = false;
  std::shared_ptr<Link> m_link;
};
