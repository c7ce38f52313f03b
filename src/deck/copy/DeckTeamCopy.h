#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "home/states/IBattleTeamInfo.h"

class DeckData;
class DeckSlotData;

// What a paste writes into the target deck, worked out from the source: another of the player's
// decks, or another player's team whose unit cards pick the player's own units.
class DeckTeamCopy {
 public:
  struct Paste {
    std::optional<std::string> deckName;
    std::optional<int> bomInvId;
    std::vector<std::shared_ptr<DeckSlotData>> slots;
    bool enableBomStaticBuff = true;
  };

  // The source deck's name, support unit (0 without one), copies of its slots and its switch.
  static Paste FromDeck(const DeckData& source);
  // The player's own unit of each team unit's card, in the team's order, auto skill on; cards
  // the player lacks (or does not know) are skipped, a card already placed is not placed again.
  // The support unit only when the player owns one of its card. The static buff is on.
  static Paste FromTeam(const IBattleTeamInfo& team);
  // The team's units (and support unit) whose card the player does not own, built from master
  // data at base state; unknown cards are left out.
  static std::vector<std::shared_ptr<PlayerData>> NotPossessed(const IBattleTeamInfo& team);
  // Icon ids for n listed units: above every inventory id the player holds.
  static std::vector<int> ListIds(std::size_t n);
};
