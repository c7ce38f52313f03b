#include "battle/units/draw/InGameObjectEvent.h"

#include <algorithm>
#include <utility>

#include "battle/core/math/BattleMath.h"
#include "engine/core/LentList.h"
#include "engine/core/SpareBlocks.h"
#include "foundation/core/Global.h"
#include "foundation/draw/art/BattleArt.h"
#include "foundation/draw/art/SkeletonArt.h"

const std::array<const char*, 15> InGameObjectEvent::EventNames = {
    "",           "ATTACK_START", "ATTACK_READY", "ATTACK_TRIGGER", "ATTACK_WAIT",
    "ATTACK_END", "ATTACK_HIT_",  "LOOP_START",   "LOOP_END",       "SHADOW_ON",
    "SHADOW_OFF", "ACTION_",      "WARP_START",   "WARP_END",       ""};

namespace {

// Ticks per second: the battle's own rate, so that no frame setting enters the rules.
constexpr int kFrameRate = Global::FrameRate();

// The entry of that animation in an object's short list by name, or none.
template <class V>
V* Named(std::vector<std::pair<std::string, V>>& list, std::string_view animName) {
  for (auto& [name, value] : list)
    if (name == animName) return &value;
  return nullptr;
}

// The entry of that animation, added empty if it has none; room for a few is made with the first.
template <class V>
V& NamedOrAdded(std::vector<std::pair<std::string, V>>& list, const std::string& animName) {
  if (V* found = Named(list, animName)) return *found;
  if (list.empty()) list.reserve(4);
  return list.emplace_back(animName, V{}).second;
}

}  // namespace

InGameObjectEvent::InGameObjectEvent(engine::Ref<BattleArt> baseObject) {
  if (baseObject == nullptr) return;
  // Made with every spawn's art: the kind is told once here.
  if (baseObject->DrawnLook() == BattleArt::Look::Particles) {
    baseObject->SetLoopFlag(true);
  } else if (const SkeletonArt* skeleton = baseObject->AsSkeleton()) {
    mSkeletonAnimation = engine::Ref<engine::SkeletonAnimation>(skeleton->m_skeletonAnimation());
  }
}

InGameObjectEvent::~InGameObjectEvent() {
  if (!mEventSubscription) return;
  if (const std::shared_ptr<engine::AnimationState> state = mSubscribedState.lock()) {
    state->Event.Remove(*mEventSubscription);
  }
}

std::string InGameObjectEvent::GetEventName(EventType type) {
  const int index = static_cast<int>(type);
  if (index <= 0 || index >= static_cast<int>(EventType::Max)) return {};
  return EventNames[static_cast<size_t>(index)];
}

int InGameObjectEvent::GetGameFrame(float seconds) { return BattleTruncToInt(seconds * static_cast<float>(kFrameRate)); }

engine::SkeletonAnimation* InGameObjectEvent::GetSkeletonAnimation() const { return mSkeletonAnimation.get(); }

void InGameObjectEvent::AddNextInAnimationEvent(SkeletonEventCall call) {
  if (!call) return;
  mSkeletonInEventCall.push_back(std::move(call));
  if (mSkeletonInEventCall.size() == 1 && mSkeletonAnimation != nullptr && mSkeletonAnimation->state() != nullptr) {
    // The handler captures this alone, so neither adding it nor each run's copy takes a block: it
    // never outlives this dispatcher, which removes it from that state wherever the state is held.
    engine::AnimationState* state = mSkeletonAnimation->state();
    mSubscribedState = state->weak_from_this();
    mEventSubscription =
        state->Event.Add([this](engine::TrackEntry&, const engine::SkeletonEvent& event) { CallEvent(event); });
  }
}

void InGameObjectEvent::CallEvent(const engine::SkeletonEvent& event) {
  const engine::SkeletonEvent copy = event;
  for (size_t i = 0; i < mSkeletonInEventCall.size(); ++i) {
    const SkeletonEventCall call = mSkeletonInEventCall[i];
    call(&copy);
  }
}

