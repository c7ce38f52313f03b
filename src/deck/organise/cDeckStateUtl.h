#pragma once

#include <functional>

#include "deck/organise/cDeckViewStateData.h"

// Deck-screen steps shared by the deck organisation screen and the board-game deck view.
class cDeckStateUtl {
 public:
  // Opens a popup at an order; closed runs when it starts closing.
  using NoticeOpener = std::function<void(int orderInLayer, std::function<void()> closed)>;

  // Tells the player once of the sub-skills a deck check took off: takes the flags (leaving
  // None), opens the notice when RemoveAttachAbility was set and runs the callback after it
  // closed, or at once without one.
  static void CoNoticeSanitize(cDeckViewStateData& stateData, int orderInLayer, std::function<void()> callback,
                               const NoticeOpener& open);
  // The sub-skill notice as a simple OK popup.
  static void OpenSubSkillNotice(int orderInLayer, std::function<void()> closed);
};
