/*
 * Wraps a game object in the draw object kind that fits its components and gives the kinds shared
 * behaviour: facing, fades, timed moves, a life time, separate objects and animation end
 * callbacks. Either FixedUpdate or Update drives StepUpdate, as mFixedUpdateFlag chooses. Both
 * hooks are switched off while there is nothing to step, so code that starts or stops such work
 * has to call RefreshIdleHooks. ActionAnimationEndCall runs the waiting callbacks as one round,
 * and callbacks may add others, start a new animation or destroy the object meanwhile.
 */
#include "foundation/draw/GeneralDrawObject.h"

#include <cmath>
#include <typeinfo>
#include <utility>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonUIGraphic.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "foundation/core/Global.h"
#include "foundation/draw/ParticleDrawObject.h"
#include "foundation/draw/SkeletonDrawObject.h"
#include "foundation/draw/SkeletonUIDrawObject.h"
#include "foundation/draw/SpriteDrawObject.h"
#include "foundation/draw/TimelineDrawObject.h"
#include "foundation/draw/UIImageDrawObject.h"
#include "foundation/screen/CanvasLayout.h"

// Takes over just the facing and the choice of update hook. Waiting callbacks, a running fade,
// moves, life time and separate objects stay with the source.
GeneralDrawObject::GeneralDrawObject(const GeneralDrawObject& other)
    : engine::Cloneable<GeneralDrawObject, BattleArt>(other),
      mIsInitLookAtRight(other.mIsInitLookAtRight),
      mIsLookAtRight(other.mIsLookAtRight),
      mFixedUpdateFlag(other.mFixedUpdateFlag) {
  RefreshIdleHooks();
}

namespace {

// Whether a live component of the object is a T. Every picture made (each enemy's art at its
// spawn) asks for the kinds one after another: each component's cast is looked up by its type.
template <class T>
bool HasLiveComponent(const engine::GameObject& obj) {
  return engine::FindComponentByType<T>(obj) != nullptr;
}

}  // namespace

// The first matching component decides, so the order matters: an object with both a SpriteRenderer
// and a ParticleSystem becomes a SpriteDrawObject. A null object is replaced by a new one, and an
// object that matches nothing gets the plain component.
engine::Ref<GeneralDrawObject> GeneralDrawObject::CreateGeneral(engine::Ref<engine::GameObject> obj) {
  if (obj == nullptr) obj = engine::GameObject::Create("GeneralDrawObject");
  if (HasLiveComponent<engine::SpriteRenderer>(*obj)) return SpriteDrawObject::Create(obj);
  if (HasLiveComponent<engine::ParticleSystem>(*obj)) return ParticleDrawObject::Create(obj);
  if (HasLiveComponent<engine::SkeletonAnimation>(*obj)) return SkeletonDrawObject::Create(obj);
  if (HasLiveComponent<engine::SkeletonUIGraphic>(*obj)) return SkeletonUIDrawObject::Create(obj);
  if (HasLiveComponent<engine::Image>(*obj)) return UIImageDrawObject::Create(obj);
  if (TimelineDrawObject::GetTargetComponent(obj) != nullptr) return TimelineDrawObject::Create(obj);
  return obj->AddComponent<GeneralDrawObject>();
}

engine::Ref<GeneralDrawObject> GeneralDrawObject::CreateGeneral(const std::shared_ptr<engine::Sprite>& sprite) {
  if (sprite == nullptr) return CreateGeneral(engine::Ref<engine::GameObject>());
  engine::Ref<engine::GameObject> obj = engine::GameObject::Create(sprite->Name());
  engine::Ref<SpriteDrawObject> draw = SpriteDrawObject::Create(obj);
  draw->SetSprite(sprite);
  return draw;
}

engine::Ref<GeneralDrawObject> GeneralDrawObject::CreateGeneral(const std::shared_ptr<engine::Template>& figure) {
  return CreateGeneral(figure != nullptr ? figure->Instantiate() : engine::Ref<engine::GameObject>());
}

