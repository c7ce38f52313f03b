/*
 * Selects the button of the stored value at setup and writes the selection back only when it
 * differs.
 */
#include "home/options/ToggleGroupOptionPageElement.h"

#include <utility>

void ToggleGroupOptionPageElement::Setup(Getter getter, Setter setter, std::function<void(int)> onValueChanged) {
  m_getter = std::move(getter);
  m_setter = std::move(setter);
  if (m_toggleGroup == nullptr) return;
  if (m_getter) m_toggleGroup->Select(m_getter());
  m_toggleGroup->SetPressEvent(std::move(onValueChanged));
}

// Without a group or a getter there is nothing to compare, so no change is reported.
bool ToggleGroupOptionPageElement::ApplyChange() {
  if (m_toggleGroup == nullptr || !m_getter) return false;
  const int id = m_toggleGroup->GetSelectButtonNumber();
  if (id == m_getter()) return false;
  if (m_setter) m_setter(id);
  return true;
}
