/*
 * Builds and updates the state of one board game, either fresh from a stage row or from the
 * server's record of a running game. The constructors fill stage, dice, items and deck, but the
 * cells arrive later through SetCellDataList, and lookups by cell yield nothing until then. Server
 * records number cells from 1 while this class works with list positions from 0, so ids are
 * converted on the way in. Routes, destinations and the random cell's target are computed on
 * request from the cell list, so they need the cells set first.
 */
#include "boardgame/core/cSugorokuContext.h"

#include <algorithm>

#include "account/units/decks/DeckData.h"
#include "boardgame/core/cSugorokuDataUtl.h"
#include "boardgame/core/cSugorokuPathUtl.h"
#include "engine/core/Debug.h"
#include "engine/json/Record.h"
#include "masterdata/boardgame/SugorokuDataBase.h"
#include "server/records/client/player/PlayerTeamSlot.h"

namespace {

// The deck's extra data as the server keeps it.
struct SugorokuDeckExData {
  // Also the value used when the saved deck carries no extra data.
  bool bom_buf = false;
};
// The field name doubles as the JSON key, so renaming it would stop saved decks from being read
// correctly.
ENGINE_JSON_FIELDS(SugorokuDeckExData, bom_buf)

constexpr int kSugorokuDeckSlots = 6;

}  // namespace

cSugorokuContext::cSugorokuContext() : m_deckData(std::make_shared<::DeckData>(-1, kSugorokuDeckSlots)) {}

cSugorokuContext::cSugorokuContext(std::string txid, const cSugorokuData* data, int difficulty, int mapId, int charaId)
    : m_txid(std::move(txid)),
      m_data(data),
      m_difficulty(difficulty),
      m_mapId(mapId),
      m_homeUnitCharaId(charaId),
      m_deckData(std::make_shared<::DeckData>(-1, kSugorokuDeckSlots)) {
  // An unknown stage still leaves a usable object with an empty deck, but without start dice or
  // items.
  if (data == nullptr) return;
  m_inventory.SetDiceCount(data->start_dice_count);
  for (const cReward& item : data->init_items) AddPossItemData(item.Name(), item.Count());
}

