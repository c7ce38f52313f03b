#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/views/CostView.h"

// The compact header: any subset of level, stamina, gold and stones, each a set of objects shown
// for one header-type flag, and a holder for objects a page lends it.
class cHeaderSimple : public engine::Behaviour {
 public:
  // The screen object shown while the header type has the flag.
  struct ViewSet {
    int m_type = 0;
    engine::Ref<engine::GameObject> m_obj;
  };

  void Setup();
  // For every flag whose presence differs between before and after, shows or hides its view sets.
  void ShowView(int before, int after);
  void AddAdvanceView(const std::vector<engine::Ref<engine::GameObject>>& objs);
  void RemoveAdvanceView();
  // Level, experience and stamina from the account mirror.
  void UpdateAccount();
  // Gold and stones for the changed wallets of category "point"; other wallets are ignored.
  void UpdateWallets(const std::vector<std::pair<std::string, std::string>>& changed);
  void Refresh();

  // Screen set-up.
  void AddViewSet(int flag, engine::Ref<engine::GameObject> view) { m_viewSets.push_back({flag, std::move(view)}); }
  void SetAdvanceViewAnchor(engine::Ref<engine::Transform> anchor) { m_advanceView = anchor; }
  const std::vector<engine::Ref<engine::GameObject>>& AdvanceViews() const { return m_advanceViews; }

  engine::Ref<engine::Text> m_userLevel;
  engine::Ref<engine::Slider> m_expBar;
  engine::Ref<CostViewDivWithSlider> m_stamina;
  engine::Ref<CostView> m_gold;
  engine::Ref<CostView> m_stone;
  engine::Ref<engine::Transform> m_advanceView;
  std::vector<ViewSet> m_viewSets;

 private:
  std::vector<engine::Ref<engine::GameObject>> m_advanceViews;
};
