#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Action.h"

namespace engine {

class AnimationState;

// One animation playing on a track. Handed out as a shared pointer: it stays readable after the
// track moved on.
// What every update reads comes first, within one cache line.
class alignas(64) TrackEntry {
 private:
  friend class AnimationState;
  const SkeletonAnimationData* animation_ = nullptr;
  std::shared_ptr<TrackEntry> next_;
  std::uint64_t seekSerial_ = 0;
  float trackTime_ = 0.f;
  float wait_ = 0.f;  // start delay on a track that was empty
  int trackIndex_ = 0;
  bool fresh_ = true;

 public:
  bool loop = false;
  float timeScale = 1.f;
  // Where the animation ends (and a loop wraps); starts as the animation's duration.
  float animationEnd = 0.f;
  // For a queued entry: the track time of the entry before it at which this one starts.
  float delay = 0.f;

 private:
  // The loop cycle the track time was last found in: checked before it is used, so a stale one
  // only costs the division it would have saved.
  std::int32_t cycle_ = 0;

 public:
  const SkeletonAnimationData* animation() const { return animation_; }
  int trackIndex() const { return trackIndex_; }

  float trackTime() const { return trackTime_; }
  // Seeks: events between the old and the new time do not fire; events at the new time do.
  void SetTrackTime(float seconds);
  // The time within the animation (wrapped when looping, held at the end otherwise).
  float animationTime() const;
  bool isComplete() const { return trackTime_ >= animationEnd; }
  const std::shared_ptr<TrackEntry>& next() const { return next_; }

  Action<TrackEntry&> Complete;
  Action<TrackEntry&, const SkeletonEvent&> Event;
  float mixDuration = 0.f;  // recorded; poses are not blended
};

// A copy of one state's entry stamp, kept where its reader wants it (beside the reader's own
// fields), so that a check of the stamp reads nothing of the state. The state writes it whenever its
// stamp changes. A state feeds one mirror at a time; either going away unbinds both.
class EntryStampMirror {
 public:
  EntryStampMirror() = default;
  EntryStampMirror(const EntryStampMirror&) = delete;
  EntryStampMirror& operator=(const EntryStampMirror&) = delete;
  ~EntryStampMirror() { Bind(nullptr); }

  // Follows the state (none: nothing), taking it from the mirror it fed before.
  void Bind(AnimationState* state);
  const AnimationState* state() const { return state_; }
  // The state's entryStamp(); 0 while bound to none.
  std::uint64_t stamp() const { return stamp_; }

 private:
  friend class AnimationState;
  void Drop() {
    state_ = nullptr;
    stamp_ = 0;
  }
  AnimationState* state_ = nullptr;
  std::uint64_t stamp_ = 0;
};

// Tracks of animations over one skeleton's data. Update advances time and fires events and
// completions; Apply poses a skeleton.
// What every update reads (the data, track 0 and the step's figures) comes first, within one cache
// line: most states play on track 0 only.
class alignas(64) AnimationState : public std::enable_shared_from_this<AnimationState> {
 private:
  std::shared_ptr<const SkeletonData> data_;
  std::shared_ptr<TrackEntry> first_;  // track 0
  int trackCount_ = 0;

 public:
  float timeScale = 1.f;

 private:
  std::uint64_t entryStamp_ = 0;
  std::vector<std::shared_ptr<TrackEntry>> more_;  // tracks 1 and up
  friend class EntryStampMirror;
  EntryStampMirror* stampMirror_ = nullptr;

 public:
  static constexpr int kMaxTracks = 64;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;
  ~AnimationState();

  // For an owner replacing this state by next: the mirror this state feeds (if any) follows next
  // (none: it is unbound).
  void HandStampMirrorTo(AnimationState* next);

  // Changes whenever a track's current entry is replaced (set, cleared, or a queued entry taking
  // over); never repeats, not even for another state. Equal stamps mean the same current entries.
  std::uint64_t entryStamp() const { return entryStamp_; }

  // Replaces the track's entry and its queue. None (and an error logged) for an unknown animation
  // or a track index outside 0..kMaxTracks-1.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animationName, bool loop);
  // Queues after the track's last entry: with delay <= 0 it starts when that entry reaches its end
  // plus delay, otherwise after delay seconds of its track time. On an empty track it starts after
  // delay seconds.
  std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view animationName, bool loop, float delay);
  std::shared_ptr<TrackEntry> GetCurrent(int track) const {
    if (track < 0 || track >= trackCount_) return nullptr;
    return Slot(static_cast<std::size_t>(track));
  }
  // The same entry without a share of it, for reads made every frame: valid only until the track
  // changes (no callback may run in between).
  TrackEntry* CurrentEntry(int track) const {
    if (track < 0 || track >= trackCount_) return nullptr;
    return Slot(static_cast<std::size_t>(track)).get();
  }
  // Empties every track; an update under way fires nothing more.
  void ClearTracks();
  int trackCount() const { return trackCount_; }
  // Run after the entry's own callbacks, for every entry.
  Action<TrackEntry&> Complete;
  Action<TrackEntry&, const SkeletonEvent&> Event;

  // Time moves forward only: a negative step (or time scale) holds the tracks.
  void Update(float deltaSeconds);
  // The same; beforeCallback(context) runs once, just before the first callback of this step (not
  // at all when nothing fires), for a caller that must keep things alive only while callbacks run.
  void Update(float deltaSeconds, void (*beforeCallback)(void* context), void* context);
  void Apply(Skeleton& skeleton) const;
  // Whether further updates, by any steps, would only move the track times: no entry queued or
  // waiting, no event to cross, no completion anyone hears still due, no timeline that poses.
  bool OnlyTimeMoves() const;
  // The same as `steps` calls of Update(deltaSeconds), to the bit. While OnlyTimeMoves() holds it
  // costs a few additions per track, whatever the steps.
  void MoveTimes(float deltaSeconds, std::uint64_t steps);

  const std::shared_ptr<const SkeletonData>& data() const { return data_; }

 private:
  std::shared_ptr<TrackEntry> NewEntry(int track, std::string_view animationName, bool loop, const char* what);
  // Shares taken only once a callback is about to run: a step that fires nothing shares nothing.
  struct UpdatePins {
    std::shared_ptr<AnimationState> state;
    std::shared_ptr<TrackEntry> entry;
    void (*beforeCallback)(void*) = nullptr;
    void* context = nullptr;
  };
  // False when a callback replaced or moved the entry (or the track). e is the track's entry.
  bool AdvanceEntry(TrackEntry* e, float to, UpdatePins& pins);

  void Restamp();
  // Track i's slot; i below trackCount_.
  std::shared_ptr<TrackEntry>& Slot(std::size_t i) { return i == 0 ? first_ : more_[i - 1]; }
  const std::shared_ptr<TrackEntry>& Slot(std::size_t i) const { return i == 0 ? first_ : more_[i - 1]; }
  void GrowTracks(int count);
};

}  // namespace engine
