#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
  int shortNameHash = 0;
  int fullPathHash = 0;
  float normalizedTime = 0.f;  // whole part: completed loops; a one-shot state goes on past 1
  float length = 0.f;
  bool loop = false;
  float speed = 1.f;

  bool IsName(std::string_view name) const;  // short name or "<layer>.<state>"
};

// Plays the states of a controller, one current state per layer, and fires the states' events on
// the components of its object. Advances in Update on scaled or unscaled frame time.
class Animator : public Cloneable<Animator> {
 public:
  // A stable 32-bit hash of a name (FNV-1a over its UTF-8 bytes).
  static int StringToHash(std::string_view name);

  Animator() = default;
  Animator(const Animator&) = default;

  // Puts every layer into its default state at time 0 and parameters to their defaults.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  // Parses and sets; false (with an error logged) when the text is not a valid controller.
  bool LoadController(std::string_view jsonText);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
  // Starts a state by name or hash on a layer (-1: the first layer that has it). Without a time
  // (kKeepTime) a state that is already current keeps playing, another starts at 0.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
  void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
  // Without blending the target state becomes current at once; the duration is accepted for callers.
  void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1, float normalizedTime = kKeepTime);
  bool HasState(int layer, int stateHash) const;

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  int layerCount() const;

  void SetBool(std::string_view name, bool value);
  void SetBool(int hash, bool value);
  bool GetBool(std::string_view name) const;
  bool GetBool(int hash) const;
  void SetTrigger(std::string_view name);
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int hash);
  void SetInteger(std::string_view name, int value);
  void SetInteger(int hash, int value);
  int GetInteger(std::string_view name) const;
  int GetInteger(int hash) const;
  void SetFloat(std::string_view name, float value);
  void SetFloat(int hash, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int hash) const;

  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode m) { updateMode_ = m; }

  // Advances by the given seconds (before speed): time, events, then transitions.
  void Advance(float deltaSeconds);

 protected:
  void Update() override;

 private:
  struct Param {
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float f = 0.f;
    int i = 0;
    bool b = false;
  };
  struct LayerState {
    int state = -1;
    float normalizedTime = 0.f;
    bool fresh = true;  // events at the start time still fire
  };

  Param* FindParam(int hash, AnimatorParameterType type, std::string_view what);
  const Param* FindParam(int hash, AnimatorParameterType type, std::string_view what) const;
  void PlayIndex(int layer, int state, float normalizedTime);
  bool AdvanceLayer(int layer, float delta);  // false when this animator died in an event
  bool ConditionsHold(const AnimatorTransition& t) const;
  void TakeTransition(int layer, const AnimatorTransition& t);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Param> params_;
  std::vector<LayerState> layers_;
  float speed_ = 1.f;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  std::uint64_t playSerial_ = 0;  // changes whenever a layer's state is set
};

}  // namespace engine
