#include "deck/state/DeckStateController.h"

#include "deck/state/IDeckListPage.h"
#include "engine/core/Debug.h"
#include "foundation/core/ServiceLocator.h"

engine::Routine DeckStateController::ActLoadingResources() {
  // One record per entry: a team to copy lives only as long as the entry.
  m_copyDeckTeamInfo = nullptr;
  co_return;
}

void DeckStateController::ActSubFunction(const WindowStateManager::Cmd& subString) {
  WindowStateManager::Cmd backCmd;
  std::shared_ptr<IBattleTeamInfo> copyTeam;
  if (const auto* cmd = dynamic_cast<const StateCmd*>(subString.get())) {
    backCmd = cmd->BackCmd;
    copyTeam = cmd->CopyDeckTeamInfo;
  }
  m_copyDeckTeamInfo = copyTeam;
  auto pages = ServiceLocator::Find<IDeckListPage>();
  if (pages == nullptr) return;
  engine::Ref<DeckStateController> self(this);
  pages->Create(copyTeam, [self, backCmd](engine::Ref<WindowPage> page) {
    if (self == nullptr || page == nullptr) return;
    self->ActChangeMainState(page, PageHierarchy, backCmd != nullptr ? backCmd : self->DEFALT_BACK_PAGE,
                             WindowPageManager::Adjunct::BackAndHeaderTitle);
  });
}

void DeckStateController::ActSetActiveUI(bool set) { gameObject()->SetActive(set); }
