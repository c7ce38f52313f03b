/*
 * Creates the deck list page from the TeamList template and hands it over through a callback once
 * it is set up.
 */
#include "unit/state/DeckListPage.h"

#include "foundation/screen/CanvasCoverManager.h"
#include "ui/pages/WindowPageManager.h"
#include "unit/state/cUnitStateExpand.h"
#include "unit/state/cUnitStatePageDeckList.h"

void DeckListPage::Create(std::shared_ptr<cUnitStateData> unitStateData,
                          std::function<void(engine::Ref<WindowPage>)> created) {
  WindowPageManager::CreateWindowAsync<cUnitStatePageDeckList>(
      cUnitStateExpand::GetPrefabPath(eUnitState::TeamList),
      [unitStateData = std::move(unitStateData), created = std::move(created)](engine::Ref<cUnitStatePageDeckList> page) {
        // If no page could be made, created is not called.
        if (page == nullptr) return;
        // A null state is replaced by a fresh one, whose copyDeckTeamInfo is null, so the page has
        // data to work on either way.
        page->Setup(unitStateData != nullptr ? unitStateData : std::make_shared<cUnitStateData>());
        if (created) created(engine::Ref<WindowPage>(page.get()));
      },
      CanvasCoverManager::Type::None, true);
}
