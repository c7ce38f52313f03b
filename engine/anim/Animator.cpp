/*
 * Runs one state machine per layer of a shared, read-only controller. What belongs to this
 * animator alone is a copy of the parameters and one LayerState per layer, both rebuilt by
 * SetController. A step moves a layer's normalized time forward, fires the events it crossed and
 * then takes at most one transition. Play and transitions both end in PlayIndex, which changes
 * playSerial_; the step compares that serial after each event to notice that a handler has started
 * something else. Parameter setters store a value that has no effect until a later check of the
 * transitions reads it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Crossing.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

int Animator::StringToHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  // Bytes are taken as unsigned: a negative char would be sign-extended and flip the upper bits of
  // the hash for names outside ASCII.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);  // two's complement wrap, defined in C++20
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int h = Animator::StringToHash(name);
  return h == shortNameHash || h == fullPathHash;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  params_.clear();
  layers_.clear();
  // Changed before the test for none, so that a handler which removes the controller also ends the
  // event walk under way in AdvanceLayer.
  ++playSerial_;
  if (!controller_) return;
  for (const auto& p : controller_->parameters())
    params_.push_back({p.nameHash, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
  // A layer without states gets state -1 here and is skipped by every step until something is
  // played on it.
  for (const auto& l : controller_->layers()) layers_.push_back({l.defaultState, 0.f, true});
}

// On failure the controller already set, its states and its parameters stay as they were.
bool Animator::LoadController(std::string_view jsonText) {
  std::string error;
  auto c = AnimatorController::Parse(jsonText, &error);
  if (!c) {
    Debug::LogError("Animator: invalid controller: " + error);
    return false;
  }
  SetController(std::move(c));
  return true;
}

// SetController makes one entry per controller layer, so an index below this count is valid in
// layers_ and in the controller's layers alike.
int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

bool Animator::HasState(int layer, int stateHash) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return false;
  return controller_->layers()[static_cast<std::size_t>(layer)].FindState(stateHash) >= 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  if (!controller_) {
    Debug::LogWarning("Animator.Play: no controller on '" + (gameObject() ? gameObject()->name() : std::string()) + "'");
    return;
  }
  const auto& layers = controller_->layers();
  int state = -1;
  // Both a layer index past the end and a hash found nowhere leave state at -1 and end in the
  // warning below.
  if (layer < 0) {
    for (std::size_t i = 0; i < layers.size() && state < 0; ++i) {
      state = layers[i].FindState(stateHash);
      if (state >= 0) layer = static_cast<int>(i);
    }
  } else if (layer < layerCount()) {
    state = layers[static_cast<std::size_t>(layer)].FindState(stateHash);
  }
  if (state < 0) {
    Debug::LogWarning("Animator.Play: state " + std::to_string(stateHash) + " not found on layer " + std::to_string(layer));
    return;
  }
  LayerState& ls = layers_[static_cast<std::size_t>(layer)];
  // Must come before the finite check, which would turn the -infinity of kKeepTime into a restart
  // at 0. An explicit time restarts even the state that is already current.
  if (normalizedTime == kKeepTime) {
    if (ls.state == state) return;
    normalizedTime = 0.f;
  }
  // Catches NaN and +infinity; finite negative times are clamped to 0 in PlayIndex.
  if (!std::isfinite(normalizedTime)) normalizedTime = 0.f;
  PlayIndex(layer, state, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float, int layer, float normalizedTime) {
  Play(stateName, layer, normalizedTime);
}

// The one place that changes a layer's state after SetController. It checks no index, so callers
// pass a layer and a state known to exist. Setting fresh lets events exactly at the start time
// fire on the next step.
void Animator::PlayIndex(int layer, int state, float normalizedTime) {
  LayerState& ls = layers_[static_cast<std::size_t>(layer)];
  ls.state = state;
  ls.normalizedTime = std::max(0.f, normalizedTime);
  ls.fresh = true;
  ++playSerial_;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (!controller_ || layer < 0 || layer >= layerCount()) {
    Debug::LogWarning("Animator.GetCurrentAnimatorStateInfo: no layer " + std::to_string(layer));
    return info;
  }
  const LayerState& ls = layers_[static_cast<std::size_t>(layer)];
  // A layer with no current state gives the default info without a warning, unlike a layer that
  // does not exist.
  if (ls.state < 0) return info;
  const AnimatorStateData& st =
      controller_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(ls.state)];
  info.shortNameHash = st.shortNameHash;
  info.fullPathHash = st.fullPathHash;
  info.normalizedTime = ls.normalizedTime;
  info.length = st.length;
  info.loop = st.loop;
  // The state's own speed; the animator's speed_ is not multiplied in.
  info.speed = st.speed;
  return info;
}

// ---- parameters ----

Animator::Param* Animator::FindParam(int hash, AnimatorParameterType type, std::string_view what) {
  return const_cast<Param*>(static_cast<const Animator*>(this)->FindParam(hash, type, what));
}

// Stops at the first parameter with this hash. On a missing parameter or another type it warns and
// returns null, which makes setters do nothing and getters return false or 0. The text in what
// serves the message alone.
const Animator::Param* Animator::FindParam(int hash, AnimatorParameterType type, std::string_view what) const {
  for (const Param& p : params_)
    if (p.hash == hash) {
      if (p.type == type) return &p;
      Debug::LogWarning("Animator." + std::string(what) + ": parameter " + std::to_string(hash) + " has another type");
      return nullptr;
    }
  Debug::LogWarning("Animator." + std::string(what) + ": parameter " + std::to_string(hash) + " does not exist");
  return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
void Animator::SetBool(int hash, bool value) {
  if (Param* p = FindParam(hash, AnimatorParameterType::Bool, "SetBool")) p->b = value;
}
bool Animator::GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
bool Animator::GetBool(int hash) const {
  const Param* p = FindParam(hash, AnimatorParameterType::Bool, "GetBool");
  return p && p->b;
}
void Animator::SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
// Stored in the same field as a bool. It stays set until ResetTrigger, a new controller, or a
// transition with a condition on it clears it.
void Animator::SetTrigger(int hash) {
  if (Param* p = FindParam(hash, AnimatorParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
void Animator::ResetTrigger(int hash) {
  if (Param* p = FindParam(hash, AnimatorParameterType::Trigger, "ResetTrigger")) p->b = false;
}
void Animator::SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
void Animator::SetInteger(int hash, int value) {
  if (Param* p = FindParam(hash, AnimatorParameterType::Int, "SetInteger")) p->i = value;
}
int Animator::GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
int Animator::GetInteger(int hash) const {
  const Param* p = FindParam(hash, AnimatorParameterType::Int, "GetInteger");
  return p ? p->i : 0;
}
void Animator::SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
void Animator::SetFloat(int hash, float value) {
  if (Param* p = FindParam(hash, AnimatorParameterType::Float, "SetFloat")) p->f = value;
}
float Animator::GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
float Animator::GetFloat(int hash) const {
  const Param* p = FindParam(hash, AnimatorParameterType::Float, "GetFloat");
  return p ? p->f : 0.f;
}

// ---- stepping ----

void Animator::Update() {
  Advance(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Advance(float deltaSeconds) {
  if (!controller_) return;
  // An event handler may destroy this animator, so self is tested before members are touched
  // again.
  Ref<Animator> self(this);
  const float delta = deltaSeconds * speed_;
  // The count is read anew each round, since a handler may have set a controller with fewer
  // layers.
  for (int layer = 0; layer < layerCount(); ++layer) {
    if (!AdvanceLayer(layer, delta)) return;
    if (!self || !controller_) return;
  }
}

bool Animator::AdvanceLayer(int layer, float delta) {
  LayerState& ls = layers_[static_cast<std::size_t>(layer)];
  if (ls.state < 0) return true;
  auto controller = controller_;  // an event may set another controller
  // ld and st refer into the controller and stay valid through the local share above. ls refers
  // into layers_, which SetController clears, so after the events it may be used only if
  // playSerial_ is unchanged.
  const AnimatorLayerData& ld = controller->layers()[static_cast<std::size_t>(layer)];
  const AnimatorStateData& st = ld.states[static_cast<std::size_t>(ls.state)];

  const float prev = ls.normalizedTime;
  float step = 0.f;
  if (st.length > 0.f) {
    // Seconds become a fraction of the state: 0.5 s at state speed 2 and length 4 give a step of
    // 0.25.
    step = delta * st.speed / st.length;
  } else if (delta * st.speed > 0.f) {
    step = std::max(0.f, 1.f - prev);  // a state without length is over at once
  }
  // Time runs forward only; a negative speed holds the state.
  const float cur = step > 0.f ? prev + step : prev;
  const bool fresh = ls.fresh;
  // Stored before the events fire: handlers then read the new time, and a state they start is not
  // overwritten afterwards.
  ls.normalizedTime = cur;
  ls.fresh = false;

  const std::uint64_t serial = playSerial_;
  Ref<Animator> self(this);
  GameObject* go = gameObject();
  // A held state fires nothing, except on its first step, when events at its start time are still
  // due.
  if (!st.events.empty() && go && (cur > prev || fresh)) {
    const bool alive = detail::WalkCrossings(
        prev, cur, 1.0, st.loop && st.length > 0.f, fresh, st.events.size(),
        [&](std::size_t i) { return static_cast<double>(st.events[i].time); },
        [&](std::size_t i) {
          AnimationEvent ev = st.events[i];  // the handler may replace the controller
          AnimationEventRegistry::Dispatch(*go, ev);
          // self comes first, because playSerial_ is a member and must not be read once the
          // animator is gone.
          return self && playSerial_ == serial;
        },
        [] { return true; });
    if (!self) return false;
    if (!alive) return true;  // an event started another state: its time starts next step
  }

  // Transitions: one per layer and step, in declaration order.
  for (const AnimatorTransition& t : ld.transitions) {
    // A fromState of -1 matches whatever state is current, the transition's own target included.
    if (t.fromState != -1 && t.fromState != ls.state) continue;
    if (t.hasExitTime) {
      // In a loop with an exit time below 1, the floors count how often the exit point was passed.
      // With exitTime 0.75, a step from 0.5 to 1.0 goes from floor(-0.25) = -1 to floor(0.25) = 0
      // and counts; the next, to 1.5, stays at 0 and does not. Starting exactly on the point
      // raises no floor, hence the fresh case. Otherwise reached stays true once the time is past,
      // so conditions may be met later; an exitTime of 2 in a loop means after two rounds.
      bool reached;
      if (st.loop && t.exitTime < 1.f)
        reached = std::floor(cur - t.exitTime) > std::floor(prev - t.exitTime) || (fresh && prev == t.exitTime);
      else
        reached = cur >= t.exitTime;
      if (!reached) continue;
    }
    if (!ConditionsHold(t)) continue;
    TakeTransition(layer, t);
    // Going on would test the remaining transitions against the new state with the old state's
    // times.
    break;
  }
  return true;
}

// All conditions must hold, and an empty list does, which leaves the exit time to decide. Triggers
// are only read here, so a transition that fails on another condition leaves them set.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const Param* p = nullptr;
    for (const Param& x : params_)
      if (x.hash == c.parameterHash) p = &x;
    if (!p) return false;
    float value = 0.f;
    switch (p->type) {
      case AnimatorParameterType::Bool:
      case AnimatorParameterType::Trigger: value = p->b ? 1.f : 0.f; break;
      case AnimatorParameterType::Int: value = static_cast<float>(p->i); break;
      case AnimatorParameterType::Float: value = p->f; break;
    }
    bool ok = false;
    // Every type is compared as a float, so If also accepts an Int of 3, and a Trigger reads as 1
    // or 0.
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = value != 0.f; break;
      case AnimatorConditionMode::IfNot: ok = value == 0.f; break;
      case AnimatorConditionMode::Greater: ok = value > c.threshold; break;
      case AnimatorConditionMode::Less: ok = value < c.threshold; break;
      case AnimatorConditionMode::Equals: ok = value == c.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = value != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Clears just the triggers this transition names. Parameters are shared by the layers, which step
// in order, so a trigger used up on layer 0 is already off when layer 1 is checked in the same
// step.
void Animator::TakeTransition(int layer, const AnimatorTransition& t) {
  // Triggers are used up by the transition they fire.
  for (const AnimatorCondition& c : t.conditions)
    for (Param& p : params_)
      if (p.hash == c.parameterHash && p.type == AnimatorParameterType::Trigger) p.b = false;
  // Time past the exit point is not carried over: the target starts at the offset, so 0.5 begins
  // it halfway.
  PlayIndex(layer, t.toState, t.offset);
}

}  // namespace engine
