/*
 * Lets the announcement and ranking flows run through without a screen, noting each request in a
 * mutable list so that const queries can record too.
 */
#include "home/standins/HomeFeedsNeighboursStandIn.h"

#include <algorithm>

#include "engine/core/Debug.h"

void HomeFeedsNeighboursStandIn::Note(const std::string& what) const {
  if (std::find(m_noted.begin(), m_noted.end(), what) == m_noted.end()) {
    engine::Debug::Log("home: the " + what + " is not built yet; nothing is shown");
  }
  m_noted.push_back(what);
}

engine::Routine HomeFeedsNeighboursStandIn::OpenNewAnnounceImages() {
  Note("announcement image popup");
  co_return;
}

std::optional<std::string> HomeFeedsNeighboursStandIn::CurrentRankingRev() const {
  Note("vote ranking view");
  return std::nullopt;
}

void HomeFeedsNeighboursStandIn::OpenRankingView(const std::vector<pav::api::VoteRankRecord>&, std::function<void()> onClosed) {
  Note("vote ranking view");
  // Runs before this method returns, so a caller waiting for the view to close is released at
  // once; an empty callback is skipped.
  if (onClosed) onClosed();
}
