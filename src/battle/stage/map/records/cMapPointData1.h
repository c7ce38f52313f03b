#pragma once

#include <functional>
#include <optional>
#include <string>

#include "battle/stage/map/records/oMapLocationData.h"
#include "engine/core/Vector2.h"

// The runtime form of a route or deploy-point position, in operate coordinates once converted.
// The deploy point that owns one writes its own id into it, so that a walker can tell a kept-out
// point ahead.
class cMapPointData1 {
 public:
  using ConvertFunc = std::function<engine::Vector2(engine::Vector2)>;

  cMapPointData1() = default;
  explicit cMapPointData1(const oMapPointData1& s_Data)
      : m_pos(s_Data.m_pos),
        m_tag(s_Data.m_tag),
        m_warp(s_Data.m_warp),
        m_wait(s_Data.m_wait),
        m_speed_scale(s_Data.m_speed_scale) {}
  // A bare point (movement path search).
  explicit cMapPointData1(engine::Vector2 s_pos) : m_pos(s_pos) {}

  void ConvertLocationPosByFunction(const ConvertFunc& convertFunc) {
    if (convertFunc) m_pos = convertFunc(m_pos);
  }

  engine::Vector2 Pos() const { return m_pos; }
  const std::string& Tag() const { return m_tag; }
  int Warp() const { return m_warp; }
  int Wait() const { return m_wait; }
  int SpeedScale() const { return m_speed_scale; }
  const std::optional<int>& PointId() const { return m_pointId; }
  void PointId(std::optional<int> id) { m_pointId = id; }

  engine::Vector2 m_pos;
  std::string m_tag;
  int m_warp = 0;
  int m_wait = 0;
  int m_speed_scale = 0;
  std::optional<int> m_pointId;
};
