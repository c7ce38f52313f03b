/*
 * Counts and logs each request for the dialog, then builds an empty page on a new object and hands
 * it to the callback before Create returns.
 */
#include "shop/standins/ShopItemSaleDialogStandIn.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

void ShopItemSaleDialogStandIn::Create(std::function<void(engine::Ref<WindowCreatePage>)> onCreated) {
  ++m_created;
  engine::Debug::LogWarning(std::string("shop: the item-sale dialog (") + PrefabPath + ") is not built yet");
  engine::Ref<engine::GameObject> obj = engine::GameObject::Create("ShopItemSaleDialogStandIn");
  engine::Ref<WindowCreatePage> page = obj->AddComponent<ShopItemSalePageStandIn>();
  if (onCreated) onCreated(page);
}
