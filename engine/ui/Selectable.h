#pragma once

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The base of controls that react to the pointer. It is interactable when its own switch and every
// canvas group above it allow. Its visual state follows the pointer; with the Animation transition
// each state change sets the state's trigger, which is recorded and sent to onAnimationTrigger (an
// animator listens there).
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap, Animation };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
  struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
  };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  bool IsInteractable() const;

  Transition transition() const { return transition_; }
  void SetTransition(Transition t) { transition_ = t; }
  const AnimationTriggers& animationTriggers() const { return triggers_; }
  void SetAnimationTriggers(AnimationTriggers t) { triggers_ = std::move(t); }
  Ref<Graphic> targetGraphic() const { return targetGraphic_; }
  void SetTargetGraphic(Ref<Graphic> g) { targetGraphic_ = g; }

  SelectionState currentSelectionState() const { return state_; }
  // Triggers set so far (Animation transition), oldest first.
  const std::vector<std::string>& triggeredAnimations() const { return triggered_; }
  void ClearTriggeredAnimations() { triggered_.clear(); }
  Action<const std::string&>& onAnimationTrigger() { return onTrigger_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  Selectable() = default;
  Selectable(const Selectable& o);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;  // follows canvas-group changes
  void OnCloned(const CloneMap& map) override { targetGraphic_ = map(targetGraphic_); }
  // Called when the state changes; the default records the Animation trigger.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransition(bool instant = false);
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

 private:
  SelectionState Evaluate() const;

  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  AnimationTriggers triggers_;
  Ref<Graphic> targetGraphic_;
  SelectionState state_ = SelectionState::Normal;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  std::vector<std::string> triggered_;
  Action<const std::string&> onTrigger_;
};

}  // namespace engine
