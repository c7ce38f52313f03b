#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; unless switching off is allowed, exactly one once any is.
class ToggleGroup : public Cloneable<ToggleGroup> {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // Turns every other toggle off.
  void NotifyToggleOn(Toggle* t, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Ref<Toggle>> ActiveToggles() const;
  Ref<Toggle> GetFirstActiveToggle() const;
  // Switches all off, even when switching off is not allowed.
  void SetAllTogglesOff(bool sendCallback = true);
  // Without switch-off: turns the first toggle on when none is, and all but one off when several are.
  void EnsureValidState();
  const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

 protected:
  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }
  // Toggles register themselves; a copy starts with none and its toggles join it.
  void OnCloned(const CloneMap&) override { toggles_.clear(); }

 private:
  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
