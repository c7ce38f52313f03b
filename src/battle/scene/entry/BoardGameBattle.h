#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/records/events/SugorokuContext.h"

class DeckData;

// The board game in play as a battle it started sees it: the game's transaction, its deck and the
// cell the piece stands on. The board game's context answers it.
class IBoardGameBattle {
 public:
  // The current cell as the retire page and its confirm text tell cells apart.
  enum class eCellKind : int { Plain = 0, Goal = 1, ForceBattle = 2 };

  virtual ~IBoardGameBattle() = default;
  virtual const std::string& Txid() const = 0;
  virtual const std::shared_ptr<::DeckData>& DeckData() const = 0;
  // None while the piece stands on no cell.
  virtual std::optional<eCellKind> CurrentCellKind() const = 0;
  // The turn's rewards that belong to the current cell, in order; none while the piece stands on
  // no cell.
  virtual std::optional<std::vector<pav::api::ResourceOrder>> CurrentCellRewards(
      const std::vector<pav::api::SugorokuCellReward>& rewardsInTurn) const = 0;
};
