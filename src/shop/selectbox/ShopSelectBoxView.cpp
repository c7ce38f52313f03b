/*
 * Carries out the exchange of a select box for one product: pick a row, confirm, send the request,
 * show the rewards. ShopSelectBoxView builds rows for the products priced in the box and holds the
 * single current choice, which the rows change by calling back into it. Deciding opens
 * ShopSelectBoxConfirm with a copy of the chosen product, and confirming starts the view's
 * StartShopExchange routine. That routine waits for the server and then for the pop-ups before it
 * reports through OnCompleteExchange and closes the view.
 */
#include "shop/selectbox/ShopSelectBoxView.h"

#include "account/possessions/cWalletManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "home/rewards/WindowPageRewardItemViewBase.h"
#include "masterdata/messages/cMessageExpand.h"
#include "masterdata/shop/ShopDataBase.h"
#include "server/access/ServerAccessManager.h"
#include "shop/result/ShopPurchaseResult.h"
#include "ui/icons/wallet/WalletIcons.h"
#include "ui/pages/TemplateRegistration.h"
#include "ui/pages/WindowPageManager.h"
#include "ui/widgets/acquisition/WindowPageUnitAcquisition.h"

namespace {

using SelectBoxParent = WindowPageController::ParentType;

// Shared by a row's reward button, which previews a product, and by the exchange, which shows what
// was received; they differ in caption, order and callback.
void OpenSelectBoxRewards(std::vector<std::pair<std::shared_ptr<cIconKeysData>, std::int64_t>> icons, eMessage caption,
                          int sortingOrder, std::function<void(engine::Ref<WindowPageRewardItemViewBase>)> onCreated) {
  WindowPageRewardItemViewBase::Open(std::move(icons), cMessageExpand::GetMessage(caption), SelectBoxParent::TopPopup,
                                     sortingOrder, std::move(onCreated), eRewardItemViewPopupWindowType::None);
}

}  // namespace

std::vector<std::pair<std::shared_ptr<cIconKeysData>, std::int64_t>> SelectBoxRewardIcons(const cShopData& product,
                                                                                          std::int64_t times) {
  std::vector<std::pair<std::shared_ptr<cIconKeysData>, std::int64_t>> icons;
  auto wallets = cWalletManager::Instance();
  for (const cReward& reward : product.ShopRewards()) {
    // Zero and negative counts are dropped, so the result can be shorter than ShopRewards() and
    // indexes into the two lists need not match.
    if (reward.Count() <= 0) continue;
    // Without a wallet manager the pair still goes in with a null icon, so the count is kept. A
    // reward of count 2 with times 3 gives 6.
    icons.emplace_back(
        wallets != nullptr ? WalletIcons::CreateIconData(*wallets, reward.Category(), reward.Name()) : nullptr,
        reward.Count() * times);
  }
  return icons;
}

// The copy has to point at its own icon, text and mark; if it kept the template's references,
// setting up or selecting one row would change the template's widgets instead.
void ShopSelectBoxListContent::OnCloned(const engine::CloneMap& map) {
  m_iconBase = map(m_iconBase);
  m_nameText = map(m_nameText);
  m_selectRoot = map(m_selectRoot);
}

void ShopSelectBoxListContent::Setup(const cShopData& product) {
  // The row keeps its own copy, so the caller's product may go away after Setup. The pointer from
  // ShopData() leads into this copy and must not outlive the row.
  m_shopData = product;
  if (m_iconBase != nullptr) {
    auto wallets = cWalletManager::Instance();
    auto icon = wallets != nullptr && !product.iconWalletCategory.empty()
                    ? WalletIcons::CreateIconData(*wallets, product.iconWalletCategory, product.iconWalletName)
                    : nullptr;
    // With no wallet manager, no icon category or no icon data, the icon widget is left as it
    // stands.
    if (icon != nullptr) m_iconBase->Setup(icon);
  }
  if (m_nameText != nullptr) m_nameText->SetText(product.name);
  // A new row starts unmarked, whatever state the template's mark was in.
  Select(false);
}

void ShopSelectBoxListContent::Select(bool selected) {
  if (m_selectRoot != nullptr) m_selectRoot->SetActive(selected);
}

void ShopSelectBoxListContent::OnSelect() {
  // The row does not mark itself; it hands itself to the owner, which compares rows to tell a new
  // choice from a second tap. The row in the confirmation is given no action, so a tap there does
  // nothing.
  if (OnSelectAction) OnSelectAction(engine::Ref<ShopSelectBoxListContent>(this));
}

