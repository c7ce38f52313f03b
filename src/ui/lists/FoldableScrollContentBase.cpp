/*
 * Ties a row view to the fold progress of one node. Setup subscribes to the node, each progress
 * change calls the derived ActUpdateNodeSize, and OnToggleFold starts a fold lasting as long as
 * the curve. Unbind runs before a rebind and on destruction, so a view holds at most one
 * subscription.
 */
#include "ui/lists/FoldableScrollContentBase.h"

#include <algorithm>

#include "foundation/utils/cDisplayUtl.h"

float FoldableScrollContentBase::FoldAnimationDuration() const {
  return cAnimationCurveUtl::GetDuration(m_foldAnimationCurve);
}

float FoldableScrollContentBase::OpenFactor(float foldProgress) const {
  return std::max(0.f, cAnimationCurveUtl::EvaluateByNormalizedTime(m_foldAnimationCurve, foldProgress));
}

void FoldableScrollContentBase::Unbind() {
  if (m_node != nullptr && m_onFoldProgressChange) m_node->OnFoldProgressChange.Remove(*m_onFoldProgressChange);
  m_onFoldProgressChange.reset();
  m_node = nullptr;
}

void FoldableScrollContentBase::Setup(engine::Ref<cRecycleScroll> recycleScroll, std::shared_ptr<cFoldableScrollNode> node) {
  if (m_node != node) Unbind();
  m_scroll = recycleScroll;
  m_transform = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
  // Measured only while still zero: a later Setup may find the row already stretched, and that
  // size must not become the base.
  if (m_defaultRect == engine::Rect{} && m_transform != nullptr) m_defaultRect = m_transform->rect();
  if (node == nullptr) return;
  if (m_node != node) {
    m_node = std::move(node);
    engine::Ref<FoldableScrollContentBase> self(this);
    m_onFoldProgressChange = m_node->OnFoldProgressChange.Add([self] {
      if (self != nullptr) self->OnFoldProgressChange();
    });
  }
  ActUpdateNodeSize();
}

void FoldableScrollContentBase::OnFoldProgressChange() {
  if (m_node != nullptr) ActUpdateNodeSize();
}

void FoldableScrollContentBase::OnToggleFold() {
  if (m_node != nullptr) m_node->SetFold(!m_node->IsFold, FoldAnimationDuration());
}

void FoldableScrollContentBase::OnDestroy() { Unbind(); }
