/*
 * Records a layer's state hash and compares it each time the wait is polled.
 */
#include "foundation/routines/WaitForAnimation.h"

#include <utility>

WaitForAnimation::WaitForAnimation(std::shared_ptr<const cAnimatorStateSource> animator, int layerNo) {
  // Read before the next line moves the animator away; a missing animator gives 0.
  const int hash = animator != nullptr ? animator->CurrentStateHash(layerNo) : 0;
  Init(std::move(animator), layerNo, hash);
}

void WaitForAnimation::Init(std::shared_ptr<const cAnimatorStateSource> animator, int layerNo, int hash) {
  m_animator = std::move(animator);
  m_layerNo = layerNo;
  m_lastStateHash = hash;
}

bool WaitForAnimation::keepWaiting() {
  if (m_animator == nullptr) return false;
  // Either a different state or a time of 1 or more ends the wait.
  return m_animator->CurrentStateHash(m_layerNo) == m_lastStateHash && m_animator->CurrentNormalizedTime(m_layerNo) < 1.f;
}
