#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "foundation/sound/cSoundVolumeSaveData.h"
#include "foundation/widgets/buttons/cToggleButtonBase.h"

// The options widget of one sound type: slider, minus and plus buttons and a mute toggle. The
// setting is shared with the caller; every change reaches the update action through the slider.
class cSoundVolumeChanger : public engine::Cloneable<cSoundVolumeChanger> {
 public:
  using UpdateAction = std::function<void(const cSoundVolumeSaveData&)>;

  void Setup(std::shared_ptr<cSoundVolumeSaveData> saveData, UpdateAction updateAction);
  float GetSliderValue() const;

  void OnMuteButton(bool pressed, int id = 0);
  void OnPlusButton();
  void OnMinusButton();
  void OnSliderValueChange(float value);

  float m_plusButtonStepValue = 1.f;
  float m_minusButtonStepValue = 1.f;
  engine::Ref<engine::Slider> m_slider;
  float m_rate = 0.1f;
  engine::Ref<cToggleButtonBase> m_muteButton;
  engine::Ref<engine::Button> m_minusButton;
  engine::Ref<engine::Button> m_plusButton;

 protected:
  void Start() override;

 private:
  void SetSliderValue(float value);
  std::shared_ptr<cSoundVolumeSaveData> m_savedata;
  UpdateAction m_updateAction;
};
