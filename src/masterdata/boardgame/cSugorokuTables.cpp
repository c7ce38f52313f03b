#include "masterdata/boardgame/cSugorokuTables.h"

#include <algorithm>
#include "engine/json/RecordDefine.h"

void cSugorokuCellData::FillBackConnections(std::vector<cSugorokuCellData>& board) {
  for (auto& cell : board) {
    cell.back_connections.clear();
    for (const auto& from : board) {
      if (std::find(from.connections.begin(), from.connections.end(), cell.id) != from.connections.end()) {
        cell.back_connections.push_back(from.id);
      }
    }
  }
}

ENGINE_JSON_DEFINE(cSugorokuData)
ENGINE_JSON_DEFINE(cSugorokuCellInfoData)
ENGINE_JSON_DEFINE(cSugorokuQuestData)
ENGINE_JSON_DEFINE(cSugorokuRewardData)
ENGINE_JSON_DEFINE(cSugorokuTable)
ENGINE_JSON_DEFINE(cSugorokuCellInfoTable)
ENGINE_JSON_DEFINE(cSugorokuQuestTable)
ENGINE_JSON_DEFINE(cSugorokuRewardTable)
