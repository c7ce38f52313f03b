#pragma once

#include <functional>
#include <memory>
#include <vector>

class DeckData;
class PlayerData;

// The deck side of the auto-fill: which owned units are candidates, which inventory ids the
// picker's units become, and how a deck takes them.
class DeckAutoFill {
 public:
  // The unit card whose support unit a deck without one receives.
  static constexpr int DefaultBomCardId = 9001;

  // The battle data of every owned unit that passes the predicate (all of them without one).
  static std::vector<std::shared_ptr<PlayerData>> Candidates(const std::function<bool(const PlayerData&)>& predicate);
  // The picked units as the inventory ids of the owned units of their cards, each id once.
  static std::vector<int> GetAutoSelectInvIds(const std::vector<std::shared_ptr<PlayerData>>& candidates, int slotNum);
  // The deck's slots become those units (their own settings); a deck without a support unit
  // gets the default one when it is owned.
  static void Fill(DeckData& deck, const std::vector<int>& invIds);
};
