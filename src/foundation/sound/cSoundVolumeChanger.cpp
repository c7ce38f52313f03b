/*
 * Keeps a slider, two step buttons and a mute toggle in line with one shared volume setting. The
 * buttons change the setting and then move the slider; the slider's change event is what calls the
 * update action, so a move that raises no event reports nothing.
 */
#include "foundation/sound/cSoundVolumeChanger.h"

#include <algorithm>

void cSoundVolumeChanger::Start() {
  // The handlers test this reference at each event, so one that finds it null is dropped.
  engine::Ref<cSoundVolumeChanger> self(this);
  if (m_muteButton != nullptr) {
    m_muteButton->SetPressEvent([self](bool pressed, int id) {
      if (self != nullptr) self->OnMuteButton(pressed, id);
    });
  }
  if (m_slider != nullptr) {
    m_slider->onValueChanged().AddListener([self](float value) {
      if (self != nullptr) self->OnSliderValueChange(value);
    });
  }
}

void cSoundVolumeChanger::Setup(std::shared_ptr<cSoundVolumeSaveData> saveData, UpdateAction updateAction) {
  m_savedata = saveData != nullptr ? std::move(saveData) : std::make_shared<cSoundVolumeSaveData>();
  if (m_muteButton != nullptr) m_muteButton->Setup(m_savedata->mute, 0);
  // The slider is placed before the new action is stored, so this move is not reported to the new
  // action.
  SetSliderValue(GetSliderValue());
  m_updateAction = std::move(updateAction);
  OnMuteButton(m_savedata->mute);
}

float cSoundVolumeChanger::GetSliderValue() const {
  // Dividing by a zero m_rate is avoided here. A rate of 0.5 with m_rate 0.1 gives slider value 5.
  if (m_savedata == nullptr || m_savedata->mute || m_rate == 0.f) return 0.f;
  return m_savedata->volume_rate / m_rate;
}

void cSoundVolumeChanger::SetSliderValue(float value) {
  if (m_slider != nullptr) m_slider->SetValue(value);
}

void cSoundVolumeChanger::OnMuteButton(bool pressed, int) {
  if (m_savedata == nullptr) return;
  // Must be set before the slider moves to 0, or OnSliderValueChange would overwrite the kept rate
  // with 0.
  m_savedata->mute = pressed;
  const bool unlocked = !pressed;
  if (m_slider != nullptr) m_slider->SetInteractable(unlocked);
  if (m_minusButton != nullptr) m_minusButton->SetInteractable(unlocked);
  if (m_plusButton != nullptr) m_plusButton->SetInteractable(unlocked);
  SetSliderValue(GetSliderValue());
}

void cSoundVolumeChanger::OnPlusButton() {
  if (m_savedata == nullptr || m_savedata->mute) return;
  // The limit is in rate units: a slider maximum of 10 at m_rate 0.1 gives 1.0.
  const float top = m_slider != nullptr ? m_slider->maxValue() * m_rate : 1.f;
  m_savedata->volume_rate = std::min(m_savedata->volume_rate + m_rate * m_plusButtonStepValue, top);
  SetSliderValue(GetSliderValue());
}

void cSoundVolumeChanger::OnMinusButton() {
  if (m_savedata == nullptr || m_savedata->mute) return;
  const float bottom = m_slider != nullptr ? m_slider->minValue() * m_rate : 0.f;
  m_savedata->volume_rate = std::max(m_savedata->volume_rate - m_rate * m_minusButtonStepValue, bottom);
  SetSliderValue(GetSliderValue());
}

void cSoundVolumeChanger::OnSliderValueChange(float value) {
  if (m_savedata == nullptr) return;
  if (!m_savedata->mute) m_savedata->volume_rate = m_rate * value;
  if (m_updateAction) m_updateAction(*m_savedata);
}
