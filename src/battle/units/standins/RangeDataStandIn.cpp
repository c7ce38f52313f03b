/*
 * Decides whether a target lies within a range, using a hit test stored when the shape is set.
 * InRange scales the receive range, then the stored test scales the record's own range and
 * compares in world units, 100 range units to one.
 */
#include "battle/units/standins/RangeDataStandIn.h"

#include <cmath>

#include "battle/units/objects/BattleMath.h"
#include "battle/units/standins/BattleSizeChangeManagerStandIn.h"

std::shared_ptr<RangeData> RangeData::Create(eRangeShape shape, eRangeStyle style) {
  auto range = std::make_shared<RangeData>();
  // Captures the raw address, since a shared pointer held inside its own record would keep it
  // alive forever.
  range->m_inRangeAct = [r = range.get()](engine::Vector3 t, int receive) { return r->CircleTest(t, receive); };
  range->SetShape(shape);
  range->SetStyle(style);
  return range;
}

void RangeData::SetShape(eRangeShape shape) {
  // Setting the same shape again leaves the breadth untouched.
  if (shape == m_shape && m_inRangeAct) return;
  m_shape = shape;
  switch (shape) {
    case eRangeShape::Square:
      m_breadth = m_range;
      m_inRangeAct = [this](engine::Vector3 t, int receive) { return RectTest(t, receive); };
      break;
    case eRangeShape::Rect:
    case eRangeShape::Laser:
    case eRangeShape::Cross:
      m_inRangeAct = [this](engine::Vector3 t, int receive) { return RectTest(t, receive); };
      break;
    default:
      m_breadth = 0;
      m_inRangeAct = [this](engine::Vector3 t, int receive) { return CircleTest(t, receive); };
      break;
  }
}

void RangeData::SetRange(int range, int breadth) {
  m_range = range;
  m_breadth = breadth;
}

void RangeData::SetCenterPosition(float x, float y, bool) { m_centerPosition = {x, y}; }

float RangeData::SizeRate() const { return m_useLargeSizeRate ? BattleSizeChangeManager::mSizeRate() : 1.f; }

bool RangeData::InRange(engine::Vector3 target, int receiveRange) const {
  // Only a negative range switches the test off; a range of 0 can still hit through the target's
  // receive range.
  if (m_range < 0) return false;
  return m_inRangeAct(target, BattleTruncToInt(static_cast<float>(receiveRange) * SizeRate()));
}

bool RangeData::CircleTest(engine::Vector3 t, int receiveRange) const {
  // At size rate 1, range 300 and receive range 50 reach 3.5 units, and a target exactly that far
  // away counts as hit.
  const float reach = static_cast<float>(receiveRange + BattleTruncToInt(static_cast<float>(m_range) * SizeRate())) / 100.f;
  const float dx = m_centerPosition.x - t.x;
  const float dy = m_centerPosition.y - t.y;
  return dx * dx + dy * dy <= reach * reach;
}

bool RangeData::RectTest(engine::Vector3 t, int receiveRange) const {
  const float hx = static_cast<float>(BattleTruncToInt(static_cast<float>(m_range) * SizeRate())) / 100.f;
  const float hy = static_cast<float>(BattleTruncToInt(static_cast<float>(m_breadth) * SizeRate())) / 100.f;
  const float r = static_cast<float>(receiveRange) / 100.f;
  float x = t.x, y = t.y;
  if (m_angle != 0) {
    // Turns the target backwards around the centre so the box can stay axis-aligned. At 90 degrees
    // a target 2 units up lands 2 units right, and is measured against the range instead of the
    // breadth.
    const float rad = -static_cast<float>(m_angle) * 3.14159265f / 180.f;
    const float dx = x - m_centerPosition.x, dy = y - m_centerPosition.y;
    x = m_centerPosition.x + dx * std::cos(rad) - dy * std::sin(rad);
    y = m_centerPosition.y + dx * std::sin(rad) + dy * std::cos(rad);
  }
  const engine::Vector2 c = m_centerPosition;
  // The target counts as a square of half-size r, edges included: with hx 2, hy 1 and r 0.5, an
  // offset of (2.5, 1.5) still hits.
  return c.y - hy <= y + r && c.y + hy >= y - r && c.x + hx >= x - r && c.x - hx <= x + r;
}