cSugorokuContext::cSugorokuContext(int id, std::string txid, int charaId, const pav::api::SugorokuContext& context,
                                   const pav::api::SugorokuBattleDeck* deck)
    : m_txid(std::move(txid)), m_deckData(std::make_shared<::DeckData>(-1, kSugorokuDeckSlots)) {
  // Looked up before the map id is chosen, since both map ids come from this row. Without a row
  // the map id stays 0 and the rest of the game is still read.
  m_data = SugorokuDataBase::Instance()->GetData(id);
  if (m_data == nullptr) engine::Debug::LogError("board game: no stage row " + std::to_string(id));
  // The server counts levels from 1 and the client from 0: level 3 becomes 2, and 0 is held at 0.
  m_difficulty = std::max(0, context.game_lv - 1);
  const pav::api::SugorokuMapContext mapCtx = context.map_ctx.value_or(pav::api::SugorokuMapContext{});
  if (m_data != nullptr) m_mapId = mapCtx.map_no == 1 ? m_data->map_id : m_data->bonus_map_id;
  m_homeUnitCharaId = charaId;
  const pav::api::SugorokuTurnContext turn = context.turn_ctx.value_or(pav::api::SugorokuTurnContext{});
  m_lastDiceNumber = turn.dice_roll;
  m_dicePlayCount = mapCtx.times_of_rolled;
  m_battleWinCount = mapCtx.times_of_battle_win;
  m_loopCount = cSugorokuDataUtl::GetLoopCount(mapCtx);
  // The last waypoint is where the piece ended up. Its id 7 means index 6; the subtraction is done
  // directly because no cell list exists yet to search. Without waypoints the piece stays on index
  // 0.
  if (turn.waypoints && !turn.waypoints->empty()) m_currentCellIndex = turn.waypoints->back().id - 1;
  m_inventory.SetDiceCount(context.num_of_dice);
  if (context.item_inventory) SetupPossItemDatas(*context.item_inventory);
  if (context.used_units)
    AddAlreadySortieUnitInvIds(std::vector<int>(context.used_units->begin(), context.used_units->end()));
  // An armed item is restored only in the READY phase, and the last entry wins: fix_dice_1
  // followed by fix_dice_4 arms the latter.
  if (turn.PhaseIs() == static_cast<int>(pav::api::SugorokuTurnContext::EnumPhase::READY) && turn.effect_items &&
      !turn.effect_items->empty())
    m_useItemType = cSugorokuItemTypeUtl::Parse(turn.effect_items->back());
  if (context.reserved_rewards) {
    for (const auto& reward : *context.reserved_rewards) AddRewardData(reward);
  }
  if (deck != nullptr) {
    // A deck that cannot be parsed is logged and left unfilled; letting the exception out would
    // abort construction of the whole game.
    try {
      const ServerData::PlayerTeamSlot slots(deck->slots.value_or(std::vector<std::string>{}));
      for (int i = 0; i < kSugorokuDeckSlots; ++i) {
        const auto& slot = slots.slot[static_cast<std::size_t>(i)];
        // Id 0 marks an empty slot, which is already the state of the new deck.
        if (slot.Id() != 0) m_deckData->SetSlot(i, slot.Id());
      }
      m_deckData->SetBom(slots.bom);
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("board game: the saved deck could not be read: ") + e.what());
    }
    // Read apart from the slots, so a failure there does not keep this switch from being restored.
    if (!deck->exdata.empty()) {
      const auto ex = engine::json::FromText<SugorokuDeckExData>(deck->exdata);
      if (ex)
        m_deckData->SetEnableBomStaticBuff(ex->bom_buf);
      else
        engine::Debug::LogError("board game: the saved deck's extra data could not be read");
    } else {
      m_deckData->SetEnableBomStaticBuff(SugorokuDeckExData{}.bom_buf);
    }
  }
}

// The pointer refers into the cell list and must not be kept across SetCellDataList.
const cSugorokuCellData* cSugorokuContext::CellAt(int index) const {
  if (index < 0 || index >= static_cast<int>(m_cellDataList.size())) return nullptr;
  return &m_cellDataList[static_cast<std::size_t>(index)];
}

std::optional<IBoardGameBattle::eCellKind> cSugorokuContext::CurrentCellKind() const {
  const cSugorokuCellData* cell = CurrentCellData();
  if (cell == nullptr) return std::nullopt;
  // Goal is tested first, so a goal cell that would also force a stop is still reported as Goal.
  if (cSugorokuDataUtl::GetAbility(cell) == eSugorokuAbilityType::Goal) return eCellKind::Goal;
  if (cSugorokuDataUtl::IsForceStop(*cell, this)) return eCellKind::ForceBattle;
  return eCellKind::Plain;
}

std::optional<std::vector<pav::api::ResourceOrder>> cSugorokuContext::CurrentCellRewards(
    const std::vector<pav::api::SugorokuCellReward>& rewardsInTurn) const {
  const cSugorokuCellData* cell = CurrentCellData();
  if (cell == nullptr) return std::nullopt;
  // Rewards are matched by the cell's own number, not by its index in the list.
  return cSugorokuDataUtl::EnumerateRewardsByCellNumber(rewardsInTurn, cell->cell_number);
}

void cSugorokuContext::SetupPossItemDatas(const std::vector<pav::api::SugorokuInvItem>& items) {
  for (const auto& item : items) AddPossItemData(item.name, item.quantity);
}

void cSugorokuContext::AddPossItemData(std::string_view name, std::int64_t value) {
  const eSugorokuItemType type = cSugorokuItemTypeUtl::Parse(name);
  if (type == eSugorokuItemType::None) {
    engine::Debug::Log("不明なアイテム. " + std::string(name));
    return;
  }
  m_inventory.AddItem(type, value);
}

