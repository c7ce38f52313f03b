/*
 * Opens the exchange window for one owned unit and replaces the steps of the base exchange dialog
 * that differ for it. Open looks up the unit, then runs the inherited Setup, which draws the
 * points through the SetupPriceCount override. The overrides share m_targetUnit, so it has to be
 * set before Setup. A press on the exchange button runs the base class's checks and ends in
 * ActionPurchaseShopItem here, which sends the unit's InvId in place of a quantity.
 */
#include "shop/exchange/WindowExchangeAwakePointDetail.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/mirror/UserData.h"
#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/shop/cShopDataTable.h"
#include "server/access/ServerAccessManager.h"
#include "ui/icons/data/cIconKeysDataUnit.h"
#include "ui/pages/WindowPageManager.h"

namespace {
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}
}  // namespace

std::shared_ptr<CoroutineRunner> WindowExchangeAwakePointDetail::Open(ParentType parentType, int sortingOrder, int shopId,
                                                                      int targetUnitId, AwakePointCallback callback) {
  return WindowPageManager::CreateWindowAsync<WindowExchangeAwakePointDetail>(
      kAwakePointPrefabPath,
      [=](engine::Ref<WindowExchangeAwakePointDetail> window) {
        if (window == nullptr) return;
        window->SetupCanvas(sortingOrder + 50);
        window->m_targetUnit = UserData::Instance()->GetPossUnitFromInvId(targetUnitId);
        // Without the unit the window is destroyed before OpenPage, and the callback is not
        // called.
        if (window->m_targetUnit == nullptr) {
          engine::Debug::LogError("shop: no owned unit " + std::to_string(targetUnitId) + " to raise the awakening of");
          engine::Destroy(window->gameObject());
          return;
        }
        // IsPurchase keeps its default of false here, so the base Setup does not swap the exchange
        // button for the purchase button.
        window->Setup(shopId);
        if (auto pages = WindowPageManager::Instance())
          pages->OpenPage(engine::Ref<WindowPage>(window), WindowPageManager::Adjunct::PanelBack,
                          static_cast<WindowPageManager::ParentType>(parentType));
        if (callback) callback(window);
      },
      CanvasCoverManager::Type::None, true);
}

// Icon and name come from the unit, while the description stays the product's own text.
void WindowExchangeAwakePointDetail::SetupItemData(const cShopData& shopData) {
  if (m_targetUnit == nullptr) return;
  auto icon = std::make_shared<cIconKeysDataUnit>(
      eIconType::PictureUnit, GameDataBuilders::CreatePlayerData(m_targetUnit->CharaId), m_targetUnit->InvId);
  if (m_icon != nullptr) m_icon->Setup(icon);
  SetText(m_itemName, icon->IconName());
  SetText(m_itemDescription, shopData.text);
  SetText(m_itemPoss,
          cMessageExpand::GetMessage(eMessage::SHOP_COMMMA_NUMBER, {int64_t{m_targetUnit->MaxAwakingCost}}).message());
}

std::shared_ptr<cIconKeysData> WindowExchangeAwakePointDetail::SetupPriceItem(const cShopData& shopData) {
  if (m_slider != nullptr) m_slider->SetValue(1.f);
  return WindowExchangeDetail::SetupPriceItem(shopData);
}

// Each exchange counts as one point: with 2 points now and a quantity of 1 the texts read 2 and 3.
void WindowExchangeAwakePointDetail::SetupPriceCount(int64_t purchaseNum) {
  WindowExchangeDetail::SetupPriceCount(purchaseNum);
  if (m_targetUnit == nullptr) return;
  SetText(m_awakePointBeforeText, std::to_string(m_targetUnit->MaxAwakingCost));
  SetText(m_awakePointAfterText, std::to_string(purchaseNum + m_targetUnit->MaxAwakingCost));
}

void WindowExchangeAwakePointDetail::ActionPurchaseShopItem() {
  engine::Ref<ServerAccessManager> server = ServerAccessManager::Instance();
  if (server == nullptr || m_targetUnit == nullptr) {
    engine::Debug::LogError("shop: no server access to exchange product " + std::to_string(m_shopId));
    return;
  }
  engine::Ref<WindowExchangeAwakePointDetail> self(this);
  server->ExchangeAwakePoint(
      m_shopId, m_targetUnit->InvId,
      [self](std::shared_ptr<ServerData::ResponseDataBase>) {
        // The window may be gone before the reply; then neither Close nor the completion callback
        // runs.
        if (self == nullptr) return;
        // Copied out before Close, so the call below no longer reads the window.
        auto done = self->OnCompleteExchangeEvent;
        self->Close();
        // One exchange raises the points by one, whatever the slider shows.
        if (done) done(1);
      },
      nullptr);
}
