#pragma once

#include <ranges>
#include <vector>

#include "masterdata/boardgame/cSugorokuTables.h"
#include "server/api/records/events/SugorokuContext.h"

class cSugorokuContext;

class cSugorokuAbilityUtl {
 public:
  static bool IsForceStop(eSugorokuAbilityType ability) { return ability == eSugorokuAbilityType::ForceBattle; }
};

// What a cell means: its kind's row in the cell-info table gives its ability. A kind without a
// row has none.
class cSugorokuDataUtl {
 public:
  // The cell-info row of the cell's kind, or none.
  static const cSugorokuCellInfoData* GetInfo(const cSugorokuCellData& cell);
  // None without a cell or a row for its kind.
  static eSugorokuAbilityType GetAbility(const cSugorokuCellData* cell);
  static bool IsForceStop(const cSugorokuCellData& cell);
  // Also a random cell whose choice this turn (the context's RandomCellIndex) is a forced battle.
  static bool IsForceStop(const cSugorokuCellData& cell, const cSugorokuContext* context);

  // The resource orders of the rewards that belong to the cell, in order, read as they are asked
  // for; the view refers to rewards, which must outlive it.
  static auto EnumerateRewardsByCellNumber(const std::vector<pav::api::SugorokuCellReward>& rewards, int cellNumber) {
    return rewards |
           std::views::filter([cellNumber](const pav::api::SugorokuCellReward& r) { return r.cid == cellNumber; }) |
           std::views::transform([](const pav::api::SugorokuCellReward& r) -> const std::vector<pav::api::ResourceOrder>& {
             return r.rewards ? *r.rewards : NoOrders();
           }) |
           std::views::join;
  }

 private:
  static const std::vector<pav::api::ResourceOrder>& NoOrders();
};