// Keeps the order of first use: adding 5, 6, 5 leaves 5, 6.
void cSugorokuContext::AddAlreadySortieUnitInvId(int invId) {
  if (std::find(m_alreadySortieUnitInvIdList.begin(), m_alreadySortieUnitInvIdList.end(), invId) ==
      m_alreadySortieUnitInvIdList.end())
    m_alreadySortieUnitInvIdList.push_back(invId);
}

void cSugorokuContext::AddAlreadySortieUnitInvIds(const std::vector<int>& invIds) {
  for (int invId : invIds) AddAlreadySortieUnitInvId(invId);
}

void cSugorokuContext::AddAlreadySortieUnitInvIds(const std::shared_ptr<::DeckData>& deck) {
  if (deck == nullptr) return;
  for (const auto& slot : deck->GetDeckSlots()) {
    if (slot != nullptr && !slot->IsEmpty()) AddAlreadySortieUnitInvId(slot->Id);
  }
}

void cSugorokuContext::AddRewardData(const pav::api::SugorokuCellReward& reward) {
  if (reward.rewards) m_inventory.AddReward(*reward.rewards);
}

void cSugorokuContext::AddRewardDatas(const std::vector<cRewardDataPtr>& rewards) {
  for (const auto& reward : rewards) m_inventory.AddReward(reward);
}

// Replaces rather than merges: ids already in this game's used list are lost. Stage, map,
// position, laps, counters and deck stay this game's own.
void cSugorokuContext::InheritFrom(const cSugorokuContext& other) {
  m_isFastMode = other.m_isFastMode;
  m_inventory.CopyFrom(other.m_inventory);
  m_alreadySortieUnitInvIdList = other.m_alreadySortieUnitInvIdList;
}

void cSugorokuContext::ConsumeItem() {
  if (m_useItemType == eSugorokuItemType::None) return;
  // Removal comes before the reset because it still needs the armed type.
  m_inventory.RemoveItem(m_useItemType, 1);
  m_useItemType = eSugorokuItemType::None;
}

// Uses the cells, position and steps left as they are now. Changing one of them later does not
// update the stored route, so set them first and call this again after a change.
void cSugorokuContext::CreateMoveRoute(std::optional<int> selectBranchIndex, bool isForward) {
  cSugorokuPathUtl::CreateMoveRoute(m_moveRoute, m_cellDataList, m_currentCellIndex, m_remainMoveCount, selectBranchIndex,
                                    isForward);
}

void cSugorokuContext::CreateDestinationList(std::optional<int> selectBranchIndex, bool isForward) {
  cSugorokuPathUtl::CreateDestinationList(m_destinationList, m_cellDataList, m_currentCellIndex, m_remainMoveCount,
                                          selectBranchIndex, isForward);
}

// Fewer than two waypoints clear the choice to -1, while a last waypoint on another kind of cell
// leaves the earlier choice alone. For example, a last waypoint 3 on a random cell naming target 4
// gives index 3.
void cSugorokuContext::SetRandomCellIndexByTurnContext(const pav::api::SugorokuTurnContext& turnContext) {
  if (!turnContext.waypoints || turnContext.waypoints->size() < 2) {
    m_randomCellIndex = -1;
    return;
  }
  const pav::api::Waypoint& last = turnContext.waypoints->back();
  const cSugorokuCellData* cell = CellAt(cSugorokuDataUtl::IndexOfNumber(m_cellDataList, last.id));
  if (cell == nullptr || cSugorokuDataUtl::GetAbility(cell) != eSugorokuAbilityType::Random) return;
  const int target = cSugorokuDataUtl::ParseRandomCellEx(last.ex);
  if (target >= 1) m_randomCellIndex = cSugorokuDataUtl::IndexOfNumber(m_cellDataList, target);
}
