/*
 * Binds the retire window's buttons by name and runs the chosen way out of the battle. Retiring
 * goes through OnRetire, which may ask first, and ends in RetireProcess; the deck retry needs no
 * confirmation. Both set the battle running at speed 1 before their action.
 */
#include "battle/hud/windows/cRetirePage.h"

#include <utility>

#include "battle/hud/windows/BattlePauseWindows.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "foundation/messages/eMessage.h"
#include "masterdata/messages/cMessageExpand.h"
#include "ui/dialogs/WindowMessagePopupManager.h"

// The buttons hold a reference to the page and test it, as a press may come when the page is gone.
void cRetirePage::Setup(std::function<void()> retireAction) {
  m_retireAction = std::move(retireAction);
  engine::Ref<cRetirePage> self(this);
  AddActionByMatchCase("Cancel", [self] {
    if (self != nullptr) self->Close();
  });
  AddActionByMatchCase("Retire", [self] {
    if (self != nullptr) self->OnRetire();
  });
}

void cRetirePage::SetDeckOrganizationRetry(std::function<void()> deckOrganizationRetryAction) {
  if (!deckOrganizationRetryAction) {
    // A button that could only resume the clock would look like a way out that does nothing.
    for (const engine::Ref<engine::Transform>& t : gameObject()->GetComponentsInChildren<engine::Transform>(true)) {
      if (t->gameObject()->name() == DeckOrganizationRetryName) t->gameObject()->SetActive(false);
    }
  }
  AddActionByMatchCase(DeckOrganizationRetryName, [action = std::move(deckOrganizationRetryAction)] {
    BattlePauseWindows::ResumeAtNormalSpeed();
    if (action) action();
  });
}

void cRetirePage::RetireProcess() {
  BattlePauseWindows::ResumeAtNormalSpeed();
  if (m_retireAction) m_retireAction();
}

void cRetirePage::OnRetire() {
  // An empty or unknown name gives no key, and the retire then goes ahead without a question.
  const std::optional<eMessage> key = m_confirmMessageId.empty() ? std::nullopt : MessageKeyFromName(m_confirmMessageId);
  if (!key) {
    RetireProcess();
    return;
  }
  std::optional<int> order = GetSortingOrderOpt();
  if (!order) {
    engine::Debug::LogError("retire window: the template asks for a confirmation but has no canvas");
    order = 0;
  }
  engine::Ref<cRetirePage> self(this);
  WindowMessagePopupManager::OpenRetireConfirmPopup(
      *order + ConfirmOrderOffset,
      [self] {
        if (self != nullptr) self->RetireProcess();
      },
      nullptr, cMessageExpand::GetMessage(*key));
}
