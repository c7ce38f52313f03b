#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/json/JsonFwd.h"

namespace engine {

class PlayableDirector;
struct TimelineClip;
struct TimelineMarker;
struct TimelineTrack;

// What a clip behaviour sees of its clip each call.
struct Playable {
  PlayableDirector* director = nullptr;
  const TimelineTrack* track = nullptr;
  const TimelineClip* clip = nullptr;
  double localTime = 0.0;  // director time minus the clip's start
  double duration = 0.0;   // the clip's duration
  float deltaTime = 0.f;   // this frame's step of director time
  const json::Json& values() const;
};

// The per-clip behaviour of a timeline graph. OnGraphStart/OnGraphStop when the graph is built
// and torn down; OnBehaviourPlay when the director's time enters the clip (or resumes inside it),
// OnBehaviourPause when it leaves it, pauses or stops; PrepareFrame then ProcessFrame on every
// frame inside the clip, with the object bound to the clip's track (or none).
class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;
  virtual void OnGraphStart(const Playable&) {}
  virtual void OnGraphStop(const Playable&) {}
  virtual void OnBehaviourPlay(const Playable&) {}
  virtual void OnBehaviourPause(const Playable&) {}
  virtual void PrepareFrame(const Playable&) {}
  virtual void ProcessFrame(const Playable&, Object* playerData) { (void)playerData; }
};

struct PlayableBuildContext {
  PlayableDirector& director;
  const TimelineTrack& track;
  const TimelineClip& clip;
  // The object bound to the track; none when a clip type builds its behaviour on its own.
  Object* binding = nullptr;
};

// Custom tracks and clips by type name. A track type builds the behaviours of its clips with the
// object bound to it; a clip type (named by the clip's "type") builds its behaviour without one.
// Registrations are cleared by a world reset (register them again at start-up).
class PlayableRegistry {
 public:
  using Factory = std::function<std::unique_ptr<PlayableBehaviour>(const PlayableBuildContext&)>;
  static void RegisterTrack(std::string typeName, Factory factory);
  static void RegisterClip(std::string typeName, Factory factory);
  static const Factory* FindTrack(std::string_view typeName);
  static const Factory* FindClip(std::string_view typeName);
};

// A component that takes the markers of the tracks bound to its object (or of the director on
// its object when a track is unbound).
class INotificationReceiver {
 public:
  virtual ~INotificationReceiver() = default;
  virtual void OnNotify(PlayableDirector& origin, const TimelineMarker& marker) = 0;
};

}  // namespace engine
