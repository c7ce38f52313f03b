/*
 * Ties a callback to the chest animation's keyed event, and reports a missing dispatcher by log
 * and return value so that the caller can end the effect another way.
 */
#include "gacha/lootbox/GachaLootBoxAnimation.h"

#include "engine/core/Debug.h"

bool GachaLootBoxAnimation::SetAnimationEventFunc(std::function<void()> callback) {
  if (m_animationEventFunction == nullptr) {
    engine::Debug::LogError("GachaLootBoxAnimation: the chest effect has no animation event dispatcher");
    return false;
  }
  m_animationEventFunction->AddActionEvent(m_animationEventKey, std::move(callback));
  return true;
}
