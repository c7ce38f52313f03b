#pragma once

#include <memory>

#include "battle/stage/map/records/oMapStageData.h"
#include "engine/tasks/Routine.h"

// The stage record of a quest's map.
class MapData {
 public:
  static constexpr const char* StageDataFileName = "stage_{0}";

  // Loads "stage_{mapId}" from the stage pack of mapId.
  engine::Routine LoadData(int mapId);

  bool IsLoaded() const { return mMapStageData != nullptr; }
  int stageId() const { return mMapStageData ? mMapStageData->m_stageId : 0; }
  int layoutId() const { return mMapStageData ? mMapStageData->m_layoutId : 0; }
  const std::shared_ptr<const oMapStageData>& StageData() const { return mMapStageData; }

 private:
  std::shared_ptr<const oMapStageData> mMapStageData;
};
