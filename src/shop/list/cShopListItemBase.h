#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/messages/eMessage.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "masterdata/shop/ShopDataBase.h"
#include "ui/icons/cells/IconCells.h"
#include "ui/icons/data/cIconKeysData.h"
#include "ui/pages/WindowPageController.h"
#include "ui/scroll/ExpandButton.h"

class cShopData;

// One product row of a shop list: name, description, price and stock, and the purchase button
// with its grey-out state. A greyed-out button still takes taps and reports why it is grey.
class cShopListItemBase : public engine::Cloneable<cShopListItemBase> {
 public:
  enum class eGrayOutStatus : int { None = 0, Limit = 1, NotEnough = 2 };
  using ShopAction = std::function<void(const cShopData&)>;
  using GrayOutAction = std::function<void(const cShopData&, eGrayOutStatus)>;
  using IconAction = std::function<void(const std::shared_ptr<cIconKeysData>&)>;

  virtual void Setup(ShopDataBase::Category category, int key, eMessage ShopPriceView);
  // The product icon from a wallet category and name; a unit shows as a unit icon.
  virtual void SetupIcon(const std::string& category, const std::string& walletName);
  // A unit opens its detail window (view only), anything else its simple detail.
  virtual void OnIconSelect(const std::shared_ptr<cIconKeysData>& icon);
  void SetPurchaseAction(ShopAction action) { m_PurchaseAction = std::move(action); }
  void SetInfoAction(ShopAction action) { m_InfoAction = std::move(action); }
  void SetGrayOutAction(GrayOutAction action) { m_grayOutAction = std::move(action); }
  void SetButtonInteractable(bool interactable, eGrayOutStatus status);
  void OnPurchaseButton();
  void OnInfoButton();
  // Opens the step-up window of the row's product where m_stepupFunc says, else on the top
  // pop-ups above the scene.
  void OnStepupButton();
  // A fast toast; replaces one the row still shows.
  void ShowToast(const std::string& message);

  // The product as it is now; null when the row shows no product.
  const cShopData* ShopData() const;
  eGrayOutStatus GrayOutStatus() const { return m_grayOutStatus; }
  int ShopKey() const { return m_ShopKey; }

  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<ShopItemIcon> m_shopMainItemIcon;
  engine::Ref<engine::Text> m_itemName;
  engine::Ref<engine::Text> m_itemDescription;
  engine::Ref<engine::Text> m_itemCost;
  engine::Ref<engine::GameObject> m_itemStockDrawRoot;
  engine::Ref<engine::Text> m_itemBuyLimitNumber;
  engine::Ref<engine::Text> m_remainingNumber;
  engine::Ref<ExpandComponent::ExpandButton> m_purchaseButton;
  engine::Ref<engine::GameObject> m_disabledObject;
  engine::Ref<engine::Text> m_priceItemName;
  engine::Ref<engine::Text> m_priceItemCurrency;
  engine::Ref<engine::GameObject> m_itemNumBg;
  engine::Ref<engine::Text> m_itemNumText;
  engine::Ref<engine::Image> m_badgeImage;
  engine::Ref<engine::GameObject> m_daysLeftRoot;
  engine::Ref<engine::Text> m_daysLeftText;
  engine::Ref<engine::Text> m_soldOutImage;
  engine::Ref<engine::GameObject> m_stepupDrawRoot;
  engine::Ref<engine::Text> m_stepupCountCurrentText;
  engine::Ref<engine::Text> m_stepupCountMaxText;
  engine::Ref<engine::Button> m_stepupButton;
  engine::Ref<ToastFastObject> m_toast;

  // Replaces the row's own icon handler when set.
  IconAction OnIconSelectAction;
  // Where the step-up window opens: parent type and the caller's sorting order.
  std::function<std::pair<WindowPageController::ParentType, int>()> m_stepupFunc;

  const std::string& BadgePath() const { return m_badgePath; }

 protected:
  // Shows the icon-key object in the icon cell; taps go to OnIconSelectAction or OnIconSelect.
  void ShowIcon(const engine::Ref<cIconBase>& cell, std::shared_ptr<cIconKeysData> data);
  // A unit's icon-key object rebuilt over its battle data; anything else unchanged.
  static std::shared_ptr<cIconKeysData> WithUnitData(std::shared_ptr<cIconKeysData> data);

 private:
  void SetupBuyButtonInteractable(const cShopData& shop);
  void SetupBadge(const cShopData& shop);
  void SetupDaysLeft(const cShopData& shop);
  void SetupStepup(const cShopData& shop);
  // A reward is an EX-skill key whose skill slot is already open.
  static bool HasUnusableExSkillKey(const cShopData& shop);

  ShopAction m_PurchaseAction;
  ShopAction m_InfoAction;
  GrayOutAction m_grayOutAction;
  ShopDataBase::Category m_Category = ShopDataBase::Category::None;
  int m_ShopKey = 0;
  bool m_isHasSkin = false;
  std::string m_badgePath;
  eGrayOutStatus m_grayOutStatus = eGrayOutStatus::None;
};
