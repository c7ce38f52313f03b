/*
 * Turns an entry command into an open deck list page. ActSubFunction stores the team to copy in
 * the shared state data, asks the page service for a page and, once that reports back, makes it
 * the main state's page with the right back command.
 */
#include "deck/state/DeckStateController.h"

#include "deck/state/IDeckListPage.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"
#include "home/states/cUnitStateData.h"
#include "ui/pages/WindowPageManager.h"

engine::Routine DeckStateController::ActLoadingResources() {
  m_unitStateData = std::make_shared<cUnitStateData>();
  co_return;
}

std::shared_ptr<IBattleTeamInfo> DeckStateController::CopyDeckTeamInfo() const {
  return m_unitStateData != nullptr ? m_unitStateData->copyDeckTeamInfo : nullptr;
}

void DeckStateController::ActSubFunction(const WindowStateManager::Cmd& subString) {
  WindowStateManager::Cmd backCmd;
  std::shared_ptr<IBattleTeamInfo> copyTeam;
  if (const auto* cmd = dynamic_cast<const StateCmd*>(subString.get())) {
    backCmd = cmd->BackCmd;
    copyTeam = cmd->CopyDeckTeamInfo;
  }
  if (m_unitStateData == nullptr) m_unitStateData = std::make_shared<cUnitStateData>();
  // Written on each entry, also with null, so a plain visit does not inherit the team of an
  // earlier one.
  m_unitStateData->copyDeckTeamInfo = copyTeam;
  auto pages = ServiceLocator::Find<IDeckListPage>();
  if (pages == nullptr) return;
  engine::Ref<DeckStateController> self(this);
  // The page may arrive later, so the callback holds its own back command and checks that the
  // controller still exists.
  pages->Create(m_unitStateData, [self, backCmd](engine::Ref<WindowPage> page) {
    if (self == nullptr || page == nullptr) return;
    self->ActChangeMainState(page, PageHierarchy, backCmd != nullptr ? backCmd : self->DEFALT_BACK_PAGE,
                             WindowPageManager::Adjunct::BackAndHeaderTitle);
  });
}

void DeckStateController::ActSetActiveUI(bool set) { gameObject()->SetActive(set); }
