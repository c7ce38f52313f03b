#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/json/RecordFields.h"
#include "engine/json/VectorRecords.h"
#include "masterdata/battle/eSummonPointType.h"

// A position with its movement settings, in pixels of the ground art (y downwards): a deploy
// point's place or one point of an enemy route.
struct oMapPointData1 {
  engine::Vector2 m_pos;
  std::string m_tag;
  int m_warp = 0;
  int m_wait = 0;
  int m_speed_scale = 0;

  engine::Vector2 Pos() const { return m_pos; }
  const std::string& Tag() const { return m_tag; }
  int Warp() const { return m_warp; }
  int Wait() const { return m_wait; }
  int SpeedScale() const { return m_speed_scale; }
};
ENGINE_JSON_FIELDS(oMapPointData1, m_pos, m_tag, m_warp, m_wait, m_speed_scale)

struct oMapSummonPointData {
  int m_pointId = 0;
  eSummonPointType m_summonType = eSummonPointType::None;
  oMapPointData1 m_point;
  std::vector<int> m_edge;
  std::vector<int> m_atterIds;

  int PointId() const { return m_pointId; }
  eSummonPointType SummType() const { return m_summonType; }
  const oMapPointData1& PntDat() const { return m_point; }
  const std::vector<int>& Edges() const { return m_edge; }
  const std::vector<int>& AttrIds() const { return m_atterIds; }
};
ENGINE_JSON_FIELDS(oMapSummonPointData, m_pointId, m_summonType, m_point, m_edge, m_atterIds)

// A drawn route between two deploy points.
struct oMapPlayerRouteData {
  int m_routeId = 0;
  int m_startPointId = 0;
  int m_endPointId = 0;
  std::vector<engine::Vector2> m_positions;

  int RouteId() const { return m_routeId; }
  int StPnt() const { return m_startPointId; }
  int EdPnt() const { return m_endPointId; }
  const std::vector<engine::Vector2>& Positions() const { return m_positions; }
};
ENGINE_JSON_FIELDS(oMapPlayerRouteData, m_routeId, m_startPointId, m_endPointId, m_positions)

// The location of a layout: deploy points, player routes, cores and camera limits.
struct oMapLocationData {
  static constexpr float kFar = std::numeric_limits<float>::max();

  int m_layoutId = 0;
  std::vector<oMapSummonPointData> m_summonPoints;
  std::vector<oMapPlayerRouteData> m_playerRoutes;
  std::vector<engine::Vector2> m_corePos;
  engine::Vector2 m_startViewPoint;
  // Least x, greatest x, greatest y, least y from the map centre; the default leaves the camera free.
  engine::Vector4 m_lockScrollRange{-kFar, kFar, kFar, -kFar};
  bool m_lockMapScroll = false;

  int LayoutId() const { return m_layoutId; }
  const std::vector<engine::Vector2>& CorePos() const { return m_corePos; }
  engine::Vector2 StView() const { return m_startViewPoint; }
  engine::Vector4 ScrlRange() const { return m_lockScrollRange; }
  bool ScrLocked() const { return m_lockMapScroll; }
  const std::vector<oMapSummonPointData>& Points() const { return m_summonPoints; }
  const std::vector<oMapPlayerRouteData>& Routes() const { return m_playerRoutes; }
  // First match, or none.
  const oMapSummonPointData* GetPointData(int pntId) const {
    for (const auto& point : m_summonPoints)
      if (point.m_pointId == pntId) return &point;
    return nullptr;
  }
  const oMapPlayerRouteData* GetRouteData(int rotId) const {
    for (const auto& route : m_playerRoutes)
      if (route.m_routeId == rotId) return &route;
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(oMapLocationData, m_layoutId, m_summonPoints, m_playerRoutes, m_corePos, m_startViewPoint,
                   m_lockScrollRange, m_lockMapScroll)
