#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/scene/entry/BoardGameBattle.h"
#include "boardgame/core/cSugorokuInventory.h"
#include "masterdata/boardgame/cSugorokuTables.h"
#include "server/records/events/SugorokuContext.h"

class DeckData;

// The client's mirror of one board game in play: the stage, the map's cells and where the piece
// stands, the walk of this turn, laps, dice, items and rewards, the deck and the units already
// sent into battle, the random cell's choice and the fast-play switch. The battle scene reads it
// while a board battle runs. A cell index is a position in CellDataList; the map numbers the
// cells 1 to N in list order.
class cSugorokuContext : public IBoardGameBattle {
 public:
  // An empty game: no stage, its deck new with number -1 and 6 slots.
  cSugorokuContext();
  // A fresh game of the stage row (none when the stage is unknown) on the given map, with the
  // stage's start dice and items.
  cSugorokuContext(std::string txid, const cSugorokuData* data, int difficulty, int mapId, int charaId);
  // The server's game of stage `id`, with its saved deck when there is one.
  cSugorokuContext(int id, std::string txid, int charaId, const pav::api::SugorokuContext& context,
                   const pav::api::SugorokuBattleDeck* deck);

  const std::string& Txid() const override { return m_txid; }
  const cSugorokuData* Data() const { return m_data; }
  int Difficulty() const { return m_difficulty; }
  int MapId() const { return m_mapId; }
  int HomeUnitCharaId() const { return m_homeUnitCharaId; }
  bool IsBonusMap() const { return m_data != nullptr && m_mapId == m_data->bonus_map_id; }

  const std::vector<cSugorokuCellData>& CellDataList() const { return m_cellDataList; }
  int CurrentCellIndex() const { return m_currentCellIndex; }
  // The cell the piece stands on; none while the index lies outside the cells.
  const cSugorokuCellData* CurrentCellData() const { return CellAt(m_currentCellIndex); }
  // None for an index outside the cells.
  const cSugorokuCellData* CellAt(int index) const;
  int LastDiceNumber() const { return m_lastDiceNumber; }
  int RemainMoveCount() const { return m_remainMoveCount; }
  const std::vector<int>& MoveRoute() const { return m_moveRoute; }
  const std::vector<int>& DestinationList() const { return m_destinationList; }
  int LoopCount() const { return m_loopCount; }
  const std::vector<int>& AlreadySortieUnitInvIdList() const { return m_alreadySortieUnitInvIdList; }
  const std::vector<cRewardDataPtr>& RewardDataList() const { return m_inventory.Rewards(); }
  eSugorokuItemType UseItemType() const { return m_useItemType; }
  const std::shared_ptr<::DeckData>& DeckData() const override { return m_deckData; }
  std::optional<eCellKind> CurrentCellKind() const override;
  std::optional<std::vector<pav::api::ResourceOrder>> CurrentCellRewards(
      const std::vector<pav::api::SugorokuCellReward>& rewardsInTurn) const override;
  int DicePlayCount() const { return m_dicePlayCount; }
  int BattleWinCount() const { return m_battleWinCount; }
  bool IsFastMode() const { return m_isFastMode; }
  // -1 when the random cell of this turn chose none.
  int RandomCellIndex() const { return m_randomCellIndex; }
  bool IsPaused() const { return m_isPaused; }
  cSugorokuInventory& Inventory() { return m_inventory; }
  const cSugorokuInventory& Inventory() const { return m_inventory; }
  int DiceCount() const { return m_inventory.DiceCount(); }

  void SetCellDataList(std::vector<cSugorokuCellData> cells) { m_cellDataList = std::move(cells); }
  void SetCurrentCellIndex(int index) { m_currentCellIndex = index; }
  void SetLastDiceNumber(int number) { m_lastDiceNumber = number; }
  // Never negative.
  void SetRemainMoveCount(int count) { m_remainMoveCount = count < 0 ? 0 : count; }
  void SetLoopCount(int count) { m_loopCount = count; }
  void SetDicePlayCount(int count) { m_dicePlayCount = count; }
  void SetBattleWinCount(int count) { m_battleWinCount = count; }
  void SetDeckData(std::shared_ptr<::DeckData> deck) { m_deckData = std::move(deck); }
  void SetFastMode(bool fastMode) { m_isFastMode = fastMode; }
  void SetRandomCellIndex(int index) { m_randomCellIndex = index; }
  void SetPause(bool paused) { m_isPaused = paused; }
  void SetUseItemType(eSugorokuItemType type) { m_useItemType = type; }
  void SetDiceCount(int count) { m_inventory.SetDiceCount(count); }

  void SetupPossItemDatas(const std::vector<pav::api::SugorokuInvItem>& items);
  // An unknown name is logged and ignored.
  void AddPossItemData(std::string_view name, std::int64_t value);
  void AddPossItemData(eSugorokuItemType type, std::int64_t value) { m_inventory.AddItem(type, value); }
  std::int64_t GetPossItemCount(eSugorokuItemType type) const { return m_inventory.GetItemCount(type); }

  // Each id once.
  void AddAlreadySortieUnitInvId(int invId);
  void AddAlreadySortieUnitInvIds(const std::vector<int>& invIds);
  // The units of the deck's filled slots.
  void AddAlreadySortieUnitInvIds(const std::shared_ptr<::DeckData>& deck);

  void AddRewardData(const pav::api::SugorokuCellReward& reward);
  void AddRewardData(const cRewardDataPtr& reward) { m_inventory.AddReward(reward); }
  void AddRewardDatas(const std::vector<cRewardDataPtr>& rewards);

  // The bonus map carries on the previous map's speed, holdings and used units.
  void InheritFrom(const cSugorokuContext& other);

  // Uses up the armed fixed die.
  void ConsumeItem();

  // This turn's walk and its possible ends from the current cell with the steps left.
  void CreateMoveRoute(std::optional<int> selectBranchIndex = std::nullopt, bool isForward = true);
  void CreateDestinationList(std::optional<int> selectBranchIndex = std::nullopt, bool isForward = true);

  // The random cell's target named by the last waypoint, when the turn ended on a random cell.
  void SetRandomCellIndexByTurnContext(const pav::api::SugorokuTurnContext& turnContext);

 private:
  std::string m_txid;
  const cSugorokuData* m_data = nullptr;
  int m_difficulty = 0;
  int m_mapId = 0;
  int m_homeUnitCharaId = 0;
  std::vector<cSugorokuCellData> m_cellDataList;
  int m_currentCellIndex = 0;
  int m_lastDiceNumber = 0;
  int m_remainMoveCount = 0;
  std::vector<int> m_moveRoute;
  std::vector<int> m_destinationList;
  int m_loopCount = -1;
  std::vector<int> m_alreadySortieUnitInvIdList;
  eSugorokuItemType m_useItemType = eSugorokuItemType::None;
  std::shared_ptr<::DeckData> m_deckData;
  int m_dicePlayCount = 0;
  int m_battleWinCount = 0;
  bool m_isFastMode = false;
  int m_randomCellIndex = -1;
  bool m_isPaused = false;
  cSugorokuInventory m_inventory;
};
