/*
 * Records requests for home parts by label, and acts on the home controller itself only for the
 * news loading flag and the present counter.
 */
#include "home/standins/HomeEntryNeighboursStandIn.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "home/HomeStateController.h"

void HomeEntryNeighboursStandIn::Note(const std::string& what) {
  if (std::find(m_noted.begin(), m_noted.end(), what) == m_noted.end()) {
    engine::Debug::Log("home: the " + what + " is not built yet");
  }
  m_noted.push_back(what);
}

// The loading flag is cleared whether or not the load succeeded, since the result is ignored.
void HomeEntryNeighboursStandIn::OnNewsLoadEnd(HomeStateController& home, bool) {
  home.SetNewsLoading(false);
  Note("news badge");
}

void HomeEntryNeighboursStandIn::ShowPresentBox(HomeStateController& home, int presentCount) {
  if (home.m_presentNumber != nullptr) home.m_presentNumber->SetActive(presentCount > 0);
}
