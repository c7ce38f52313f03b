/*
 * Fetches a map's stage record and keeps it; a missing file leaves it null, which IsLoaded
 * reports.
 */
#include "battle/stage/map/loading/MapData.h"

#include "battle/stage/map/loading/MapAssetLoad.h"
#include "battle/stage/map/manager/MapManager.h"
#include "engine/assets/ScriptableAsset.h"

engine::Routine MapData::LoadData(int mapId) {
  // The callback writes through this, so the MapData must outlive the routine.
  co_yield MapAssetLoad::Load<oMapStageData>(
      mapId, MapManager::GetMapStagePackName(mapId), StageDataFileName,
      [this](std::shared_ptr<const oMapStageData> data) { mMapStageData = std::move(data); });
}
