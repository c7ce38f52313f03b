/*
 * Advances video players once per frame and turns their play state into frames recorded on a
 * target. Awake puts a player in the shared VideoState list, and TickAll, run in the PreUpdate
 * phase, ticks the listed players. A tick either finishes a pending preparation, which looks up
 * the length, or moves the time forward and records a frame. Changing the source goes through
 * Stop, so a new source has to be prepared before it plays.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/CoreInternal.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/loop/PlayerLoop.h"

namespace engine {

struct VideoSystemAccess {
  static void Tick(VideoPlayer& p) { p.Tick(); }
};

namespace {

constexpr const char* kSystemName = "engine.video";

struct VideoState {
  std::unordered_map<std::string, double> urls;
  std::vector<Ref<VideoPlayer>> players;
};

VideoState& Raw() { return ThreadStatic<VideoState>(); }

// Callbacks may add players to s.players or erase them from it, so the loop walks a copy. A player
// destroyed during the loop reads as null there and is skipped.
void TickAll() {
  auto& s = Raw();
  const auto players = s.players;  // players made by a callback start next frame
  for (const auto& r : players)
    if (VideoPlayer* p = r.get()) VideoSystemAccess::Tick(*p);
  std::erase_if(s.players, [](const Ref<VideoPlayer>& r) { return r == nullptr; });
}

// The reset hook is registered once per thread, but the loop is asked for the system on every
// call, so ticking comes back if the loop has lost it.
VideoState& V() {
  static thread_local bool registered = false;
  if (!registered) {
    registered = true;
    RegisterStaticReset([] { Raw() = VideoState{}; });
  }
  if (!PlayerLoop::HasSystem(kSystemName)) PlayerLoop::AddSystem(LoopPhase::PreUpdate, kSystemName, TickAll);
  return Raw();
}

// Refuses NaN, infinities and negative lengths; zero passes, so later code must cope with an empty
// video.
bool UsableLength(double len) { return std::isfinite(len) && len >= 0; }

}  // namespace

// Playback and the three actions start at their defaults, so a clone has no subscribers.
VideoPlayer::VideoPlayer(const VideoPlayer& other) : Cloneable(other), settings_(other.settings_) {}

void VideoPlayer::RegisterUrl(const std::string& url, double length) {
  if (!UsableLength(length)) {
    Debug::LogError("VideoPlayer.RegisterUrl: length of '" + url + "' is not a usable number; ignored");
    return;
  }
  // Registering again replaces the length, but a prepared player keeps the one it copied in Tick.
  V().urls[url] = length;
}

void VideoPlayer::UnregisterUrl(const std::string& url) { V().urls.erase(url); }

void VideoPlayer::SetSource(VideoSource s) {
  if (s == settings_.source) return;
  settings_.source = s;
  Invalidate();
}

void VideoPlayer::SetUrl(std::string url) {
  // Setting the current address again leaves playback running; the same address after a clip still
  // switches the source.
  if (settings_.source == VideoSource::Url && url == settings_.url) return;
  settings_.url = std::move(url);
  settings_.source = VideoSource::Url;
  Invalidate();
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
  if (settings_.source == VideoSource::VideoClip && clip == settings_.clip) return;
  settings_.clip = std::move(clip);
  settings_.source = VideoSource::VideoClip;
  Invalidate();
}

void VideoPlayer::Invalidate() { Stop(); }

void VideoPlayer::SetDirectAudioVolume(int track, float volume) {
  if (track < 0 || track >= kMaxAudioTracks) {
    Debug::LogError("VideoPlayer.SetDirectAudioVolume: track " + std::to_string(track) + " out of range; ignored");
    return;
  }
  // Tracks skipped over get the default: setting track 2 first gives 1, 1, volume.
  if (settings_.trackVolumes.size() <= static_cast<std::size_t>(track)) settings_.trackVolumes.resize(track + 1, 1.f);
  settings_.trackVolumes[track] = volume >= 0.f ? std::min(volume, 1.f) : 0.f;  // NaN too
}

float VideoPlayer::GetDirectAudioVolume(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= settings_.trackVolumes.size()) return 1.f;
  return settings_.trackVolumes[track];
}

std::string VideoPlayer::sourceName() const {
  if (settings_.source == VideoSource::Url) return settings_.url;
  return settings_.clip ? settings_.clip->Name() : std::string();
}

void VideoPlayer::Prepare() {
  if (state_.prepared || state_.preparing) return;
  // Makes sure the tick system is in the loop, since nothing else would finish the preparation.
  V();
  state_.preparing = true;
  state_.preparedFrame = Time::frameCount();
}

void VideoPlayer::Play() {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("VideoPlayer.Play: player '" + name() + "' is not active and enabled; nothing plays");
    return;
  }
  if (state_.prepared) {
    if (!state_.playing && state_.time >= state_.length) state_.time = 0;  // a finished video starts over
    state_.playing = true;
    state_.paused = false;
    return;
  }
  // Remembers the request; Tick starts playback once the preparation succeeds. Prepare does
  // nothing if one is already running.
  state_.playWhenPrepared = true;
  Prepare();
}

void VideoPlayer::Pause() {
  if (state_.playing) state_.paused = true;
}

// Replacing the whole state also drops a pending Play.
void VideoPlayer::Stop() { state_ = Playback{}; }

void VideoPlayer::SetTime(double seconds) {
  double t = seconds > 0 ? seconds : 0;  // NaN too
  // Before preparation the length is unknown, so Tick applies the upper limit: 5 set on a 2 s clip
  // becomes 2.
  if (state_.prepared) t = std::min(t, state_.length);
  state_.time = t;
}

void VideoPlayer::Tick() {
  const Ref<VideoPlayer> self(this);
  // Returns false when the callback destroyed this player; no member may be touched after that.
  auto fire = [&](auto& action, auto&&... args) {
    detail::Guarded([&] { action.Invoke(args...); });
    return self != nullptr;
  };

  if (state_.preparing) {
    if (Time::frameCount() <= state_.preparedFrame) return;  // finishes on a later frame
    state_.preparing = false;
    double len = -1;
    std::string error;
    if (settings_.source == VideoSource::VideoClip) {
      if (!settings_.clip)
        error = "no clip set";
      else if (!UsableLength(settings_.clip->length()))
        error = "clip '" + settings_.clip->Name() + "' has no usable length";
      else
        len = settings_.clip->length();
    } else {
      auto& urls = V().urls;
      auto it = urls.find(settings_.url);
      if (settings_.url.empty())
        error = "no address set";
      else if (it == urls.end())
        error = "cannot open '" + settings_.url + "'";
      else
        len = it->second;
    }
    if (!error.empty()) {
      state_.playWhenPrepared = false;
      Debug::LogError("VideoPlayer '" + name() + "': " + error);
      fire(errorReceived_, this, error);
      return;
    }
    state_.prepared = true;
    state_.length = len;
    state_.time = std::min(state_.time, len);
    if (!fire(prepareCompleted_, this)) return;
    // The callback may have called Stop, so prepared is checked again. The first frame is recorded
    // without advancing the time.
    if (state_.playWhenPrepared && state_.prepared) {
      state_.playWhenPrepared = false;
      state_.playing = true;
      state_.paused = false;
      if (RenderTexture* t = settings_.target.get()) t->RecordFrame(sourceName(), state_.time);
    }
    return;
  }

  if (!state_.playing || state_.paused) return;
  const float dt = settings_.timeMode == VideoTimeUpdateMode::GameTime ? Time::deltaTime() : Time::unscaledDeltaTime();
  state_.time += dt;
  bool ended = false;
  if (state_.time >= state_.length) {
    ended = true;
    if (settings_.loop) {
      // Carries the overshoot into the next pass: length 0.5 and time 0.65 give 0.15. A zero
      // length skips fmod, which would return NaN.
      state_.time = state_.length > 0 ? std::fmod(state_.time, state_.length) : 0;
    } else {
      state_.time = state_.length;
      state_.playing = false;
    }
  }
  if (RenderTexture* t = settings_.target.get()) t->RecordFrame(sourceName(), state_.time);
  // Comes last because the callback may destroy the player.
  if (ended) fire(loopPointReached_, this);
}

void VideoPlayer::Awake() { V().players.emplace_back(this); }

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::OnDestroy() {
  // Uses Raw, not V, so destroying a player does not put the tick system back into the loop.
  std::erase_if(Raw().players, [this](const Ref<VideoPlayer>& r) { return r.get() == this || r == nullptr; });
}

}  // namespace engine
