#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// A cost display: an icon, a name and a number. Labels that are not there are skipped.
class CostView : public engine::Cloneable<CostView> {
 public:
  void SetIcon(const std::string& path);
  void SetName(const std::string& name);
  void SetCost(std::int64_t number);

  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::Text> m_name;
  engine::Ref<engine::Text> m_before;
};

// A cost before and after a change.
class CostViewDiv : public engine::Cloneable<CostViewDiv, CostView> {
 public:
  using CostView::SetCost;
  void SetCost(std::int64_t before, std::int64_t after);
  void ChangeAfterTextColor(engine::Color color);

  engine::Ref<engine::Text> m_after;
};

// Now and maximum with a gauge from min to max (the header's stamina gauge).
class CostViewDivWithSlider : public engine::Cloneable<CostViewDivWithSlider, CostViewDiv> {
 public:
  using CostViewDiv::SetCost;
  void SetCost(std::int64_t min, std::int64_t now, std::int64_t max);

  engine::Ref<engine::Slider> m_slider;
};

class CostViewWithButton : public engine::Cloneable<CostViewWithButton> {
 public:
  void Setup(std::function<void()> callback) { m_callback = std::move(callback); }
  // The button's press.
  void OnButton() {
    if (m_callback) m_callback();
  }

  engine::Ref<engine::Button> m_button;

 private:
  std::function<void()> m_callback;
};
