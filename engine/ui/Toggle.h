#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An on/off switch; a click flips it. In a group, turning it on turns the others off.
class Toggle : public Cloneable<Toggle, Selectable>, public IPointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  void SetIsOn(bool v) { Set(v, true); }
  void SetIsOnWithoutNotify(bool v) { Set(v, false); }
  UIEvent<bool>& onValueChanged() { return onValueChanged_; }

  Ref<ToggleGroup> group() const { return group_; }
  void SetGroup(Ref<ToggleGroup> g);

  void OnPointerClick(PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  friend class ToggleGroup;
  void Set(bool v, bool notify);
  bool GroupActive() const;

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  UIEvent<bool> onValueChanged_;
};

}  // namespace engine
