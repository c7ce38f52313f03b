#pragma once

#include <memory>

#include "foundation/screen/CanvasOrderController.h"
#include "ui/pages/WindowCreatePage.h"
#include "unit/detail/cUnitParamsView.h"

class CoroutineRunner;
class PlayerData;

// The unit's parameters now beside the bonus its level buff gives.
class cUnitLvBuffBonusPopup : public WindowCreatePage {
 public:
  static constexpr const char* kPrefabPath = "UI/Unit/Unit_LvBuffBonusPopup.prefab";

  // Creates, sets up and opens the popup under the parent; returns the creation task.
  static std::shared_ptr<CoroutineRunner> Open(std::shared_ptr<PlayerData> playerData, int orderInLayer, int parentType);
  void Setup(const PlayerData* playerData, int orderInLayer);

  engine::Ref<CanvasOrderController> m_orderController;
  engine::Ref<cUnitParamsView> m_currentParamsView;
  engine::Ref<cUnitParamsView> m_diffParamsView;
};
