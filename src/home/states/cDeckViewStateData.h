#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "account/units/decks/DeckData.h"
#include "home/states/IBattleTeamInfo.h"

// The state shared by the deck organisation screen and the pick pages it opens.
struct cDeckViewStateData {
  // Sub-skill removals of a deck check that the player was not told of yet.
  enum class SanitizeFlags : int { None = 0, RemoveAttachAbility = 1 };

  int selectUnitIndex = -1;
  int selectSlotIndex = 0;
  // The sub-skill position of the selected slot the sub-skill dialog edits.
  int selectAbilityIndex = 0;
  int selectCopyDeck = 0;
  std::shared_ptr<IBattleTeamInfo> copyDeckTeamInfo;
  std::shared_ptr<DeckData> formationDeckStock;
  int canvasOrderInLayer = 0;
  SanitizeFlags noticeSanitizeFlags = SanitizeFlags::None;
  std::shared_ptr<DeckData> editDeckData;
  std::optional<std::vector<int>> alreadySortieUnitInvIds;

  bool IsCopyMode() const { return selectCopyDeck > 0 || copyDeckTeamInfo != nullptr; }
};
