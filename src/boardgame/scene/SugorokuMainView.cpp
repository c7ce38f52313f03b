/*
 * Connects the board view's buttons to actions handed in by its owner, and opens the menu with its
 * pages. The main view changes its own look through template events and passes the decision on to
 * the stored callbacks, skipping empty ones. The menu receives the same context with the suspend
 * and give-up callbacks, and asks for confirmation before calling them. Setup must run before the
 * buttons can reach the game, as it supplies the context and callbacks.
 */
#include "boardgame/scene/SugorokuMainView.h"

#include "boardgame/core/SugorokuUnitList.h"
#include "boardgame/scene/SugorokuDiceRoll.h"
#include "boardgame/scene/SugorokuPageOpener.h"
#include "boardgame/scene/SugorokuRewardIconList.h"
#include "foundation/utils/cTextUtl.h"
#include "foundation/widgets/toast/ToastObject.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/lists/cPoolingScroll.h"
#include "ui/scroll/ExpandButton.h"

// Takes over the callbacks, then brings the view in line with the context. A null context leaves
// the count as it is and shows the usual speed.
void SugorokuMainView::Setup(std::shared_ptr<cSugorokuContext> context, std::function<void()> onDiceButtonAction,
                             std::function<void(bool)> onSpeedChange, std::function<void(bool)> onWholeMap,
                             std::function<void(bool)> onMenuOpen, std::function<void()> onSuspensionAction,
                             std::function<void()> onGiveupAction, std::function<void()> onCellDescButtonAction,
                             std::function<void()> onItemButtonAction, std::function<void()> onToastClickAction) {
  m_context = std::move(context);
  m_onDiceButtonAction = std::move(onDiceButtonAction);
  m_onSpeedChangeAction = std::move(onSpeedChange);
  m_onWholeMapAction = std::move(onWholeMap);
  m_onMenuOpenAction = std::move(onMenuOpen);
  m_onSuspensionAction = std::move(onSuspensionAction);
  m_onGiveupAction = std::move(onGiveupAction);
  m_onCellDescButtonAction = std::move(onCellDescButtonAction);
  m_onItemButtonAction = std::move(onItemButtonAction);
  m_onToastClickAction = std::move(onToastClickAction);
  if (m_context != nullptr) SetDiceCount(m_context->DiceCount());
  if (m_diceRoll != nullptr && !m_diceRoll->IsHide()) m_diceRoll->Hide();
  // Only the matching event is raised. Calling SetFastMode here would also report a speed change
  // that nobody made.
  if (m_context != nullptr && m_context->IsFastMode()) {
    m_onEarlySpeed.Invoke();
  } else {
    m_onUsuallySpeed.Invoke();
  }
}

void SugorokuMainView::SetDiceCount(int count) {
  if (m_diceCount != nullptr) cTextUtl::SetText(*m_diceCount, count);
}

// True locks all five buttons and false frees them again, but only the item and dice buttons are
// also grayed out.
void SugorokuMainView::SetAfterLotteryDice(bool afterLotteryDice) {
  if (m_itemButton != nullptr) m_itemButton->SetGrayout(afterLotteryDice);
  if (m_diceButton != nullptr) m_diceButton->SetGrayout(afterLotteryDice);
  for (const engine::Ref<ExpandComponent::ExpandButton>& button :
       {m_itemButton, m_diceButton, m_wholeMapButton, m_cellDescButton, m_menuButton}) {
    if (button != nullptr) button->SetInteractable(!afterLotteryDice);
  }
}

void SugorokuMainView::SetFastMode(bool isFast) {
  // The context is updated first, so m_onSpeedChangeAction already finds the new mode there.
  if (m_context != nullptr) m_context->SetFastMode(isFast);
  if (isFast) {
    m_onEarlySpeed.Invoke();
  } else {
    m_onUsuallySpeed.Invoke();
  }
  if (m_onSpeedChangeAction) m_onSpeedChangeAction(isFast);
}

void SugorokuMainView::OnDiceButton() {
  if (m_onDiceButtonAction) m_onDiceButtonAction();
}

void SugorokuMainView::OnItemButton() {
  if (m_onItemButtonAction) m_onItemButtonAction();
}

void SugorokuMainView::OnCellDescButton() {
  if (m_onCellDescButtonAction) m_onCellDescButtonAction();
}

void SugorokuMainView::OnToastClick() {
  if (m_onToastClickAction) m_onToastClickAction();
}

void SugorokuMainView::OnWholeMapButton() {
  // The view's own event runs before the owner's action, here and on the way back.
  m_onWholeMap.Invoke();
  if (m_onWholeMapAction) m_onWholeMapAction(true);
}

void SugorokuMainView::OnWholeMapBackButton() {
  m_onWholeMapEnd.Invoke();
  if (m_onWholeMapAction) m_onWholeMapAction(false);
}

