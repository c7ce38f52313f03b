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
  // A copied row shows on its own labels, not on the original's.
  void OnCloned(const engine::CloneMap& map) override {
    m_icon = map(m_icon);
    m_name = map(m_name);
    m_before = map(m_before);
  }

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
  void OnCloned(const engine::CloneMap& map) override {
    CostView::OnCloned(map);
    m_after = map(m_after);
  }

  engine::Ref<engine::Text> m_after;
};

// Now and maximum with a gauge from min to max (the header's stamina gauge).
class CostViewDivWithSlider : public engine::Cloneable<CostViewDivWithSlider, CostViewDiv> {
 public:
  using CostViewDiv::SetCost;
  void SetCost(std::int64_t min, std::int64_t now, std::int64_t max);
  void OnCloned(const engine::CloneMap& map) override {
    CostViewDiv::OnCloned(map);
    m_slider = map(m_slider);
  }

  engine::Ref<engine::Slider> m_slider;
};

class CostViewWithButton : public engine::Cloneable<CostViewWithButton> {
 public:
  void Setup(std::function<void()> callback) { m_callback = std::move(callback); }
  // The button's press.
  void OnButton() {
    if (m_callback) m_callback();
  }
  void OnCloned(const engine::CloneMap& map) override { m_button = map(m_button); }

  engine::Ref<engine::Button> m_button;

 private:
  std::function<void()> m_callback;
};
