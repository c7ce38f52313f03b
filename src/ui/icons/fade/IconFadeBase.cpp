/*
 * Cycles the parts of an icon so that one shows at a time while its alpha moves between two
 * values. The controller passes each step to its registered sets: graph start resets the count,
 * frames set the alpha, and a clip end moves on to the next part. The count modulo the number of
 * parts picks the part shown.
 */
#include "ui/icons/fade/IconFadeBase.h"

#include "engine/core/GameObject.h"

const std::vector<engine::Ref<IconFadeBase::IconObjectFadeBase>>& IconFadeBase::GetFadeObjects() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::vector<engine::Ref<IconObjectFadeBase>> none;
  return none;
}

void IconFadeBase::OnGraphStart() {
  m_loopNum = 0;
  // Every order of the parts comes round before the count wraps: 1 × 2 × … × n.
  int product = 1;
  for (int i = 2; i <= static_cast<int>(GetFadeObjects().size()); ++i) product *= i;
  // The factorial is a multiple of the number of parts, so wrapping never breaks the sequence:
  // three parts give 6, and the count runs 0 to 5, showing 0, 1, 2, 0, 1, 2.
  m_loopMax = product;
}

// With several parts only the one at index is shown; with one or none every part shows at full alpha.
void IconFadeBase::ShowOnly(std::size_t index, float alpha) const {
  const auto& parts = GetFadeObjects();
  const bool cycling = parts.size() > 1;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto& part = parts[i];
    // A missing part is skipped but keeps its index, so its turn shows nothing.
    if (part == nullptr || part->m_base == nullptr) continue;
    part->m_base->gameObject()->SetActive(!cycling || i == index);
    part->m_base->SetAlpha(cycling ? alpha : 1.f);
  }
}

// Linear blend: from 0 to 1 at progress 0.25 the alpha is 0.25.
void IconFadeBase::ProcessFrame(float progress, float startAlpha, float endAlpha) {
  const std::size_t n = GetFadeObjects().size();
  ShowOnly(n > 0 ? static_cast<std::size_t>(m_loopNum) % n : 0, startAlpha + (endAlpha - startAlpha) * progress);
}

// Advances first, so endAlpha is applied to the next part, not the one that just faded.
void IconFadeBase::OnClipEnd(float endAlpha) {
  m_loopNum = m_loopMax > 0 ? (m_loopNum + 1) % m_loopMax : 0;
  const std::size_t n = GetFadeObjects().size();
  ShowOnly(n > 0 ? static_cast<std::size_t>(m_loopNum) % n : 0, endAlpha);
}

void cTimelineIconPartsFadeController::Regist(engine::Ref<IconFadeBase> fadeBase) {
  if (fadeBase == nullptr) return;
  for (const auto& b : m_fadeBaseList) {
    if (b == fadeBase) return;
  }
  m_fadeBaseList.push_back(std::move(fadeBase));
}

void cTimelineIconPartsFadeController::OnGraphStart() {
  for (const auto& b : m_fadeBaseList) {
    if (b != nullptr) b->OnGraphStart();
  }
}

void cTimelineIconPartsFadeController::ProcessFrame(float progress, float startAlpha, float endAlpha) {
  for (const auto& b : m_fadeBaseList) {
    if (b != nullptr) b->ProcessFrame(progress, startAlpha, endAlpha);
  }
}

void cTimelineIconPartsFadeController::OnClipEnd(float endAlpha) {
  for (const auto& b : m_fadeBaseList) {
    if (b != nullptr) b->OnClipEnd(endAlpha);
  }
}
