/*
 * Ties a slider to a count label and a callback. The plus and minus clicks only move the slider;
 * its change event comes back through OnSliderValueChange, which rounds the value, writes the
 * label and tells the callback. That path exists only once Start has attached the listener. Setup
 * writes the labels itself, since changes are ignored while it sets the range.
 */
#include "foundation/widgets/views/UseCountSliderView.h"

#include <cmath>
#include <string>

void UseCountSliderView::Start() {
  // The flag keeps a repeated Start from adding a second listener, which would report each change
  // twice.
  if (m_slider == nullptr || m_listening) return;
  m_listening = true;
  engine::Ref<UseCountSliderView> self(this);
  m_slider->onValueChanged().AddListener([self](float v) {
    if (self != nullptr) self->OnSliderValueChange(v);
  });
}

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int UseCountSliderView::Round(float v) { return static_cast<int>(std::nearbyint(v)); }

void UseCountSliderView::Setup(int maxCount, std::function<void(int)> onValueChanged) {
  m_onValueChanged = std::move(onValueChanged);
  UpdateUseCount(1);
  UpdateUsableCount(maxCount);
  if (m_slider == nullptr) return;
  m_settingUp = true;
  m_slider->SetMinValue(1.f);
  m_slider->SetMaxValue(static_cast<float>(maxCount));
  m_slider->SetValueWithoutNotify(1.f);
  m_settingUp = false;
}

int UseCountSliderView::UseCount() const { return m_slider == nullptr ? 0 : Round(m_slider->value()); }

void UseCountSliderView::OnPlusClick() {
  if (m_slider != nullptr) m_slider->SetValue(m_slider->value() + 1.f);
}

void UseCountSliderView::OnMinusClick() {
  if (m_slider != nullptr) m_slider->SetValue(m_slider->value() - 1.f);
}

void UseCountSliderView::OnSliderValueChange(float value) {
  if (m_settingUp) return;
  const int n = Round(value);
  UpdateUseCount(n);
  if (m_onValueChanged) m_onValueChanged(n);
}

void UseCountSliderView::UpdateUseCount(int num) {
  if (m_useCountText != nullptr) m_useCountText->SetText(std::to_string(num));
}

void UseCountSliderView::UpdateUsableCount(int num) {
  if (m_usableCountText != nullptr) m_usableCountText->SetText(std::to_string(num));
}
