#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/Crossing.h"
#include "engine/core/Debug.h"
#include "engine/core/SpareBlocks.h"

namespace engine {

void TrackEntry::SetTrackTime(float seconds) {
  if (!std::isfinite(seconds)) return;
  trackTime_ = seconds;
  fresh_ = true;
  ++seekSerial_;
}

namespace {

// Cycle hints stay below this, so that the products below are exact and the checks below hold.
constexpr std::int32_t kMaxCycleHint = (1 << 28) - 2;

// floor(t / length) for t and length of float values, t >= 0 and length > 0 (other values take the
// division). For such values, k * length <= t < (k + 1) * length (exact in double) holds exactly
// when the quotient rounds into [k, k + 1), while k + 1 <= 2^28: a nonzero gap between t and a
// multiple of length is at least 2^-25 of length, far more than the quotient's rounding. So a hint
// that passes the check (it is the last cycle of the entry, or the one after it) saves the
// division and gives the same bits. The hint is set to the answer.
double CycleOf(double t, double length, std::int32_t& hint) {
  if (t >= 0.0 && hint >= 0 && hint < kMaxCycleHint) {
    const double k = static_cast<double>(hint);
    const double base = k * length;
    if (base <= t) {
      if (t < base + length) return k;
      if (t < base + 2.0 * length) {
        ++hint;
        return k + 1.0;
      }
    }
  }
  const double q = std::floor(t / length);
  hint = q >= 0.0 && q < static_cast<double>(kMaxCycleHint) ? static_cast<std::int32_t>(q) : 0;
  return q;
}

// fmod for t >= 0 and length > 0, bit for bit, without the library's loop over the quotient's bits
// (a looping track's time grows without bound, and this runs per skeleton per frame). In double,
// q * length and t - q * length are exact while q < 2^29; q may be one off, which the steps fix.
float WrapTime(float t, float length, std::int32_t hint) {
  const double q = CycleOf(static_cast<double>(t), static_cast<double>(length), hint);
  if (!(q < 536870912.0)) return std::fmod(t, length);
  double r = static_cast<double>(t) - q * static_cast<double>(length);
  if (r < 0.0) {
    r += static_cast<double>(length);
  } else if (r >= static_cast<double>(length)) {
    r -= static_cast<double>(length);
  }
  return static_cast<float>(r);
}

}  // namespace

float TrackEntry::animationTime() const {
  if (animationEnd <= 0.f) return 0.f;
  const float t = std::max(0.f, trackTime_);
  if (loop) return WrapTime(t, animationEnd, cycle_);
  return std::min(t, animationEnd);
}

namespace {
// Never reset, so a stamp never comes back.
thread_local constinit std::uint64_t tLastEntryStamp = 0;
std::uint64_t& LastEntryStamp() { return tLastEntryStamp; }
}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) { Restamp(); }

void AnimationState::Restamp() {
  entryStamp_ = ++LastEntryStamp();
  if (stampMirror_ != nullptr) stampMirror_->stamp_ = entryStamp_;
}

AnimationState::~AnimationState() {
  if (stampMirror_ != nullptr) stampMirror_->Drop();
}

void AnimationState::HandStampMirrorTo(AnimationState* next) {
  if (stampMirror_ != nullptr && next != this) stampMirror_->Bind(next);
}

void EntryStampMirror::Bind(AnimationState* state) {
  if (state == state_) return;
  if (state_ != nullptr) state_->stampMirror_ = nullptr;
  Drop();
  if (state == nullptr) return;
  if (state->stampMirror_ != nullptr) state->stampMirror_->Drop();
  state->stampMirror_ = this;
  state_ = state;
  stamp_ = state->entryStamp_;
}

void AnimationState::ClearTracks() {
  first_.reset();
  more_.clear();
  trackCount_ = 0;
  Restamp();
}

