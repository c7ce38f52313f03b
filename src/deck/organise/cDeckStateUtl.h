#pragma once

#include <functional>
#include <memory>

#include "home/states/cDeckViewStateData.h"

// Deck-screen steps shared by the deck organisation screen, its pick pages and the board-game
// deck view.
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

  // Sanitizes the deck and adds what it took off to the flags the notice reads.
  static void SanitizeInto(DeckData& deck, cDeckViewStateData& stateData);
  // Sends the whole deck; onSuccess runs when the server accepted it, onError when it did not
  // (also at once without server access, logged).
  static void SendTeam(const std::shared_ptr<DeckData>& deck, std::function<void()> onSuccess,
                       std::function<void()> onError = nullptr);
  // The deck numbered by the saved deck choice.
  static std::shared_ptr<DeckData> SelectedDeck();
};
