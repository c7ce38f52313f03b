/*
 * Adapts the home screen's board game calls to the stage select page, the resume routine and the
 * period button component. It keeps no state of its own: the page is looked up in the window
 * manager and the button component on the object passed in, on each call. An object without the
 * component is left untouched.
 */
#include "boardgame/core/SugorokuHomePages.h"

#include "boardgame/core/SugorokuPeriodButton.h"
#include "boardgame/core/SugorokuStageSelect.h"
#include "boardgame/core/cSugorokuUtl.h"
#include "ui/pages/WindowPageManager.h"

void SugorokuHomePages::OpenStageSelect(int eventId) { cSugorokuUtl::OpenStageSelectPage(eventId); }

bool SugorokuHomePages::CloseStageSelect() {
  engine::Ref<WindowPageManager> manager = WindowPageManager::Instance();
  if (manager == nullptr) return false;
  engine::Ref<SugorokuStageSelect> page = manager->FindPageType<SugorokuStageSelect>();
  // A page already on its way out counts as not closed here, so false means that this call started
  // no close.
  if (page == nullptr || page->IsStartClosing()) return false;
  page->Close();
  return true;
}

// The resume popup in SugorokuStageSelect passes the same true for its second choice, and false to
// carry on playing.
engine::Routine SugorokuHomePages::ForceEndPlay(int playId) { return cSugorokuUtl::coResumeSugorokuGame(playId, 0, true); }

bool SugorokuHomePages::HasCurrentStage() const { return SugorokuPeriodButton::GetSugorokuData() != nullptr; }

bool SugorokuHomePages::HasPeriodButton(engine::GameObject& button) const {
  return button.GetComponent<SugorokuPeriodButton>() != nullptr;
}

void SugorokuHomePages::SetupPeriodButton(engine::GameObject& button) {
  if (engine::Ref<SugorokuPeriodButton> period = button.GetComponent<SugorokuPeriodButton>()) period->Setup();
}

void SugorokuHomePages::RefreshPeriodButton(engine::GameObject& button) {
  if (engine::Ref<SugorokuPeriodButton> period = button.GetComponent<SugorokuPeriodButton>()) period->UpdateAppearance();
}
