/*
 * Drives a skeleton figure as a draw object: animation changes, tint, sorting, facing, shader,
 * skin and slots. Create binds the figure and records a shadow child as a separate object; most
 * methods then do nothing while there is no figure or state. Work that repeats on many ticks first
 * checks whether anything would change, because touching the figure wakes it from rest. The
 * listener for midway loops and the changed shader are temporary state, undone on the next change,
 * on disable or on destroy.
 */
#include "foundation/draw/SkeletonDrawObject.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "engine/anim/RestingSkeleton.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/HierarchyStamp.h"
#include "engine/core/Transform.h"

namespace {
// Read only, so an idle figure keeps resting.
const engine::Skeleton* ReadOnly(const engine::SkeletonAnimation* figure) {
  return figure != nullptr ? figure->skeleton() : nullptr;
}
}  // namespace

// The shader, listener and separate-scale state are not carried over. A copied listener handle
// would let the copy remove the original's listener.
SkeletonDrawObject::SkeletonDrawObject(const SkeletonDrawObject& other)
    : engine::Cloneable<SkeletonDrawObject, SkeletonTrackDrawObject>(other),
      mSkeletonAnimation(other.mSkeletonAnimation),
      mTimeScale(other.mTimeScale) {}

engine::Ref<SkeletonDrawObject> SkeletonDrawObject::Create(engine::Ref<engine::GameObject> obj) {
  if (obj == nullptr) return nullptr;
  // Made for every spawn's art: each component's kind is told by a cast worked out once per type.
  engine::Ref<SkeletonDrawObject> draw(engine::FindComponentByType<SkeletonDrawObject>(*obj));
  if (draw == nullptr) draw = obj->AddComponent<SkeletonDrawObject>();
  draw->mSkeletonAnimation =
      engine::Ref<engine::SkeletonAnimation>(engine::FindComponentByType<engine::SkeletonAnimation>(*obj));
  // Find may answer something other than a direct child, so the parent is checked as well.
  if (engine::Transform* shadow = obj->transform()->Find("0"); shadow != nullptr && shadow->parent() == obj->transform()) {
    draw->SeparateObject()[SeparateShadowName] = engine::Ref<engine::GameObject>(shadow->gameObject());
  }
  return draw;
}

engine::AnimationState* SkeletonDrawObject::TrackState() const {
  return mSkeletonAnimation != nullptr ? mSkeletonAnimation->state() : nullptr;
}

bool SkeletonDrawObject::HasAnimation(const std::string& name) const {
  return mSkeletonAnimation != nullptr && mSkeletonAnimation->FindAnimation(name) != nullptr;
}

void SkeletonDrawObject::ApplyPose() {
  // A step of zero seconds applies the current pose without moving the animation on.
  if (mSkeletonAnimation != nullptr) mSkeletonAnimation->Update(0.f);
}

void SkeletonDrawObject::ChangeAnimation(const std::string& name) {
  engine::AnimationState* state = TrackState();
  const engine::TrackEntry* entry = state != nullptr ? state->CurrentEntry(0) : nullptr;
  // Keeps the loop setting of what plays on track 0; with nothing playing, the new animation runs
  // once.
  ChangeAnimation(name, entry != nullptr && entry->loop, false);
}

void SkeletonDrawObject::DropEventCall() {
  // The stored state is only compared, and used just when it is still the figure's current one.
  // After the figure has swapped its state, the old pointer may be dangling.
  if (mEventCall && mEventState != nullptr && mEventState == TrackState()) mEventState->Event.Remove(*mEventCall);
  mEventCall.reset();
  mEventState = nullptr;
}

