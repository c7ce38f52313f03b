#pragma once

#include <memory>
#include <string>
#include <vector>

#include "masterdata/boardgame/cSugorokuTables.h"

class DeckData;

// The client's mirror of one board game in play: the stage, the map's cells and where the piece
// stands, the laps, the deck and the units already sent into battle, the random cell's choice and
// the fast-play switch. The battle scene reads it while a board battle runs. A cell index is a
// position in CellDataList; the map numbers the cells 1 to N in list order.
class cSugorokuContext {
 public:
  // An empty game: no stage, its deck new with number -1 and 6 slots.
  cSugorokuContext();
  // A fresh game of the stage row (none when the stage is unknown) on the given map.
  cSugorokuContext(std::string txid, const cSugorokuData* data, int difficulty, int mapId, int charaId);

  const std::string& Txid() const { return m_txid; }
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
  int LoopCount() const { return m_loopCount; }
  const std::vector<int>& AlreadySortieUnitInvIdList() const { return m_alreadySortieUnitInvIdList; }
  const std::shared_ptr<::DeckData>& DeckData() const { return m_deckData; }
  bool IsFastMode() const { return m_isFastMode; }
  // -1 when the random cell of this turn chose none.
  int RandomCellIndex() const { return m_randomCellIndex; }

  void SetCellDataList(std::vector<cSugorokuCellData> cells) { m_cellDataList = std::move(cells); }
  void SetCurrentCellIndex(int index) { m_currentCellIndex = index; }
  void SetLoopCount(int count) { m_loopCount = count; }
  void SetDeckData(std::shared_ptr<::DeckData> deck) { m_deckData = std::move(deck); }
  void SetFastMode(bool fastMode) { m_isFastMode = fastMode; }
  void SetRandomCellIndex(int index) { m_randomCellIndex = index; }
  // Each id once.
  void AddAlreadySortieUnitInvId(int invId);
  void AddAlreadySortieUnitInvIds(const std::vector<int>& invIds);

 private:
  std::string m_txid;
  const cSugorokuData* m_data = nullptr;
  int m_difficulty = 0;
  int m_mapId = 0;
  int m_homeUnitCharaId = 0;
  std::vector<cSugorokuCellData> m_cellDataList;
  int m_currentCellIndex = 0;
  int m_loopCount = -1;
  std::vector<int> m_alreadySortieUnitInvIdList;
  std::shared_ptr<::DeckData> m_deckData;
  bool m_isFastMode = false;
  int m_randomCellIndex = -1;
};
