#pragma once

#include <functional>

#include "foundation/widgets/buttons/cToggleButtonGroup.h"
#include "home/options/OptionPageElementBase.h"

// A row of toggle buttons bound to one whole-number setting; the toggles' ids are the values.
class ToggleGroupOptionPageElement : public engine::Cloneable<ToggleGroupOptionPageElement, OptionPageElementBase> {
 public:
  using Getter = std::function<int()>;
  using Setter = std::function<void(int)>;

  void Setup(Getter getter, Setter setter, std::function<void(int)> onValueChanged);
  bool ApplyChange() override;

  void OnCloned(const engine::CloneMap& map) override { m_toggleGroup = map(m_toggleGroup); }

  engine::Ref<cToggleButtonGroup> m_toggleGroup;

 private:
  Getter m_getter;
  Setter m_setter;
};
