#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/RestingSkeleton.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonRig.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/UpdatePasses.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Cloneable<SkeletonAnimation>(other),
      unscaledTime_(other.unscaledTime_),
      materialShader_(other.materialShader_),
      attachmentMaterials_(other.attachmentMaterials_),
      customSlotMaterials_(other.customSlotMaterials_) {
  detail::SkeletonRig{skeleton_, state_}.CopyFrom(other.skeleton_, other.state_);
}

void SkeletonAnimation::SetAttachmentMaterial(std::string attachment, std::shared_ptr<Material> material) {
  attachmentMaterials_[std::move(attachment)] = std::move(material);
}

std::shared_ptr<Material> SkeletonAnimation::GetAttachmentMaterial(std::string_view attachment) const {
  auto it = attachmentMaterials_.find(attachment);
  return it == attachmentMaterials_.end() ? nullptr : it->second;
}

void SkeletonAnimation::SetCustomSlotMaterial(std::string slot, std::shared_ptr<Material> material) {
  customSlotMaterials_[std::move(slot)] = std::move(material);
}

std::shared_ptr<Material> SkeletonAnimation::GetCustomSlotMaterial(std::string_view slot) const {
  auto it = customSlotMaterials_.find(slot);
  return it == customSlotMaterials_.end() ? nullptr : it->second;
}

// The idle skeletons, so that all of them can catch up when the loop's record of frame times is
// about to be dropped.
struct IdleSkeletons {
  // The main thread's is never destroyed: a component may outlive the statics at exit. A worker's
  // goes after its resets have destroyed every component.
  struct Listed {
    std::vector<SkeletonAnimation*> list;
    Listed() { detail::OnUpdatePassTimesFull(&CatchUpAll); }
  };
  static std::vector<SkeletonAnimation*>& List() { return ThreadStatic<Listed>().list; }
  static void Add(SkeletonAnimation* s) {
    s->idleSlot_ = List().size();
    List().push_back(s);
  }
  static void Remove(SkeletonAnimation* s) {
    auto& list = List();
    SkeletonAnimation* last = list.back();
    list[s->idleSlot_] = last;
    last->idleSlot_ = s->idleSlot_;
    list.pop_back();
  }
  static void CatchUpAll() {
    while (!List().empty()) List().back()->Resume();
  }
  // The parts the skipped updates leave alone (see RestingSkeleton.h), reached without a wake.
  static Skeleton* SkeletonOf(SkeletonAnimation& s) { return s.skeleton_.get(); }
  static const AnimationState* StateOf(const SkeletonAnimation& s) { return s.state_.get(); }
};

void SetSkeletonTint(SkeletonAnimation& figure, const Color& tint) {
  if (Skeleton* skeleton = IdleSkeletons::SkeletonOf(figure)) skeleton->color = tint;
}

namespace {
const TrackEntry* RestingEntry(const AnimationState* state, int track) {
  return state != nullptr ? state->CurrentEntry(track) : nullptr;
}
}  // namespace

const SkeletonAnimationData* CurrentAnimation(const SkeletonAnimation& figure, int track) {
  const TrackEntry* entry = RestingEntry(IdleSkeletons::StateOf(figure), track);
  return entry != nullptr ? entry->animation() : nullptr;
}

std::optional<float> CurrentTimeScale(const SkeletonAnimation& figure, int track) {
  const TrackEntry* entry = RestingEntry(IdleSkeletons::StateOf(figure), track);
  return entry != nullptr ? std::optional<float>(entry->timeScale) : std::nullopt;
}

SkeletonAnimation::~SkeletonAnimation() {
  if (idleSince_ != 0) IdleSkeletons::Remove(this);
}

void SkeletonAnimation::Resume() {
  const std::uint64_t since = std::exchange(idleSince_, 0);
  IdleSkeletons::Remove(this);
  // Each skipped update would have fired nothing and posed nothing, only moved the times: a run of
  // equal frame times is moved at once, to the same bits.
  if (AnimationState* state = state_.get()) {
    detail::ForEachUpdatePassRun(since, detail::UpdatePassesBy(this),
                                 [&](float scaled, float unscaled, std::uint64_t passes) {
                                   state->MoveTimes(unscaledTime_ ? unscaled : scaled, passes);
                                 });
  }
  SetIdleFrameHooks(0);
}

