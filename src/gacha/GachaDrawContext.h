#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/states/gacha/GachaStampCardState.h"
#include "gacha/cGachaStateData.h"
#include "masterdata/gacha/cGachaEnclosureDataTable.h"
#include "server/records/client/GachaResponseData.h"

// What one draw keeps from before the request: the awakening counts of the units held, the
// pick-up units of the prize table, the stamp card as it was, and the extra prizes held.
struct GachaDrawContext {
  std::string gachaId;
  std::vector<int> ownedCardIds;
  std::map<int, int> awakening;  // card id -> awakening count
  std::vector<int> pickups;
  std::optional<GachaStampCardState> prevStampCardState;
  int bgmId = 0;

  // Builds the context and fills the record's held extra prizes.
  static std::shared_ptr<GachaDrawContext> Create(const cGachaEnclosureData& gacha, int bgmId, cGachaStateData& record);

  // The main prizes with their flags: a unit not held is new the first time, then point-up while
  // its awakening count is below 5; the map is the context's, so one answer counts as it goes.
  static std::vector<std::shared_ptr<cGachaStateData::Data>> GetMainPrizes(const ServerData::ItemDataList& prizes,
                                                                           std::map<int, int>& awakening);
  // Fills the record from the answer; true when a main prize is a pick-up unit.
  bool FillFromAnswer(const ServerData::DrawGachaResponseData& answer, cGachaStateData& record);
};
