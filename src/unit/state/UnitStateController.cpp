/*
 * Brings up the Unit state: loading gives it fresh shared data, and entering it creates the unit
 * box page, hands that page the entering command and makes it the state's main page.
 */
#include "unit/state/UnitStateController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/box/cUnitStatePageUnitSelect.h"

engine::Routine UnitStateController::ActLoadingResources() {
  m_stateData = std::make_shared<cUnitStateData>();
  co_return;
}

void UnitStateController::ActSubFunction(const WindowStateManager::Cmd& subString) {
  auto cmd = std::dynamic_pointer_cast<UnitStateCmd>(subString);
  // The cast gives null both for a missing command and for one of another kind; a default StateCmd
  // then takes its place.
  if (cmd == nullptr) {
    engine::Debug::LogWarning("unit: the state was entered without a unit command; the unit box opens as from the footer");
    cmd = std::make_shared<StateCmd>();
  }
  engine::Ref<UnitStateController> self(this);
  WindowPageManager::CreateWindowAsync<cUnitStatePageUnitSelect>(
      UnitSelectPath,
      [self, cmd](engine::Ref<cUnitStatePageUnitSelect> page) {
        // Creation ends later through this callback, when the controller may be gone or no page
        // was made.
        if (self == nullptr || page == nullptr) return;
        // Setup comes first so that the page knows its command when it becomes the main page.
        page->Setup(cmd);
        self->ActChangeMainState(engine::Ref<WindowPage>(page.get()), PageHierarchy, true,
                                 WindowPageManager::Adjunct::BackAndHeaderTitle);
      },
      CanvasCoverManager::Type::None, true);
}

void UnitStateController::ActSetActiveUI(bool set) { gameObject()->SetActive(set); }