void InGameObjectEvent::AddNextStartAnimationEvent(SkeletonEventCall call) {
  if (call) mSkeletonStartEventCall.push_back(std::move(call));
}

void InGameObjectEvent::AddCompleteCheck(std::function<void()> endCall, bool isDeleteEndCall) {
  if (endCall) mMotionEndCallDelegateList.push_back({++mNextCallId, std::move(endCall), isDeleteEndCall});
}

void InGameObjectEvent::AddChangeCheck(std::function<void()> changeCall, bool isDeleteEndCall) {
  if (changeCall) mMotionChangeCallDelegateList.push_back({++mNextCallId, std::move(changeCall), isDeleteEndCall});
}

bool InGameObjectEvent::AddKeyframeEventAction(const std::string& animName,
                                               std::shared_ptr<const engine::SkeletonEvent> event,
                                               SkeletonEventCall callAction) {
  if (!callAction) return false;
  auto& list = NamedOrAdded(mKeyframeActionDict, animName);
  if (list == nullptr) list = engine::MakeSpareShared<std::vector<KeyframeAction>>();
  KeyframeAction action;
  action.callAction = std::move(callAction);
  if (event != nullptr) {
    action.originalFrame = event->time;
    action.skeletonEvent = std::move(event);
  }
  list->push_back(std::move(action));
  return true;
}

bool InGameObjectEvent::AddKeyframeAction(const std::string& animName, EventType eventType, SkeletonEventCall callAction,
                                          bool isForce) {
  if (!callAction) return false;
  if (!isForce) {
    const auto* held = Named(mKeyframeActionDict, animName);
    if (held != nullptr && *held != nullptr && !(*held)->empty()) return false;
  }
  const std::string name = GetEventName(eventType);
  // The clip's own list, read in place: nothing below changes the art's data.
  const std::shared_ptr<const engine::SkeletonAnimationData> clip = FindHeldSkeletonClip(animName);
  if (clip != nullptr && !clip->events.empty()) {
    const std::vector<engine::SkeletonEvent>& events = clip->events;
    // Counted first, so that the animation's list grows once and the last match takes the call
    // itself rather than a copy.
    const auto matches = [&name](const engine::SkeletonEvent& event) { return event.name.find(name) != std::string::npos; };
    std::size_t left = static_cast<std::size_t>(std::count_if(events.begin(), events.end(), matches));
    const bool matched = left > 0;
    if (matched) {
      auto& list = NamedOrAdded(mKeyframeActionDict, animName);
      if (list == nullptr) list = engine::MakeSpareShared<std::vector<KeyframeAction>>();
      list->reserve(list->size() + left);
    }
    for (const auto& event : events) {
      if (!matches(event)) continue;
      AddKeyframeEventAction(animName, std::shared_ptr<const engine::SkeletonEvent>(clip, &event),
                             --left == 0 ? std::move(callAction) : callAction);
    }
    auto& held = NamedOrAdded(mSkeletonEventDict, animName);
    if (held == nullptr) held = std::shared_ptr<const std::vector<engine::SkeletonEvent>>(clip, &events);
    if (matched) return true;
  }
  return AddKeyframeEventAction(animName, nullptr, std::move(callAction));
}

void InGameObjectEvent::RemoveKeyframeActionByAnimName(const std::string& animName) {
  std::erase_if(mKeyframeActionDict, [&animName](const auto& entry) { return entry.first == animName; });
}

void InGameObjectEvent::ClearKeyFrameActionList() { mKeyframeActionList.reset(); }

