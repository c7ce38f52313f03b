#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  int nameHash = 0;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0.f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameterHash = 0;
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.f;
};

struct AnimatorTransition {
  int fromState = -1;  // index in the layer's states; -1: from any state
  int toState = 0;
  bool hasExitTime = false;
  float exitTime = 1.f;  // normalised
  float offset = 0.f;    // normalised start time in the target state
  std::vector<AnimatorCondition> conditions;
};

struct AnimatorStateData {
  std::string name;
  int shortNameHash = 0;
  int fullPathHash = 0;  // of "<layer>.<state>"
  float length = 1.f;    // seconds
  bool loop = false;
  float speed = 1.f;
  std::vector<AnimationEvent> events;  // by normalised time
};

struct AnimatorLayerData {
  std::string name;
  std::vector<AnimatorStateData> states;
  int defaultState = 0;  // -1 when the layer has no states
  std::vector<AnimatorTransition> transitions;

  int FindState(int hash) const;  // short or full-path hash; -1 when absent
};

// A controller: parameters and layers of named states with their transitions. Shared, read only.
class AnimatorController {
 public:
  // None with a reason in error when the text is not a valid controller.
  static std::shared_ptr<const AnimatorController> Parse(std::string_view jsonText, std::string* error);

  const std::string& name() const { return name_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorLayerData>& layers() const { return layers_; }

 private:
  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayerData> layers_;
};

}  // namespace engine
