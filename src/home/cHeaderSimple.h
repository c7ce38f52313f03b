#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/views/CostView.h"

// The compact header: any subset of level, stamina, gold and stones, each a set of objects shown
// for one header-type flag, and an anchor for objects a page lends it.
class cHeaderSimple : public engine::Behaviour {
 public:
  void Setup();
  // For every flag whose presence differs between before and after, shows or hides its view sets.
  void ShowView(int before, int after);
  void AddAdvanceView(const std::vector<engine::Ref<engine::GameObject>>& objs);
  void RemoveAdvanceView();
  void Refresh();

  // Screen set-up.
  void AddViewSet(int flag, engine::Ref<engine::GameObject> view) { m_viewSets[flag].push_back(view); }
  void SetAdvanceViewAnchor(engine::Ref<engine::Transform> anchor) { m_advanceViewAnchor = anchor; }
  engine::Ref<engine::Text> m_userLevel;
  engine::Ref<engine::Slider> m_expBar;
  engine::Ref<CostViewDivWithSlider> m_stamina;
  engine::Ref<CostView> m_gold;
  engine::Ref<CostView> m_stone;

 private:
  std::map<int, std::vector<engine::Ref<engine::GameObject>>> m_viewSets;
  engine::Ref<engine::Transform> m_advanceViewAnchor;
  std::vector<engine::Ref<engine::GameObject>> m_advanceViews;
};