void SkeletonDrawObject::ChangeAnimation(const std::string& name, LoopType loopType, bool instant) {
  // The old listener goes first, so at most one is registered and a former midway loop cannot pull
  // the new animation back.
  DropEventCall();
  mLoopStartTiming = 0.f;
  // A midway loop plays an intro once and then repeats a section. With LOOP_START at 0.5 s and
  // LOOP_END at 2 s, reaching 2 s sets the track back to 0.5 s. Without a LOOP_START event the
  // timing stays 0 and the whole animation repeats up to LOOP_END.
  if (loopType == LoopType::Midway) {
    if (engine::AnimationState* state = TrackState()) {
      engine::Ref<SkeletonDrawObject> self(this);
      mEventState = state;
      mEventCall = state->Event.Add([self](engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
        if (self == nullptr || entry.trackIndex() != 0) return;
        if (event.name == "LOOP_START") {
          self->mLoopStartTiming = event.time;
        } else if (event.name == "LOOP_END") {
          self->SetTrackTime(self->mLoopStartTiming);
        }
      });
    }
  }
  // Midway passes false here, as the listener does the looping.
  ChangeAnimation(name, loopType == LoopType::Normal, instant);
}

engine::Color SkeletonDrawObject::GetColor() const {
  const engine::Skeleton* skeleton = ReadOnly(mSkeletonAnimation.get());
  return skeleton != nullptr ? skeleton->color : engine::Color::white();
}

void SkeletonDrawObject::SetColor(engine::Color color) {
  // Fades set it on every tick: an idle figure keeps resting.
  if (mSkeletonAnimation != nullptr) engine::SetSkeletonTint(*mSkeletonAnimation, color);
}

int SkeletonDrawObject::GetOrderInLayer() const {
  if (mSkeletonAnimation == nullptr) return 0;
  const engine::Ref<engine::Renderer> renderer = GetComponent<engine::Renderer>();
  return renderer != nullptr ? renderer->sortingOrder() : 0;
}

void SkeletonDrawObject::SetOrderInLayer(int order) {
  if (engine::Ref<engine::Renderer> renderer = GetComponent<engine::Renderer>()) renderer->SetSortingOrder(order);
}

void SkeletonDrawObject::SetMask(engine::SpriteMaskInteraction interaction) {
  if (engine::Ref<engine::Renderer> renderer = GetComponent<engine::Renderer>()) renderer->SetMaskInteraction(interaction);
}

void SkeletonDrawObject::ChangeTimeScale(float scale) {
  // Stored before the early return, so the wanted scale is kept even when no entry is there to
  // take it.
  mTimeScale = scale;
  // Asked on most ticks with the scale the entry has already: then (or without an entry) nothing
  // changes, and an idle figure keeps resting.
  if (mSkeletonAnimation != nullptr) {
    const std::optional<float> now = engine::CurrentTimeScale(*mSkeletonAnimation, 0);
    // Bits are compared instead of values: 0 and -0 count as different, and an identical NaN
    // counts as unchanged.
    if (!now || std::bit_cast<std::uint32_t>(*now) == std::bit_cast<std::uint32_t>(scale)) return;
  }
  if (engine::AnimationState* state = TrackState()) {
    if (engine::TrackEntry* entry = state->CurrentEntry(0)) entry->timeScale = scale;
  }
}

void SkeletonDrawObject::SetUnscaledTime(bool flag) {
  if (mSkeletonAnimation != nullptr) mSkeletonAnimation->SetUnscaledTime(flag);
}

