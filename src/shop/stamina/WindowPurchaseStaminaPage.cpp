/*
 * Lists the means of recovering stamina and leads from a chosen row to the next window. Open
 * creates the page and runs Setup, which gathers the entries, copies the template row for each and
 * hands it a callback into OnUseButton. That method sends a player short of stones to the shop by
 * way of a popup, and opens the amount page for the chosen wallet in the other cases.
 */
#include "shop/stamina/WindowPurchaseStaminaPage.h"

#include "account/possessions/cWalletManager.h"
#include "account/states/shop/eShopWindowType.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "shop/stamina/WindowPurchaseStaminaChargePage.h"
#include "shop/window/WindowPurchaseBase.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// Gives null when the icon data made for the wallet is of another type, so callers have to check
// the result.
std::shared_ptr<cIconKeysDataWallet> WalletIcon(const cWalletManager& wallets, std::string_view category,
                                                std::string_view name) {
  return std::dynamic_pointer_cast<cIconKeysDataWallet>(WalletIcons::CreateIconData(wallets, category, name));
}

}  // namespace

std::shared_ptr<CoroutineRunner> WindowPurchaseStaminaPage::Open(int orderInLayer) {
  return WindowPageManager::CreateWindowAsync<WindowPurchaseStaminaPage>(
      PrefabPath,
      [orderInLayer](engine::Ref<WindowPurchaseStaminaPage> page) {
        if (page == nullptr) return;
        page->Setup(orderInLayer);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::None, true);
}

// Meant to run once per page: rows are appended to m_rows and earlier ones are not removed.
void WindowPurchaseStaminaPage::Setup(int orderInLayer) {
  if (canvas != nullptr) canvas->SetSortingOrder(orderInLayer);
  auto wallets = cWalletManager::Instance();
  if (wallets == nullptr) {
    engine::Debug::LogError("stamina recovery: no wallet manager; the list stays empty");
    return;
  }
  std::vector<std::shared_ptr<cIconKeysDataWallet>> entries;
  // Stones come first and are listed whatever amount is held, since OnUseButton deals with a
  // shortage.
  if (auto stone = WalletIcon(*wallets, cWalletManager::WalletCategory_Point, "stone")) entries.push_back(stone);
  for (const std::string& key : wallets->GetPossessKeys(cWalletManager::StaminaPotion)) {
    auto potion = WalletIcon(*wallets, cWalletManager::StaminaPotion, key);
    // The category alone does not decide: a held key is listed only if its potion_type is
    // "stamina".
    if (potion != nullptr && potion->WalletData != nullptr && potion->WalletData->Data.potion_type == "stamina") {
      entries.push_back(potion);
    }
  }
  if (m_staminaContentOrigin == nullptr) {
    engine::Debug::LogError("stamina recovery: the list template has no row");
    return;
  }
  engine::Ref<WindowPurchaseStaminaPage> self(this);
  for (const auto& entry : entries) {
    // Without a contents node the rows hang directly under the page.
    auto row = engine::Instantiate(m_staminaContentOrigin, m_contents != nullptr ? m_contents.get() : transform());
    if (row == nullptr) continue;
    row->Setup(
        entry,
        [self](const std::shared_ptr<cIconKeysDataWallet>& wallet, int price) {
          if (self != nullptr) self->OnUseButton(wallet, price);
        },
        orderInLayer);
    // Switched on after Setup has filled the row, whatever active state the copied template had.
    row->gameObject()->SetActive(true);
    m_rows.push_back(row);
  }
}

// Takes the price from the row that was pressed and compares it with the amount held now, not the
// amount when the list was built.
void WindowPurchaseStaminaPage::OnUseButton(const std::shared_ptr<cIconKeysDataWallet>& wallet, int price) {
  if (wallet == nullptr || wallet->WalletData == nullptr) return;
  const cWalletData& data = *wallet->WalletData;
  auto wallets = cWalletManager::Instance();
  // A missing wallet manager counts as holding nothing.
  const int64_t held = wallets != nullptr ? wallets->GetValue(data.Category(), data.Name()) : 0;
  // Only stones are checked here: at a price of 100, holding 80 opens the shortage popup and
  // holding 100 goes on to the amount page. For potions the amount page limits the count by what
  // is held.
  if (data.Category() == cWalletManager::WalletCategory_Point && data.Name() == "stone" && held < price) {
    engine::Ref<WindowPurchaseStaminaPage> self(this);
    const std::string name =
        wallets != nullptr ? wallets->GetWalletName(data.Category(), data.Name()).value_or(data.Name()) : data.Name();
    WindowMessagePopupManager::OpenNotEnoughWallet(
        ShortageOrder, name,
        [self] {
          // The list is closed before the scene is asked for its active order, which then places
          // the shop window. Without a changer or a scene the order is 0.
          if (self != nullptr) self->Close();
          int order = 0;
          if (auto changer = SceneChanger::Instance()) {
            if (auto scene = changer->GetNowScene()) order = scene->GetActiveOrderInLayer();
          }
          WindowPurchaseBase::Open(WindowPageController::ParentType::Main, order,
                                   static_cast<int>(eShopWindowType::StonePage), nullptr, true,
                                   WindowPurchaseBase::PurchaseWindowType::BasicPage);
        },
        nullptr, nullptr);
    return;
  }
  WindowPageManager::CreateWindowAsync<WindowPurchaseStaminaChargePage>(
      WindowPurchaseStaminaChargePage::PrefabPath,
      [wallet](engine::Ref<WindowPurchaseStaminaChargePage> page) {
        if (page == nullptr) return;
        page->Setup(wallet);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(page), WindowPageManager::Adjunct::PanelBack,
                          WindowPageManager::ParentType::Main);
        }
      },
      CanvasCoverManager::Type::None, true);
}
