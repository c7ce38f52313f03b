/*
 * Wraps the art of one battle object, so that battle code can animate, colour, turn and remove it
 * without knowing whether it is a skeleton, a particle or a sprite. SetupObject comes first: it
 * stores the art and builds an event dispatcher beside it, and animation changes, time scale and
 * track time then go through one or both of them. Before that, or once DestroyObject has let the
 * art go, calls meant for the art do nothing or return a neutral value. Removal takes its own
 * reference to the art, so a fade or a last animation can go on after the wrapper has dropped it.
 */
#include "battle/units/draw/InGameObjectData.h"

#include "foundation/draw/ParticleDrawObject.h"
#include "foundation/draw/SpriteDrawObject.h"

#include <utility>

#include "battle/core/math/BattleMath.h"
#include "battle/core/system/BattleRoutineHost.h"
#include "battle/core/system/GameSystem.h"
#include "battle/units/characters/CharacterState.h"
#include "engine/anim/RestingSkeleton.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeCast.h"
#include "engine/tasks/Wait.h"
#include "foundation/core/Global.h"

// Null art is ignored and leaves the present art in place. The dispatcher has to be built before
// its animation is compared with the art's, since the result decides how NowAnimStamp reads its
// value.
void InGameObjectData::SetupObject(engine::Ref<GeneralDrawObject> drawObject) {
  if (drawObject == nullptr) return;
  mDrawObject = drawObject;
  // Set up for every spawn's art: the kind is told by a cast worked out once per type.
  mSkeleton = engine::Ref<SkeletonDrawObject>(engine::CastByType<SkeletonDrawObject>(drawObject.get()));
  // -1 means that no facing is known. A value left from earlier art would say nothing about this
  // one.
  mGivenFacing = -1;
  engine::Vector3 local = drawObject->transform()->localPosition();
  // Shifts the art from its own depth and does not overwrite that depth.
  local.z += 0.5f;
  drawObject->transform()->SetLocalPosition(local);
  // Replaces any earlier dispatcher, which is destroyed here together with the handlers registered
  // on it.
  mInGameObjectEvent.emplace(drawObject);
  mHasInGameObjectEvent = true;
  const SkeletonDrawObject* skeleton = mSkeleton.get();
  const engine::SkeletonAnimation* animation = skeleton != nullptr ? skeleton->m_skeletonAnimation() : nullptr;
  // Compared once here, so that the frequent stamp query need not follow the art's handle each
  // time.
  mDispatcherHoldsArtAnimation = animation != nullptr && mInGameObjectEvent->GetSkeletonAnimation() == animation;
  mAnimStamp.Bind(mDispatcherHoldsArtAnimation ? animation->state() : nullptr);
  // The dispatcher is this wrapper's own member, and it leaves its art's events when it goes or a
  // new art is set up: its calls never outlive the wrapper, so `this` alone is captured, which
  // std::function keeps without a block of its own.
  mInGameObjectEvent->AddNextInAnimationEvent([this](const engine::SkeletonEvent* event) {
    if (event == nullptr) return;
    // The event counts only after a LOOP_START was seen in the present animation. If the start was
    // at 0.4 s and the end is at 1.0 s, the track jumps from 1.0 back to 0.4 and repeats only that
    // part.
    if (event->name == InGameObjectEvent::GetEventName(InGameObjectEvent::EventType::LOOP_END) && mMidwayLoopFlag) {
      SetTrackTime(mLoopStartTiming, true);
    }
  });
}