namespace {

bool SameBits(engine::Vector3 a, engine::Vector3 b) {
  return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
         std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
         std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

}  // namespace

void SkeletonDrawObject::LookAtRight(bool flag) {
  // The base turns the art first, so the scale read below already has the new facing.
  GeneralDrawObject::LookAtRight(flag);
  // Without separate objects there is nothing to write (adding one counts as an edit, so the
  // check below runs again then).
  const auto* separates = SeparateObjects();
  if (separates == nullptr || separates->empty()) return;
  engine::Transform* own = transform();
  const engine::Vector3 scale = own->localScale();
  // Separate objects take the art's scale and nothing else writes theirs: they are written again
  // only when that scale, the children below the art or the list changed since the last time.
  const std::uint64_t stamp = engine::HierarchyStamp(*own);
  const std::uint64_t edits = SeparateObjectEdits();
  if (mSeparateScaled && SameBits(scale, mSeparateScale) && stamp == mSeparateStamp && edits == mSeparateEditsSeen) {
    return;
  }
  for (const auto& [name, separate] : *separates) {
    // A direct child of the art inherits its scale already. Writing it again would apply it twice:
    // a mirrored -1 times -1 gives 1, and the child would face the wrong way.
    if (separate == nullptr || separate->transform()->parent() == own) continue;
    separate->transform()->SetLocalScale(scale);
  }
  mSeparateScaled = true;
  mSeparateScale = scale;
  mSeparateStamp = stamp;
  mSeparateEditsSeen = edits;
}

void SkeletonDrawObject::ResumeAnim() {
  // Pausing uses the scale of the whole state, while ChangeTimeScale sets that of the entry. A
  // pause therefore does not lose the entry's speed.
  if (engine::AnimationState* state = TrackState()) state->timeScale = 1.f;
}

void SkeletonDrawObject::PauseAnim() {
  if (engine::AnimationState* state = TrackState()) state->timeScale = 0.f;
}

void SkeletonDrawObject::SetTrackTime(float seconds) {
  engine::AnimationState* state = TrackState();
  engine::TrackEntry* entry = state != nullptr ? state->CurrentEntry(0) : nullptr;
  if (entry == nullptr) return;
  entry->SetTrackTime(seconds);
  // Shows the new time at once; otherwise the old pose would stay until the figure's next update.
  ApplyPose();
}

void SkeletonDrawObject::ChangeShader(const std::string& shader) {
  if (mSkeletonAnimation == nullptr) return;
  // Only the first change saves the figure's own shader. After a second change without a restore,
  // the saved one would otherwise be the first effect's shader.
  if (!mShaderChanged) mOwnShader = mSkeletonAnimation->materialShader();
  mShaderChanged = true;
  mSkeletonAnimation->SetMaterialShader(shader);
}

void SkeletonDrawObject::RestoreShader() {
  if (mSkeletonAnimation == nullptr || !mShaderChanged) return;
  mSkeletonAnimation->SetMaterialShader(mOwnShader);
  mShaderChanged = false;
}

void SkeletonDrawObject::ChangeSlotAttachment(std::string_view slot, std::string_view attachment) {
  if (mSkeletonAnimation != nullptr && mSkeletonAnimation->skeleton() != nullptr) {
    mSkeletonAnimation->skeleton()->SetAttachment(slot, attachment);
  }
}

bool SkeletonDrawObject::HasSlotAttachment(std::string_view slot, std::string_view attachment) const {
  const engine::Skeleton* skeleton = ReadOnly(mSkeletonAnimation.get());
  return skeleton != nullptr && skeleton->HasAttachment(slot, attachment);
}

void SkeletonDrawObject::ChangeSkin(int index) {
  if (mSkeletonAnimation != nullptr && mSkeletonAnimation->skeleton() != nullptr) {
    // The index is appended to the fixed prefix, so 2 selects the skin named SkinName followed by
    // "2".
    mSkeletonAnimation->skeleton()->SetSkin(std::string(SkinName) + std::to_string(index));
  }
}

// Poses the figure on enabling, without waiting for its next update.
void SkeletonDrawObject::OnEnable() { ApplyPose(); }

// An effect cut short by disabling must not leave its shader on the figure when it is enabled
// again.
void SkeletonDrawObject::OnDisable() { RestoreShader(); }

void SkeletonDrawObject::OnDestroy() {
  // Removed before the base cleans up, while the figure's state can still be asked for.
  DropEventCall();
  SkeletonTrackDrawObject::OnDestroy();
}
