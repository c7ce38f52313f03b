/*
 * Collects a controller's motion objects on demand and keeps them for later calls.
 */
#include "boot/WindowController.h"

#include "engine/core/Transform.h"

const std::vector<engine::Ref<MotionObject>>& WindowController::BaseObjectMotionList() {
  // Runs on each call, so once all the collected objects are destroyed the list is empty and gets
  // gathered anew.
  std::erase_if(m_baseObjectMotionList, [](const engine::Ref<MotionObject>& m) { return m == nullptr; });
  // A list with entries left is returned as it is; children added since are not picked up.
  if (!m_baseObjectMotionList.empty()) return m_baseObjectMotionList;
  if (engine::Ref<MotionObject> own = gameObject()->GetComponent<MotionObject>()) m_baseObjectMotionList.push_back(own);
  engine::Transform* self = transform();
  for (int i = 0; i < self->childCount(); ++i) {
    if (engine::Ref<MotionObject> child = self->GetChild(i)->gameObject()->GetComponent<MotionObject>()) {
      m_baseObjectMotionList.push_back(child);
    }
  }
  return m_baseObjectMotionList;
}
