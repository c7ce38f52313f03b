/*
 * Writes an icon, a name and up to three numbers to the widgets of a cost row. The SetCost forms
 * build on one another: the slider form hands now and max to the two-number form, which hands its
 * first number to the single one.
 */
#include "foundation/widgets/views/CostView.h"

#include "foundation/widgets/WidgetSprites.h"

void CostView::SetIcon(const std::string& path) { WidgetSprites::Load(m_icon, path); }

void CostView::SetName(const std::string& name) {
  if (m_name != nullptr) m_name->SetText(name);
}

void CostView::SetCost(std::int64_t number) {
  if (m_before != nullptr) m_before->SetText(std::to_string(number));
}

void CostViewDiv::SetCost(std::int64_t before, std::int64_t after) {
  CostView::SetCost(before);
  if (m_after != nullptr) m_after->SetText(std::to_string(after));
}

void CostViewDiv::ChangeAfterTextColor(engine::Color color) {
  if (m_after != nullptr) m_after->SetColor(color);
}

void CostViewDivWithSlider::SetCost(std::int64_t min, std::int64_t now, std::int64_t max) {
  CostViewDiv::SetCost(now, max);
  if (m_slider == nullptr) return;
  // The range goes in before the value, so that now is placed within the new bounds and not the
  // old ones.
  m_slider->SetMinValue(static_cast<float>(min));
  m_slider->SetMaxValue(static_cast<float>(max));
  m_slider->SetValueWithoutNotify(static_cast<float>(now));
}
