/*
 * Sets up the team organisation screen inside the deck list page. DoSetup builds the deck view's
 * state from the canvas order and the team to copy, registers the footer and opening hooks, and
 * returns no grid info, so the base's icon grid stays unwired.
 */
#include "unit/state/cUnitStatePageDeckList.h"

#include "engine/core/Debug.h"
#include "engine/ui/Canvas.h"
#include "home/HomeScene.h"
#include "home/cFooter.h"
#include "home/tutorial/TutorialManager.h"

namespace {

void ShowFooter() {
  engine::Ref<HomeScene> home = HomeScene::Current();
  if (home != nullptr && home->Footer() != nullptr) home->Footer()->PlayShowAnimation(true);
}

}  // namespace

std::optional<HomeSummonIconController::AddInfo> cUnitStatePageDeckList::DoSetup(
    const std::shared_ptr<cUnitStateData>& data) {
  auto deckState = std::make_shared<cDeckViewStateData>();
  engine::Ref<engine::Canvas> canvas = GetComponentInParent<engine::Canvas>();
  // The order comes from a parent canvas and falls back to 0 without one.
  deckState->canvasOrderInLayer = canvas != nullptr ? canvas->sortingOrder() : 0;
  if (data != nullptr) deckState->copyDeckTeamInfo = data->copyDeckTeamInfo;
  // Registered before the m_deckView check, so the footer is shown on enabling and disabling even
  // without a team screen.
  AddOnEnableFunction(ShowFooter);
  AddOnDisableFunction(ShowFooter);
  if (m_deckView == nullptr) {
    engine::Debug::LogError("deck: the deck list page has no team organisation screen");
    return std::nullopt;
  }
  m_deckView->Setup(deckState, std::nullopt);
  // Decided once, during setup: while the tutorial runs, the deck view is not told of the page's
  // opening or coming to the front.
  if (TutorialManager::Instance()->IsEndTutorial()) {
    engine::Ref<HomeDeckViewController> view = m_deckView;
    AddStartOpenFunction([view] {
      if (view != nullptr) view->OnStartOpenPage();
    });
    AddOnInfrontFunction([view] {
      if (view != nullptr) view->OnInfrontPage();
    });
  }
  return std::nullopt;
}