void ShopSelectBoxListContent::OnOpenRewards() {
  if (!m_shopData) return;
  // The order is asked for at the tap, not at Setup, so it follows the owning window's canvas at
  // that moment.
  const int order = OnRewardViewOrder ? OnRewardViewOrder() : 1100;
  OpenSelectBoxRewards(SelectBoxRewardIcons(*m_shopData, 1), eMessage::COMMON_REWARD_VIEW, order, nullptr);
}

std::shared_ptr<CoroutineRunner> ShopSelectBoxView::Open(const std::string& itemRid,
                                                         std::function<void(engine::Ref<ShopSelectBoxView>)> callback,
                                                         int sortingOrder, ParentType parentType) {
  // The window is created asynchronously, so the callback holds its inputs by value. It sets the
  // canvas order and fills the rows before OpenPage, and the caller's callback comes last, when
  // the view is ready to use. If creation yields no view, the caller's callback is not called.
  return WindowPageManager::CreateWindowAsync<ShopSelectBoxView>(
      PrefabPath,
      [itemRid, callback = std::move(callback), sortingOrder, parentType](engine::Ref<ShopSelectBoxView> view) {
        if (view == nullptr) return;
        if (view->m_canvasOrderController != nullptr)
          view->m_canvasOrderController->SetupUICanvas(SortingOrderOver(sortingOrder));
        view->Init();
        view->Setup(itemRid);
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(view), WindowPageManager::Adjunct::PanelBack, parentType);
        }
        if (callback) callback(view);
      },
      CanvasCoverManager::Type::None, true, true, true);
}

void ShopSelectBoxView::Init() {
  if (m_fastToast != nullptr) m_fastToast->Init();
}

void ShopSelectBoxView::Setup(const std::string& itemRid) {
  auto shops = ShopDataBase::Instance();
  // Without a shop database the list is empty, which still clears the rows of an earlier Setup.
  SetupSelectBoxListContent(shops != nullptr ? shops->WherePriceRid(itemRid) : std::vector<const cShopData*>{});
  // Choosing nothing puts the confirm button in its grey state, which building the rows alone does
  // not do.
  SelectContent(nullptr);
}

void ShopSelectBoxView::ClearScrollContent() {
  for (const auto& row : m_shopSelectBoxListContents) {
    if (row != nullptr) engine::Destroy(row->gameObject());
  }
  m_shopSelectBoxListContents.clear();
  // The choice refers to one of the destroyed rows, so it is dropped together with the list.
  m_currentSelectedContent = nullptr;
}

void ShopSelectBoxView::SetupSelectBoxListContent(const std::vector<const cShopData*>& products) {
  ClearScrollContent();
  if (m_selectBoxListContent == nullptr) {
    engine::Debug::LogError("select box: the window has no row template");
    return;
  }
  // The template is active while it is copied so that the copies come out active; it is hidden
  // again after the loop.
  m_selectBoxListContent->gameObject()->SetActive(true);
  // Rows go into the scroll content, or beside the template if there is no scroll.
  engine::Transform* parent = m_scroll != nullptr && m_scroll->content() != nullptr
                                  ? static_cast<engine::Transform*>(m_scroll->content().get())
                                  : m_selectBoxListContent->transform()->parent();
  // The rows' callbacks hold this reference and test it before use, because a reference reads as
  // null once its object is destroyed.
  engine::Ref<ShopSelectBoxView> self(this);
  for (const cShopData* product : products) {
    if (product == nullptr) continue;
    engine::Ref<ShopSelectBoxListContent> row = engine::Instantiate(m_selectBoxListContent, parent);
    if (row == nullptr) continue;
    row->Setup(*product);
    row->OnSelectAction = [self](engine::Ref<ShopSelectBoxListContent> chosen) {
      if (self != nullptr) self->SelectContent(chosen);
    };
    row->OnRewardViewOrder = [self] { return self != nullptr ? self->RewardViewOrder() : 1100; };
    m_shopSelectBoxListContents.push_back(row);
  }
  m_selectBoxListContent->gameObject()->SetActive(false);
}

