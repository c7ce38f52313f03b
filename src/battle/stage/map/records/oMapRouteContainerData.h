#pragma once

#include <vector>

#include "battle/stage/map/records/oMapLocationData.h"

// An enemy route: its omen mark and its points from the entry to the goal.
struct oMapRouteData {
  int m_routeId = 0;
  engine::Vector2 m_omenPos;
  std::vector<oMapPointData1> m_points;

  int RouteId() const { return m_routeId; }
  engine::Vector2 OmenPos() const { return m_omenPos; }
  const std::vector<oMapPointData1>& Points() const { return m_points; }
};
ENGINE_JSON_FIELDS(oMapRouteData, m_routeId, m_omenPos, m_points)

struct oMapRouteContainerData {
  int m_layoutId = 0;
  std::vector<oMapRouteData> m_routes;

  int LayoutId() const { return m_layoutId; }
  const std::vector<oMapRouteData>& Routes() const { return m_routes; }
  // First match, or none.
  const oMapRouteData* GetRouteData(int routeId) const {
    for (const auto& route : m_routes)
      if (route.m_routeId == routeId) return &route;
    return nullptr;
  }
};
ENGINE_JSON_FIELDS(oMapRouteContainerData, m_layoutId, m_routes)
