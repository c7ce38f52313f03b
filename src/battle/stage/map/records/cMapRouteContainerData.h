#pragma once

#include <memory>
#include <vector>

#include "battle/stage/map/records/cMapPointData1.h"
#include "battle/stage/map/records/oMapRouteContainerData.h"

// An enemy route in operate coordinates.
class cMapRouteData {
 public:
  explicit cMapRouteData(std::shared_ptr<const oMapRouteData> s_Data);
  // The omen from the stored one, every point in place.
  void ConvertLocationPosByFunction(const cMapPointData1::ConvertFunc& convertFunc);
  int RouteId() const { return m_Data->m_routeId; }
  engine::Vector2 OmenPos() const { return m_omenPos; }
  const std::vector<cMapPointData1>& Points() const { return m_points; }

 private:
  std::shared_ptr<const oMapRouteData> m_Data;
  engine::Vector2 m_omenPos;
  std::vector<cMapPointData1> m_points;
};

class cMapRouteContainerData {
 public:
  explicit cMapRouteContainerData(std::shared_ptr<const oMapRouteContainerData> s_Data);
  void ConvertLocationPosByFunction(const cMapPointData1::ConvertFunc& convertFunc);
  // The first route of that id, or none.
  const cMapRouteData* GetRouteData(int routeId) const;
  const std::vector<cMapRouteData>& Routes() const { return m_routes; }

 private:
  std::shared_ptr<const oMapRouteContainerData> m_Data;
  std::vector<cMapRouteData> m_routes;
};