void AnimationState::GrowTracks(int count) {
  if (count <= trackCount_) return;
  if (count > 1) more_.resize(static_cast<std::size_t>(count - 1));
  trackCount_ = count;
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, std::string_view animationName, bool loop,
                                                     const char* what) {
  if (track < 0 || track >= kMaxTracks) {
    Debug::LogError(std::string("AnimationState.") + what + ": track " + std::to_string(track) + " is out of range");
    return nullptr;
  }
  const SkeletonAnimationData* anim = data_ ? data_->FindAnimation(animationName) : nullptr;
  if (!anim) {
    Debug::LogError(std::string("AnimationState.") + what + ": animation not found: " + std::string(animationName));
    return nullptr;
  }
  // Every change of animation makes one: the block is kept for the next.
  auto e = MakeSpareShared<TrackEntry>();
  e->animation_ = anim;
  e->trackIndex_ = track;
  e->loop = loop;
  e->animationEnd = anim->duration;
  GrowTracks(track + 1);
  return e;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
  auto e = NewEntry(track, animationName, loop, "SetAnimation");
  if (e) {
    Slot(static_cast<std::size_t>(track)) = e;
    Restamp();
  }
  return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view animationName, bool loop, float delay) {
  auto e = NewEntry(track, animationName, loop, "AddAnimation");
  if (!e) return nullptr;
  if (!std::isfinite(delay)) delay = 0.f;
  auto& slot = Slot(static_cast<std::size_t>(track));
  if (!slot) {
    e->wait_ = std::max(0.f, delay);
    slot = e;
    Restamp();
    return e;
  }
  TrackEntry* last = slot.get();
  while (last->next_) last = last->next_.get();
  e->delay = delay <= 0.f ? std::max(0.f, last->animationEnd + delay) : delay;
  last->next_ = e;
  return e;
}

bool AnimationState::AdvanceEntry(TrackEntry* e, float to, UpdatePins& pins) {
  const float from = e->trackTime_;
  const bool fresh = e->fresh_;
  e->trackTime_ = to;
  e->fresh_ = false;
  const std::uint64_t serial = e->seekSerial_;
  const std::size_t track = static_cast<std::size_t>(e->trackIndex_);
  auto still = [&] {
    return track < static_cast<std::size_t>(trackCount_) && Slot(track).get() == e && e->seekSerial_ == serial;
  };
  // Until the first callback the track holds e; a callback may drop it, or the owner of this state.
  auto pin = [&] {
    if (!pins.entry) pins.entry = Slot(track);
    if (!pins.state) pins.state = weak_from_this().lock();
    if (pins.beforeCallback != nullptr) std::exchange(pins.beforeCallback, nullptr)(pins.context);
  };
  const auto& events = e->animation_->events;
  auto timeOf = [&](std::size_t i) { return static_cast<double>(events[i].time); };
  // A moment nobody listens to runs nothing, so it needs no pins (most loops end unheard).
  auto fire = [&](std::size_t i) {
    if (e->Event.Empty() && Event.Empty()) return true;
    pin();
    const SkeletonEvent& ev = events[i];  // owned by the shared data, which the entry outlives
    e->Event.Invoke(*e, ev);
    if (!still()) return false;
    Event.Invoke(*e, ev);
    return still();
  };
  auto cycleEnd = [&] {
    if (e->Complete.Empty() && Complete.Empty()) return true;
    pin();
    e->Complete.Invoke(*e);
    if (!still()) return false;
    Complete.Invoke(*e);
    return still();
  };
  // WalkCrossings, with a loop's cycles found from the entry's hint (CycleOf answers the floor of
  // the quotient for any length, a NaN included).
  const double prev = from, cur = to, length = e->animationEnd;
  if (!(cur >= prev)) return true;
  if (!e->loop || length <= 0.0)
    return detail::WalkOnceCrossings(prev, cur, length, fresh, events.size(), timeOf, fire, cycleEnd);
  const double first = CycleOf(prev, length, e->cycle_);
  const double last = CycleOf(cur, length, e->cycle_);
  return detail::WalkLoopCrossings(prev, cur, length, fresh, first, last, events.size(), timeOf, fire, cycleEnd);
}

void AnimationState::Update(float deltaSeconds) { Update(deltaSeconds, nullptr, nullptr); }

