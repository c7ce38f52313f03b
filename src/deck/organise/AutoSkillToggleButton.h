#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

// The auto-skill switch of a deck slot. A switch that cannot be toggled always shows off, half
// transparent, and takes no touches.
class AutoSkillToggleButton : public engine::Cloneable<AutoSkillToggleButton> {
 public:
  static constexpr float DisabledAlpha = 0.5f;

  engine::Ref<engine::Image> onImage;
  engine::Ref<engine::Image> offImage;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  bool IsOn = false;
  std::function<void()> OnClick;

  void Setup(bool isOn, bool canToggle);
  void OnToggleButton();
  bool CanToggle() const { return m_canToggle; }

 private:
  bool m_canToggle = false;
};
