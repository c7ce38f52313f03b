/*
 * Plays a timeline through a director and turns its end into the draw object's end callbacks. The
 * per-frame update notices the end, holds the sequence at a chosen time and shifts the object in
 * depth. Loop and time mode settings run at once while the object is enabled, otherwise they queue
 * until it is.
 */
#include "foundation/draw/TimelineDrawObject.h"

#include <utility>

#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"

// The halfway stop, the enabled flag and the queued settings are not copied; a copy starts with
// their defaults.
TimelineDrawObject::TimelineDrawObject(const TimelineDrawObject& other)
    : engine::Cloneable<TimelineDrawObject, GeneralDrawObject>(other),
      mDirector(other.mDirector),
      mModeFlags(other.mModeFlags),
      mWaitHalfwayTiming(other.mWaitHalfwayTiming) {}

engine::Ref<engine::PlayableDirector> TimelineDrawObject::GetTargetComponent(const engine::Ref<engine::GameObject>& obj) {
  if (obj == nullptr) return nullptr;
  // Asked for every picture made: the components' kinds told by their types' casts.
  using Director = engine::PlayableDirector;
  if (Director* own = engine::FindComponentByType<Director>(*obj)) return engine::Ref<Director>(own);
  for (engine::Transform* child : obj->transform()->children()) {
    if (Director* director = engine::FindComponentByType<Director>(*child->gameObject())) {
      return engine::Ref<Director>(director);
    }
  }
  return nullptr;
}

engine::Ref<TimelineDrawObject> TimelineDrawObject::Create(engine::Ref<engine::GameObject> obj) {
  if (obj == nullptr) return nullptr;
  engine::Ref<TimelineDrawObject> draw = obj->GetComponent<TimelineDrawObject>();
  if (draw == nullptr) draw = obj->AddComponent<TimelineDrawObject>();
  draw->mDirector = GetTargetComponent(obj);
  if (draw->mDirector == nullptr) draw->mDirector = obj->AddComponent<engine::PlayableDirector>();
  // Taken from the object itself, so settings made on an inactive object are queued from the
  // start.
  draw->mIsEnable = obj->activeInHierarchy();
  return draw;
}

void TimelineDrawObject::OnEnable() {
  mIsEnable = true;
  // The list is emptied before it runs, so an action that queues another cannot disturb the loop.
  auto queued = std::exchange(mOnEnableActionList, {});
  for (auto& action : queued) {
    if (mDirector != nullptr) action(*mDirector);
  }
}

void TimelineDrawObject::RunWhenEnabled(DirectorAction action) {
  if (mIsEnable) {
    if (mDirector != nullptr) action(*mDirector);
  } else {
    mOnEnableActionList.push_back(std::move(action));
  }
}

bool TimelineDrawObject::IsPlaying() const { return mDirector != nullptr && mDirector->isPlaying(); }

void TimelineDrawObject::Play() {
  mIsStopHalfway = false;
  if (mDirector != nullptr) mDirector->Play();
}

void TimelineDrawObject::Stop() {
  mIsStopHalfway = false;
  if (mDirector != nullptr) mDirector->Stop();
}

void TimelineDrawObject::SetSequenceAsset(std::shared_ptr<const engine::TimelineAsset> asset) {
  if (mDirector != nullptr) mDirector->SetPlayableAsset(std::move(asset));
}

void TimelineDrawObject::AddMode(int mode) {
  mModeFlags |= mode;
  if ((mode & IgnoreTimeScale) != 0) {
    RunWhenEnabled([](engine::PlayableDirector& d) {
      // Checked when the action runs, which may be long after the mode was added.
      if (d.playableGraphValid()) d.SetTimeUpdateMode(engine::DirectorUpdateMode::UnscaledGameTime);
    });
  }
}

void TimelineDrawObject::RemoveMode(int mode) {
  mModeFlags &= ~mode;
  if ((mode & IgnoreTimeScale) != 0) {
    RunWhenEnabled([](engine::PlayableDirector& d) { d.SetTimeUpdateMode(engine::DirectorUpdateMode::GameTime); });
  }
}

void TimelineDrawObject::SetLoopType(engine::DirectorWrapMode mode) {
  RunWhenEnabled([mode](engine::PlayableDirector& d) { d.SetWrapMode(mode); });
}

void TimelineDrawObject::ActUpdate() {
  if (mDirector == nullptr) return;
  if (!mDirector->isPlaying()) {
    // A held sequence has also stopped playing, but it must not count as ended.
    if (mIsStopHalfway) return;
    // The callbacks may destroy this object, so the reference is tested before the mode is read.
    engine::Ref<TimelineDrawObject> self(this);
    ActionAnimationEndCall();
    if (self != nullptr && HasMode(AutoDestroy)) engine::Destroy(engine::Ref<engine::GameObject>(gameObject()));
    return;
  }
  // With a hold at 2.0 and a frame landing on 2.03, the director stops, goes back to 2.0 and
  // evaluates to show that moment. The limit then returns to the maximum, so playing on does not
  // hold again.
  if (mDirector->time() >= static_cast<double>(mWaitHalfwayTiming)) {
    const float hold = mWaitHalfwayTiming;
    mDirector->Stop();
    mDirector->SetTime(static_cast<double>(hold));
    mDirector->Evaluate();
    mWaitHalfwayTiming = std::numeric_limits<float>::max();
    mIsStopHalfway = true;
  }
  const float seconds = static_cast<float>(mDirector->time());
  engine::Vector3 local = transform()->localPosition();
  if (HasMode(GoBehind)) local.z += seconds;
  if (HasMode(GoPrevious)) local.z -= seconds;
  // With both depth modes set the shifts cancel out.
  if (HasMode(GoBehind) || HasMode(GoPrevious)) transform()->SetLocalPosition(local);
}