namespace {

// What a step asked for moves: a negative or undefined one holds the tracks.
float StepSeconds(float deltaSeconds) { return !std::isfinite(deltaSeconds) || deltaSeconds < 0.f ? 0.f : deltaSeconds; }

// How far a step moves an entry's track time.
float TrackStep(float delta, float stateScale, const TrackEntry& e) {
  const float scale = std::max(0.f, stateScale * e.timeScale);
  return delta * scale;
}

// t + d, `steps` times over in float, to the bit, without a loop over the steps. Within one binade
// of t (ulp u), t is a multiple of u and t + d stays below the binade's top, each sum rounds to
// t + round(d / u) * u, the same increment every step, unless d / u lies halfway (then the
// rounding goes by t's last bit: such steps are taken one by one). So the steps within a binade
// are one multiplication; only the step out of it is taken as it comes. In double, every figure
// below is exact: t, d and the top are multiples of d's or u's ulp within 53 bits of each other.
float AddRepeatedly(float t, float d, std::uint64_t steps) {
  // Fewer steps than this are cheaper added up.
  constexpr std::uint64_t kFewSteps = 16;
  while (steps > 0) {
    // Subnormal times and the top binade (whose top is no float) go step by step as well.
    if (steps <= kFewSteps || !(t >= 0x1p-126f && t < 0x1p127f) || !(d > 0.f) || !std::isfinite(d)) {
      // An infinite, undefined or zero step (or time) settles after two additions.
      if (!std::isfinite(t) || !std::isfinite(d) || d == 0.f) steps = std::min<std::uint64_t>(steps, 2);
      for (; steps > 0; --steps) t = t + d;
      return t;
    }
    int exponent = 0;
    std::frexp(t, &exponent);  // t in [2^(exponent-1), 2^exponent)
    const double top = std::ldexp(1.0, exponent);
    const double ulp = std::ldexp(1.0, exponent - 24);
    const double units = static_cast<double>(d) / ulp;
    const double whole = std::floor(units);
    const double part = units - whole;
    if (part == 0.5) {
      t = t + d;
      --steps;
      continue;
    }
    const double step = (part < 0.5 ? whole : whole + 1.0) * ulp;
    if (step == 0.0) return t;  // below half an ulp: t no longer moves
    // The steps k with t + k * step + d below the top.
    const double room = top - static_cast<double>(t) - static_cast<double>(d);
    std::uint64_t within = 0;
    if (room > 0.0) {
      double k = std::ceil(room / step);
      while (k > 0.0 && (k - 1.0) * step >= room) k -= 1.0;
      while (k * step < room) k += 1.0;
      within = k < static_cast<double>(steps) ? static_cast<std::uint64_t>(k) : steps;
    }
    t = static_cast<float>(static_cast<double>(t) + static_cast<double>(within) * step);
    steps -= within;
    if (steps > 0) {
      t = t + d;
      --steps;
    }
  }
  return t;
}

// Whether the walk of AdvanceEntry over an animation without events, from prev to cur, reaches no
// cycle's end: the same tests on the same values, so that such a step, which calls nothing, can
// skip the walk. A loop's cycles are taken only from the hint, as CycleOf takes them when it holds
// for both ends (which leaves the hint as it is); any other step takes the walk.
bool EndsNoCycle(double prev, double cur, double length, bool loop, bool fresh, std::int32_t hint) {
  if (!(cur >= prev)) return true;
  if (!loop || length <= 0.0) {
    const bool ended = length <= 0.0 ? (fresh || prev < 0.0) : (prev < length || (fresh && prev <= length)) && cur >= length;
    return !ended;
  }
  if (!(prev >= 0.0 && hint >= 0 && hint < kMaxCycleHint)) return false;
  const double base = static_cast<double>(hint) * length;
  if (!(base <= prev && prev < base + length && cur < base + length)) return false;
  return !(cur - base >= length && prev - base < length);
}

}  // namespace

void AnimationState::Update(float deltaSeconds, void (*beforeCallback)(void* context), void* context) {
  UpdatePins pins;
  pins.beforeCallback = beforeCallback;
  pins.context = context;
  deltaSeconds = StepSeconds(deltaSeconds);
  for (std::size_t track = 0; track < static_cast<std::size_t>(trackCount_); ++track) {
    float delta = deltaSeconds;
    // Each switch to a queued entry hands on the rest of the step; bounded by the queue.
    for (;;) {
      pins.entry.reset();
      TrackEntry* e = Slot(track).get();
      if (!e) break;
      if (e->wait_ > 0.f) {
        const float used = std::min(e->wait_, delta);
        e->wait_ -= used;
        delta -= used;
        if (e->wait_ > 0.f) break;
      }
      const float d = TrackStep(delta, timeScale, *e);
      const float target = e->trackTime_ + d;
      if (e->next_ && target >= e->next_->delay) {
        std::shared_ptr<TrackEntry> next = e->next_;
        const float at = std::max(e->trackTime_, next->delay);
        const float rest = d > 0.f ? delta * ((target - at) / d) : 0.f;
        if (!AdvanceEntry(e, at, pins)) break;
        if (Slot(track).get() != e) break;
        // The track's share may be the last one: keep e alive until it is unlinked.
        std::shared_ptr<TrackEntry> current = std::move(Slot(track));
        Slot(track) = next;
        Restamp();
        e->next_ = nullptr;
        delta = rest;
        continue;
      }
      // Most steps cross no event and end no cycle: they only move the time.
      if (e->animation_->events.empty() &&
          EndsNoCycle(e->trackTime_, target, e->animationEnd, e->loop, e->fresh_, e->cycle_)) {
        e->trackTime_ = target;
        e->fresh_ = false;
        break;
      }
      AdvanceEntry(e, target, pins);
      break;
    }
    pins.entry.reset();
  }
}

