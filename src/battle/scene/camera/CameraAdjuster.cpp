/*
 * Widens the camera once at creation and afterwards turns its current size into rates against two
 * stored sizes, one taken before the fit and one after it. The late update compares size and local
 * position with the last reported pair and notifies observers when either differs.
 */
#include "battle/scene/camera/CameraAdjuster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

void CameraAdjuster::Awake() {
  m_camera = GetComponent<engine::Camera>();
  if (m_camera == nullptr) return;
  const float height = static_cast<float>(std::max(1, engine::Screen::height()));
  const float fit = std::min(1.f, (static_cast<float>(engine::Screen::width()) / height) / ReferenceAspect);
  engine::Ref<engine::GameObject> content = engine::GameObject::Create(ContentName, transform()->parent());
  transform()->SetParent(content->transform(), false);
  // Stored before the fit, so on a 1000x720 screen the initial rate starts at 1.28 while the
  // default rate starts at 1.
  InitialOrthographicSize = m_camera->orthographicSize();
  // At 1000x720 fit is 0.78125, so size 3.6 becomes 4.608. A zero screen width gives fit 0 and
  // skips the division.
  if (fit > 0.f) m_camera->SetOrthographicSize(m_camera->orthographicSize() / fit);
  DefaultOrthographicSize = m_camera->orthographicSize();
}

float CameraAdjuster::GetInitialOrthographicRate() const {
  if (m_camera == nullptr || InitialOrthographicSize <= 0.f) return 1.f;
  return m_camera->orthographicSize() / InitialOrthographicSize;
}

float CameraAdjuster::GetDefaultOrthographicRate() const {
  if (m_camera == nullptr || DefaultOrthographicSize <= 0.f) return 1.f;
  return m_camera->orthographicSize() / DefaultOrthographicSize;
}

engine::Vector3 CameraAdjuster::GetInitialOrthographicRateScale() const {
  const float r = GetInitialOrthographicRate();
  return {r, r, r};
}

engine::Vector3 CameraAdjuster::GetDefaultOrthographicRateScale() const {
  const float r = GetDefaultOrthographicRate();
  return {r, r, r};
}

void CameraAdjuster::LateUpdate() {
  if (m_camera == nullptr) return;
  std::pair<float, engine::Vector3> now{m_camera->orthographicSize(), transform()->localPosition()};
  if (m_lastSetting && m_lastSetting->first == now.first && m_lastSetting->second.x == now.second.x &&
      m_lastSetting->second.y == now.second.y && m_lastSetting->second.z == now.second.z)
    return;
  // Stored before notifying, so a change made by an observer is reported next frame.
  m_lastSetting = now;
  m_settingChanged.OnNext(this);
}
