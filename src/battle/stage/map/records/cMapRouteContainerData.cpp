/*
 * Turns stored enemy routes into runtime ones, each with its own copies of the points and omen
 * position, which are then converted together. Lookups go through the runtime routes in stored
 * order.
 */
#include "battle/stage/map/records/cMapRouteContainerData.h"

cMapRouteData::cMapRouteData(std::shared_ptr<const oMapRouteData> s_Data)
    : m_Data(std::move(s_Data)), m_omenPos(m_Data->m_omenPos) {
  for (const auto& point : m_Data->m_points) m_points.emplace_back(point);
}

void cMapRouteData::ConvertLocationPosByFunction(const cMapPointData1::ConvertFunc& convertFunc) {
  if (!convertFunc) return;
  m_omenPos = convertFunc(m_Data->m_omenPos);
  // These points hold the results of any earlier call, so a second conversion would convert them
  // twice, unlike the omen position.
  for (auto& point : m_points) point.ConvertLocationPosByFunction(convertFunc);
}

cMapRouteContainerData::cMapRouteContainerData(std::shared_ptr<const oMapRouteContainerData> s_Data)
    : m_Data(std::move(s_Data)) {
  // Each route shares ownership of the whole container record while pointing at its own element.
  for (const auto& route : m_Data->m_routes) m_routes.emplace_back(std::shared_ptr<const oMapRouteData>(m_Data, &route));
}

void cMapRouteContainerData::ConvertLocationPosByFunction(const cMapPointData1::ConvertFunc& convertFunc) {
  for (auto& route : m_routes) route.ConvertLocationPosByFunction(convertFunc);
}

// The pointer leads into m_routes and is valid only while this container lives.
const cMapRouteData* cMapRouteContainerData::GetRouteData(int routeId) const {
  for (const auto& route : m_routes)
    if (route.RouteId() == routeId) return &route;
  return nullptr;
}
