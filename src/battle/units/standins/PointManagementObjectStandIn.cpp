/*
 * Keeps a gauge's point and maximum, and restarts the show countdown when the point changes. Plus
 * and Minus work in 64 bits, apply their own limits and then force the result through SetPoint,
 * which still floors it at zero.
 */
#include "battle/units/standins/PointManagementObjectStandIn.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

int Saturate(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

engine::Ref<PointManagementObject> PointManagementObject::Create(
    eBarType barType, const std::function<void(engine::Ref<PointManagementObject>)>& callback) {
  engine::Ref<engine::GameObject> obj = engine::GameObject::Create("PointManagementObject");
  obj->SetActive(false);
  engine::Ref<PointManagementObject> gauge = obj->AddComponent<PointManagementObject>();
  gauge->m_barType = barType;
  if (callback) callback(gauge);
  return gauge;
}

void PointManagementObject::SetMaxPoint(int value) {
  const int old = m_point;
  // Measured against the old maximum, so it must come before the assignment. A point of 50 out of
  // 200 is 25 percent: a new maximum of 400 gives 100, while 100 would give 25 and so keeps 50. An
  // old maximum of 0 counts as 100 percent, which fills a new gauge.
  const int percent = m_maxPoint > 0 ? Saturate(static_cast<int64_t>(m_point) * 100 / m_maxPoint) : 100;
  m_maxPoint = value;
  m_point = std::max(old, Saturate(static_cast<int64_t>(value) * percent / 100));
}

void PointManagementObject::SetPoint(int point, bool isForce, int) {
  int value = std::max(point, 0);
  if (!isForce) value = std::min(value, m_maxPoint);
  if (value != m_point) Touched();
  m_point = value;
}

void PointManagementObject::Plus(int point, int limit, int index) {
  // Without this exit, a point forced to 120 over a maximum of 100 would be pulled down to 100 by
  // the cap.
  if (limit == 0 && m_point >= m_maxPoint) return;
  const int64_t raised = static_cast<int64_t>(m_point) + point;
  const int64_t cap = static_cast<int64_t>(m_maxPoint) + limit;
  SetPoint(Saturate(std::min(raised, cap)), true, index);
}

void PointManagementObject::Minus(int point, int index) {
  SetPoint(Saturate(static_cast<int64_t>(m_point) - point), true, index);
}

void PointManagementObject::Action() {
  if (m_showCounter > 0) --m_showCounter;
}

void PointManagementObject::SetPassiveDrawMode(bool on) {
  m_passiveDrawMode = on;
  if (on && !IsMax()) Touched();
}

void PointManagementObject::Touched() { m_showCounter = ShowTime; }
