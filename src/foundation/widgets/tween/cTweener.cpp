/*
 * Advances a value through Update, which handles delay, ease and callbacks; a scheduled coroutine
 * or an outside caller supplies the time. For bezier paths, SetupForBezier samples the curve into
 * a length table and installs BezierStep as the update callback, which turns the value into a
 * position at even speed. Replay must follow the setup, since Update does nothing unless the state
 * is Playing. The coroutine reaches the tweener through a shared link, so it can outlive it.
 */
#include "foundation/widgets/tween/cTweener.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/tasks/Routine.h"
#include "foundation/routines/CoroutineRunner.h"

namespace {

// The tolerance is relative: about one millionth near 1. Against 0 the relative part can't pass,
// so only values below the tiny floor match.
bool Approximately(float a, float b) {
  const float scale = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::max(0.000001f * scale, std::numeric_limits<float>::min() * 8.f);
}

float Clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }

}  // namespace

cTweener::cTweener() : m_link(std::make_shared<Link>()) { m_link->self = this; }

// A scheduled task may still hold the link; the null tells it to end.
cTweener::~cTweener() { m_link->self = nullptr; }

bool cTweener::LogIfLocked() const {
  if (State == eState::Resetting) {
    engine::Debug::LogError("cTweener is Resetting.");
    return true;
  }
  if (State == eState::Disposed) {
    engine::Debug::LogError("cTweener is Disposed.");
    return true;
  }
  return false;
}

void cTweener::Replay(bool includeDelay) {
  if (LogIfLocked()) return;
  State = eState::Playing;
  Value = StartValue;
  Progress = 0.f;
  // Starting at Delay skips the wait, because Elapsed counts the delay as well.
  Elapsed = includeDelay ? 0.f : Delay;
  m_shouldUpdateCall = true;
}

void cTweener::Stop() {
  if (State == eState::Playing || State == eState::Paused) State = eState::Stopped;
}

void cTweener::SetTime(float time) {
  // The time includes the delay, and takes effect on the value only while playing.
  Elapsed = time;
  Update(0.f);
}

void cTweener::Update(float deltaTime) {
  if (State != eState::Playing) return;
  Elapsed += m_timeScale * deltaTime;
  if (Delay > Elapsed) {
    // One report per Replay during the delay, so listeners can show the start value.
    if (m_shouldUpdateCall) {
      m_shouldUpdateCall = false;
      if (OnUpdateAction) OnUpdateAction(*this);
    }
    return;
  }
  // A zero duration is complete as soon as the delay is over.
  Progress = Duration > 0.f ? Clamp01((Elapsed - Delay) / Duration) : 1.f;
  // Cuts off an ease that leaves 0 to 1, so Value can't overshoot EndValue.
  const float weight = Clamp01(EaseFunc ? EaseFunc(Progress) : Progress);
  Value = StartValue + (EndValue - StartValue) * weight;
  m_shouldUpdateCall = false;
  if (OnUpdateAction) OnUpdateAction(*this);
  // The state is checked again because the update callback may have stopped or disposed the tween.
  if (State == eState::Playing && Elapsed - Delay >= Duration) {
    // Set before the callback, so a Replay made inside it is not overwritten.
    State = eState::Done;
    if (OnCompleteAction) OnCompleteAction(*this);
  }
}

void cTweener::ScheduleUpdate() {
  if (LogIfLocked() || m_scheduled) return;
  m_scheduled = true;
  // Keeps running after the tween is done or stopped, when Update returns at once; a later Replay
  // therefore needs no new schedule.
  auto task = [](std::shared_ptr<Link> link, std::uint32_t token) -> engine::Routine {
    while (true) {
      co_yield nullptr;
      cTweener* self = link->self;
      // The token differs once UnscheduleUpdate has run, so an old task ends even if a new one was
      // started meanwhile, and the tween never advances twice a frame.
      if (self == nullptr || self->m_scheduleToken != token) co_return;
      self->Update(engine::Time::deltaTime());
    }
  };
  CoroutineRunner::Run(task(m_link, m_scheduleToken));
}

void cTweener::UnscheduleUpdate() {
  if (!m_scheduled) return;
  m_scheduled = false;
  ++m_scheduleToken;
}

void cTweener::Dispose() {
  if (State == eState::Disposed) return;
  // Unschedule without the lock check: the state still allows it here.
  UnscheduleUpdate();
  const eState before = State;
  // Set before the callback, which can then tell disposal from a normal finish, and a nested
  // Dispose returns at once.
  State = eState::Disposed;
  EaseFunc = nullptr;
  OnUpdateAction = nullptr;
  Callback complete = std::move(OnCompleteAction);
  OnCompleteAction = nullptr;
  std::exception_ptr error;
  // A tween cut off while playing or paused still completes once; a stopped or done one does not.
  if ((before == eState::Playing || before == eState::Paused) && complete) {
    try {
      complete(*this);
    } catch (...) {
      // Held back until the user data and path are released, then thrown on to the caller.
      error = std::current_exception();
    }
  }
  UserData.reset();
  m_internalData.reset();
  if (error) std::rethrow_exception(error);
}