engine::Ref<GeneralDrawObject> GeneralDrawObject::Clone(engine::Transform* parent) const {
  engine::Ref<GeneralDrawObject> copy =
      engine::Instantiate(engine::Ref<GeneralDrawObject>(const_cast<GeneralDrawObject*>(this)), parent);
  if (copy == nullptr) return nullptr;
  // The copied component already is the kind; only a plain one must not be wrapped twice.
  const GeneralDrawObject& copied = *copy.get();
  engine::Ref<GeneralDrawObject> wrapped = typeid(copied) == typeid(GeneralDrawObject)
                                               ? copy
                                               : CreateGeneral(engine::Ref<engine::GameObject>(copy->gameObject()));
  ActClone(*wrapped);
  return wrapped;
}

void GeneralDrawObject::LookAtRight(bool flag) {
  if (mIsInitLookAtRight && mIsLookAtRight == flag) return;
  mIsInitLookAtRight = true;
  mIsLookAtRight = flag;
  // Pictures face left by default.
  engine::Vector3 scale = transform()->localScale();
  // Taking the absolute value first makes the result independent of the present sign: 2 and -2
  // both give -2 for right and 2 for left.
  const float x = std::fabs(scale.x);
  scale.x = flag ? -x : x;
  transform()->SetLocalScale(scale);
}

// Returns an id of 1 or more for RemoveAnimationEndCall, or 0 when nothing was stored: an empty
// callback is ignored, and an object without animation support calls back at once.
int GeneralDrawObject::AddAnimationEndCall(EndCall callback) {
  if (!callback) return 0;
  if (!IsSupportAnimation()) {
    callback();
    return 0;
  }
  if (mAnimationEndCallList == nullptr) mAnimationEndCallList = std::make_unique<std::vector<EndCallEntry>>();
  const int id = ++mNextEndCallId;
  mAnimationEndCallList->push_back({id, std::move(callback)});
  return id;
}

void GeneralDrawObject::RemoveAnimationEndCall(int id) {
  if (mAnimationEndCallList == nullptr || id == 0) return;
  for (auto it = mAnimationEndCallList->begin(); it != mAnimationEndCallList->end(); ++it) {
    if (it->id == id) {
      // A running round keeps its slots; the emptied entry is skipped.
      if (mDoingAnimationEndCall) {
        it->call = nullptr;
      } else {
        mAnimationEndCallList->erase(it);
      }
      return;
    }
  }
}

bool GeneralDrawObject::ActionAnimationEndCall() {
  if (mAnimationEndCallList == nullptr) return false;
  engine::Ref<GeneralDrawObject> self(this);
  mDoingAnimationEndCall = true;
  // Callbacks added during the round wait for the next animation end.
  const std::size_t round = mAnimationEndCallList->size();
  for (std::size_t i = 0; i < round && i < mAnimationEndCallList->size(); ++i) {
    // Moved out before the call, so a callback that clears the list does not destroy the function
    // being run.
    EndCall call = std::move((*mAnimationEndCallList)[i].call);
    if (call) call();
    // The callback destroyed this object, so no member may be touched any more, not even the round
    // flag.
    if (self == nullptr) return true;
  }
  mDoingAnimationEndCall = false;
  auto& list = *mAnimationEndCallList;
  // With three waiting and a fourth added during the round, the first three are erased and the
  // fourth stays. The minimum covers a callback that shortened the list.
  list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(round, list.size())));
  return true;
}

void GeneralDrawObject::ClearAnimationEndCallList() {
  if (mAnimationEndCallList != nullptr) mAnimationEndCallList->clear();
}

void GeneralDrawObject::ResetAnimationEndCallsForNewAnimation() {
  // A callback may start the next animation; clearing then would drop the rest of its round.
  if (!mDoingAnimationEndCall) ClearAnimationEndCallList();
}

