#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Canvas.h"
#include "shop/list/cShopListItemStamina.h"
#include "ui/pages/WindowCreatePage.h"

class CoroutineRunner;

// The stamina recovery list: a row for stones, then one per held stamina potion kind.
class WindowPurchaseStaminaPage : public WindowCreatePage {
 public:
  static constexpr const char* PrefabPath = "UI/Stamina/StaminaRecoveryItemList.prefab";
  static constexpr int ShortageOrder = 1400;

  // Creates the list, sets it up at this order and opens it with the panel under the main parent.
  static std::shared_ptr<CoroutineRunner> Open(int orderInLayer);

  void Setup(int orderInLayer);
  void OnUseButton(const std::shared_ptr<cIconKeysDataWallet>& wallet, int price);
  const std::vector<engine::Ref<cShopListItemStamina>>& Rows() const { return m_rows; }

  engine::Ref<cShopListItemStamina> m_staminaContentOrigin;
  engine::Ref<engine::Transform> m_contents;
  engine::Ref<engine::Canvas> canvas;

 private:
  std::vector<engine::Ref<cShopListItemStamina>> m_rows;
};
