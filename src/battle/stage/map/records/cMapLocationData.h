#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/stage/map/records/cMapPointData1.h"
#include "battle/stage/map/records/oMapLocationData.h"

// A deploy point of the runtime location: its stored record and its own, converted position.
class cMapSummonPointData {
 public:
  explicit cMapSummonPointData(std::shared_ptr<const oMapSummonPointData> s_Data);
  void ConvertLocationPosByFunction(const cMapPointData1::ConvertFunc& convertFunc) {
    m_point.ConvertLocationPosByFunction(convertFunc);
  }
  int PointId() const { return m_data->m_pointId; }
  eSummonPointType SummType() const { return m_data->m_summonType; }
  const std::vector<int>& Edges() const { return m_data->m_edge; }
  const std::vector<int>& AttrIds() const { return m_data->m_atterIds; }
  cMapPointData1& PntDat() { return m_point; }
  const cMapPointData1& PntDat() const { return m_point; }

 private:
  std::shared_ptr<const oMapSummonPointData> m_data;
  cMapPointData1 m_point;
};

// A player route with its polyline converted from the stored one.
class cMapPlayerRouteData {
 public:
  explicit cMapPlayerRouteData(std::shared_ptr<const oMapPlayerRouteData> s_Data) : m_Data(std::move(s_Data)) {}
  // Starts again from the stored positions each time.
  void ConvertLocationPosByFunction(const cMapPointData1::ConvertFunc& convertFunc);
  int RouteId() const { return m_Data->m_routeId; }
  int StPnt() const { return m_Data->m_startPointId; }
  int EdPnt() const { return m_Data->m_endPointId; }
  // Empty until the first conversion.
  const std::vector<engine::Vector2>& Positions() const { return m_positions; }

 private:
  std::shared_ptr<const oMapPlayerRouteData> m_Data;
  std::vector<engine::Vector2> m_positions;
};

// The runtime location: deploy points, player routes, cores and start view, converted once to
// operate coordinates; the scroll limits stay as stored.
class cMapLocationData {
 public:
  explicit cMapLocationData(std::shared_ptr<const oMapLocationData> s_Data);
  // Deploy points, player routes, cores, then the start view point.
  void ConvertLocationPosByFunction(const cMapPointData1::ConvertFunc& convertFunc);

  std::vector<cMapSummonPointData>& Points() { return m_summonPoints; }
  const std::vector<cMapSummonPointData>& Points() const { return m_summonPoints; }
  const std::vector<cMapPlayerRouteData>& Routes() const { return m_playerRoutes; }
  const std::vector<engine::Vector2>& CorePos() const { return m_corePos; }
  engine::Vector2 StartViewPoint() const { return m_startViewPoint; }
  engine::Vector4 ScrlRange() const { return m_Data->m_lockScrollRange; }
  const oMapLocationData& Data() const { return *m_Data; }

 private:
  std::shared_ptr<const oMapLocationData> m_Data;
  std::vector<cMapSummonPointData> m_summonPoints;
  std::vector<cMapPlayerRouteData> m_playerRoutes;
  std::vector<engine::Vector2> m_corePos;
  engine::Vector2 m_startViewPoint;
};
