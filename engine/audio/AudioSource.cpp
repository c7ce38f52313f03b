/*
 * Simulates playback on the audio clock without producing sound: it tracks positions and logs when
 * clips start, pause and end. The control calls change settings_ and state_ at once, while Advance
 * moves a source over one clock interval and works out exact moments inside it. The clock,
 * listener volume, event log and source list are shared through Audio(). Awake adds a source to
 * that list and OnDestroy removes it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioInternal.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

using detail::Audio;
using detail::Clamp;

namespace {
// Gives 0 for no clip; a NaN length fails the first comparison and an infinite one the second.
double ClipLength(const std::shared_ptr<AudioClip>& c) {
  if (!c) return 0;
  const double len = c->LengthSeconds();
  return len > 0 && std::isfinite(len) ? len : 0;  // damaged metadata counts as an empty clip
}
}  // namespace

// Only the settings are copied, so a clone does not take over playback, schedules or one-shots.
AudioSource::AudioSource(const AudioSource& other) : Cloneable(other), settings_(other.settings_) {}

// Setting the same clip again leaves playback alone. Otherwise Stop runs before the swap, so that
// the Stopped event still names the old clip.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == settings_.clip) return;
  if (state_.playing || state_.scheduledStart) Stop();
  settings_.clip = std::move(clip);
  state_.time = 0;
}

void AudioSource::SetVolume(float v) { settings_.volume = Clamp(v, 0.f, 1.f); }
void AudioSource::SetPitch(float p) { settings_.pitch = Clamp(p, 0.f, 3.f); }
void AudioSource::SetPriority(int p) { settings_.priority = std::clamp(p, 0, 256); }
void AudioSource::SetSpatialBlend(float b) { settings_.spatialBlend = Clamp(b, 0.f, 1.f); }

float AudioSource::effectiveVolume(float scale) const {
  if (settings_.mute) return 0.f;
  return settings_.volume * scale * Audio().listenerVolume;
}

// Clamp comes first because it turns NaN into 0, which std::clamp would not. Without a clip the
// position is 0.
void AudioSource::SetTime(float seconds) {
  state_.time = std::clamp(static_cast<double>(Clamp(seconds, 0.f, 1e9f)), 0.0, ClipLength(settings_.clip));
}

// dsp may lie before the current clock, since Advance passes moments inside the interval; the
// volume is the one in force at the call.
void AudioSource::Record(AudioEvent::Kind kind, const std::shared_ptr<AudioClip>& clip, double dsp, float scale) const {
  AudioEvent e;
  e.kind = kind;
  e.clip = clip ? clip->Name() : std::string();
  e.sourceId = GetInstanceID();
  e.sourceName = gameObject() ? gameObject()->name() : std::string();
  e.dspTime = dsp;
  e.volume = effectiveVolume(scale);
  Audio().log.push_back(std::move(e));
}

void AudioSource::Play() {
  if (!settings_.clip) return;
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("AudioSource.Play: source '" + name() + "' is not active and enabled; nothing plays");
    return;
  }
  state_.scheduledStart.reset();
  // A source that is not playing keeps its position, so a time given to SetTime beforehand is
  // where it starts.
  if (isPlaying()) state_.time = 0;
  StartAt(Audio().clock);
}

void AudioSource::PlayScheduled(double dspTime) {
  if (!settings_.clip) return;
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("AudioSource.PlayScheduled: source '" + name() + "' is not active and enabled; nothing plays");
    return;
  }
  if (!std::isfinite(dspTime)) {
    Debug::LogError("AudioSource.PlayScheduled: the start time is not a finite number; ignored");
    return;
  }
  const double now = Audio().clock;
  // A start that is already due begins at the current clock, not back at dspTime.
  if (dspTime <= now) {
    Play();
    return;
  }
  // A sounding source stops now and waits for its new start.
  if (state_.playing) EndAt(now, false);
  // EndAt above also clears the scheduled end, so when a sounding source is rescheduled, its new
  // end has to be set after this call.
  state_.scheduledStart = dspTime;
}

void AudioSource::SetScheduledEndTime(double dspTime) {
  // Infinity is accepted: a positive one is never reached. NaN would make each comparison in
  // Advance false.
  if (std::isnan(dspTime)) {
    Debug::LogError("AudioSource.SetScheduledEndTime: the end time is not a number; ignored");
    return;
  }
  state_.scheduledEnd = dspTime;
}

void AudioSource::StartAt(double dsp) {
  state_.playing = true;
  state_.paused = false;
  state_.startedAt = dsp;
  Record(AudioEvent::Kind::Started, settings_.clip, dsp, 1.f);
}

void AudioSource::EndAt(double dsp, bool asEnd) {
  // Only a playing source logs an event, so Stop on a silent one resets the state without a log
  // entry.
  if (state_.playing) Record(asEnd ? AudioEvent::Kind::Ended : AudioEvent::Kind::Stopped, settings_.clip, dsp, 1.f);
  state_.playing = false;
  state_.paused = false;
  state_.time = 0;
  state_.scheduledEnd.reset();
}

void AudioSource::Pause() {
  if (!state_.playing || state_.paused) return;
  state_.paused = true;
  Record(AudioEvent::Kind::Paused, settings_.clip, Audio().clock, 1.f);
}

void AudioSource::UnPause() {
  if (!state_.playing || !state_.paused) return;
  state_.paused = false;
  Record(AudioEvent::Kind::Resumed, settings_.clip, Audio().clock, 1.f);
}

void AudioSource::Stop() {
  const double now = Audio().clock;
  // One-shots are logged before the list is cleared, each with its own clip and scale.
  for (const auto& o : state_.oneShots) Record(AudioEvent::Kind::OneShotEnded, o.clip, now, o.scale);
  state_.oneShots.clear();
  state_.scheduledStart.reset();
  EndAt(now, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    Debug::LogError("AudioSource.PlayOneShot: no clip given");
    return;
  }
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("AudioSource.PlayOneShot: source '" + name() + "' is not active and enabled; nothing plays");
    return;
  }
  const float scale = Clamp(volumeScale, 0.f, 1e6f);
  Record(AudioEvent::Kind::OneShotStarted, clip, Audio().clock, scale);
  // The remaining time is in clip seconds, which Advance uses up at the source's pitch. An empty
  // clip starts with 0 and ends at the next unpaused Advance.
  state_.oneShots.push_back({clip, ClipLength(clip), scale});
}

// Covers the clock interval t0 to t1. The order matters: due starts come first, then the position
// moves, then a due end applies, so a clip can start and end within one call.
void AudioSource::Advance(double t0, double t1, bool listenerPaused) {
  const double pitch = settings_.pitch;
  const double length = ClipLength(settings_.clip);

  // A scheduled end before the scheduled start drops the start.
  if (state_.scheduledStart && state_.scheduledEnd && *state_.scheduledEnd <= *state_.scheduledStart &&
      *state_.scheduledEnd <= t1) {
    state_.scheduledStart.reset();
    state_.scheduledEnd.reset();
  }
  if (state_.scheduledStart && *state_.scheduledStart <= t1) {
    // The start keeps its exact moment. With an interval of 2.0 to 2.5 and a start at 2.25, the
    // position moves by only 0.25 times the pitch.
    const double at = *state_.scheduledStart;
    state_.scheduledStart.reset();
    state_.time = 0;
    StartAt(at);
  }

  if (state_.playing && !state_.paused && !listenerPaused) {
    const double from = std::max(t0, state_.startedAt);
    double span = t1 - from;
    // Nothing plays past a scheduled end, so a clip that would run out only after it does not end
    // early here.
    if (state_.scheduledEnd && *state_.scheduledEnd < t1) span = std::max(0.0, *state_.scheduledEnd - from);
    state_.time += span * pitch;
    if (length <= 0) {
      if (!settings_.loop)
        EndAt(from, true);
      else
        state_.time = 0;
    } else if (state_.time >= length) {
      // Wrapping keeps the overshoot: with length 2, a position of 4.5 becomes 0.5.
      if (settings_.loop) {
        state_.time = std::fmod(state_.time, length);
      } else {
        // The exact moment the clip ran out.
        const double over = pitch > 0 ? (state_.time - length) / pitch : 0;
        // For example, at pitch 2 a 3 second clip at 2.5 moves over 9.5 to 10.0 and reaches 3.5;
        // the overshoot is 0.25 clock seconds, so the end is logged at 9.75.
        EndAt(from + span - over, true);
      }
    }
  }
  // This also runs while paused, so a pause does not postpone a scheduled end. The maximum keeps
  // the logged moment from falling before the interval or the start.
  if (state_.playing && state_.scheduledEnd && *state_.scheduledEnd <= t1)
    EndAt(std::max(*state_.scheduledEnd, std::max(t0, state_.startedAt)), true);
  // An end with nothing playing or scheduled is dropped, so it cannot cut off a later Play.
  if (!state_.playing && state_.scheduledEnd && !state_.scheduledStart) state_.scheduledEnd.reset();

  if (!listenerPaused && !state_.paused) {
    const double span = t1 - t0;
    for (auto& o : state_.oneShots) o.remaining -= span * pitch;
    std::erase_if(state_.oneShots, [&](const OneShot& o) {
      if (o.remaining > 0) return false;
      // At pitch 0 only a one-shot with nothing left gets here, and the test avoids dividing by
      // zero.
      const double over = pitch > 0 ? -o.remaining / pitch : 0;
      Record(AudioEvent::Kind::OneShotEnded, o.clip, t1 - over, o.scale);
      return true;
    });
  }
}

void AudioSource::Awake() { Audio().sources.emplace_back(this); }

void AudioSource::OnEnable() {
  if (settings_.playOnAwake && settings_.clip) Play();
}

void AudioSource::OnDisable() {
  // The test leaves an idle source untouched, since Stop would reset a position given to SetTime.
  if (state_.playing || state_.scheduledStart || !state_.oneShots.empty()) Stop();
}

void AudioSource::OnDestroy() {
  auto& list = Audio().sources;
  // References that have become null are swept out as well.
  std::erase_if(list, [this](const Ref<AudioSource>& r) { return r.get() == this || r == nullptr; });
}

}  // namespace engine
