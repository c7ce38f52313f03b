#include "home/standins/HomeEntryNeighboursStandIn.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "home/HomeStateController.h"
#include "home/tutorial/TutorialManager.h"

void HomeEntryNeighboursStandIn::Note(const std::string& what) {
  if (std::find(m_noted.begin(), m_noted.end(), what) == m_noted.end()) {
    engine::Debug::Log("home: the " + what + " is not built yet");
  }
  m_noted.push_back(what);
}

bool HomeEntryNeighboursStandIn::TutorialStepAction(HomeStateController&) {
  TutorialManager& tutorial = *TutorialManager::Instance();
  if (tutorial.IsEndTutorial()) return false;
  switch (tutorial.CurrentTutorialStep()) {
    case eTutorialStep::Trans_Quest4:
      tutorial.FooterAttractCover(eHomeStateData::Quest, eMessage::TUTORIAL_QUEST_4_FOOTER);
      return true;
    case eTutorialStep::Trans_Gacha:
      tutorial.FooterAttractCover(eHomeStateData::Gacha, eMessage::TUTORIAL_GACHA_FOOTER);
      return true;
    case eTutorialStep::Trans_Deck:
      tutorial.FooterAttractCover(eHomeStateData::Deck, eMessage::NONE);
      return true;
    case eTutorialStep::Trans_Quest5:
      tutorial.FooterAttractCover(eHomeStateData::Quest, eMessage::TUTORIAL_QUEST_5_FOOTER);
      return true;
    case eTutorialStep::Trans_Last_Home:
      Note("tutorial's last help and its end");
      return true;
    default: return false;
  }
}

void HomeEntryNeighboursStandIn::OnNewsLoadEnd(HomeStateController& home, bool) {
  home.SetNewsLoading(false);
  Note("news badge");
}

void HomeEntryNeighboursStandIn::ShowPresentBox(HomeStateController& home, int presentCount) {
  if (home.m_presentNumber != nullptr) home.m_presentNumber->SetActive(presentCount > 0);
}