void SkeletonAnimation::RestIfIdle() {
  if (!state_ || !UpdateLocal.Empty() || !state_->OnlyTimeMoves() || IsDestroyRequested()) return;
  // A callback of this update may have taken it out of the loop (hidden, disabled) or put it back
  // behind the pass: this pass has stepped it, so resting then would count the pass twice.
  const std::uint64_t passes = detail::UpdatePassesBy(this);
  if (passes != detail::UpdatePassesBegun()) return;
  idleSince_ = passes;
  IdleSkeletons::Add(this);
  SetIdleFrameHooks(kUpdateHook);
}

void SkeletonAnimation::Initialize(std::shared_ptr<const SkeletonData> data) {
  Wake();
  detail::SkeletonRig{skeleton_, state_}.Initialize(std::move(data));
}

bool SkeletonAnimation::Load(std::string_view jsonText) {
  Wake();
  return detail::SkeletonRig{skeleton_, state_}.Load(jsonText, "SkeletonAnimation");
}

const SkeletonAnimationData* SkeletonAnimation::FindAnimation(std::string_view name) const {
  return skeleton_ ? skeleton_->data()->FindAnimation(name) : nullptr;
}

void SkeletonAnimation::OnDestroy() {
  // An update under way (a callback destroyed this object) must not call out any more.
  if (state_) state_->ClearTracks();
}

namespace {
// Set by the frame loop's hook for the update it runs: only those keep their place in the frame's
// order (below). An update asked for directly (a pose applied at once) may come at any point.
thread_local constinit bool tFromFrameLoop = false;
bool& FromFrameLoop() { return tFromFrameLoop; }
}  // namespace

void SkeletonAnimation::Update() {
  FromFrameLoop() = true;
  Update(unscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime());
}

namespace {

// The bones are written by the update: asked for with intent to write, a few lines at most.
constexpr std::size_t kMaxBoneLines = 8;

void PrefetchBones(const void* bones, std::size_t bytes) {
  const char* p = static_cast<const char*>(bones);
  for (std::size_t off = 0; off < bytes; off += 64) __builtin_prefetch(p + off, 1);
}

std::size_t BoneBytes(const std::vector<Bone>& bones) { return std::min(bones.size() * sizeof(Bone), kMaxBoneLines * 64); }

// Where an update found what it reads first. The updates of a frame mostly come in the order of
// the last frame's: each asks for what the next one read last frame, so that those lines arrive
// while it runs instead of after. Addresses only, never read through; a stale one (an update added
// or gone since) makes a prefetch useless, never wrong.
struct UpdateHints {
  // The component's fields every update reads, from the state to the bones' size: they span two
  // lines unless the group starts one.
  const void* fields = nullptr;
  const void* fieldsEnd = nullptr;
  const void* state = nullptr;
  const void* skeleton = nullptr;
  const void* entry = nullptr;
  // The entry's animation: its timelines' bounds, which the step and the pose read, are shared
  // by every skeleton playing it but not always still cached.
  const SkeletonAnimationData* animation = nullptr;
  const void* bones = nullptr;
  std::size_t bonesBytes = 0;
};

// Updates run outside frames (many in a row) are not kept past this many.
constexpr std::size_t kMaxHints = 4096;
// How many updates ahead an update asks for what a later one reads.
constexpr std::size_t kHintsAhead = 3;

struct UpdateOrder {
  int frame = -1;
  std::size_t next = 0;
  std::vector<UpdateHints> hints;  // by place in the frame's updates
};

UpdateOrder& Order() { return ThreadStatic<UpdateOrder>(); }

}  // namespace

