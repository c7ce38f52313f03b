#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/video/RenderTexture.h"
#include "engine/video/VideoClip.h"

namespace engine {

enum class VideoSource { Url, VideoClip };
enum class VideoTimeUpdateMode { GameTime, UnscaledGameTime };

// Plays a clip or an address into a render texture, headless: it keeps the play position and
// records each frame it draws into the target. An address is known by the length registered for
// it (RegisterUrl: what the host would answer); preparing an unknown one fails with an error.
// Preparation finishes on a later frame; Play prepares first when needed.
class VideoPlayer : public Cloneable<VideoPlayer, Behaviour> {
 public:
  VideoPlayer() = default;
  VideoPlayer(const VideoPlayer& other);  // the settings, not the playback

  // What the stand-in host knows about addresses; cleared with the world.
  static void RegisterUrl(const std::string& url, double length);
  static void UnregisterUrl(const std::string& url);

  VideoSource source() const { return settings_.source; }
  void SetSource(VideoSource s);
  const std::string& url() const { return settings_.url; }
  void SetUrl(std::string url);  // also selects the address as source
  const std::shared_ptr<VideoClip>& clip() const { return settings_.clip; }
  void SetClip(std::shared_ptr<VideoClip> clip);  // also selects the clip as source

  bool isLooping() const { return settings_.loop; }
  void SetLooping(bool v) { settings_.loop = v; }
  VideoTimeUpdateMode timeUpdateMode() const { return settings_.timeMode; }
  void SetTimeUpdateMode(VideoTimeUpdateMode m) { settings_.timeMode = m; }

  // Volume of an audio track played directly by the player (tracks 0..63), 1 when unset.
  void SetDirectAudioVolume(int track, float volume);
  float GetDirectAudioVolume(int track) const;
  static constexpr int kMaxAudioTracks = 64;

  Ref<RenderTexture> targetTexture() const { return settings_.target; }
  void SetTargetTexture(Ref<RenderTexture> t) { settings_.target = t; }

  void Prepare();
  bool isPrepared() const { return state_.prepared; }
  void Play();
  void Pause();
  // Back to the start; the preparation is dropped.
  void Stop();
  bool isPlaying() const { return state_.playing && !state_.paused; }
  bool isPaused() const { return state_.playing && state_.paused; }

  double time() const { return state_.time; }
  void SetTime(double seconds);  // clamped to 0..length
  // Seconds; 0 until prepared.
  double length() const { return state_.prepared ? state_.length : 0; }

  // Fired once each time playback reaches the end (each pass when looping).
  Action<VideoPlayer*>& loopPointReached() { return loopPointReached_; }
  Action<VideoPlayer*>& prepareCompleted() { return prepareCompleted_; }
  Action<VideoPlayer*, const std::string&>& errorReceived() { return errorReceived_; }

  // The name drawn into the target: the address or the clip's name.
  std::string sourceName() const;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend struct VideoSystemAccess;
  void Tick();
  void Invalidate();

  struct Settings {
    VideoSource source = VideoSource::Url;
    std::string url;
    std::shared_ptr<VideoClip> clip;
    bool loop = false;
    VideoTimeUpdateMode timeMode = VideoTimeUpdateMode::GameTime;
    std::vector<float> trackVolumes;
    Ref<RenderTexture> target;
  };
  struct Playback {
    bool preparing = false;
    bool prepared = false;
    bool playing = false;
    bool paused = false;
    bool playWhenPrepared = false;
    int preparedFrame = 0;  // frame the preparation was asked for
    double length = 0;
    double time = 0;
  };

  Settings settings_;
  Playback state_;
  Action<VideoPlayer*> loopPointReached_;
  Action<VideoPlayer*> prepareCompleted_;
  Action<VideoPlayer*, const std::string&> errorReceived_;
};

}  // namespace engine
