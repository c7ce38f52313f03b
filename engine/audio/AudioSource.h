#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Component.h"

namespace engine {

namespace detail {
struct AudioAccess;
}

// Plays one clip at a time (plus overlapping one-shots), headless: it keeps the play position and
// state on the audio clock and writes what started and stopped into the AudioLog.
//
// time() is seconds into the clip, advancing with real time x pitch while playing. A non-looping
// clip stops at its end (time back to 0); a looping one wraps. Disabling the source stops it.
class AudioSource : public Cloneable<AudioSource, Behaviour> {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);  // copies the settings, not the playback

  const std::shared_ptr<AudioClip>& clip() const { return settings_.clip; }
  // A different clip stops the source.
  void SetClip(std::shared_ptr<AudioClip> clip);

  float volume() const { return settings_.volume; }
  void SetVolume(float v);  // clamped to 0..1
  float pitch() const { return settings_.pitch; }
  void SetPitch(float p);  // clamped to 0..3; 0 holds the position
  bool loop() const { return settings_.loop; }
  void SetLoop(bool v) { settings_.loop = v; }
  bool mute() const { return settings_.mute; }
  void SetMute(bool v) { settings_.mute = v; }
  // Plays when enabled with a clip (true by default).
  bool playOnAwake() const { return settings_.playOnAwake; }
  void SetPlayOnAwake(bool v) { settings_.playOnAwake = v; }
  int priority() const { return settings_.priority; }
  void SetPriority(int p);  // clamped to 0..256
  float spatialBlend() const { return settings_.spatialBlend; }
  void SetSpatialBlend(float b);  // clamped to 0..1
  const std::string& outputGroup() const { return settings_.outputGroup; }
  void SetOutputGroup(std::string name) { settings_.outputGroup = std::move(name); }

  // Starts from the current position (0 after a stop), or from 0 when already sounding. Cancels a
  // scheduled start. Nothing without a clip or while not active and enabled (a warning).
  void Play();
  // Starts exactly when the audio clock reaches dspTime (at once when it already has); time() is
  // then measured from that moment.
  void PlayScheduled(double dspTime);
  // Stops (as an end) when the audio clock reaches dspTime.
  void SetScheduledEndTime(double dspTime);
  void Pause();
  void UnPause();
  // Stops the clip and every one-shot; time back to 0.
  void Stop();
  // Plays the clip once more over whatever sounds, at volume x volumeScale; recorded in the log.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.f);

  // Sounding: started and not paused.
  bool isPlaying() const { return state_.playing && !state_.paused; }
  bool isPaused() const { return state_.playing && state_.paused; }
  // Waiting for a scheduled start.
  bool isScheduled() const { return state_.scheduledStart.has_value(); }
  float time() const { return static_cast<float>(state_.time); }
  double timeAsDouble() const { return state_.time; }
  void SetTime(float seconds);  // clamped to 0..clip length
  // One-shots still sounding.
  int oneShotCount() const { return static_cast<int>(state_.oneShots.size()); }
  // volume x listener volume, 0 when muted.
  float effectiveVolume(float scale = 1.f) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend struct detail::AudioAccess;

  struct Settings {
    std::shared_ptr<AudioClip> clip;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    int priority = 128;
    float spatialBlend = 0.f;
    std::string outputGroup;
  };
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    double remaining = 0;
    float scale = 1.f;
  };
  struct Playback {
    bool playing = false;
    bool paused = false;
    double time = 0;
    double startedAt = 0;  // audio clock at the start (for the first advance)
    std::optional<double> scheduledStart;
    std::optional<double> scheduledEnd;
    std::vector<OneShot> oneShots;
  };

  // Moves the playback from audio clock t0 to t1.
  void Advance(double t0, double t1, bool listenerPaused);
  void StartAt(double dsp);
  void EndAt(double dsp, bool asEnd);
  void Record(AudioEvent::Kind kind, const std::shared_ptr<AudioClip>& clip, double dsp, float scale) const;

  Settings settings_;
  Playback state_;
};

}  // namespace engine
