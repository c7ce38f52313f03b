/*
 * Runs a timeline asset: it builds a graph with one node per clip that has a behaviour, moves the
 * time forward each frame, and tells behaviours, activation targets and marker receivers what
 * changed. Update leads to Advance, which evaluates the clips, fires the markers passed and
 * finally stops if the end was reached. Callbacks may stop, seek or destroy the director, so each
 * pass holds its own reference to the graph and compares serial_ after every call out. A pass that
 * finds the serial changed gives up at once.
 */
#include "engine/timeline/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/Crossing.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine {

namespace {

// Plays the clip's animator state from the clip's local time.
class AnimationClipBehaviour final : public PlayableBehaviour {
 public:
  // Only arms the start, because the bound object is not available until ProcessFrame.
  void OnBehaviourPlay(const Playable& p) override {
    start_ = true;
    (void)p;
  }
  void ProcessFrame(const Playable& p, Object* playerData) override {
    if (!start_) return;
    // Cleared before the lookups, so a missing animator or state is not retried until the clip is
    // entered again.
    start_ = false;
    auto* animator = dynamic_cast<Animator*>(playerData);
    if (!animator) {
      if (auto* go = dynamic_cast<GameObject*>(playerData)) animator = go->GetComponent<Animator>().get();
    }
    const auto it = p.values().find("state");
    if (!animator || it == p.values().end() || !it->is_string()) return;
    int layer = 0;
    if (auto l = p.values().find("layer"); l != p.values().end() && l->is_number_integer()) layer = l->get<int>();
    const std::string state = it->get<std::string>();
    // The state is started first so that its length can be read. If the clip was entered late, it
    // is played again at the matching fraction: local time 1.5 in a state of length 2 starts at
    // 0.75.
    animator->Play(state, layer, 0.f);
    const float length = animator->GetCurrentAnimatorStateInfo(layer).length;
    if (length > 0.f && p.localTime > 0.0) animator->Play(state, layer, static_cast<float>(p.localTime / length));
  }

 private:
  bool start_ = false;
};

bool IsBuiltIn(const std::string& type) { return type == "activation" || type == "animation" || type == "signal"; }

}  // namespace

double PlayableDirector::duration() const { return asset_ ? asset_->duration() : 0.0; }

// Copies the setup but not the graph, the time or the play state, so a clone does not take part in
// the original's playback.
PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Cloneable<PlayableDirector>(other),
      asset_(other.asset_),
      bindings_(other.bindings_),
      references_(other.references_),
      wrap_(other.wrap_),
      updateMode_(other.updateMode_),
      speed_(other.speed_) {}

PlayableDirector::~PlayableDirector() = default;

// The copied references still name the original's objects until they are passed through the map
// here.
void PlayableDirector::OnCloned(const CloneMap& map) {
  for (auto& [name, ref] : bindings_) ref = map(ref);
  for (auto& [name, ref] : references_) ref = map(ref);
}

void PlayableDirector::OnDestroy() {
  // No callbacks while the object goes away; behaviours are simply released.
  graph_.reset();
  playing_ = paused_ = false;
}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
  if (asset == asset_) return;
  // Stops while the old asset is still set, so behaviours get their closing callbacks before the
  // switch.
  if (graph_) Stop();
  asset_ = std::move(asset);
  time_ = 0.0;
  fresh_ = true;
}

bool PlayableDirector::LoadPlayableAsset(std::string_view jsonText) {
  std::string error;
  auto a = TimelineAsset::Parse(jsonText, &error);
  if (!a) {
    Debug::LogError("PlayableDirector: invalid timeline: " + error);
    return false;
  }
  // Reached only after a successful parse, so invalid text leaves the current timeline in place.
  SetPlayableAsset(std::move(a));
  return true;
}

const TimelineTrack* PlayableDirector::FindTrack(std::string_view trackName) const {
  return asset_ ? asset_->FindTrack(trackName) : nullptr;
}

// The asset has to be set first, since a name that matches no track is refused. Bindings are
// stored by track name and are not cleared when the asset changes.
bool PlayableDirector::SetGenericBinding(std::string_view trackName, Ref<Object> value) {
  if (!FindTrack(trackName)) return false;
  bindings_[std::string(trackName)] = value;
  return true;
}

