#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "story/pages/StoryCurveAnimation.h"

// A chapter header with a folding part under it that holds the chapter's rows; the part unfolds
// and folds along the template's curve and takes touches only while unfolded.
class StoryFoldingChapter : public engine::Behaviour {
 public:
  engine::Ref<StoryCurveAnimation> m_animationCurve;
  engine::Ref<engine::GameObject> m_storyNode;
  engine::Ref<engine::VerticalLayoutGroup> m_verticalLayoutGroup;
  engine::Ref<engine::ContentSizeFitter> m_contentSizeFitter;
  engine::Ref<engine::CanvasGroup> m_storyNodeCanvasGroup;
  bool m_isOpenAnimation = false;

  bool IsOpen() const { return m_isOpenAnimation; }
  void StartAnimation();
  void StoryNodeAnimation(float value);
  void CalculateLayout();
  void UpdateNodeTouch();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  StoryFoldingChapter() = default;
  StoryFoldingChapter(const StoryFoldingChapter&) = default;
};
