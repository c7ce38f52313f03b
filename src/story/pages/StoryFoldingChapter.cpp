/*
 * Folds a chapter by scaling its node vertically with the curve's values and laying out the
 * surroundings again at each step. The open flag gives the direction during a run and flips only
 * at its end, when touches are switched to match.
 */
#include "story/pages/StoryFoldingChapter.h"

#include "engine/core/Transform.h"

void StoryFoldingChapter::StartAnimation() {
  engine::Ref<StoryFoldingChapter> self(this);
  auto onUpdate = [self](float v) {
    // One rising curve serves both directions: at v = 0.25 an opening node has scale 0.25 and a
    // closing one 0.75.
    if (self != nullptr) self->StoryNodeAnimation(self->m_isOpenAnimation ? 1.f - v : v);
  };
  auto onComplete = [self] {
    if (self == nullptr) return;
    // Since the flag changes only here, starting again in mid-run replays the same direction from
    // its beginning.
    self->m_isOpenAnimation = !self->m_isOpenAnimation;
    self->UpdateNodeTouch();
  };
  if (m_animationCurve == nullptr) {
    // Without a curve the chapter folds at once.
    onUpdate(1.f);
    onComplete();
    return;
  }
  m_animationCurve->Play(onUpdate, onComplete);
}

void StoryFoldingChapter::StoryNodeAnimation(float value) {
  if (m_storyNode != nullptr) {
    engine::Transform* node = m_storyNode->transform();
    engine::Vector3 scale = node->localScale();
    scale.y = value;
    node->SetLocalScale(scale);
  }
  CalculateLayout();
}

void StoryFoldingChapter::CalculateLayout() {
  if (m_verticalLayoutGroup != nullptr) m_verticalLayoutGroup->SetLayout(1);
  if (m_contentSizeFitter != nullptr) m_contentSizeFitter->SetLayout(1);
}

void StoryFoldingChapter::UpdateNodeTouch() {
  if (m_storyNodeCanvasGroup == nullptr) return;
  m_storyNodeCanvasGroup->SetInteractable(m_isOpenAnimation);
  m_storyNodeCanvasGroup->SetBlocksRaycasts(m_isOpenAnimation);
}

void StoryFoldingChapter::OnCloned(const engine::CloneMap& map) {
  // The copied references still point at the template's parts, and a clone that kept them would
  // fold the template instead of itself.
  m_animationCurve = map(m_animationCurve);
  m_storyNode = map(m_storyNode);
  m_verticalLayoutGroup = map(m_verticalLayoutGroup);
  m_contentSizeFitter = map(m_contentSizeFitter);
  m_storyNodeCanvasGroup = map(m_storyNodeCanvasGroup);
}
