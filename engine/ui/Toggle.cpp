/*
 * Implements an on/off switch and the group that keeps such switches exclusive. Toggles join their
 * group's list on enabling and leave it on disabling. Changes go through Toggle::Set, which stores
 * the value, has the group turn the others off through their own Set, and then raises
 * onValueChanged.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

bool Toggle::GroupActive() const { return group_ && group_->isActiveAndEnabled() && isActiveAndEnabled(); }

void Toggle::Set(bool v, bool notify) {
  const bool old = isOn_;
  isOn_ = v;
  // isOn_ is already written, so AnyTogglesOn sees the new value. Turning off the last toggle
  // without switch-off puts it back on, and the comparison with old then raises no event.
  if (GroupActive() && (isOn_ || (!group_->AnyTogglesOn() && !group_->allowSwitchOff()))) {
    isOn_ = true;
    group_->NotifyToggleOn(this, notify);
  }
  if (isOn_ != old && notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::SetGroup(Ref<ToggleGroup> g) {
  // Leaves the old group first, while group_ still points to it.
  if (group_ && isActiveAndEnabled()) group_->UnregisterToggle(this);
  group_ = g;
  if (group_ && isActiveAndEnabled()) {
    group_->RegisterToggle(this);
    if (isOn_) group_->NotifyToggleOn(this);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (group_) {
    group_->RegisterToggle(this);
    if (isOn_ && GroupActive()) group_->NotifyToggleOn(this);
  }
}

void Toggle::OnDisable() {
  if (group_) group_->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  group_ = map(group_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
  // Duplicates are ignored, so registering again is harmless.
  if (t && std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(t)) == toggles_.end()) toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) { std::erase(toggles_, Ref<Toggle>(t)); }

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
  // Iterates over a copy because Set can run listeners that change toggles_.
  const auto list = toggles_;
  for (const auto& t : list)
    if (t && t.get() != on && t->isOn_) t->Set(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
  std::vector<Ref<Toggle>> out;
  for (const auto& t : toggles_)
    if (t && t->isOn()) out.push_back(t);
  return out;
}

Ref<Toggle> ToggleGroup::GetFirstActiveToggle() const {
  auto on = ActiveToggles();
  return on.empty() ? Ref<Toggle>() : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool old = allowSwitchOff_;
  // Otherwise Set would turn the last toggle back on.
  allowSwitchOff_ = true;
  const auto list = toggles_;
  for (const auto& t : list)
    if (t) t->Set(false, sendCallback);
  allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
  // Null entries go first, as front() is dereferenced below.
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return t == nullptr; });
  if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
    toggles_.front()->SetIsOn(true);
    return;
  }
  auto on = ActiveToggles();
  // The earliest registered wins: of A, B and C with B and C on, B stays on. This applies with
  // switch-off allowed too.
  if (on.size() > 1) NotifyToggleOn(on.front().get());
}

}  // namespace engine