Ref<Object> PlayableDirector::GetGenericBinding(std::string_view trackName) const {
  auto it = bindings_.find(trackName);
  return it == bindings_.end() ? Ref<Object>() : it->second;
}

void PlayableDirector::SetReferenceValue(std::string_view name, Ref<Object> value) {
  if (value == nullptr) {
    auto it = references_.find(name);
    if (it != references_.end()) references_.erase(it);
    return;
  }
  references_[std::string(name)] = value;
}

Ref<Object> PlayableDirector::GetReferenceValue(std::string_view name) const {
  auto it = references_.find(name);
  return it == references_.end() ? Ref<Object>() : it->second;
}

Object* PlayableDirector::BindingOf(const TimelineTrack& track) const {
  auto it = bindings_.find(track.name);
  return it == bindings_.end() ? nullptr : it->second.get();
}

// Markers of an unbound track go to the director's own object, those of a track bound to a
// component go to that component's object. Any other kind of binding has no receiver, and its
// markers are skipped.
GameObject* PlayableDirector::ReceiverObject(const TimelineTrack& track) const {
  Object* b = BindingOf(track);
  if (!b) return gameObject();
  if (auto* go = dynamic_cast<GameObject*>(b)) return go;
  if (auto* c = dynamic_cast<Component*>(b)) return c->gameObject();
  return nullptr;
}

// The reference is tested first, so serial_ is not read once the director is gone. Building a
// graph, stopping and seeking each change the serial.
bool PlayableDirector::Alive(const Ref<PlayableDirector>& self, std::uint64_t serial) const {
  return self && serial_ == serial;
}

Playable PlayableDirector::MakePlayable(const Node& n, double t, float delta) {
  Playable p;
  p.director = this;
  p.track = n.track;
  p.clip = n.clip;
  // Clamped because pause and stop callbacks also run outside the clip: with start 2 and duration
  // 3, time 6 gives 3 and time 1 gives 0.
  p.localTime = std::clamp(t - n.clip->start, 0.0, n.clip->duration);
  p.duration = n.clip->duration;
  p.deltaTime = delta;
  return p;
}

bool PlayableDirector::BuildGraph() {
  auto g = std::make_shared<Graph>();
  // Nodes point into the asset's tracks and clips, so the graph shares ownership of it for as long
  // as it lives.
  g->asset = asset_;
  for (const TimelineTrack& track : asset_->tracks()) {
    if (track.type == "activation") {
      // Remembers the active state from before playback, which Stop restores.
      if (auto* go = dynamic_cast<GameObject*>(BindingOf(track))) g->activationStart.emplace_back(go, go->activeSelf());
      continue;
    }
    if (track.type == "signal") continue;
    const PlayableRegistry::Factory* trackFactory =
        track.type == "animation" ? nullptr : PlayableRegistry::FindTrack(track.type);
    // Warns only if the track has clips and none of them could build a behaviour through its own
    // type.
    if (!trackFactory && !IsBuiltIn(track.type) && track.clips.empty() == false &&
        std::none_of(track.clips.begin(), track.clips.end(),
                     [](const TimelineClip& c) { return PlayableRegistry::FindClip(c.type) != nullptr; }))
      Debug::LogWarning("PlayableDirector: track '" + track.name + "' has the unregistered type '" + track.type + "'");
    for (const TimelineClip& clip : track.clips) {
      Node n;
      n.track = &track;
      n.clip = &clip;
      PlayableBuildContext ctx{*this, track, clip, nullptr};
      if (track.type == "animation") {
        // Precedence is the built-in animation, then the track's factory, then the clip's own.
        // Only a track factory receives the binding, and a clip without a behaviour gets no node.
        n.behaviour = std::make_unique<AnimationClipBehaviour>();
      } else if (trackFactory) {
        ctx.binding = BindingOf(track);
        n.behaviour = (*trackFactory)(ctx);
      } else if (const auto* clipFactory = PlayableRegistry::FindClip(clip.type)) {
        n.behaviour = (*clipFactory)(ctx);
      }
      if (n.behaviour) g->nodes.push_back(std::move(n));
    }
  }
  graph_ = g;
  // The graph is published and the serial raised before the first callback, so a Stop inside
  // OnGraphStart finds the graph and is noticed by the check below.
  const std::uint64_t serial = ++serial_;
  Ref<PlayableDirector> self(this);
  for (Node& n : g->nodes) {
    n.behaviour->OnGraphStart(MakePlayable(n, time_, 0.f));
    if (!Alive(self, serial)) return false;
  }
  return true;
}

