/*
 * Declares a row that keeps its icon data, price and use action from Setup, so that later notices
 * can refresh the button without the caller. Start makes the subscriptions, and a refresh before
 * Setup does nothing.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/icons/cells/cIconBase.h"
#include "ui/icons/data/cIconKeysDataWallet.h"

// One stamina recovery means (stones or a potion): held count, effect, expiry and the use button,
// kept current by the wallet and stamina notices.
class cShopListItemStamina : public engine::Cloneable<cShopListItemStamina> {
 public:
  using UseAction = std::function<void(const std::shared_ptr<cIconKeysDataWallet>&, int price)>;

  // May be called again on the same row; the new data, action and order replace the old ones.
  void Setup(std::shared_ptr<cIconKeysDataWallet> iconData, UseAction onUseButton, int orderInLayer);
  void UpdateButtonState();
  void OnPurchaseButton();
  void OnIconSelect(const std::shared_ptr<cIconKeysData>& icon);
  int StaminaPrice() const { return m_staminaPrice; }

  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<cIconBase> m_icon;
  engine::Ref<engine::Text> m_itemNum;
  engine::Ref<engine::Text> m_itemName;
  engine::Ref<engine::Text> m_itemDescription;
  engine::Ref<engine::Button> m_purchaseButton;
  engine::Ref<engine::GameObject> m_daysLeftRoot;
  engine::Ref<engine::Text> m_daysLeftText;

 protected:
  void Start() override;

 private:
  // Null until Setup, and the button state is left as it is while it or its wallet data is null.
  std::shared_ptr<cIconKeysDataWallet> m_iconData;
  UseAction m_onUseButton;
  // In units of the item itself: stones for a stone recovery, otherwise one piece.
  int m_staminaPrice = 1;
  int m_orderInLayer = 0;
};