bool InGameObjectEvent::AddAnimDivideData(const std::string& animName, const std::vector<EventType>* eventTypes,
                                          std::vector<int>* actionFrames) {
  if (eventTypes == nullptr || actionFrames == nullptr) return false;
  if (eventTypes->size() != actionFrames->size() + 1) return false;
  if (Named(mAnimDivideDataDict, animName) != nullptr) return false;
  const engine::SkeletonAnimationData* clip = FindSkeletonClip(animName);
  if (clip == nullptr) return false;

  auto data = std::make_shared<AnimDivideData>();
  for (EventType type : *eventTypes) data->keyframeName.push_back(GetEventName(type));
  data->originalKeyframe.assign(eventTypes->size(), -1.f);
  for (const auto& event : clip->events) {
    for (size_t k = 0; k < data->keyframeName.size(); ++k) {
      if (data->keyframeName[k] == event.name) {
        data->originalKeyframe[k] = event.time;
        break;
      }
    }
  }
  for (float keyframe : data->originalKeyframe) {
    if (keyframe < 0.f) return false;
  }
  const size_t segments = actionFrames->size();
  data->originalFrame.resize(segments);
  for (size_t i = 0; i < segments; ++i) {
    data->originalFrame[i] = data->originalKeyframe[i + 1] - data->originalKeyframe[i];
    // A negative length stands for the segment's natural length; the caller's array takes it too.
    if ((*actionFrames)[i] < 0) (*actionFrames)[i] = GetGameFrame(data->originalFrame[i]);
  }
  data->actionFrame = *actionFrames;
  // Known absent above.
  mAnimDivideDataDict.emplace_back(animName, std::move(data));
  return true;
}

void InGameObjectEvent::ChangeAnimationState(const std::string& animName) {
  const auto changeCalls = std::exchange(mMotionChangeCallDelegateList, {});
  for (const auto& entry : changeCalls) entry.call();
  mMotionChangeCallDelegateList.clear();
  mMotionEndCallDelegateList.clear();

  mCurrentFrame = 0.f;
  mPrevFrame = -1.f;
  mMotionEndFrame = 0.f;
  if (mSkeletonAnimation != nullptr && mSkeletonAnimation->state() != nullptr) {
    if (const auto entry = mSkeletonAnimation->state()->GetCurrent(0)) {
      mMotionEndFrame = static_cast<float>(GetGameFrame(entry->animationEnd));
    }
  }

  if (const auto* events = Named(mSkeletonEventDict, animName)) {
    mSkeletonEvents = *events;
  } else {
    mSkeletonEvents.reset();
  }
  const auto startCalls = std::exchange(mSkeletonStartEventCall, {});
  if (mSkeletonEvents && !startCalls.empty()) {
    // The clip's own list, held here: a call that changes the animation again cannot touch it.
    const std::shared_ptr<const std::vector<engine::SkeletonEvent>> events = mSkeletonEvents;
    for (const auto& call : startCalls) {
      for (const auto& event : *events) call(&event);
    }
  }

  const auto* actions = Named(mKeyframeActionDict, animName);
  mKeyframeActionList = actions != nullptr ? *actions : nullptr;
  if (mKeyframeActionList != nullptr) {
    for (auto& action : *mKeyframeActionList) action.actionFrame = GetGameFrame(action.originalFrame);
  }

  const auto* division = Named(mAnimDivideDataDict, animName);
  mAnimDivideData = division != nullptr ? *division : nullptr;
  if (mAnimDivideData == nullptr) return;
  const AnimDivideData& d = *mAnimDivideData;
  int c = GetGameFrame(d.originalKeyframe[0]);
  for (size_t i = 0; i < d.actionFrame.size(); ++i) {
    const int length = d.actionFrame[i];
    const float natural = d.originalFrame[i];
    if (mKeyframeActionList != nullptr) {
      for (auto& action : *mKeyframeActionList) {
        if (action.originalFrame > d.originalKeyframe[i + 1]) continue;
        if (action.actionFrame != GetGameFrame(action.originalFrame)) continue;
        if (natural == 0.f) {
          action.actionFrame = c;
        } else {
          const float offset = (action.originalFrame - d.originalKeyframe[i]) * static_cast<float>(length) / natural;
          action.actionFrame = c + BattleTruncToInt(offset);
        }
      }
    }
    c += length;
  }
  mMotionEndFrame = static_cast<float>(c);
}