bool PlayableDirector::EvaluateAt(double t, float delta) {
  auto g = graph_;  // callbacks may tear the graph down
  if (!g) return true;
  const std::uint64_t serial = serial_;
  Ref<PlayableDirector> self(this);
  const double end = g->asset->duration();
  auto inside = [&](const TimelineClip& c) {
    // A clip reaching the end stays in effect while the director holds the last frame.
    return t >= c.start && (t < c.end() || (t >= end && c.end() >= end));
  };

  // Activation is settled before any behaviour runs, so behaviours see their objects already
  // switched on or off.
  for (const TimelineTrack& track : g->asset->tracks()) {
    if (track.type != "activation") continue;
    auto* go = dynamic_cast<GameObject*>(BindingOf(track));
    if (!go) continue;
    const bool on = std::any_of(track.clips.begin(), track.clips.end(), inside);
    if (go->activeSelf() != on) {
      go->SetActive(on);
      if (!Alive(self, serial)) return false;
    }
  }

  for (Node& n : g->nodes) {
    const bool in = inside(*n.clip);
    const Playable p = MakePlayable(n, t, delta);
    if (!in) {
      if (n.playing) {
        // The flag changes before the callback, so a Pause or Stop made inside it does not report
        // the same pause twice.
        n.playing = false;
        n.behaviour->OnBehaviourPause(p);
        if (!Alive(self, serial)) return false;
      }
      continue;
    }
    if (!n.playing) {
      // Set before the callback, so a Stop made inside OnBehaviourPlay still sends the matching
      // OnBehaviourPause.
      n.playing = true;
      n.behaviour->OnBehaviourPlay(p);
      if (!Alive(self, serial)) return false;
    }
    n.behaviour->PrepareFrame(p);
    if (!Alive(self, serial)) return false;
    n.behaviour->ProcessFrame(p, BindingOf(*n.track));
    if (!Alive(self, serial)) return false;
  }
  return true;
}

bool PlayableDirector::FireMarkers(double from, double to, bool fresh) {
  auto g = graph_;
  if (!g) return true;
  const std::uint64_t serial = serial_;
  Ref<PlayableDirector> self(this);
  const double length = g->asset->duration();
  const bool loop = wrap_ == DirectorWrapMode::Loop;
  for (const TimelineTrack& track : g->asset->tracks()) {
    if (track.markers.empty()) continue;
    const bool ok = detail::WalkCrossings(
        from, to, length, loop, fresh, track.markers.size(), [&](std::size_t i) { return track.markers[i].time; },
        [&](std::size_t i) {
          GameObject* target = ReceiverObject(track);
          if (!target) return true;
          // The receivers are collected as references before the first is notified, because a
          // notification may add or remove components. Each is checked again just before its turn.
          std::vector<Ref<Component>> receivers;
          for (Component* c : target->components())
            if (dynamic_cast<INotificationReceiver*>(c)) receivers.emplace_back(c);
          const TimelineMarker marker = track.markers[i];
          for (const Ref<Component>& r : receivers) {
            Component* c = r.get();
            if (!c || c->IsDestroyRequested()) continue;
            dynamic_cast<INotificationReceiver*>(c)->OnNotify(*this, marker);
            if (!Alive(self, serial)) return false;
          }
          return true;
        },
        [] { return true; });
    if (!ok) return false;
  }
  return true;
}

void PlayableDirector::Play() {
  if (!asset_) {
    Debug::LogWarning("PlayableDirector.Play: no timeline on '" + (gameObject() ? gameObject()->name() : std::string()) +
                      "'");
    return;
  }
  if (playing_) return;
  Ref<PlayableDirector> self(this);
  // A paused director still has its graph, so Play continues from the current time without
  // rebuilding. Nothing is evaluated here; the next Advance does that.
  if (!graph_) {
    fresh_ = true;
    if (!BuildGraph()) return;
  }
  if (!self) return;
  playing_ = true;
  paused_ = false;
}

