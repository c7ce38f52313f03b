/*
 * Setup starts the timeline and stores the wanted and the appear position; UpdatePosition then
 * derives place, scale and arrow angle from them and the main camera. It can run again after each
 * camera change, because it starts from the stored positions and not from its last result.
 */
#include "battle/scene/warnings/OmenData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/scene/camera/CameraAdjuster.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"

void OmenData::Setup(engine::Vector2 pos, engine::Vector2 appPos) {
  m_timelineObject = TimelineDrawObject::Create(engine::Ref<engine::GameObject>(gameObject()));
  engine::Ref<engine::GameObject> self(gameObject());
  m_timelineObject->AddAnimationEndCall([self] {
    if (self != nullptr) engine::Destroy(self.get());
  });
  m_timelineObject->Play();
  m_drawOriginalPos = pos;
  m_appPos = appPos;
  UpdatePosition();
}

// Call after Setup: without a timeline the function is dropped.
void OmenData::SetAnimationEndFunction(std::function<void()> function) {
  if (m_timelineObject != nullptr) m_timelineObject->AddAnimationEndCall(std::move(function));
}

void OmenData::UpdatePosition() {
  engine::Camera* camera = engine::Camera::main();
  float k = 1.f;
  engine::Vector3 c;
  if (camera != nullptr) {
    if (auto adjuster = camera->GetComponent<CameraAdjuster>()) k = adjuster->GetDefaultOrthographicRate();
    c = camera->transform()->position();
  }
  // With the camera at x 0 and k 2, a wanted x of 10 is held at 4.6 * 2 = 9.2.
  const float x = std::clamp(m_drawOriginalPos.x, c.x + OmenDrawRegion.x * k, c.x + OmenDrawRegion.y * k);
  const float y = std::clamp(m_drawOriginalPos.y, c.y + OmenDrawRegion.w * k, c.y + OmenDrawRegion.z * k);
  transform()->SetLocalPosition({x, y, 0.f});
  engine::Vector3 scale = transform()->localScale();
  transform()->SetLocalScale({k, k, scale.z});
  if (m_omenRotateObject != nullptr) {
    // atan2 measures from the x axis, so 90 is taken off: a target straight above gives 0, one to
    // the right -90.
    const float degrees = std::atan2(m_appPos.y - y, m_appPos.x - x) * 180.f / std::numbers::pi_v<float> - 90.f;
    engine::Vector3 euler = m_omenRotateObject->transform()->localEulerAngles();
    euler.z = degrees;
    m_omenRotateObject->transform()->SetLocalEulerAngles(euler);
  }
}
