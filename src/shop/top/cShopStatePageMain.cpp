/*
 * Runs the Shop page, turning state commands, products and category taps into one open section or
 * the item-sale dialog. Unless maintenance or a missing tab stops it, a request reaches
 * OpenAfterCurrent, which runs it at once, keeps it in m_nextOpen while a section is still
 * arriving, or closes the current window first. StartOpenShopDialog loads the section, and Adopt
 * records the arrived window in m_currentWindow until it has closed. Setup has to come before the
 * page opens, because it hooks the start of that opening. Callbacks test their reference to the
 * page before using it.
 */
#include "shop/top/cShopStatePageMain.h"

#include "account/mirror/UserData.h"
#include "boot/BaseScene.h"
#include "boot/SceneChanger.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "masterdata/shop/ShopDataBase.h"
#include "server/access/MicroMaintenance.h"
#include "shop/top/IShopItemSaleDialog.h"
#include "shop/window/WindowPurchaseBase.h"
#include "ui/pages/WindowPageManager.h"

namespace {

// New sections take their sorting order from the active scene; with no changer or no scene it
// falls back to 0.
int ActiveOrderInLayer() {
  engine::Ref<SceneChanger> changer = SceneChanger::Instance();
  engine::Ref<BaseScene> scene = changer != nullptr ? changer->GetNowScene() : nullptr;
  return scene != nullptr ? scene->GetActiveOrderInLayer() : 0;
}

bool NotViewed(eShopWindowType type) {
  auto user = UserData::Instance();
  return user != nullptr && user->ShopState.ExistsNotViewShopDataInWindowType(static_cast<int>(type));
}

}  // namespace

// Swaps the group, buttons and marks for their counterparts in the clone; otherwise the copy would
// drive the source page's widgets.
void cShopStatePageMain::OnCloned(const engine::CloneMap& map) {
  m_toggleButtonGroup = map(m_toggleButtonGroup);
  for (auto& category : m_categories) {
    category.button = map(category.button);
    category.attentionRoot = map(category.attentionRoot);
  }
}

void cShopStatePageMain::Start() {
  WindowCreatePage::Start();
  BindCategories();
}

void cShopStatePageMain::BindCategories() {
  // Both Setup and Start call this, in either order, so the flag keeps a button from joining the
  // group twice.
  if (m_categoriesBound) return;
  m_categoriesBound = true;
  for (const auto& category : m_categories) {
    if (category.attentionRoot != nullptr) category.attentionRoot->SetActive(NotViewed(category.type));
    if (m_toggleButtonGroup != nullptr && category.button != nullptr)
      m_toggleButtonGroup->Add(category.button, static_cast<int>(category.type), false);
  }
  if (m_toggleButtonGroup == nullptr) return;
  engine::Ref<cShopStatePageMain> self(this);
  m_toggleButtonGroup->SetPressEvent([self](int id) {
    if (self != nullptr) self->ToggleButtonAction(id);
  });
}

void cShopStatePageMain::Setup(std::shared_ptr<ShopStateController::StateCmd> stateCmd) {
  // A null command becomes a default one, which the deferred open can dereference and which leads
  // to the stone page.
  if (stateCmd == nullptr) stateCmd = std::make_shared<ShopStateController::StateCmd>();
  // The entry opens a section and selects its button before the page's first frame.
  BindCategories();
  engine::Ref<cShopStatePageMain> self(this);
  AddStartOpenFunction([self, stateCmd] {
    if (self != nullptr) self->OpenStateCmdShopWindow(*stateCmd);
  });
}

void cShopStatePageMain::OpenStateCmdShopWindow(ShopStateController::StateCmd& stateCmd) {
  // GetWindowType runs before ShopTab because it can write the tab it finds into the command.
  // Option "205", for example, gives type 2 and stores tab 21.
  int type = static_cast<int>(ShopStateController::GetWindowType(stateCmd));
  if (type == 0) type = static_cast<int>(eShopWindowType::StonePage);
  const cShopTab* tab = ShopStateController::ShopTab(stateCmd);
  OpenShopDialog(type, tab != nullptr ? tab->id : 0, 0);
  if (m_toggleButtonGroup != nullptr) m_toggleButtonGroup->Select(type);
}

