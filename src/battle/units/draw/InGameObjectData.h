#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/units/draw/InGameObjectEvent.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "foundation/draw/art/BattleArt.h"
#include "foundation/draw/art/SkeletonArt.h"

// The wrapper through which a battle object talks to its drawn art: animations with the battle's
// loop types, facing, colour, fades, the petrified look, the tail attachment and the six ways the
// art leaves with its object. It owns the art's event dispatcher.
class InGameObjectData {
 public:
  enum class LoopType : int { None = 0, Normal = 1, Midway = 2 };
  enum class DestroyType : int { Instant = 0, Fade = 1, Suitable = 2, SuitableAfterFade = 3, Dont = 4, Boss = 5 };

  static constexpr const char* TailSlotName = "En_Tail";
  static constexpr const char* TailAttachmentName = "En_Tail2";
  static constexpr int FadeDestroyTime = 15;
  // Shader name of the runtime's grayscale skeleton look.
  static constexpr const char* GrayscaleShaderName = "Skeleton-Grayscale";

  InGameObjectData() = default;
  InGameObjectData(const InGameObjectData&) = delete;
  InGameObjectData& operator=(const InGameObjectData&) = delete;

  void SetupObject(engine::Ref<BattleArt> drawObject);
  void ChangeAnimation(const std::string& animName, LoopType loopType, bool instant = false);
  bool CheckSameNowAnim(std::string_view animName) const;
  // The art's animation-state stamp (see engine::AnimationState::entryStamp); 0 without one. While it
  // stays the same, CheckSameNowAnim keeps its answers.
  std::uint64_t NowAnimStamp() const;
  bool CheckSameNowBaseAnim(std::string_view animName) const;
  bool IsEnableAnimation(std::string_view animName) const;
  void Action();

  engine::Ref<engine::GameObject> GetArtObject() const;
  bool IsSkeletonObject() const;
  InGameObjectEvent* GetInGameObjectEvent() { return mHasInGameObjectEvent ? &*mInGameObjectEvent : nullptr; }
  const InGameObjectEvent* GetInGameObjectEvent() const { return mHasInGameObjectEvent ? &*mInGameObjectEvent : nullptr; }
  const engine::Ref<BattleArt>& GetDrawObject() const { return mDrawObject; }
  // The figure's skeletal animation; none when the art is gone or no skeleton.
  engine::SkeletonAnimation* FigureAnimation() const;
  // Asks for the two lines the dispatcher starts on (its lists, its frame window and its animation
  // handle, which the step reads first): held in place, they mostly lie past the wrapper's first
  // line. Reads nothing, not even whether the dispatcher is made.
  void PrefetchEventLines() const {
    const char* event = reinterpret_cast<const char*>(&mInGameObjectEvent);
    __builtin_prefetch(event);
    __builtin_prefetch(event + 64);
  }
  // Asks for the slots of the art's and the animation's handles, which every tick's step resolves;
  // reads only this wrapper.
  void PrefetchHandleSlots() const {
    mDrawObject.PrefetchSlot();
    if (mHasInGameObjectEvent) mInGameObjectEvent->PrefetchAnimationSlot();
  }

  // The same facing handed to the same art again, where the art's facing writes nothing else, is
  // told apart here: the walk sets it on every tick.
  void LookAtRight(bool lookRight) {
    if (mGivenFacing == static_cast<std::int8_t>(lookRight) && mGivenFacingEdits == BattleArt::SeparateObjectEditsOfAll()) {
      return;
    }
    GiveFacing(lookRight);
  }
  bool IsLookAtRight() const;
  void AddAnimationEndCall(std::function<void()> endCall);
  engine::Ref<engine::GameObject> GetSeparateObject(std::string_view key) const;
  void FadeIn(int count);
  void FadeOut(int count);
  void ResumeAnim();
  void PauseAnim();
  void SetColor(engine::Color color);
  void SetDefaultColor(engine::Color color);
  engine::Color DefaultColor() const { return mDefaultColor; }
  float GetTrackTime() const;
  void SetTrackTime(float time, bool useMixing);
  void SetTrackTimeByFrame(int frame, bool useMixing);
  void ChangeTimeScale(float timeScale);
  void ChangeNormal();
  void ChangePetrifaction();
  void ChangeTail();
  void LateChangeTail();
  // Starts the art's leaving and forgets it at once. ownerObject is the field object's engine
  // object, which the Boss type removes after the art.
  void DestroyObject(DestroyType type, std::function<void()> callback, engine::Ref<engine::GameObject> ownerObject);

  bool MidwayLoopArmed() const { return mMidwayLoopFlag; }
  float LoopStartTiming() const { return mLoopStartTiming; }

 private:
  static void ActDestroyObject(engine::Ref<BattleArt> target, DestroyType type, std::function<void()> callback,
                               engine::Ref<engine::GameObject> ownerObject, InGameObjectEvent* dispatcher);
  static void DestroyArt(const engine::Ref<BattleArt>& target);
  static void FadeAndDestroy(engine::Ref<BattleArt> target, std::function<void()> callback);
  SkeletonArt* Skeleton() const { return mSkeleton != nullptr && mDrawObject.get() != nullptr ? mSkeleton : nullptr; }
  void GiveFacing(bool lookRight);

  engine::Ref<BattleArt> mDrawObject;
  // The same art's skeleton surface when it is one: the animation checks of every tick need no type
  // test. Read only while the art's handle above still resolves.
  SkeletonArt* mSkeleton = nullptr;
  // The facing last handed to the art (0 left, 1 right) while handing it again would change
  // nothing, so long as no separate objects were edited since (the count then); -1 when it would
  // or is not known. Only this wrapper sets its art's facing.
  std::int8_t mGivenFacing = -1;
  // The dispatcher holds the art's own animation (it takes it from the art, which keeps it bound
  // while it is held here): its stamp is the art's.
  bool mDispatcherHoldsArtAnimation = false;
  // Whether the dispatcher below is made: its own flag lies past its 376 bytes, a line of its own
  // to every tick's first question.
  bool mHasInGameObjectEvent = false;
  std::uint64_t mGivenFacingEdits = 0;
  // The stamp of the art's animation state while the dispatcher holds the art's animation (bound
  // at setup; the state's owner hands it on to a state replacing it): read here, the stamp costs
  // no line of the animation or its state.
  engine::EntryStampMirror mAnimStamp;
  // Held in place: every tick of every drawn object reads it first, and a block of its own would be
  // one more miss before that.
  std::optional<InGameObjectEvent> mInGameObjectEvent;
  engine::Color mDefaultColor = engine::Color::white();
  bool mMidwayLoopFlag = false;
  float mLoopStartTiming = 0.f;
  std::optional<engine::Action<engine::SkeletonAnimation&>::Id> mTailHook;
};
