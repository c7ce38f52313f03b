#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/timeline/Playable.h"

namespace engine {

class TimelineAsset;

enum class DirectorWrapMode { Hold, Loop, None };
enum class DirectorUpdateMode { GameTime, UnscaledGameTime };
enum class PlayState { Paused, Playing };

// Plays a timeline on its object: builds the graph of clip behaviours, advances the time each
// frame (Update) on scaled or unscaled time, delivers markers and drives the built-in tracks
// (activation: the bound object is active inside a clip and back to its first state at the stop;
// animation: a clip plays the state named by its "state" value on the bound animator).
class PlayableDirector : public Cloneable<PlayableDirector> {
 public:
  PlayableDirector() = default;
  // The copy has the asset, bindings and settings, and no graph.
  PlayableDirector(const PlayableDirector& other);
  ~PlayableDirector() override;

  // Stops a graph built from the old asset.
  void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset);
  // Parses and sets; false (with an error logged) when the text is not a valid timeline.
  bool LoadPlayableAsset(std::string_view jsonText);
  const std::shared_ptr<const TimelineAsset>& playableAsset() const { return asset_; }

  void Play();    // builds the graph when needed; resumes when paused
  void Pause();   // keeps the graph and the time
  void Resume();  // after Pause
  void Stop();    // tears the graph down, time back to 0, raises stopped
  // Builds the graph when needed and processes one frame at the current time, without markers.
  void Evaluate();

  double time() const { return time_; }
  // Seeks: markers between the old and the new time do not fire.
  void SetTime(double seconds);
  double duration() const;
  PlayState state() const { return playing_ ? PlayState::Playing : PlayState::Paused; }
  bool isPlaying() const { return playing_; }
  bool playableGraphValid() const { return graph_ != nullptr; }

  DirectorWrapMode wrapMode() const { return wrap_; }
  void SetWrapMode(DirectorWrapMode m) { wrap_ = m; }
  DirectorUpdateMode timeUpdateMode() const { return updateMode_; }
  void SetTimeUpdateMode(DirectorUpdateMode m) { updateMode_ = m; }
  // Speed of the root playable (negative values hold the time).
  double speed() const { return speed_; }
  void SetSpeed(double s) { speed_ = s; }

  // Binds an object to the named track; false (nothing bound) when the asset has no such track.
  bool SetGenericBinding(std::string_view trackName, Ref<Object> value);
  Ref<Object> GetGenericBinding(std::string_view trackName) const;
  // Named references that clips resolve through the director (an object under a name). Setting
  // a null value removes the name.
  void SetReferenceValue(std::string_view name, Ref<Object> value);
  Ref<Object> GetReferenceValue(std::string_view name) const;
  // The asset's track of that name, or none.
  const TimelineTrack* FindTrack(std::string_view trackName) const;

  // Raised by Stop and when a timeline in wrap mode None reaches its end.
  Action<PlayableDirector&> stopped;

  // Advances the director by seconds of its clock (before speed), as one frame.
  void Advance(double seconds);

  void OnCloned(const CloneMap& map) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  struct Node {
    const TimelineTrack* track = nullptr;
    const TimelineClip* clip = nullptr;
    std::unique_ptr<PlayableBehaviour> behaviour;
    bool playing = false;
  };
  struct Graph {
    std::shared_ptr<const TimelineAsset> asset;
    std::vector<Node> nodes;
    std::vector<std::pair<Ref<GameObject>, bool>> activationStart;  // to restore at the stop
  };

  bool BuildGraph();  // false when this director died in a callback
  bool EvaluateAt(double t, float delta);
  bool FireMarkers(double from, double to, bool fresh);
  bool Alive(const Ref<PlayableDirector>& self, std::uint64_t serial) const;
  Playable MakePlayable(const Node& n, double t, float delta);
  Object* BindingOf(const TimelineTrack& track) const;
  GameObject* ReceiverObject(const TimelineTrack& track) const;

  std::shared_ptr<const TimelineAsset> asset_;
  std::map<std::string, Ref<Object>, std::less<>> bindings_;
  std::map<std::string, Ref<Object>, std::less<>> references_;
  std::shared_ptr<Graph> graph_;
  double time_ = 0.0;
  bool playing_ = false;
  bool paused_ = false;
  bool fresh_ = true;  // markers at the current time still fire
  DirectorWrapMode wrap_ = DirectorWrapMode::Hold;
  DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
  double speed_ = 1.0;
  std::uint64_t serial_ = 0;  // changes when the graph or the time is replaced
};

}  // namespace engine
