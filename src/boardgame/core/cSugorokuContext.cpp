#include "boardgame/core/cSugorokuContext.h"

#include <algorithm>

#include "account/units/decks/DeckData.h"

cSugorokuContext::cSugorokuContext() : m_deckData(std::make_shared<::DeckData>(-1, 6)) {}

cSugorokuContext::cSugorokuContext(std::string txid, const cSugorokuData* data, int difficulty, int mapId, int charaId)
    : m_txid(std::move(txid)),
      m_data(data),
      m_difficulty(difficulty),
      m_mapId(mapId),
      m_homeUnitCharaId(charaId),
      m_deckData(std::make_shared<::DeckData>(-1, 6)) {}

const cSugorokuCellData* cSugorokuContext::CellAt(int index) const {
  if (index < 0 || index >= static_cast<int>(m_cellDataList.size())) return nullptr;
  return &m_cellDataList[static_cast<std::size_t>(index)];
}

void cSugorokuContext::AddAlreadySortieUnitInvId(int invId) {
  if (std::find(m_alreadySortieUnitInvIdList.begin(), m_alreadySortieUnitInvIdList.end(), invId) ==
      m_alreadySortieUnitInvIdList.end())
    m_alreadySortieUnitInvIdList.push_back(invId);
}

void cSugorokuContext::AddAlreadySortieUnitInvIds(const std::vector<int>& invIds) {
  for (int invId : invIds) AddAlreadySortieUnitInvId(invId);
}
