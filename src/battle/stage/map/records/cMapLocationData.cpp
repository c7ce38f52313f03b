/*
 * Builds the runtime location from a stored one and converts its positions with a function the
 * caller supplies. The stored record is only read; converted values go into the runtime object's
 * own members.
 */
#include "battle/stage/map/records/cMapLocationData.h"

// m_point reads through m_data, so m_data has to be initialised first.
cMapSummonPointData::cMapSummonPointData(std::shared_ptr<const oMapSummonPointData> s_Data)
    : m_data(std::move(s_Data)), m_point(m_data->m_point) {}

void cMapPlayerRouteData::ConvertLocationPosByFunction(const cMapPointData1::ConvertFunc& convertFunc) {
  // Cleared first so that a repeated call does not append the polyline twice.
  m_positions.clear();
  for (const engine::Vector2& pos : m_Data->m_positions) m_positions.push_back(convertFunc ? convertFunc(pos) : pos);
}

cMapLocationData::cMapLocationData(std::shared_ptr<const oMapLocationData> s_Data) : m_Data(std::move(s_Data)) {
  // Elements share the stored location's lifetime.
  for (const auto& point : m_Data->m_summonPoints)
    m_summonPoints.emplace_back(std::shared_ptr<const oMapSummonPointData>(m_Data, &point));
  for (const auto& route : m_Data->m_playerRoutes)
    m_playerRoutes.emplace_back(std::shared_ptr<const oMapPlayerRouteData>(m_Data, &route));
  m_corePos = m_Data->m_corePos;
  m_startViewPoint = m_Data->m_startViewPoint;
}

// Call it once: deploy points, cores and the start view convert from their present values, while
// routes restart from the stored ones. An empty function changes nothing, so routes then stay
// empty.
void cMapLocationData::ConvertLocationPosByFunction(const cMapPointData1::ConvertFunc& convertFunc) {
  if (!convertFunc) return;
  for (auto& point : m_summonPoints) point.ConvertLocationPosByFunction(convertFunc);
  for (auto& route : m_playerRoutes) route.ConvertLocationPosByFunction(convertFunc);
  for (auto& core : m_corePos) core = convertFunc(core);
  m_startViewPoint = convertFunc(m_startViewPoint);
}
