#pragma once

#include "battle/stage/map/MapCreateElement.h"
#include "engine/json/RecordFields.h"

// The stage record of a stage pack: which stage's additions and which layout the stage uses.
struct oMapStageData {
  int m_stageId = 0;
  int m_layoutId = 0;

  int StageId() const { return m_stageId; }
  int LayoutId() const { return m_layoutId; }
};
ENGINE_JSON_FIELDS(oMapStageData, m_stageId, m_layoutId)

// The layout header of a layout pack: its ground art and size class.
struct oMapLayoutData {
  int m_layoutId = 0;
  int m_groundId = 0;
  MapCreateElement::MapSize m_mapSize = MapCreateElement::MapSize::Middle;

  int LayoutId() const { return m_layoutId; }
  int GroundId() const { return m_groundId; }
  MapCreateElement::MapSize MapSize() const { return m_mapSize; }
};
ENGINE_JSON_FIELDS(oMapLayoutData, m_layoutId, m_groundId, m_mapSize)
