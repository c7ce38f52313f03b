/*
 * Shows an invitation to a first stone purchase and moves the current scene to the shop on
 * request. Open loads the window, sets its canvas order, fills portrait and message, shows it and
 * then reports to the caller. The order kept in m_baseOrder is shared by the canvas and the
 * portrait, so it has to be settled before Setup runs.
 */
#include "shop/stepup/ShopFirstPurchaseInductionWindow.h"

#include "account/battle/GameDataBuilders.h"
#include "account/battle/PlayerData.h"
#include "account/states/shop/eShopWindowType.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "boot/jumps/StateCommandKinds.h"
#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/pages/WindowPageManager.h"

std::shared_ptr<CoroutineRunner> ShopFirstPurchaseInductionWindow::Open(Callback onComplete, int orderInLayer) {
  return WindowPageManager::CreateWindowAsync<ShopFirstPurchaseInductionWindow>(
      PrefabPath,
      [onComplete = std::move(onComplete), orderInLayer](engine::Ref<ShopFirstPurchaseInductionWindow> window) {
        // When no window arrives, onComplete is not called either.
        if (window == nullptr) return;
        // This comes before Setup because the portrait is created with m_baseOrder; the other way
        // round it would take the default order.
        window->SetupCanvasOrder(orderInLayer);
        window->Setup();
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(window), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::TopPopup);
        }
        if (onComplete) onComplete(window);
      },
      CanvasCoverManager::Type::None, true);
}

void ShopFirstPurchaseInductionWindow::Start() {
  WindowCreatePage::Start();
  engine::Ref<ShopFirstPurchaseInductionWindow> self(this);
  // The portrait's object is destroyed when closing starts, not once it has finished.
  AddStartCloseFunction([self] {
    if (self != nullptr && self->m_unitStandingPicture != nullptr) self->m_unitStandingPicture->DestroyObject();
  });
}

void ShopFirstPurchaseInductionWindow::SetupCanvasOrder(int orderInLayer) {
  // Only negative values fall back: -1 becomes 1052, while 0 stays 0.
  m_baseOrder = orderInLayer < 0 ? DefaultOrder : orderInLayer;
  if (m_canvasOrder != nullptr) m_canvasOrder->SetupUICanvas(m_baseOrder);
}

void ShopFirstPurchaseInductionWindow::Setup() {
  std::shared_ptr<PlayerData> unit = GameDataBuilders::CreatePlayerData(TARGET_UNIT_ID);
  if (unit == nullptr) {
    // Without the guide unit the window still invites, without portrait or name.
    engine::Debug::LogError("ShopFirstPurchaseInductionWindow: no unit " + std::to_string(TARGET_UNIT_ID));
    // The message is still filled in, with an empty name in its placeholder.
    SetupMessage("");
    return;
  }
  CreateStandPicture(unit->ResourceId());
  SetupMessage(unit->FullName());
}

void ShopFirstPurchaseInductionWindow::CreateStandPicture(int resourceId) {
  if (m_unitStandingPicture == nullptr) return;
  // Setup passes on the picture's resource, style and order before CreateCharacter starts it with
  // the In animation.
  m_unitStandingPicture->Setup(resourceId, CharacterType::DrawIllust::Normal, m_baseOrder);
  m_unitStandingPicture->CreateCharacter(eStandPictureAnimType::In, nullptr);
}

void ShopFirstPurchaseInductionWindow::SetupMessage(const std::string& presentName) {
  const MessageData message = cMessageExpand::GetMessage(eMessage::SHOP_FIRST_PURCHASE_INDUCTION, {presentName});
  if (m_messageTitle != nullptr) m_messageTitle->SetText(message.title());
  if (m_messageText != nullptr) m_messageText->SetText(message.message());
}

// Needs a current scene, since the move is a state change carried out by that scene. Without one
// it logs an error and the window stays as it is.
void ShopFirstPurchaseInductionWindow::OnOpenShopFirstPurchase() {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
  if (scene == nullptr) {
    engine::Debug::LogError("ShopFirstPurchaseInductionWindow: no scene to move to the shop in");
    return;
  }
  auto cmd = std::make_shared<ShopStateCmd>();
  // The command names the stone page and the tab to select there; it is filled completely before
  // the scene receives it.
  cmd->m_windowType = eShopWindowType::StonePage;
  cmd->m_shopTabId = SELECT_SHOP_TAB;
  cmd->m_shopItemId = 0;
  scene->ChangeState(cmd);
}
