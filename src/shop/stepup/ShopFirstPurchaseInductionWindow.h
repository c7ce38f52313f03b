#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "foundation/screen/CanvasOrderController.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/widgets/standing/StandingPicture.h"

class CoroutineRunner;

// Invites the player to a first purchase of stones: a guide unit's portrait, a message, and a
// button that moves to the shop's stone page.
class ShopFirstPurchaseInductionWindow : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Shop/Shop_FirstPurchaseInductionWindow.prefab";
  static constexpr int TARGET_UNIT_ID = 69;
  static constexpr int SELECT_SHOP_TAB = 101;
  static constexpr int DefaultOrder = 1052;
  using Callback = std::function<void(engine::Ref<ShopFirstPurchaseInductionWindow>)>;

  // Dropped when the menu state changes before the window has loaded.
  static std::shared_ptr<CoroutineRunner> Open(Callback onComplete, int orderInLayer);

  void Setup();
  // A negative order takes the default.
  void SetupCanvasOrder(int orderInLayer);
  void CreateStandPicture(int resourceId);
  void SetupMessage(const std::string& presentName);
  void OnOpenShopFirstPurchase();

  int BaseOrder() const { return m_baseOrder; }

  // Set on the screen template.
  engine::Ref<StandingPicture> m_unitStandingPicture;
  engine::Ref<CanvasOrderController> m_canvasOrder;
  engine::Ref<engine::Text> m_messageTitle;
  engine::Ref<engine::Text> m_messageText;

 protected:
  void Start() override;

 private:
  int m_baseOrder = DefaultOrder;
};