std::vector<int> InGameObjectEvent::DivisionKeyframeTicks() const {
  std::vector<int> ticks;
  if (mAnimDivideData == nullptr) return ticks;
  const AnimDivideData& d = *mAnimDivideData;
  int sum = GetGameFrame(d.originalKeyframe[0]);
  for (size_t i = 0; i < d.keyframeName.size(); ++i) {
    if (i > 0) sum += d.actionFrame[i - 1];
    ticks.push_back(sum);
  }
  return ticks;
}

void InGameObjectEvent::Action() {
  // The frame window may fall on the line after the list's, and the end calls lie past the
  // tables: both are read only once the keyframe walk has waited for the list, so asked for now.
  __builtin_prefetch(&mCurrentFrame);
  __builtin_prefetch(&mMotionEndCallDelegateList);
  // A callback may seek (the window moves) or change the animation; the walk goes on over the
  // list it started with, testing each entry against the current window.
  // Until the first call nothing can have changed the list: it is held from then on only.
  if (const std::vector<KeyframeAction>* first = mKeyframeActionList.get()) {
    std::shared_ptr<std::vector<KeyframeAction>> held;
    const std::vector<KeyframeAction>* list = first;
    for (size_t i = 0; i < list->size(); ++i) {
      if (!IsActionTriggered((*list)[i].actionFrame)) continue;
      if (held == nullptr) held = mKeyframeActionList;
      const SkeletonEventCall call = (*list)[i].callAction;
      // The event is the art's, held by the held list's entry.
      const engine::SkeletonEvent* event = (*list)[i].skeletonEvent.get();
      call(event);
    }
  }

  if (const AnimDivideData* division = mAnimDivideData.get()) {
    // The ticks of DivisionKeyframeTicks, summed as the walk goes: a division's rows never change
    // once stored, and the one met here is walked whatever a call does. As with the list, nothing
    // can have changed it before the first keyframe crossed: it is held from then on only.
    std::shared_ptr<AnimDivideData> held;
    const size_t keyframes = division->keyframeName.size();
    int tick = GetGameFrame(division->originalKeyframe[0]);
    for (size_t i = 0; i < keyframes; ++i) {
      if (i > 0) tick += division->actionFrame[i - 1];
      if (!IsActionTriggered(tick)) continue;
      if (held == nullptr) held = mAnimDivideData;
      SetTrackTime(division->originalKeyframe[i], true);
      float scale = 1.f;
      if (i < division->actionFrame.size() && division->actionFrame[i] != 0) {
        scale = division->originalFrame[i] * static_cast<float>(kFrameRate) / static_cast<float>(division->actionFrame[i]);
      }
      if (mSkeletonAnimation != nullptr && mSkeletonAnimation->state() != nullptr) {
        if (const auto entry = mSkeletonAnimation->state()->GetCurrent(0)) entry->timeScale = scale;
      }
    }
  }

  if (mCurrentFrame >= mMotionEndFrame) {
    // Most ends find no end call: with none, no call runs and none is dropped from either list.
    if (!mMotionEndCallDelegateList.empty()) {
      // The calls run from a copy of the list as it stood (a call may add checks), made in a list
      // lent for it rather than a new one at every motion's end.
      static thread_local engine::SpareLists<CallEntry> spareEndCalls;
      engine::LentList<CallEntry> lent(spareEndCalls);
      std::vector<CallEntry>& endCalls = lent.Get();
      endCalls.assign(mMotionEndCallDelegateList.begin(), mMotionEndCallDelegateList.end());
      for (const auto& entry : endCalls) entry.call();
      auto removeDeleted = [&endCalls](std::vector<CallEntry>& list) {
        std::erase_if(list, [&endCalls](const CallEntry& e) {
          return e.isDelete &&
                 std::any_of(endCalls.begin(), endCalls.end(), [&e](const CallEntry& r) { return r.id == e.id; });
        });
      };
      removeDeleted(mMotionEndCallDelegateList);
      removeDeleted(mMotionChangeCallDelegateList);
    }
    mCurrentFrame = 0.f;
  } else {
    mPrevFrame = mCurrentFrame;
    mCurrentFrame += Global::DeltaTime() * mTimeScale;
  }
}

