#pragma once

#include <memory>
#include <optional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Action.h"
#include "engine/core/Rect.h"
#include "engine/core/RectTransform.h"
#include "ui/lists/ScrollContentBase.h"
#include "ui/lists/cFoldableScrollNode.h"
#include "ui/lists/cRecycleScroll.h"

// A row view bound to one foldable node; it resizes the node (and itself) as the node folds.
class FoldableScrollContentBase : public ScrollContentBase<> {
 public:
  // Value 1 fully open, 0 fully folded; the last key's time is the full fold duration.
  engine::AnimationCurve m_foldAnimationCurve = engine::AnimationCurve::Linear(0.f, 1.f, .5f, 0.f);

  const std::shared_ptr<cFoldableScrollNode>& Node() const { return m_node; }
  float FoldAnimationDuration() const;

  // Binds the view to node, leaving the node it showed before.
  virtual void Setup(engine::Ref<cRecycleScroll> recycleScroll, std::shared_ptr<cFoldableScrollNode> node);
  // Bound to the row's fold button.
  virtual void OnToggleFold();
  virtual void ActUpdateNodeSize() = 0;
  void OnFoldProgressChange();

  // How far open the row is for a fold progress, by the curve; never below 0.
  float OpenFactor(float foldProgress) const;

 protected:
  FoldableScrollContentBase() = default;
  // A copy is bound to no node and measures its own default rectangle.
  FoldableScrollContentBase(const FoldableScrollContentBase& other)
      : ScrollContentBase<>(other), m_foldAnimationCurve(other.m_foldAnimationCurve), m_scroll(other.m_scroll) {}
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override { m_scroll = map(m_scroll); }

  engine::Ref<engine::RectTransform> m_transform;
  engine::Ref<cRecycleScroll> m_scroll;
  std::shared_ptr<cFoldableScrollNode> m_node;
  engine::Rect m_defaultRect;

 private:
  void Unbind();

  std::optional<engine::Action<>::Id> m_onFoldProgressChange;
};