// Changes the art first and then the dispatcher, which must follow the same animation to report
// its events. Midway is passed to the art as not looping, because the repeat is made by the jump
// in SetupObject's handler.
void InGameObjectData::ChangeAnimation(const std::string& animName, LoopType loopType, bool instant) {
  if (mDrawObject != nullptr) mDrawObject->ChangeAnimation(animName, loopType == LoopType::Normal, instant);
  // Cleared on every change, so that loop marks of the previous animation cannot send the new one
  // back to an old time.
  mMidwayLoopFlag = false;
  mLoopStartTiming = 0.f;
  // Without a dispatcher no loop events arrive, so there is nothing more to prepare.
  if (!mHasInGameObjectEvent) return;
  if (loopType == LoopType::Midway) {
    mInGameObjectEvent->AddNextStartAnimationEvent([this](const engine::SkeletonEvent* event) {
      if (event == nullptr) return;
      if (event->name == InGameObjectEvent::GetEventName(InGameObjectEvent::EventType::LOOP_START)) {
        mMidwayLoopFlag = true;
        mLoopStartTiming = event->time;
      }
    });
  }
  mInGameObjectEvent->ChangeAnimationState(animName);
}

SkeletonDrawObject* InGameObjectData::Skeleton() const { return mSkeleton.get(); }

// The whole name has to match, unlike in CheckSameNowBaseAnim. Art that is not a skeleton gives
// false.
bool InGameObjectData::CheckSameNowAnim(std::string_view animName) const {
  SkeletonDrawObject* skeleton = Skeleton();
  const engine::SkeletonAnimation* animation = skeleton != nullptr ? skeleton->m_skeletonAnimation() : nullptr;
  if (animation == nullptr) return false;
  // Read without a catch-up: an idle figure keeps resting while its animation stays.
  const engine::SkeletonAnimationData* playing = engine::CurrentAnimation(*animation, 0);
  return playing != nullptr && playing->name == animName;
}

// Gives a number to compare with a remembered one, so a caller can tell whether the track entries
// changed without comparing names. It returns 0 when there is no skeleton, animation or state to
// read, so 0 must not be taken as proof that an animation is unchanged.
std::uint64_t InGameObjectData::NowAnimStamp() const {
  // The dispatcher holds the same animation as a rule, and every tick reads it already: its
  // state's stamp is read while the art's own handle (further into the art) still comes in, and
  // kept only when both name the same animation.
  const engine::SkeletonAnimation* held = mHasInGameObjectEvent ? mInGameObjectEvent->GetSkeletonAnimation() : nullptr;
  SkeletonDrawObject* skeleton = Skeleton();
  // Bound, the mirror follows the held animation's state while that animation lives.
  if (mDispatcherHoldsArtAnimation && mAnimStamp.state() != nullptr) {
    return skeleton != nullptr && held != nullptr ? mAnimStamp.stamp() : 0;
  }
  const auto* heldState = held != nullptr ? held->state() : nullptr;
  const std::uint64_t heldStamp = heldState != nullptr ? heldState->entryStamp() : 0;
  // Known to be the same: the art's handle is not read.
  if (mDispatcherHoldsArtAnimation) return skeleton != nullptr && held != nullptr ? heldStamp : 0;
  const engine::SkeletonAnimation* animation = skeleton != nullptr ? skeleton->m_skeletonAnimation() : nullptr;
  // Both pointers may be null here, and two nulls compare equal, so the null check is still needed
  // before the stamp is given.
  if (animation == held) return animation != nullptr ? heldStamp : 0;
  const auto* state = animation != nullptr ? animation->state() : nullptr;
  return state != nullptr ? state->entryStamp() : 0;
}

// Finds the name anywhere in the playing one: asking for "wait" is also true while "sp_wait"
// plays. An empty name matches any animation that is playing.
bool InGameObjectData::CheckSameNowBaseAnim(std::string_view animName) const {
  SkeletonDrawObject* skeleton = Skeleton();
  if (skeleton == nullptr || skeleton->m_skeletonAnimation() == nullptr) return false;
  const auto* state = skeleton->m_skeletonAnimation()->state();
  const engine::TrackEntry* entry = state != nullptr ? state->CurrentEntry(0) : nullptr;
  return entry != nullptr && entry->animation() != nullptr && entry->animation()->name.find(animName) != std::string::npos;
}

