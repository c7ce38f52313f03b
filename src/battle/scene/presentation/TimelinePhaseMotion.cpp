/*
 * Wraps a motion instance so that the battle can scale it, play it once and learn of its end.
 * Create gives null unless both the instance and its draw object exist; Play then sets the draw
 * object up before starting it.
 */
#include "battle/scene/presentation/TimelinePhaseMotion.h"

#include <utility>

#include "battle/scene/presentation/BattleStartPresentation.h"
#include "engine/core/Transform.h"

std::shared_ptr<TimelinePhaseMotion> TimelinePhaseMotion::Create(engine::Ref<engine::GameObject> instance) {
  if (instance == nullptr) return nullptr;
  auto motion = std::make_shared<TimelinePhaseMotion>();
  motion->m_instance = instance;
  motion->m_draw = TimelineDrawObject::Create(instance);
  if (motion->m_draw == nullptr) return nullptr;
  return motion;
}

void TimelinePhaseMotion::SetScale(float scale) {
  if (m_instance != nullptr) m_instance->transform()->SetLocalScale({scale, scale, 1.f});
}

// Without a draw object the end is reported at once, so the caller is not left waiting. A parent
// is taken along only if it bears the PhaseAction name; any other parent stays.
void TimelinePhaseMotion::Play(std::function<void()> onEnd) {
  if (m_draw == nullptr) {
    if (onEnd) onEnd();
    return;
  }
  engine::Transform* parent = m_instance != nullptr ? m_instance->transform()->parent() : nullptr;
  engine::Ref<engine::GameObject> holder;
  if (parent != nullptr && parent->gameObject()->name() == BattleStartPresentation::PhaseActionName)
    holder = engine::Ref<engine::GameObject>(parent->gameObject());
  m_draw->AddMode(TimelineDrawObject::AutoDestroy);
  // The tick stands while a motion plays: a held last frame would stop the battle for good.
  m_draw->SetLoopType(engine::DirectorWrapMode::None);
  m_draw->AddAnimationEndCall([holder, onEnd = std::move(onEnd)] {
    if (onEnd) onEnd();
    if (holder != nullptr) engine::Destroy(holder.get());
  });
  m_draw->Play();
}
