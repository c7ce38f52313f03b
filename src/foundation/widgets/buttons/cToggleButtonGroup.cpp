/*
 * Turns a list of toggles into a one-of-many choice keyed by id. Add, or Start for toggles already
 * in the list, points their press events at ToggleButtonPressed, which switches off toggles with
 * other ids and then calls pressEvent. Select sets the states from code and refreshes the toggles
 * through DoSetup.
 */
#include "foundation/widgets/buttons/cToggleButtonGroup.h"

cToggleButtonBase::PressEvent cToggleButtonGroup::Handler() {
  engine::Ref<cToggleButtonGroup> self(this);
  return [self](bool pressed, int id) {
    if (self != nullptr) self->ToggleButtonPressed(pressed, id);
  };
}

void cToggleButtonGroup::Start() {
  for (auto& button : m_toggleButtonList) {
    if (button != nullptr) button->SetPressEvent(Handler());
  }
}

void cToggleButtonGroup::Add(engine::Ref<cToggleButtonBase> button, int id, bool asChild) {
  if (button == nullptr) return;
  if (asChild && m_toggleButtonNode != nullptr) button->transform()->SetParent(m_toggleButtonNode.get(), false);
  // Replaces any press event the toggle had before.
  button->SetPressEvent(Handler());
  button->SetId(id);
  button->SetButtonState(false);
  button->DoSetup(false, id);
  m_toggleButtonList.push_back(button);
}

void cToggleButtonGroup::RemoveAll() {
  for (auto& button : m_toggleButtonList) {
    if (button != nullptr) engine::Destroy(button->gameObject());
  }
  m_toggleButtonList.clear();
}

void cToggleButtonGroup::ToggleButtonPressed(bool pressed, int id) {
  // A press that switches a toggle off touches no other toggle and sends no event, so the group
  // can end up with none on.
  if (!pressed) return;
  for (auto& button : m_toggleButtonList) {
    // Toggles sharing the pressed id keep their state: with ids 1, 2, 2, pressing one of the 2s
    // switches off only toggle 1.
    if (button == nullptr || button->Id() == id) continue;
    button->SetButtonState(false);
    button->DoSetup(false, button->Id());
  }
  if (pressEvent) pressEvent(id);
}

void cToggleButtonGroup::Select(int id) {
  for (auto& button : m_toggleButtonList) {
    if (button == nullptr) continue;
    const bool state = button->Id() == id;
    button->SetButtonState(state);
    button->DoSetup(state, button->Id());
  }
}

int cToggleButtonGroup::GetSelectButtonNumber() const {
  for (const auto& button : m_toggleButtonList) {
    if (button != nullptr && button->ButtonState()) return button->Id();
  }
  return 0;
}

// The index counts null entries too, so it fits Buttons() directly; -1 when no toggle has the id.
int cToggleButtonGroup::GetToggleButtonIndex(int id) const {
  for (size_t i = 0; i < m_toggleButtonList.size(); ++i) {
    if (m_toggleButtonList[i] != nullptr && m_toggleButtonList[i]->Id() == id) return static_cast<int>(i);
  }
  return -1;
}

void cToggleButtonGroup::SetEnable(int id, bool isEnable) {
  for (auto& button : m_toggleButtonList) {
    if (button != nullptr && button->Id() == id) button->SetEnable(isEnable);
  }
}

void cToggleButtonGroup::SetActive(int id, bool isActive) {
  for (auto& button : m_toggleButtonList) {
    if (button != nullptr && button->Id() == id) button->SetActive(isActive);
  }
}

std::map<int, engine::Ref<cToggleButtonBase>> cToggleButtonGroup::FindAllToggleButtons() const {
  std::map<int, engine::Ref<cToggleButtonBase>> out;
  for (const auto& button : m_toggleButtonList) {
    // When several toggles share an id, the last one in the list wins.
    if (button != nullptr) out[button->Id()] = button;
  }
  return out;
}