// Keeps the graph and the time. Clearing each node's playing flag makes the next evaluation after
// a resume send OnBehaviourPlay again.
void PlayableDirector::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
  auto g = graph_;
  if (!g) return;
  const std::uint64_t serial = serial_;
  Ref<PlayableDirector> self(this);
  for (Node& n : g->nodes) {
    if (!n.playing) continue;
    n.playing = false;
    n.behaviour->OnBehaviourPause(MakePlayable(n, time_, 0.f));
    if (!Alive(self, serial)) return;
  }
}

void PlayableDirector::Resume() {
  if (paused_ && graph_) {
    paused_ = false;
    playing_ = true;
  }
}

// Tears down in a fixed order: pause the playing nodes, send OnGraphStop to all nodes, restore
// activation, then announce the stop. The loops check only that the director still exists, not the
// serial, so a callback that starts playback again does not cut the teardown short.
void PlayableDirector::Stop() {
  auto g = graph_;
  const bool wasActive = g || playing_ || paused_;
  playing_ = paused_ = false;
  if (!wasActive) return;
  Ref<PlayableDirector> self(this);
  // Detached before any callback, so a nested Stop finds nothing active and returns. The local g
  // keeps the nodes alive.
  graph_.reset();
  const std::uint64_t serial = ++serial_;
  // Closing callbacks receive the time at which playback stopped, although time_ is already back
  // at 0.
  const double t = time_;
  time_ = 0.0;
  fresh_ = true;
  if (g) {
    for (Node& n : g->nodes) {
      if (n.playing) {
        n.playing = false;
        n.behaviour->OnBehaviourPause(MakePlayable(n, t, 0.f));
        if (!self) return;
      }
    }
    for (Node& n : g->nodes) {
      n.behaviour->OnGraphStop(MakePlayable(n, t, 0.f));
      if (!self) return;
    }
    for (auto& [ref, wasOn] : g->activationStart)
      if (GameObject* go = ref.get()) go->SetActive(wasOn);
    if (!self) return;
  }
  (void)serial;
  stopped.Invoke(*this);
}

// Applies the current time without starting playback. A graph built here stays until Stop, and the
// zero step tells behaviours that no time passed.
void PlayableDirector::Evaluate() {
  if (!asset_) return;
  Ref<PlayableDirector> self(this);
  if (!graph_ && !BuildGraph()) return;
  if (!self) return;
  EvaluateAt(time_, 0.f);
}

void PlayableDirector::SetTime(double seconds) {
  if (!std::isfinite(seconds)) return;
  time_ = std::max(0.0, seconds);
  fresh_ = true;
  // Makes an evaluation or marker pass in progress give up, since it was working with the old
  // time.
  ++serial_;
}

void PlayableDirector::Update() {
  if (!playing_) return;
  Advance(updateMode_ == DirectorUpdateMode::UnscaledGameTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void PlayableDirector::Advance(double seconds) {
  if (!playing_ || !graph_) return;
  // Time moves only forward: a negative or non-finite step counts as 0.
  const double step = std::isfinite(seconds * speed_) ? std::max(0.0, seconds * speed_) : 0.0;
  const double prev = time_;
  const double target = prev + step;
  const double end = graph_->asset->duration();
  const bool fresh = fresh_;
  // Cleared before the callbacks, so a SetTime made inside one can set it again for the next step.
  fresh_ = false;
  Ref<PlayableDirector> self(this);
  const std::uint64_t serial = serial_;

  double now = target;
  bool ended = false;
  switch (wrap_) {
    // An empty timeline stays at 0, because fmod by zero would give NaN.
    case DirectorWrapMode::Loop: now = end > 0.0 ? std::fmod(target, end) : 0.0; break;
    // The director keeps playing at the end and evaluates the last frame on each step.
    case DirectorWrapMode::Hold: now = std::min(target, end); break;
    case DirectorWrapMode::None:
      if (target >= end) {
        now = end;
        ended = true;
      }
      break;
  }
  time_ = now;
  // A step that ends playback skips the evaluation, because Stop is about to pause the clips.
  if (!ended && !EvaluateAt(now, static_cast<float>(step))) return;
  if (!Alive(self, serial)) return;
  // Markers get the unwrapped target, so a loop remains visible: from 4.5 with step 1 and length
  // 5, the range is 4.5 to 5.5 although time_ is 0.5.
  if (!FireMarkers(prev, target, fresh)) return;
  if (!Alive(self, serial)) return;
  // Comes last, so markers crossed by the final step are delivered before the graph is torn down.
  if (ended) Stop();
}

}  // namespace engine