// Hands out a map the caller can change, so each access counts as an edit, even one that just
// reads. GetSeparateObject looks up without counting.
std::map<std::string, engine::Ref<engine::GameObject>>& GeneralDrawObject::SeparateObject() {
  ++mSeparateEdits;
  ++tSeparateEditsOfAll;
  if (mSeparateDictionary == nullptr) {
    mSeparateDictionary = std::make_unique<std::map<std::string, engine::Ref<engine::GameObject>>>();
  }
  return *mSeparateDictionary;
}

engine::Ref<engine::GameObject> GeneralDrawObject::GetSeparateObject(std::string_view name) const {
  if (mSeparateDictionary == nullptr) return nullptr;
  const auto it = mSeparateDictionary->find(std::string(name));
  return it != mSeparateDictionary->end() ? it->second : engine::Ref<engine::GameObject>();
}

engine::Ref<UIImageDrawObject> GeneralDrawObject::CreateSilhouette(engine::Color color, bool showMaskGraphic) {
  engine::Ref<engine::Mask> mask = GetComponent<engine::Mask>();
  if (mask == nullptr) mask = gameObject()->AddComponent<engine::Mask>();
  mask->SetShowMaskGraphic(showMaskGraphic);
  engine::Ref<engine::GameObject> child = engine::GameObject::Create("Silhouette", transform());
  child->AddComponent<engine::RectTransform>();
  engine::Ref<UIImageDrawObject> image = UIImageDrawObject::Create(child);
  if (auto* rect = dynamic_cast<engine::RectTransform*>(child->transform())) {
    rect->SetSizeDelta(CanvasLayout::CanvasSize * 2.f);
  }
  image->SetColor(color);
  return image;
}

void GeneralDrawObject::StartFade(engine::Color startColor, engine::Color endColor, int interval, int repeat,
                                  EndCall finishCall) {
  // Must come first: the overload called next reads its start colour from GetColor().
  SetColor(startColor);
  StartFade(endColor, interval, repeat, std::move(finishCall));
}

void GeneralDrawObject::StartFade(engine::Color endColor, int interval, int repeat, EndCall finishCall) {
  // Keeps the division below from dividing by zero. Nothing changes in that case: a running fade
  // goes on and finishCall is not run.
  if (interval == 0) return;
  mFadeCounter = 0.f;
  mFadeInterval = interval;
  // A positive repeat counts phases, so 2 fades to the end colour and back; a negative one
  // alternates until the fade is stopped or replaced.
  mFadeRepeat = repeat;
  mIsFadeIn = true;
  mStartColor = GetColor();
  mEndColor = endColor;
  mFadeColor = (endColor - mStartColor) / static_cast<float>(interval);
  mFadeFinishCall = std::move(finishCall);
  RefreshIdleHooks();
}

void GeneralDrawObject::FadeIn(int interval, EndCall finishCall) {
  StartFade({1.f, 1.f, 1.f, 0.f}, engine::Color::white(), interval, 1, std::move(finishCall));
}

void GeneralDrawObject::FadeIn(engine::Color startColor, int interval, EndCall finishCall) {
  engine::Color end = startColor;
  end.a = 1.f;
  StartFade(startColor, end, interval, 1, std::move(finishCall));
}

void GeneralDrawObject::FadeOut(int interval, EndCall finishCall) {
  StartFade(engine::Color::white(), {1.f, 1.f, 1.f, 0.f}, interval, 1, std::move(finishCall));
}

void GeneralDrawObject::FadeOut(engine::Color startColor, int interval, EndCall finishCall) {
  engine::Color end = startColor;
  end.a = 0.f;
  StartFade(startColor, end, interval, 1, std::move(finishCall));
}

// Leaves the colour where it is and does not run the finish callback.
void GeneralDrawObject::StopFade() {
  mFadeInterval = 0;
  mFadeRepeat = 0;
  mFadeCounter = 0.f;
  RefreshIdleHooks();
}