void cShopStatePageMain::OpenShopDialog(int type, int tabId, int dataId) {
  // Asked before anything closes, so under maintenance the section already open stays.
  if (MicroMaintenance::Instance()->ShowDialogIfInShopMaintenance(type)) return;
  engine::Ref<cShopStatePageMain> self(this);
  OpenAfterCurrent([self, type, tabId, dataId] {
    if (self != nullptr) self->StartOpenShopDialog(type, tabId, dataId);
  });
}

void cShopStatePageMain::OpenShopDialog(const cShopData& shopData) {
  // The product's tab supplies the section: product 205 on tab 21 of type 2 becomes
  // OpenShopDialog(2, 21, 205), and the nonzero last argument names the product to buy.
  const cShopTab* tab = ShopDataBase::Instance()->GetShopTabData(shopData.tab_category);
  if (tab == nullptr) {
    engine::Debug::LogWarning("cShopStatePageMain: product " + std::to_string(shopData.id) + " has no shop tab");
    return;
  }
  OpenShopDialog(tab->window_type, tab->id, shopData.id);
}

engine::Ref<cShopStatePageMain> cShopStatePageMain::FindOpen() {
  engine::Ref<WindowPageManager> pages = WindowPageManager::Instance();
  return pages != nullptr ? pages->FindPageType<cShopStatePageMain>() : nullptr;
}

void cShopStatePageMain::OpenStonePage() {
  OpenShopDialog(static_cast<int>(eShopWindowType::StonePage), 0, 0);
  if (m_toggleButtonGroup != nullptr) m_toggleButtonGroup->Select(static_cast<int>(eShopWindowType::StonePage));
}

eShopGuideType cShopStatePageMain::GetGuideType(int type) {
  switch (static_cast<eShopWindowType>(type)) {
    case eShopWindowType::StonePage: return eShopGuideType::StoneAndSpecialPackPage;
    case eShopWindowType::ExchangePage: return eShopGuideType::ExchangePage;
    case eShopWindowType::GachaPointPage: return eShopGuideType::GachaMedalPage;
    case eShopWindowType::Recommend: return eShopGuideType::BargainPage;
    default: return eShopGuideType::None;
  }
}

void cShopStatePageMain::UpdateAttention(int windowType) {
  for (const auto& category : m_categories) {
    if (static_cast<int>(category.type) != windowType) continue;
    if (category.attentionRoot != nullptr) category.attentionRoot->SetActive(NotViewed(category.type));
    return;
  }
}

void cShopStatePageMain::ToggleButtonAction(int id) {
  // Item sale is a dialog from its own service, not a WindowPurchaseBase section, so it branches
  // off before OpenShopDialog.
  if (id == static_cast<int>(eShopWindowType::ItemSale)) {
    OnItemSaleButton();
    return;
  }
  OpenShopDialog(id, 0, 0);
}

void cShopStatePageMain::OnItemSaleButton() {
  engine::Ref<cShopStatePageMain> self(this);
  OpenAfterCurrent([self] {
    if (self != nullptr) self->OpenItemSaleWindow();
  });
}

void cShopStatePageMain::OpenItemSaleWindow() {
  auto dialogs = ServiceLocator::Find<IShopItemSaleDialog>();
  if (dialogs == nullptr) return;
  engine::Ref<cShopStatePageMain> self(this);
  dialogs->Create([self, dialogs](engine::Ref<WindowCreatePage> dialog) {
    if (self == nullptr || dialog == nullptr) return;
    if (auto pages = WindowPageManager::Instance())
      pages->OpenPage(engine::Ref<WindowPage>(dialog), WindowPageManager::Adjunct::None,
                      WindowPageManager::ParentType::TopPopup);
    self->Adopt(dialog);
    dialog->AddStartOpenFunction([dialogs, dialog] { dialogs->PlayShopPageAnimation(dialog); });
  });
}

