#include <algorithm>
#include <cmath>

#include "engine/audio/AudioInternal.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/loop/PlayerLoop.h"

namespace engine {
namespace detail {
namespace {

constexpr const char* kSystemName = "engine.audio";

AudioState& Raw() { return ThreadStatic<AudioState>(); }

void StartClock(AudioState& s) {
  if (s.clockStarted) return;
  s.clockStarted = true;
  s.clock = 0;
  s.lastReal = Time::realtimeSinceStartupAsDouble();
}

// Once per frame, before any component runs: the clock advances by the real time since the last
// reading, and every source moves along with it.
void Tick() {
  auto& s = Audio();
  const double now = Time::realtimeSinceStartupAsDouble();
  // The real-time reading only goes back when the time state was reset; take it as a new origin.
  const double advance = now > s.lastReal ? now - s.lastReal : 0.0;
  s.lastReal = now;
  const double t0 = s.clock;
  const double t1 = t0 + advance;
  s.clock = t1;
  // Sources added by a callback during the walk move from the next frame.
  const auto sources = s.sources;
  for (const auto& r : sources)
    if (AudioSource* src = r.get()) AudioAccess::Advance(*src, t0, t1, s.listenerPaused);
  std::erase_if(s.sources, [](const Ref<AudioSource>& r) { return r == nullptr; });
}

}  // namespace

AudioState& Audio() {
  static thread_local bool registered = false;
  if (!registered) {
    registered = true;
    RegisterStaticReset([] { Raw() = AudioState{}; });
  }
  auto& s = Raw();
  StartClock(s);
  if (!PlayerLoop::HasSystem(kSystemName)) PlayerLoop::AddSystem(LoopPhase::Initialization, kSystemName, Tick);
  return s;
}

float Clamp(float v, float lo, float hi) {
  if (!(v >= lo)) return lo;  // NaN too
  return v > hi ? hi : v;
}

}  // namespace detail

double AudioSettings::dspTime() { return detail::Audio().clock; }

float AudioListener::volume() { return detail::Audio().listenerVolume; }
void AudioListener::SetVolume(float v) { detail::Audio().listenerVolume = detail::Clamp(v, 0.f, 1.f); }
bool AudioListener::pause() { return detail::Audio().listenerPaused; }
void AudioListener::SetPause(bool paused) { detail::Audio().listenerPaused = paused; }

const char* ToString(AudioEvent::Kind k) {
  switch (k) {
    case AudioEvent::Kind::Started: return "Started";
    case AudioEvent::Kind::Paused: return "Paused";
    case AudioEvent::Kind::Resumed: return "Resumed";
    case AudioEvent::Kind::Stopped: return "Stopped";
    case AudioEvent::Kind::Ended: return "Ended";
    case AudioEvent::Kind::OneShotStarted: return "OneShotStarted";
    case AudioEvent::Kind::OneShotEnded: return "OneShotEnded";
  }
  return "?";
}

const std::vector<AudioEvent>& AudioLog::Events() { return detail::Audio().log; }
void AudioLog::Clear() { detail::Audio().log.clear(); }
std::vector<AudioEvent> AudioLog::Find(AudioEvent::Kind kind, const std::string& clip) {
  std::vector<AudioEvent> out;
  for (const auto& e : detail::Audio().log)
    if (e.kind == kind && (clip.empty() || e.clip == clip)) out.push_back(e);
  return out;
}

}  // namespace engine