void GeneralDrawObject::RefreshIdleHooks() {
  // The bits name the hooks that may be skipped: the one not chosen by mFixedUpdateFlag in any
  // case, and both once ActUpdate is known to be empty and no fade, life time or move is pending.
  std::uint8_t idle = mFixedUpdateFlag ? kUpdateHook : kFixedUpdateHook;
  if (mActUpdateEmpty && mFadeRepeat == 0 && !(mLifeTime > 0.f) && mMoveParameter.empty()) {
    idle |= kFixedUpdateHook | kUpdateHook;
  }
  SetIdleFrameHooks(idle);
}

// Reaching this body shows that the kind has no step of its own. An override that called it would
// lose its own updates too once no fade, life time or move is left.
void GeneralDrawObject::ActUpdate() {
  if (mActUpdateEmpty) return;
  mActUpdateEmpty = true;
  RefreshIdleHooks();
}

void GeneralDrawObject::FixedUpdate() {
  if (mFixedUpdateFlag) StepUpdate();
}

void GeneralDrawObject::Update() {
  if (!mFixedUpdateFlag) StepUpdate();
}

void GeneralDrawObject::FadeStep() {
  if (mFadeRepeat == 0) return;
  if (mFadeCounter < static_cast<float>(mFadeInterval)) {
    SetColor(mIsFadeIn ? GetColor() + mFadeColor : GetColor() - mFadeColor);
    mFadeCounter += Global::DeltaTime();
    return;
  }
  // Sets the exact colour, so rounding errors from the added steps do not build up. With an
  // interval of 4 and a delta of 1, four updates add a step and the fifth lands here.
  SetColor(mIsFadeIn ? mEndColor : mStartColor);
  mFadeCounter = 0.f;
  mIsFadeIn = !mIsFadeIn;
  if (mFadeRepeat > 0 && --mFadeRepeat == 0) {
    // The callback may start the next fade.
    EndCall call = std::move(mFadeFinishCall);
    mFadeFinishCall = nullptr;
    if (call) call();
    // The callback may have destroyed the object or begun a new fade whose counter must stay at 0.
    return;
  }
  // The update that ends a phase is the first of the next one.
  mFadeCounter += Global::DeltaTime();
}

void GeneralDrawObject::StepUpdate() {
  // Only a fade's end call may destroy this object: without a fade there is nothing to check.
  if (mFadeRepeat != 0) {
    engine::Ref<GeneralDrawObject> self(this);
    FadeStep();
    if (self == nullptr) return;
  }
  if (mLifeTime > 0.f) {
    mLifeTime -= Global::DeltaTime();
    if (mLifeTime <= 0.f) engine::Destroy(engine::Ref<engine::GameObject>(gameObject()));
  }
  if (!mMoveParameter.empty()) {
    engine::Vector3 local = transform()->localPosition();
    for (std::size_t i = 0; i < mMoveParameter.size();) {
      MoveParameter& move = mMoveParameter[i];
      float factor = 1.f;
      const engine::Vector3 power = move.mMovePower;
      bool ended = false;
      // A time of 0 or less at the start means a move without end. For 2.5 with a delta of 1 the
      // remainder runs 1.5, 0.5, -0.5, so the factors are 1, 1 and 0.5 and the total is 2.5 times
      // the power.
      if (move.mMoveTime > 0.f) {
        move.mMoveTime -= Global::DeltaTime();
        if (move.mMoveTime <= 0.f) {
          // A fractional length ends with a partial step.
          factor += move.mMoveTime;
          ended = true;
        }
      }
      local += power * factor;
      if (ended) {
        mMoveParameter.erase(mMoveParameter.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
    transform()->SetLocalPosition(local);
  }
  // Before ActUpdate: a kind's own step may destroy this object at once.
  RefreshIdleHooks();
  ActUpdate();
}