void cShopStatePageMain::StartOpenShopDialog(int type, int tabId, int dataId) {
  engine::Ref<cShopStatePageMain> self(this);
  auto delivered = std::make_shared<bool>(false);
  auto load = WindowPurchaseBase::Open(
      WindowPageController::ParentType::State, ActiveOrderInLayer(), type, tabId, dataId,
      [self, type, delivered](engine::Ref<WindowPurchaseBase> window) {
        *delivered = true;
        if (self == nullptr) return;
        // The loader can still be running while it calls back, so the field is cleared before
        // TakeUpPendingOpen, which would otherwise see a load and queue the request again.
        self->m_loadingSection = nullptr;
        if (window == nullptr) {
          self->TakeUpPendingOpen();
          return;
        }
        window->SelectTabEvent = [self, type](int) {
          if (self != nullptr) self->UpdateAttention(type);
        };
        // The list window shows the purchase result itself; the top page has nothing to add.
        window->OnPurchaseCompleted = [](int) {};
        // Adopt comes first because IsLoadingSection counts m_openingSection only while it equals
        // m_currentWindow; a window that closes early therefore stops holding requests back.
        self->Adopt(engine::Ref<WindowCreatePage>(window));
        // Until it has finished opening it cannot close; a choice made meanwhile waits for that.
        self->m_openingSection = engine::Ref<WindowCreatePage>(window);
        window->AddFinishOpenFunction([self, opened = engine::Ref<WindowCreatePage>(window)] {
          if (self == nullptr || self->m_openingSection != opened) return;
          self->m_openingSection = nullptr;
          self->TakeUpPendingOpen();
        });
      },
      false, WindowPurchaseBase::PurchaseWindowType::ShopPage, false);
  // Open may deliver the window before it returns. Recording the load after that would leave a
  // stale loader in m_loadingSection, so only a load still under way is kept and watched.
  if (*delivered || load == nullptr || !load->IsRunning()) return;
  m_loadingSection = load;
  StartRoutine(WatchSectionLoad(load));
}

engine::Routine cShopStatePageMain::WatchSectionLoad(std::shared_ptr<CoroutineRunner> load) {
  while (load->IsRunning()) co_yield nullptr;
  // A section that could not be made never arrives: what was asked meanwhile opens now.
  if (m_loadingSection != load) co_return;
  // The callback clears the field, so getting here means the load ended without delivering
  // anything.
  m_loadingSection = nullptr;
  TakeUpPendingOpen();
}

void cShopStatePageMain::TakeUpPendingOpen() {
  if (!m_nextOpen) return;
  // Emptied before the call because OpenAfterCurrent reads and writes m_nextOpen itself; a
  // leftover value would look like a close in progress.
  auto next = std::move(m_nextOpen);
  m_nextOpen = nullptr;
  OpenAfterCurrent(std::move(next));
}

void cShopStatePageMain::OpenAfterCurrent(std::function<void()> open) {
  // A section still loading is not open yet: the latest choice waits for it, so one section shows.
  if (IsLoadingSection()) {
    m_nextOpen = std::move(open);
    return;
  }
  if (m_currentWindow == nullptr) {
    m_nextOpen = nullptr;
    open();
    return;
  }
  // A request already waiting here means the window has been told to close. Replacing it is
  // enough: with taps 2 then 3, one hook and one Close serve both, and 3 opens.
  const bool closing = m_nextOpen != nullptr;
  m_nextOpen = std::move(open);
  if (closing) return;
  engine::Ref<cShopStatePageMain> self(this);
  // Hooked before Close so that even an immediate close is caught. Both fields are cleared before
  // next runs, because next may open or queue another window.
  m_currentWindow->AddFinishCloseFunction([self] {
    if (self == nullptr) return;
    self->m_currentWindow = nullptr;
    auto next = std::move(self->m_nextOpen);
    self->m_nextOpen = nullptr;
    if (next) next();
  });
  m_currentWindow->Close();
}

void cShopStatePageMain::Adopt(engine::Ref<WindowCreatePage> window) {
  m_currentWindow = window;
  engine::Ref<cShopStatePageMain> self(this);
  engine::Ref<WindowCreatePage> adopted = window;
  window->AddFinishCloseFunction([self, adopted] {
    // The comparison keeps a late close of an old window from clearing a newer one.
    if (self != nullptr && self->m_currentWindow == adopted) self->m_currentWindow = nullptr;
  });
  // Back goes to the page, and true is returned in either case, so the section does not close by
  // itself.
  window->SetBackAction([self] {
    if (self != nullptr) self->Back();
    return true;
  });
}