void ShopSelectBoxView::SelectContent(engine::Ref<ShopSelectBoxListContent> row) {
  // Null clears the choice, and so does the row already chosen, which makes a second tap a toggle.
  // With row A chosen, tapping A leaves no choice and a grey button, while tapping B moves the
  // mark from A to B.
  if (row == nullptr || row == m_currentSelectedContent) {
    if (row != nullptr) row->Select(false);
    if (m_currentSelectedContent != nullptr) m_currentSelectedContent->Select(false);
    m_currentSelectedContent = nullptr;
    if (m_confirmButton != nullptr) m_confirmButton->SetGrayout(true);
    return;
  }
  if (m_confirmButton != nullptr) m_confirmButton->SetGrayout(false);
  row->Select(true);
  // The old row is known to differ from the new one here, so unmarking it cannot undo the mark
  // just set.
  if (m_currentSelectedContent != nullptr) m_currentSelectedContent->Select(false);
  m_currentSelectedContent = row;
}

int ShopSelectBoxView::RewardViewOrder() const {
  return m_canvasOrderController != nullptr ? m_canvasOrderController->NextCanvasSortingOrder() : 1100;
}

void ShopSelectBoxView::PlayToast(const std::string& text) {
  // The text is kept even when there is no toast widget, so LastToast() reports it either way.
  m_lastToast = text;
  if (m_fastToast != nullptr) m_fastToast->PlayToast(text);
}

void ShopSelectBoxView::OnDecision() {
  // A missing button counts as not grey; the product check below still stops a decision without a
  // choice.
  const bool greyed = m_confirmButton != nullptr && m_confirmButton->IsGrayOut();
  const cShopData* product = m_currentSelectedContent != nullptr ? m_currentSelectedContent->ShopData() : nullptr;
  if (greyed || product == nullptr) {
    PlayToast(NoChoiceToast);
    return;
  }
  engine::Ref<ShopSelectBoxView> self(this);
  // Copied because the confirmation answers later, when the choice may have changed or the row may
  // be gone.
  const cShopData chosen = *product;
  ShopSelectBoxConfirm::Open(
      chosen,
      [self, chosen] {
        // The routine belongs to the view rather than to the confirmation, which closes right
        // after calling this.
        if (self != nullptr) CoroutineRunner::Run(self->StartShopExchange(chosen), engine::Ref<engine::Behaviour>(self));
      },
      nullptr, RewardViewOrder(), ParentType::TopPopup);
}

// The product is taken by value because the routine goes on across frames, after the caller's
// argument has ended.
engine::Routine ShopSelectBoxView::StartShopExchange(cShopData product) {
  auto server = ServerAccessManager::Instance();
  if (server == nullptr) {
    engine::Debug::LogError("select box: no server access to exchange through");
    co_return;
  }
  // Failures are the access manager's: its retries and dialogs; the view waits meanwhile.
  auto exchanged = std::make_shared<bool>(false);
  // One box is exchanged per decision. The flag is shared with the callback, so a late reply still
  // has something valid to write to.
  server->ExchangeShopItem(
      product.id, 1, [exchanged](std::shared_ptr<ServerData::ExchangeShopItemResponseData>) { *exchanged = true; }, nullptr);
  while (!*exchanged) co_yield nullptr;

  const std::vector<cReward> rewards = product.ShopRewards();
  const auto icons = SelectBoxRewardIcons(product, 1);
  const auto units = ShopPurchaseResult::AcquiredUnits(icons);
  auto dialogOpen = std::make_shared<bool>(false);
  // Unit pages are shown only for direct delivery; a product sent to the present box goes straight
  // to the reward list with its own caption.
  if (!product.present_box && !units.empty()) {
    *dialogOpen = true;
    WindowPageUnitAcquisition::Open(units, false, RewardViewOrder(), [dialogOpen] { *dialogOpen = false; });
    while (*dialogOpen) co_yield nullptr;
  }

  *dialogOpen = true;
  OpenSelectBoxRewards(icons, product.present_box ? eMessage::GET_REWARD_PRESENT_ITEM_TEXT : eMessage::GET_REWARD_ITEM_TEXT,
                       RewardViewOrder(), [dialogOpen](engine::Ref<WindowPageRewardItemViewBase> page) {
                         // Without a page no close callback would ever come, so the flag is
                         // cleared here to let the routine go on.
                         if (page == nullptr) {
                           *dialogOpen = false;
                           return;
                         }
                         page->AddFinishCloseFunction([dialogOpen] { *dialogOpen = false; });
                       });
  while (*dialogOpen) co_yield nullptr;

  // Reported before Close, while the view and its callback still exist. The rewards are passed as
  // ShopRewards() gave them, without the count filter applied to the icons.
  if (OnCompleteExchange) OnCompleteExchange(product, rewards);
  Close();
}