void InGameObjectEvent::Seek(EventType eventType, bool useMixing) {
  const std::string name = GetEventName(eventType);
  int targetTick = 0;
  float targetTime = 0.f;
  if (mAnimDivideData != nullptr) {
    const std::vector<int> ticks = DivisionKeyframeTicks();
    size_t k = 0;
    while (k < mAnimDivideData->keyframeName.size() && mAnimDivideData->keyframeName[k] != name) ++k;
    if (k == mAnimDivideData->keyframeName.size()) return;
    targetTick = ticks[k];
    targetTime = mAnimDivideData->originalKeyframe[k];
  } else {
    if (!mSkeletonEvents) return;
    const auto it = std::find_if(mSkeletonEvents->begin(), mSkeletonEvents->end(),
                                 [&name](const engine::SkeletonEvent& e) { return e.name.find(name) != std::string::npos; });
    if (it == mSkeletonEvents->end()) return;
    targetTick = GetGameFrame(it->time);
    targetTime = it->time;
  }
  if (targetTick < 0 || targetTime < 0.f) return;
  mCurrentFrame = static_cast<float>(targetTick);
  mPrevFrame = static_cast<float>(targetTick - 1);
  SetTrackTime(targetTime, useMixing);
}

void InGameObjectEvent::Seek(float time, bool useMixing) {
  const int tick = GetGameFrame(time);
  mCurrentFrame = static_cast<float>(tick);
  mPrevFrame = static_cast<float>(tick) - 1.f;
  SetTrackTime(time, useMixing);
}

float InGameObjectEvent::GetTrackTime() const {
  if (mSkeletonAnimation == nullptr || mSkeletonAnimation->state() == nullptr) return 0.f;
  const auto entry = mSkeletonAnimation->state()->GetCurrent(0);
  return entry != nullptr ? entry->trackTime() : 0.f;
}

void InGameObjectEvent::SetTrackTime(float time, bool useMixing) {
  if (mSkeletonAnimation == nullptr || mSkeletonAnimation->state() == nullptr) return;
  const auto entry = mSkeletonAnimation->state()->GetCurrent(0);
  if (entry == nullptr) return;
  if (!useMixing) entry->mixDuration = 0.f;
  entry->SetTrackTime(time);
  mSkeletonAnimation->Update(0.f);
}

void InGameObjectEvent::SetTrackTimeByFrame(int frame, bool useMixing) {
  SetTrackTime(static_cast<float>(frame) / static_cast<float>(kFrameRate), useMixing);
}

const engine::SkeletonAnimationData* InGameObjectEvent::FindSkeletonClip(std::string_view animName) const {
  if (mSkeletonAnimation == nullptr || mSkeletonAnimation->data() == nullptr) return nullptr;
  return mSkeletonAnimation->data()->FindAnimation(animName);
}

std::shared_ptr<const engine::SkeletonAnimationData> InGameObjectEvent::FindHeldSkeletonClip(
    std::string_view animName) const {
  const engine::SkeletonAnimationData* clip = FindSkeletonClip(animName);
  if (clip == nullptr) return nullptr;
  const engine::SkeletonAnimation& figure = *mSkeletonAnimation;
  return std::shared_ptr<const engine::SkeletonAnimationData>(figure.skeleton()->data(), clip);
}

std::optional<std::vector<engine::SkeletonEvent>> InGameObjectEvent::GetSkeletonEvents(
    const engine::SkeletonAnimationData* anim) {
  if (anim == nullptr || anim->events.empty()) return std::nullopt;
  return anim->events;
}

std::optional<std::vector<engine::SkeletonEvent>> InGameObjectEvent::GetSkeletonEvents(std::string_view animName) const {
  return GetSkeletonEvents(FindSkeletonClip(animName));
}
