#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// A slider from 1 to a maximum with plus and minus buttons.
class UseCountSliderView : public engine::Cloneable<UseCountSliderView> {
 public:
  void Setup(int maxCount, std::function<void(int)> onValueChanged);
  // The slider value to the nearest integer, a half to the even neighbour.
  int UseCount() const;
  void OnPlusClick();
  void OnMinusClick();
  void OnSliderValueChange(float value);
  void UpdateUseCount(int num);
  void UpdateUsableCount(int num);

  engine::Ref<engine::Slider> m_slider;
  engine::Ref<engine::Text> m_useCountText;
  engine::Ref<engine::Text> m_usableCountText;

 protected:
  void Start() override;

 private:
  static int Round(float v);
  std::function<void(int)> m_onValueChanged;
  bool m_listening = false;
  // Range changes of the set-up clamp the value; they notify nobody.
  bool m_settingUp = false;
};