void SugorokuMainView::OnMenuButton() {
  // Reported before the page opens; the callback handed to Open reports the matching false.
  if (m_onMenuOpenAction) m_onMenuOpenAction(true);
  // Local copies let the lambdas work without touching this view, which may be gone when they run.
  std::shared_ptr<cSugorokuContext> context = m_context;
  std::function<void()> onSuspension = m_onSuspensionAction;
  std::function<void()> onGiveup = m_onGiveupAction;
  std::function<void(bool)> onMenuOpen = m_onMenuOpenAction;
  std::function<void(SugorokuMenuView&)> setup = [context, onSuspension, onGiveup](SugorokuMenuView& menu) {
    menu.Setup(context, onSuspension, onGiveup);
  };
  sugoroku_pages::Open<SugorokuMenuView>(MenuViewPath, setup, WindowPageManager::Adjunct::PanelBack, [onMenuOpen] {
    if (onMenuOpen) onMenuOpen(false);
  });
}

// Points events and references at the clone's own objects; one left out would still drive the
// original's widgets, so a new reference field needs a line here.
void SugorokuMainView::OnCloned(const engine::CloneMap& map) {
  m_onWholeMap = m_onWholeMap.Redirected(map);
  m_onWholeMapEnd = m_onWholeMapEnd.Redirected(map);
  m_onUsuallySpeed = m_onUsuallySpeed.Redirected(map);
  m_onEarlySpeed = m_onEarlySpeed.Redirected(map);
  m_diceCount = map(m_diceCount);
  m_diceRoll = map(m_diceRoll);
  m_itemButton = map(m_itemButton);
  m_diceButton = map(m_diceButton);
  m_menuButton = map(m_menuButton);
  m_wholeMapButton = map(m_wholeMapButton);
  m_cellDescButton = map(m_cellDescButton);
  m_fastToast = map(m_fastToast);
}

void SugorokuMenuView::Setup(std::shared_ptr<cSugorokuContext> context, std::function<void()> onSuspension,
                             std::function<void()> onGiveup) {
  m_context = std::move(context);
  m_onSuspensionAction = std::move(onSuspension);
  m_onGiveupAction = std::move(onGiveup);
}

void SugorokuMenuView::OnUnitListButton() {
  // The page gets the context by copy, so it doesn't depend on the menu staying alive.
  std::shared_ptr<cSugorokuContext> context = m_context;
  std::function<void(SugorokuUnitList&)> setup = [context](SugorokuUnitList& page) { page.Setup(context); };
  sugoroku_pages::Open<SugorokuUnitList>(UnitListPath, setup, WindowPageManager::Adjunct::PanelBack);
}

void SugorokuMenuView::OnRewardButton() {
  std::shared_ptr<cSugorokuContext> context = m_context;
  std::function<void(SugorokuRewardItem&)> setup = [context](SugorokuRewardItem& page) { page.Setup(context); };
  sugoroku_pages::Open<SugorokuRewardItem>(RewardItemPath, setup, WindowPageManager::Adjunct::PanelBack);
}

void SugorokuMenuView::OnSuspensionButton() {
  // The popup may outlast the menu, so the answer goes through a Ref that is checked before use.
  engine::Ref<SugorokuMenuView> self(this);
  WindowMessagePopupManager::OpenSuspensionPopup(
      ConfirmOrder,
      [self] {
        if (self == nullptr) return;
        // The action runs first, while the menu is still open.
        if (self->m_onSuspensionAction) self->m_onSuspensionAction();
        self->Close();
      },
      nullptr);
}

// Works as the suspend button does, with its own popup and callback; keep the two in step.
void SugorokuMenuView::OnGiveUpButton() {
  engine::Ref<SugorokuMenuView> self(this);
  WindowMessagePopupManager::OpenGiveUpPopup(
      ConfirmOrder,
      [self] {
        if (self == nullptr) return;
        if (self->m_onGiveupAction) self->m_onGiveupAction();
        self->Close();
      },
      nullptr);
}

void SugorokuRewardItem::Setup(std::shared_ptr<cSugorokuContext> context) {
  m_context = std::move(context);
  // With a null context the icons of an earlier Setup stay.
  if (m_context == nullptr) return;
  m_iconData = SugorokuRewardIconList::CreateIconData(m_context->RewardDataList(), m_iconSize, false);
  // The icon data is built before this check, so IconData() is filled even without a scroll.
  if (m_scroll == nullptr) return;
  engine::Ref<SugorokuRewardItem> self(this);
  SugorokuRewardIconList::Setup(
      *m_scroll, m_iconData,
      [self](const cIconKeysDataPtr& icon) {
        if (self != nullptr) self->OnIconSelect(icon);
      },
      [self](const cIconKeysDataPtr& icon) {
        if (self != nullptr) self->OnIconLongSelect(icon);
      });
}

// Tap and long press both end here and open the same detail.
void SugorokuRewardItem::SelectAction(const cIconKeysDataPtr& icon) { SugorokuRewardIconList::OpenDetail(icon); }

void SugorokuRewardItem::OnCloned(const engine::CloneMap& map) { m_scroll = map(m_scroll); }