engine::Vector3 cTweener::CubicBezier(engine::Vector3 start, engine::Vector3 control1, engine::Vector3 control2,
                                      engine::Vector3 end, float t) {
  if (Approximately(t, 0.f)) return start;
  if (Approximately(t, 1.f)) return end;
  const float u = 1.f - t;
  // At t = 0.5 the four weights are 1/8, 3/8, 3/8 and 1/8.
  return start * (u * u * u) + control1 * (3.f * u * u * t) + control2 * (3.f * u * t * t) + end * (t * t * t);
}

engine::Vector3 cTweener::RotateZ(engine::Vector3 v, float degrees) {
  const float r = degrees * 3.14159265358979f / 180.f;
  const float c = std::cos(r);
  const float s = std::sin(r);
  // Positive angles turn from x towards y: (0, 1) by 90 degrees gives (-1, 0).
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

void cTweener::InternalBezierData::Samples::Sampling(const InternalBezierData& data, int sampleCount) {
  // Two points are the least that form a segment; one would divide by zero below.
  sampleCount = std::max(sampleCount, 2);
  DeltaTime = 1.f / static_cast<float>(sampleCount - 1);
  Points.assign(sampleCount, {});
  LengthTable.assign(sampleCount, 0.f);
  Points[0] = CubicBezier(data.Start, data.Control1, data.Control2, data.End, 0.f);
  float sum = 0.f;
  for (int i = 1; i < sampleCount; ++i) {
    // The last time is set to exactly 1, so rounding can't leave the path short of its end.
    const float t = i == sampleCount - 1 ? 1.f : DeltaTime * static_cast<float>(i);
    Points[i] = CubicBezier(data.Start, data.Control1, data.Control2, data.End, t);
    sum += engine::Vector3::Distance(Points[i - 1], Points[i]);
    LengthTable[i] = sum;
  }
  TotalLength = sum;
}

float cTweener::InternalBezierData::Samples::NormalizedDistanceToTime(float normalizedDistance) const {
  if (normalizedDistance < 0.f || Approximately(normalizedDistance, 0.f)) return 0.f;
  if (normalizedDistance > 1.f || Approximately(normalizedDistance, 1.f)) return 1.f;
  if (LengthTable.size() <= 1) return 1.f;
  const float length = TotalLength * normalizedDistance;
  for (size_t i = 0; i + 1 < LengthTable.size(); ++i) {
    // Finds the segment holding the length, then interpolates inside it. With lengths 0, 30, 40
    // and a DeltaTime of 0.5, fraction 0.875 is length 35, giving 0.5 + 0.5 * 5 / 10 = 0.75.
    if (length > LengthTable[i + 1]) continue;
    const float segment = LengthTable[i + 1] - LengthTable[i];
    // A segment without length (a path of zero length above all) stays at its start.
    if (segment <= 0.f) return DeltaTime * static_cast<float>(i);
    return DeltaTime * static_cast<float>(i) + DeltaTime * (length - LengthTable[i]) / segment;
  }
  return 1.f;
}

void cTweener::BezierStep(cTweener& tweener) {
  InternalBezierData* data = tweener.m_internalData.get();
  if (data == nullptr || data->Target == nullptr) return;
  // Value is a share of the path's length, not a curve time; using it directly would speed up
  // where the controls stretch the curve.
  const float t = data->Samples.NormalizedDistanceToTime(tweener.Value);
  data->Target->SetLocalPosition(CubicBezier(data->Start, data->Control1, data->Control2, data->End, t));
  if (data->ScaleCurve) {
    const engine::Vector3 base = data->DefaultScale.value_or(engine::Vector3::one());
    // Scale follows the plain Progress, so the ease shapes the movement but not the size.
    data->Target->SetLocalScale(base * data->ScaleCurve->Evaluate(tweener.Progress));
  }
}

cTweener& cTweener::SetupForBezier(engine::Ref<engine::Transform> target, engine::Vector3 start, engine::Vector3 control1,
                                   engine::Vector3 control2, engine::Vector3 end, float duration,
                                   std::optional<engine::Vector3> defaultScale,
                                   std::optional<engine::AnimationCurve> scaleCurve) {
  // Ends a running tween without its completion. Delay, EaseFunc and UserData keep their old
  // values, so a caller reusing the tweener sets them itself.
  Stop();
  StartValue = 0.f;
  EndValue = 1.f;
  Duration = duration;
  if (m_internalData == nullptr) m_internalData = std::make_unique<InternalBezierData>();
  InternalBezierData& data = *m_internalData;
  data.Target = target;
  data.Start = start;
  data.Control1 = control1;
  data.Control2 = control2;
  data.End = end;
  // Reads the four points, so it must come after they are stored.
  data.Samples.Sampling(data, BezierSampleCount);
  data.DefaultScale = defaultScale;
  data.ScaleCurve = std::move(scaleCurve);
  OnUpdateAction = &BezierStep;
  OnCompleteAction = nullptr;
  return *this;
}