void SkeletonAnimation::Update(float deltaSeconds) {
  // Before anything of this one is read: its own fields may still be on their way.
  // Cleared at once: an update a callback asks for directly is not the loop's.
  const bool fromLoop = std::exchange(FromFrameLoop(), false);
  UpdateOrder& order = Order();
  if (const int frame = Time::frameCount(); frame != order.frame) {
    order.frame = frame;
    order.next = 0;
  }
  const std::size_t place = fromLoop ? order.next++ : kMaxHints;
  // Three updates ahead: one update is shorter than a miss, and two were still too short under
  // load. The first of a frame asks for the ones before that too, which no update before it asked
  // for.
  for (std::size_t ahead = place == 0 ? 1 : kHintsAhead; ahead <= kHintsAhead; ++ahead) {
    if (place + ahead >= order.hints.size()) break;
    const UpdateHints& h = order.hints[place + ahead];
    __builtin_prefetch(h.fields);
    __builtin_prefetch(h.fieldsEnd);
    __builtin_prefetch(h.state);
    __builtin_prefetch(h.skeleton);
    __builtin_prefetch(h.entry);
    if (h.animation != nullptr) {
      __builtin_prefetch(&h.animation->events);
      __builtin_prefetch(&h.animation->attachments);
    }
    PrefetchBones(h.bones, h.bonesBytes);
  }
  Wake();  // an update asked for directly
  if (!state_) return;
  // Callbacks may destroy this component or load other data: work on what this step started with.
  // The shares (and the handle telling whether this component survived) are taken only once a
  // callback is about to run (most steps fire none); until then nothing can replace the pair or
  // destroy this.
  struct Pins {
    SkeletonAnimation* owner;
    std::shared_ptr<AnimationState> state;
    std::shared_ptr<Skeleton> skeleton;
    Ref<SkeletonAnimation> self;
    void Take() {
      if (state) return;
      self = Ref<SkeletonAnimation>(owner);
      state = owner->state_;
      skeleton = owner->skeleton_;
    }
    // False once a callback destroyed the component.
    bool Alive() const { return !state || self; }
  } pins{this, nullptr, nullptr, nullptr};
  AnimationState* state = state_.get();
  Skeleton* skeleton = skeleton_.get();
  // The state, the skeleton and the skeleton's bones lie apart on the heap, and the state's update
  // waits on its entries: ask for the state and the skeleton together, and for the bones as soon as
  // the skeleton says where they are, so that the bones arrive while the state is updated rather
  // than after it. The entry and the bones of the last step are asked for first: mostly they are
  // still the ones, and then they need not wait for the state and the skeleton. Only addresses are
  // read early; a stale one makes a prefetch useless, never wrong.
  __builtin_prefetch(state);
  __builtin_prefetch(skeleton);
  __builtin_prefetch(lastEntry_);
  PrefetchBones(lastBones_, lastBonesBytes_);
  const std::vector<Bone>& bones = std::as_const(*skeleton).bones();
  if (bones.data() != lastBones_) {
    lastBones_ = bones.data();
    lastBonesBytes_ = BoneBytes(bones);
    PrefetchBones(lastBones_, lastBonesBytes_);
  }
  state->Update(
      deltaSeconds, [](void* p) { static_cast<Pins*>(p)->Take(); }, &pins);
  if (!pins.Alive()) return;
  const TrackEntry* entry = state->CurrentEntry(0);
  lastEntry_ = entry;
  if (place < kMaxHints) {
    if (place >= order.hints.size()) order.hints.resize(place + 1);
    const SkeletonAnimationData* animation = entry != nullptr ? entry->animation() : nullptr;
    order.hints[place] = {&state_, &lastBonesBytes_, state, skeleton, entry, animation, lastBones_, lastBonesBytes_};
  }
  state->Apply(*skeleton);
  if (!UpdateLocal.Empty()) {
    pins.Take();
    UpdateLocal.Invoke(*this);
    if (!pins.Alive()) return;
  }
  // Bones a pass read are asked for again next time; a skeleton left unposed keeps its bones out.
  lastBonesBytes_ = skeleton->UpdateWorldTransformIfPosed() ? BoneBytes(bones) : 0;
  if (fromLoop) RestIfIdle();
}

std::optional<Vector3> SkeletonAnimation::GetBoneWorldPosition(std::string_view bone) const {
  if (!skeleton_) return std::nullopt;
  const Bone* b = std::as_const(*skeleton_).FindBone(bone);
  if (!b) return std::nullopt;
  return transform()->TransformPoint(Vector3(b->worldX, b->worldY, 0.f));
}

}  // namespace engine