// Tells whether the art has the animation at all, not whether it is playing. It is false for art
// without a skeleton.
bool InGameObjectData::IsEnableAnimation(std::string_view animName) const {
  SkeletonDrawObject* skeleton = Skeleton();
  return skeleton != nullptr && skeleton->m_skeletonAnimation() != nullptr &&
         skeleton->m_skeletonAnimation()->FindAnimation(animName) != nullptr;
}

void InGameObjectData::Action() {
  if (mHasInGameObjectEvent) mInGameObjectEvent->Action();
}

engine::Ref<engine::GameObject> InGameObjectData::GetArtObject() const {
  return mDrawObject != nullptr ? engine::Ref<engine::GameObject>(mDrawObject->gameObject())
                                : engine::Ref<engine::GameObject>();
}

bool InGameObjectData::IsSkeletonObject() const { return Skeleton() != nullptr; }

// Turns the art and remembers the facing only if the art reports that giving it again would do
// nothing. Otherwise -1 is kept, so the facing does not count as already given.
void InGameObjectData::GiveFacing(bool lookRight) {
  GeneralDrawObject* art = mDrawObject.get();
  if (art == nullptr) {
    mGivenFacing = -1;
    return;
  }
  art->LookAtRight(lookRight);
  mGivenFacing = art->RepeatedFacingIsIdle() ? static_cast<std::int8_t>(lookRight) : std::int8_t{-1};
  // Read after LookAtRight, so edits made by that call are already included in the number.
  mGivenFacingEdits = GeneralDrawObject::SeparateObjectEditsOfAll();
}

// Without art the answer is right, the default facing.
bool InGameObjectData::IsLookAtRight() const { return mDrawObject == nullptr || mDrawObject->IsLookAtRight(); }

// Without art the call is dropped and never runs. ActDestroyObject differs here, as it runs its
// callback for null art.
void InGameObjectData::AddAnimationEndCall(std::function<void()> endCall) {
  if (mDrawObject != nullptr) mDrawObject->AddAnimationEndCall(std::move(endCall));
}

engine::Ref<engine::GameObject> InGameObjectData::GetSeparateObject(std::string_view key) const {
  return mDrawObject != nullptr ? mDrawObject->GetSeparateObject(key) : engine::Ref<engine::GameObject>();
}

void InGameObjectData::FadeIn(int count) {
  if (mDrawObject != nullptr) mDrawObject->FadeIn(count);
}

void InGameObjectData::FadeOut(int count) {
  if (mDrawObject != nullptr) mDrawObject->FadeOut(count);
}

void InGameObjectData::ResumeAnim() {
  if (mDrawObject != nullptr) mDrawObject->ResumeAnim();
}

void InGameObjectData::PauseAnim() {
  if (mDrawObject != nullptr) mDrawObject->PauseAnim();
}

void InGameObjectData::SetColor(engine::Color color) {
  if (mDrawObject != nullptr) mDrawObject->SetColor(color);
}

// The default is stored even when there is no art to colour yet.
void InGameObjectData::SetDefaultColor(engine::Color color) {
  mDefaultColor = color;
  SetColor(color);
}

float InGameObjectData::GetTrackTime() const { return mHasInGameObjectEvent ? mInGameObjectEvent->GetTrackTime() : 0.f; }

void InGameObjectData::SetTrackTime(float time, bool useMixing) {
  if (mHasInGameObjectEvent) mInGameObjectEvent->SetTrackTime(time, useMixing);
}

void InGameObjectData::SetTrackTimeByFrame(int frame, bool useMixing) {
  // Both numbers are cast to float because integer division would drop the fraction: frame 15 at
  // 30 frames a second must give 0.5 s, not 0.
  SetTrackTime(static_cast<float>(frame) / static_cast<float>(Global::FrameRate()), useMixing);
}