bool AnimationState::OnlyTimeMoves() const {
  const bool heard = !Complete.Empty();
  for (std::size_t track = 0; track < static_cast<std::size_t>(trackCount_); ++track) {
    const TrackEntry* e = Slot(track).get();
    if (!e) continue;
    if (e->next_ || e->wait_ > 0.f) return false;
    const SkeletonAnimationData& anim = *e->animation_;
    if (!anim.events.empty() || !anim.bones.empty() || !anim.attachments.empty()) return false;
    // A completion is heard at each loop's end, and once for an entry that has not reached its end
    // (a track time below 0 reaches it again).
    if ((heard || !e->Complete.Empty()) &&
        (e->loop || e->fresh_ || !(e->trackTime_ >= e->animationEnd && e->trackTime_ >= 0.f)))
      return false;
  }
  return true;
}

void AnimationState::MoveTimes(float deltaSeconds, std::uint64_t steps) {
  // Until only the times move (a fresh entry, say, may still end heard), step by step.
  for (; steps > 0 && !OnlyTimeMoves(); --steps) Update(deltaSeconds);
  if (steps == 0) return;
  // Each step would take the plain move of Update on every entry (no wait, no queue, nothing heard):
  // the same additions, a track at a time.
  const float delta = StepSeconds(deltaSeconds);
  for (std::size_t track = 0; track < static_cast<std::size_t>(trackCount_); ++track) {
    TrackEntry* e = Slot(track).get();
    if (!e) continue;
    e->trackTime_ = AddRepeatedly(e->trackTime_, TrackStep(delta, timeScale, *e), steps);
    e->fresh_ = false;
    // The cycle hint is only ever checked before use; bring it up so the next steps can use it.
    if (e->loop && e->animationEnd > 0.f) CycleOf(e->trackTime_, e->animationEnd, e->cycle_);
  }
}

namespace {

template <class Key>
std::size_t KeyBefore(const std::vector<Key>& keys, float t) {
  // The last key at or before t (0 when t precedes them all).
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  return it == keys.begin() ? 0 : static_cast<std::size_t>(it - keys.begin() - 1);
}

}  // namespace

void AnimationState::Apply(Skeleton& skeleton) const {
  if (skeleton.data() != data_) return;
  for (std::size_t track = 0; track < static_cast<std::size_t>(trackCount_); ++track) {
    const TrackEntry* e = Slot(track).get();
    if (!e || e->wait_ > 0.f) continue;
    const SkeletonAnimationData& anim = *e->animation_;
    if (anim.bones.empty() && anim.attachments.empty()) continue;
    const float t = e->animationTime();
    for (const BoneTimeline& tl : anim.bones) {
      const std::size_t i = KeyBefore(tl.keys, t);
      const auto& k0 = tl.keys[i];
      float va = k0.a, vb = k0.b;
      if (i + 1 < tl.keys.size() && t > k0.time) {
        const auto& k1 = tl.keys[i + 1];
        const float span = k1.time - k0.time;
        const float f = span > 0.f ? (t - k0.time) / span : 1.f;
        va = k0.a + (k1.a - k0.a) * f;
        vb = k0.b + (k1.b - k0.b) * f;
      }
      Bone& bone = skeleton.bones()[static_cast<std::size_t>(tl.bone)];
      const BoneData& setup = *bone.data;
      switch (tl.kind) {
        case BoneTimeline::Kind::Translate:
          bone.x = setup.x + va;
          bone.y = setup.y + vb;
          break;
        case BoneTimeline::Kind::Rotate: bone.rotation = setup.rotation + va; break;
        case BoneTimeline::Kind::Scale:
          bone.scaleX = setup.scaleX * va;
          bone.scaleY = setup.scaleY * vb;
          break;
      }
    }
    for (const AttachmentTimeline& tl : anim.attachments) {
      if (t < tl.keys.front().time) continue;
      skeleton.slots()[static_cast<std::size_t>(tl.slot)].attachment = tl.keys[KeyBefore(tl.keys, t)].name;
    }
  }
}

}  // namespace engine
