#pragma once

// The server's picture of one board-game play, carried by every answer that changes the play.

#include "engine/json/RecordFields.h"
#include "server/records/ApiRows.h"
#include "server/records/EnumString.h"
#include "server/records/ResourceOrder.h"
#include "server/records/events/eSugorokuItemType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pav::api {

struct SugorokuMapContext {
  std::int32_t map_no = 0;  // 1 the main map, anything else the bonus map
  std::int32_t laps = 0;
  std::int32_t steps = 0;
  std::int32_t times_of_rolled = 0;
  std::int32_t times_of_battle_win = 0;
  std::int32_t flags = 0;  // bit 0: no loop point passed yet
};
ENGINE_JSON_RECORD(SugorokuMapContext, map_no, laps, steps, times_of_rolled, times_of_battle_win, flags)

struct Waypoint {
  std::int32_t id = 0;
  std::string ex;  // JSON text, e.g. {"ref_id":27} on a random cell; empty when none
};
ENGINE_JSON_RECORD(Waypoint, id, ex)

struct SugorokuCellReward {
  std::int32_t mno = 0;
  std::int32_t cid = 0;
  std::int32_t step = 0;
  std::optional<std::vector<ResourceOrder>> rewards;
};
ENGINE_JSON_RECORD(SugorokuCellReward, mno, cid, step, rewards)

// A stack of board items; the quantity may be negative in a delta.
struct SugorokuInvItem {
  std::string name;
  std::int32_t quantity = 0;

  // Exact names only; anything else is None.
  static eSugorokuItemType ItemTypeOf(std::string_view name) {
    if (name == "dice") return eSugorokuItemType::Dice;
    constexpr std::string_view prefix = "fix_dice_";
    if (name.size() == prefix.size() + 1 && name.substr(0, prefix.size()) == prefix) {
      const char face = name.back();
      if (face >= '1' && face <= '6') return static_cast<eSugorokuItemType>(face - '0');
    }
    return eSugorokuItemType::None;
  }
  eSugorokuItemType ItemType() const { return ItemTypeOf(name); }
};
ENGINE_JSON_RECORD(SugorokuInvItem, name, quantity)

struct SugorokuCellInvItem {
  std::int32_t mno = 0;
  std::int32_t cid = 0;
  std::int32_t step = 0;
  std::optional<std::vector<SugorokuInvItem>> items;
};
ENGINE_JSON_RECORD(SugorokuCellInvItem, mno, cid, step, items)

struct BrancheSugorokuTurnContext {
  std::int32_t cell_id = 0;
  std::string turn_ctx_json;  // a whole SugorokuTurnContext as JSON text
};
ENGINE_JSON_RECORD(BrancheSugorokuTurnContext, cell_id, turn_ctx_json)

struct SugorokuTurnContext {
  PAV_API_ENUM_STRINGS(EnumPhase, phase, PhaseIs, READY, WAIT_ARRIVAL, WAIT_ARRIVAL_OR_BATTLE, WAIT_BATTLE, WAIT_BRANCH,
                       ENDED_WITH_THROW_UP, ENDED_WITH_OUT_OF_UNITS, ENDED_WITH_DEFEAT, DIFF_STAGE_FILE_VER)
  std::int32_t turn = 0;
  std::string phase;
  std::int32_t start_step = 0;
  std::int32_t dice_roll = 0;
  std::optional<std::vector<std::string>> effect_items;
  std::optional<std::vector<Waypoint>> waypoints;
  std::optional<std::vector<SugorokuCellReward>> rewards_in_turn;
  std::optional<std::vector<SugorokuCellInvItem>> inv_items_in_turn;
  std::optional<std::vector<BrancheSugorokuTurnContext>> branches;
};
ENGINE_JSON_RECORD(SugorokuTurnContext, turn, phase, start_step, dice_roll, effect_items, waypoints, rewards_in_turn,
                   inv_items_in_turn, branches)

struct SugorokuContext {
  std::int32_t game_lv = 0;
  std::optional<SugorokuMapContext> map_ctx;
  std::optional<SugorokuTurnContext> turn_ctx;
  std::int32_t num_of_dice = 0;
  std::optional<std::vector<std::int32_t>> used_units;
  std::optional<std::vector<SugorokuInvItem>> item_inventory;       // none: no items
  std::optional<std::vector<SugorokuCellReward>> reserved_rewards;  // none: no rewards
};
ENGINE_JSON_RECORD(SugorokuContext, game_lv, map_ctx, turn_ctx, num_of_dice, used_units, item_inventory, reserved_rewards)

// The deck a play's battles use: filled unit slot texts first, then the BOM slot text.
struct SugorokuBattleDeck {
  std::optional<std::vector<std::string>> slots;
  std::string exdata;
};
ENGINE_JSON_RECORD(SugorokuBattleDeck, slots, exdata)

}  // namespace pav::api