// The art and the dispatcher get the same scale, so that events stay in step with what is drawn.
void InGameObjectData::ChangeTimeScale(float timeScale) {
  if (mDrawObject == nullptr) return;
  mDrawObject->ChangeTimeScale(timeScale);
  if (mHasInGameObjectEvent) mInGameObjectEvent->SetTimeScale(timeScale);
}

void InGameObjectData::ChangeNormal() {
  if (SkeletonDrawObject* skeleton = Skeleton()) skeleton->RestoreShader();
}

void InGameObjectData::ChangePetrifaction() {
  if (SkeletonDrawObject* skeleton = Skeleton()) skeleton->ChangeShader(GrayscaleShaderName);
}

// Changes the attachment once, and only if the art has it. An animation that sets the same slot
// can overwrite it later, which LateChangeTail deals with.
void InGameObjectData::ChangeTail() {
  SkeletonDrawObject* skeleton = Skeleton();
  if (skeleton != nullptr && skeleton->HasSlotAttachment(TailSlotName, TailAttachmentName)) {
    skeleton->ChangeSlotAttachment(TailSlotName, TailAttachmentName);
  }
}

// Puts the attachment back on each local update of the skeleton. The check of mTailHook keeps a
// second call from adding a second hook.
void InGameObjectData::LateChangeTail() {
  SkeletonDrawObject* skeleton = Skeleton();
  if (skeleton == nullptr || !skeleton->HasSlotAttachment(TailSlotName, TailAttachmentName) || mTailHook) return;
  engine::SkeletonAnimation* animation = skeleton->m_skeletonAnimation();
  if (animation == nullptr) return;
  // The lambda captures nothing and works on the animation it is given, so it holds no pointer to
  // this wrapper.
  mTailHook = animation->UpdateLocal.Add([](engine::SkeletonAnimation& s) {
    if (s.skeleton() != nullptr) s.skeleton()->SetAttachment(TailSlotName, TailAttachmentName);
  });
}

// Passes the art on before clearing the members, so the removal holds its own reference. The
// dispatcher is not cleared, since a last animation may still need it to report its end.
void InGameObjectData::DestroyObject(DestroyType type, std::function<void()> callback,
                                     engine::Ref<engine::GameObject> ownerObject) {
  ActDestroyObject(mDrawObject, type, std::move(callback), std::move(ownerObject), GetInGameObjectEvent());
  mDrawObject = nullptr;
  mSkeleton = nullptr;
  mGivenFacing = -1;
  // With the flag and the mirror cleared and no skeleton left, NowAnimStamp returns 0.
  mDispatcherHoldsArtAnimation = false;
  mAnimStamp.Bind(nullptr);
}

// Destroys the whole game object that carries the art, not just the drawing component.
void InGameObjectData::DestroyArt(const engine::Ref<GeneralDrawObject>& target) {
  if (target != nullptr) engine::Destroy(engine::Ref<engine::GameObject>(target->gameObject()));
}

// The callback runs after the fade but before the art is destroyed, so it can still reach the
// object. With no art there is nothing to fade and it runs at once.
void InGameObjectData::FadeAndDestroy(engine::Ref<GeneralDrawObject> target, std::function<void()> callback) {
  if (target == nullptr) {
    if (callback) callback();
    return;
  }
  // The lambda holds a copy of the reference, because this function has returned by the time the
  // fade ends.
  target->FadeOut(FadeDestroyTime, [target, callback] {
    if (callback) callback();
    DestroyArt(target);
  });
}

