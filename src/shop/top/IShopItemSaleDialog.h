#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "ui/pages/WindowCreatePage.h"

// The item-sale dialog as the shop top page opens it in its section area.
class IShopItemSaleDialog {
 public:
  static constexpr const char* kServiceName = "shop item-sale dialog";
  static constexpr const char* PrefabPath = "UI/Shop/Shop_ItemSaleDialog.prefab";
  virtual ~IShopItemSaleDialog() = default;
  // Creates the dialog with its close button hidden and set up; none when it cannot be made.
  virtual void Create(std::function<void(engine::Ref<WindowCreatePage>)> onCreated) = 0;
  // Plays the dialog's in-shop entry animation.
  virtual void PlayShopPageAnimation(const engine::Ref<WindowCreatePage>& dialog) = 0;
};
