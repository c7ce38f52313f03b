#pragma once

#include <functional>
#include <vector>

#include "engine/assets/TemplateEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

// The arrows offered at a fork, one per way, pooled across forks.
class SugorokuBranchSelector : public engine::Cloneable<SugorokuBranchSelector> {
 public:
  engine::Ref<engine::Transform> m_arrowTemplate;
  engine::TemplateEvent m_onShow;
  engine::TemplateEvent m_onHide;

  // The arrow's rotation about the view axis, degrees: the signed angle from +x to the direction
  // (board y grows upwards, so a way straight down gives -90); 0 for a direction of no length.
  static float ArrowAngle(engine::Vector2 direction);

  void Setup(const std::vector<engine::Vector2>& directions, std::function<void(int)> onSelectAction);
  void Hide();
  void OnArrowClick(engine::Ref<engine::Transform> arrow);
  bool IsShow() const { return m_isShow; }
  const std::vector<engine::Ref<engine::Transform>>& Arrows() const { return m_arrows; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Ref<engine::Transform>> m_arrows;
  std::function<void(int)> m_onSelectAction;
  bool m_isShow = false;
};