namespace {

// Boss art stays for 5 s of fixed steps. The wait is hosted on the boot object, so it is tied to
// the battle that started it: once that battle closed, or the art or its owner is gone, it ends
// without touching anything.
engine::Routine BossDestroyRoutine(engine::Ref<GeneralDrawObject> target, engine::Ref<engine::GameObject> owner,
                                   std::weak_ptr<GameSystem> battle) {
  // Turns the seconds into fixed steps: with a step of 0.02 s this gives 5 / 0.02 = 250 waits.
  const int steps = BattleTruncToInt(5.f / engine::Time::fixedDeltaTime());
  for (int i = 0; i < steps; ++i) {
    co_yield engine::WaitForFixedUpdate{};
    // Checked after every wait, so the routine ends within one step of the battle closing. The
    // weak pointer does not keep the battle alive.
    if (battle.expired()) co_return;
  }
  // If the art went away during the wait there is nothing to fade, but the owner is still
  // destroyed.
  if (target == nullptr) {
    if (owner != nullptr) engine::Destroy(owner);
    co_return;
  }
  target->FadeOut(InGameObjectData::FadeDestroyTime, [target, owner, battle] {
    // The fade outlasts this routine, so the battle has to be checked once more when it ends.
    if (battle.expired()) return;
    if (target != nullptr) engine::Destroy(engine::Ref<engine::GameObject>(target->gameObject()));
    if (owner != nullptr) engine::Destroy(owner);
  });
}

}  // namespace

// Chooses how the art goes. When the callback runs depends on the type: at once for Instant, Dont
// and Boss, after the fade for Fade, and at the end of the last animation or fade for most
// Suitable art. The owner is used only for Boss.
void InGameObjectData::ActDestroyObject(engine::Ref<GeneralDrawObject> target, DestroyType type,
                                        std::function<void()> callback, engine::Ref<engine::GameObject> ownerObject,
                                        InGameObjectEvent* dispatcher) {
  if (target == nullptr) {
    if (callback) callback();
    return;
  }
  switch (type) {
    case DestroyType::Instant:
      if (callback) callback();
      DestroyArt(target);
      break;
    case DestroyType::Fade: FadeAndDestroy(target, std::move(callback)); break;
    // The art is left alone, but the caller still gets its callback.
    case DestroyType::Dont:
      if (callback) callback();
      break;
    case DestroyType::Boss:
      if (callback) callback();
      // The callback has already run, so the caller does not wait for the boss art to go. The
      // current battle is handed over for the routine to watch.
      BattleRoutineHost::Run(BossDestroyRoutine(target, ownerObject, GameSystem::Instance()));
      break;
    case DestroyType::Suitable:
    case DestroyType::SuitableAfterFade: {
      const bool afterFade = type == DestroyType::SuitableAfterFade;
      if (auto* skeleton = engine::CastByType<SkeletonDrawObject>(target.get())) {
        const std::string lost = CharacterState::GetData(CharacterState::Type::Lost).animName();
        const bool hasLost =
            skeleton->m_skeletonAnimation() != nullptr && skeleton->m_skeletonAnimation()->FindAnimation(lost) != nullptr;
        // Without the animation there is nothing to play, and without a dispatcher nobody would
        // report its end, so the art goes at once.
        if (!hasLost || dispatcher == nullptr) {
          if (callback) callback();
          DestroyArt(target);
          break;
        }
        target->ChangeAnimation(lost, false, false);
        dispatcher->ChangeAnimationState(lost);
        // Added after the art and the dispatcher were both switched, so the end it waits for is
        // that of the lost animation and not of the one before.
        dispatcher->AddCompleteCheck(
            [target, callback, afterFade] {
              if (afterFade) {
                FadeAndDestroy(target, callback);
              } else {
                if (callback) callback();
                DestroyArt(target);
              }
            },
            true);
      } else if (engine::CastByType<ParticleDrawObject>(target.get()) != nullptr) {
        // Registered before looping is turned off, so an end that follows at once still reaches
        // the callback.
        target->AddAnimationEndCall(callback);
        target->SetLoopFlag(false);
      } else if (engine::CastByType<SpriteDrawObject>(target.get()) != nullptr) {
        // A sprite has no last animation to play, so it fades for both Suitable types.
        FadeAndDestroy(target, std::move(callback));
      } else {
        if (callback) callback();
        DestroyArt(target);
      }
      break;
    }
    default: break;
  }
}
