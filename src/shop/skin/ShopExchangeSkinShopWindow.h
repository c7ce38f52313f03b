/*
 * Declares a window that comes in two forms, one for buying and one for viewing, each with its own
 * prefab and static opener. The openers fill a created window through Setup or
 * SetupViewOnlyWindow, and both of those share ShowSkin for the portrait and texts. The widget
 * references are null-checked before use, so a prefab may leave some of them unset.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/screen/CanvasOrderController.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "shop/exchange/ShopPriceItemDetail.h"
#include "ui/pages/WindowCreatePage.h"
#include "ui/scroll/ExpandButton.h"
#include "ui/widgets/standing/StandingPicture.h"

class CoroutineRunner;
class cShopData;

// A unit skin that a shop product sells: the unit's portrait in that skin, the skin's name and
// description, the price and a buy or exchange button; also shown without price or buttons.
class ShopExchangeSkinShopWindow : public WindowCreatePage {
 public:
  static constexpr const char* kPrefabPath = "UI/Shop/Shop_ExchangeSkinShopWindow.prefab";
  static constexpr const char* kViewOnlyPrefabPath = "UI/Shop/Shop_ExchangeViewOnlySkinShopWindow.prefab";
  // Replaces a negative order given to SetupCanvasOrder.
  static constexpr int kDefaultOrder = 1052;
  // Order of the popup that asks about an unowned unit; it is higher than kDefaultOrder.
  static constexpr int kUnitCheckOrder = 1760;
  using OnAccept = std::function<void(int)>;

  // onAccept is called with 1 from the exchange's response callback, not at the press. A missing
  // product, a grey button or a declined question never reaches it.
  static std::shared_ptr<CoroutineRunner> Open(int unit_id, int skin_id, bool isExchange, bool canPurchase,
                                               const cShopData& shopData, int orderInLayer, OnAccept onAccept);
  static std::shared_ptr<CoroutineRunner> OpenViewOnlyWindow(int unit_id, int skin_id, int orderInLayer);

  void Setup(int unit_id, int skin_id, bool isExchange, bool canPurchase, const cShopData& shopData, int orderInLayer);
  void SetupViewOnlyWindow(int unit_id, int skin_id, int orderInLayer);
  void SetupCanvasOrder(int orderInLayer);
  void CreateStandPicture(int resourceId);
  void ShowToast(const std::string& message);
  void OnExChangeButton();
  void OnPurchaseButton();

  int BaseOrder() const { return m_baseOrder; }
  const std::string& LastToast() const { return m_lastToast; }

  engine::Ref<StandingPicture> m_unitStandingPicture;
  engine::Ref<CanvasOrderController> m_canvasOrder;
  engine::Ref<engine::Text> m_messageTitle;
  engine::Ref<engine::Text> m_messageText;
  engine::Ref<engine::GameObject> m_stonePurchaseButton;
  engine::Ref<ExpandComponent::ExpandButton> m_purchaseButton;
  engine::Ref<engine::Text> m_buttonText;
  engine::Ref<ShopPriceItemDetail> m_shopPurchaseItemDetail;
  // Set by Open after Setup has run, and left empty in a view-only window, where OnExChangeButton
  // would then just close.
  std::function<void()> m_onAccept;

 protected:
  void Start() override;

 private:
  // The skin's row, its portrait and texts; false (logged) without a row.
  bool ShowSkin(int unit_id, int skin_id, int orderInLayer);
  static void Exchange(int shopId, OnAccept onAccept);

  // The toast last delivered, kept so that the next ShowToast can remove it; null until the first
  // one arrives.
  engine::Ref<ToastObject> m_toast;
  // Shared by the canvas and the portrait; written only by SetupCanvasOrder.
  int m_baseOrder = kDefaultOrder;
  std::string m_lastToast;
};
