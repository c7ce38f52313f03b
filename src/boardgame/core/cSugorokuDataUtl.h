#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "masterdata/boardgame/cSugorokuTables.h"
#include "server/records/events/SugorokuContext.h"

class cSugorokuContext;
class cIconKeysData;

enum class eSugorokuCellCategory : int {
  None = 0,
  Start = 1,
  Goal = 2,
  Battle1 = 10000,
  Battle2 = 10001,
  Battle3 = 10002,
  ForceBattle = 10100,
  Direction = 20000,
  Forward = 20001,
  Back = 20002,
  Warp = 20003,
  Branch = 20004,
  DicePlus = 30000,
  DiceMinus = 30001,
  FixedReward1 = 30002,
  FixedReward2 = 30003,
  FixedReward3 = 30004,
  LotteryReward1 = 30005,
  LotteryReward2 = 30006,
  LotteryReward3 = 30007,
  StepReward = 30100,
  Random = 40000,
};

enum class eSugorokuCellFlags : int { None = 0, LoopPoint = 1, Everything = -1 };

// The random cell's target as its waypoint's ex text carries it.
struct RandomCellExFormat {
  int ref_id = 0;
};
ENGINE_JSON_FIELDS(RandomCellExFormat, ref_id)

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

  // The position of the cell with that number in a list sorted by cell number; -1 when absent.
  static int IndexOfNumber(const std::vector<cSugorokuCellData>& cellList, int number);
  static const std::vector<int>& GetConnections(const cSugorokuCellData& cell, bool isForward) {
    return isForward ? cell.connections : cell.back_connections;
  }
  static bool IsTerminal(const cSugorokuCellData& cell, bool isForward) { return GetConnections(cell, isForward).empty(); }
  static bool IsBranch(const cSugorokuCellData& cell, bool isForward) { return GetConnections(cell, isForward).size() > 1; }
  static bool IsLoopPoint(const cSugorokuCellData& cell) { return (cell.flags & 1u) != 0; }
  // A goal with a quest, any battle cell, and a random cell when asked.
  static bool IsBattle(const cSugorokuCellData& cell, bool includeRandom);
  // The quest of the difficulty, walking down to the first non-zero entry; 0 for a cell that
  // fights no battle.
  static int GetBattleQuestId(eSugorokuAbilityType abilityType, const std::vector<int>& values, int difficulty);
  // A random cell without a quest of its own fights its target's.
  static int GetBattleQuestId(const cSugorokuCellData& cell, const cSugorokuContext& context);
  // The target cell number; 0 for no text or empty text.
  static int ParseRandomCellEx(std::optional<std::string_view> ex);
  static int GetLoopCount(const pav::api::SugorokuMapContext& mapCtx) { return (mapCtx.flags & 1) != 0 ? -1 : mapCtx.laps; }
  // None when the stage costs nothing to start.
  static std::shared_ptr<cIconKeysData> CreateConsumptionIconData(const cSugorokuData& sugorokuData);

  // The resource orders of the rewards that belong to the cell, in order. Copied rather than a
  // joined view: clang 14 (the fuzz build's compiler) cannot compile libstdc++ 12's range views.
  static std::vector<pav::api::ResourceOrder> EnumerateRewardsByCellNumber(
      const std::vector<pav::api::SugorokuCellReward>& rewards, int cellNumber);
};