std::shared_ptr<CoroutineRunner> ShopSelectBoxConfirm::Open(const cShopData& product, std::function<void()> onDecisionAction,
                                                            std::function<void(engine::Ref<ShopSelectBoxConfirm>)> callback,
                                                            int sortingOrder, ParentType parentType) {
  return WindowPageManager::CreateWindowAsync<ShopSelectBoxConfirm>(
      PrefabPath,
      [product, onDecisionAction = std::move(onDecisionAction), callback = std::move(callback), sortingOrder,
       parentType](engine::Ref<ShopSelectBoxConfirm> confirm) {
        if (confirm == nullptr) return;
        // The caller's order is raised here, not by the caller: 1100 becomes 1150, and 1099
        // becomes 1100.
        confirm->SetupCanvas(ShopSelectBoxView::SortingOrderOver(sortingOrder));
        confirm->Setup(product);
        confirm->OnDecisionAction = onDecisionAction;
        if (auto pages = WindowPageManager::Instance()) {
          pages->OpenPage(engine::Ref<WindowPage>(confirm), WindowPageManager::Adjunct::PanelBack, parentType);
        }
        if (callback) callback(confirm);
      },
      CanvasCoverManager::Type::None, true, true, true);
}

void ShopSelectBoxConfirm::SetupCanvas(int sortingOrder) {
  if (m_canvasOrderController != nullptr) m_canvasOrderController->SetupUICanvas(sortingOrder);
}

void ShopSelectBoxConfirm::Setup(const cShopData& product) {
  if (m_selectBoxListContent == nullptr) return;
  m_selectBoxListContent->Setup(product);
  engine::Ref<ShopSelectBoxConfirm> self(this);
  // The preview opened from this row must lie above the confirmation, so the order comes from this
  // window's canvas and not from the view's.
  m_selectBoxListContent->OnRewardViewOrder = [self] {
    return self != nullptr && self->m_canvasOrderController != nullptr
               ? self->m_canvasOrderController->NextCanvasSortingOrder()
               : 1100;
  };
}

void ShopSelectBoxConfirm::OnDecision() {
  // The action runs first, while this window and the stored function are still there.
  if (OnDecisionAction) OnDecisionAction();
  Close();
}

// The strings are the names that templates use for types, members and button actions, so renaming
// one here means changing the templates too. The C++ members can be renamed freely.
void RegisterShopSelectBoxTemplateTypes() {
  using template_registration::Allow;
  using template_registration::Member;
  {
    using T = ShopSelectBoxListContent;
    engine::ComponentRegistry::Register<T>("ShopSelectBoxListContent",
                                           {Member<T>("iconBase", &T::m_iconBase), Member<T>("nameText", &T::m_nameText),
                                            Member<T>("selectRoot", &T::m_selectRoot)});
    Allow<T>("Shop.SelectBox.OnSelect", [](T& c) { c.OnSelect(); });
    Allow<T>("Shop.SelectBox.OnOpenRewards", [](T& c) { c.OnOpenRewards(); });
  }
  {
    using T = ShopSelectBoxView;
    engine::ComponentRegistry::Register<T>(
        "ShopSelectBoxView",
        {Member<T>("canvasOrderController", &T::m_canvasOrderController), Member<T>("fastToast", &T::m_fastToast),
         Member<T>("scroll", &T::m_scroll), Member<T>("selectBoxListContent", &T::m_selectBoxListContent),
         Member<T>("confirmButton", &T::m_confirmButton)});
    Allow<T>("Shop.SelectBox.OnDecision", [](T& c) { c.OnDecision(); });
  }
  {
    using T = ShopSelectBoxConfirm;
    engine::ComponentRegistry::Register<T>("ShopSelectBoxConfirm",
                                           {Member<T>("canvasOrderController", &T::m_canvasOrderController),
                                            Member<T>("selectBoxListContent", &T::m_selectBoxListContent)});
    // Named apart from the view's action, since deciding there only opens this window, while
    // deciding here starts the exchange.
    Allow<T>("Shop.SelectBox.Confirm.OnDecision", [](T& c) { c.OnDecision(); });
  }
}
