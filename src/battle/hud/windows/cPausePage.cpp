/*
 * Runs the pause window's buttons: resume closes it, retry asks in a popup first, and retire opens
 * a second window above it. Setup has to run before the window opens, as it stores the actions,
 * hides buttons and adds the resume on close.
 */
#include "battle/hud/windows/cPausePage.h"

#include <utility>

#include "battle/core/system/GameSystem.h"
#include "battle/hud/windows/BattlePauseWindows.h"
#include "battle/hud/windows/cRetirePage.h"
#include "battle/scene/game/GameScene.h"
#include "engine/ui/Button.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/dialogs/WindowMessagePopupManager.h"
#include "ui/pages/WindowPageManager.h"

void cPausePage::Setup(std::function<void()> retireAction, const std::string& retirePagePrefabName, bool hideRetryButton,
                       std::function<void()> deckOrganizationRetryAction, bool hideRetireForTutorial) {
  mRetireAction = std::move(retireAction);
  mDeckOrganizationRetryAction = std::move(deckOrganizationRetryAction);
  // An empty name keeps DefaultRetirePrefabName.
  if (!retirePagePrefabName.empty()) mRetirePagePrefabName = retirePagePrefabName;
  if (hideRetireForTutorial) {
    // A template may lack either button, hence the null checks.
    if (mRetireButton != nullptr) mRetireButton->SetActive(false);
    if (mRetryButton != nullptr) mRetryButton->SetActive(false);
  }
  if (hideRetryButton && mRetryButton != nullptr) mRetryButton->SetActive(false);
  // After a retry the battle is no longer suspended and this resume does nothing.
  AddFinishCloseFunction([] { GameSystem::Instance()->Resume(); });
}

void cPausePage::OnBackButton() { Close(); }

void cPausePage::OnQuestRetry() {
  engine::Ref<cPausePage> self(this);
  WindowMessagePopupManager::OpenBattleRetry(
      RetryPopupOrderInLayer,
      [self] {
        // The page may be gone by the time the popup answers.
        if (self != nullptr) self->DecideRetry();
      },
      nullptr,
      [self](engine::Ref<WindowMessagePopup> popup) {
        if (self != nullptr) self->m_retryPopup = popup;
        // The pause window's own backdrop stays the only one.
        if (engine::Transform* filter = popup->transform()->Find("BGFilter")) filter->gameObject()->SetActive(false);
        // The time scale is 0 while the battle is suspended, so scaled animations would stand
        // still.
        popup->SetPlayableTimeUpdateModeInUnscaledGameTime();
        popup->OpenPage(WindowPageManager::Adjunct::PanelBack, WindowPageManager::ParentType::TopPopup, false);
      },
      m_retryMessage);
}

void cPausePage::DecideRetry() {
  // The clock runs at speed 1 before the retry starts, and the buttons go off before Close, so no
  // second press gets through while the window closes.
  BattlePauseWindows::ResumeAtNormalSpeed();
  GameScene::Retry();
  for (const engine::Ref<engine::Button>& button : gameObject()->GetComponentsInChildren<engine::Button>(true)) {
    button->SetEnabled(false);
  }
  Close();
}

void cPausePage::OnQuestRetire() {
  engine::Ref<cPausePage> self(this);
  WindowPageManager::CreateWindowAsync<cRetirePage>(
      mRetirePagePrefabName,
      [self](engine::Ref<cRetirePage> page) {
        if (self == nullptr) return;
        // Both actions are copied, not moved: after a cancel the retire window can be opened again
        // and needs them once more.
        page->Setup(self->mRetireAction);
        page->SetDeckOrganizationRetry(self->mDeckOrganizationRetryAction);
        page->SetPlayableTimeUpdateModeInUnscaledGameTime();
        WindowPageManager::Instance()->OpenPage(page, WindowPageManager::Adjunct::PanelBack,
                                                WindowPageManager::ParentType::TopPopup);
      },
      CanvasCoverManager::Type::None, true);
}
