/*
 * Animates a node's fold progress with a single tween, made on first use and then replayed, and
 * keeps parent links in step with the child lists. Tween steps and jumps alike end in
 * OnFoldProgressChange.
 */
#include "ui/lists/cFoldableScrollNode.h"

#include <algorithm>
#include <cmath>

#include "foundation/utils/cMathUtl.h"
#include "foundation/widgets/tween/cTweener.h"

cFoldableScrollNode::cFoldableScrollNode(engine::Vector2 nodeSize) : NodeSize(nodeSize) {}

// Defined here because unique_ptr needs the complete cTweener to delete it, and the header only
// declares that class.
cFoldableScrollNode::~cFoldableScrollNode() = default;

void cFoldableScrollNode::SetFold(bool isFold, float duration) {
  // A tween still running would go on writing its own progress over a jump made below.
  if (m_foldTweener != nullptr) {
    m_foldTweener->Stop();
    m_foldTweener->UnscheduleUpdate();
  }
  IsFold = isFold;
  const float target = isFold ? 1.f : 0.f;
  if (duration <= 0.f || cMathUtl::Approximately(FoldProgress, target)) {
    FoldProgress = target;
    OnFoldProgressChange.Invoke();
    return;
  }
  if (m_foldTweener == nullptr) {
    m_foldTweener = std::make_unique<cTweener>();
    m_foldTweener->OnUpdateAction = [this](cTweener& t) {
      FoldProgress = t.Value;
      OnFoldProgressChange.Invoke();
    };
    m_foldTweener->OnCompleteAction = [](cTweener& t) { t.UnscheduleUpdate(); };
  }
  cTweener& tween = *m_foldTweener;
  tween.StartValue = FoldProgress;
  tween.EndValue = target;
  // A part of the way takes its share of the time: from 0.5 back to 0 with a duration of 0.5 the
  // tween runs 0.25 s.
  tween.Duration = std::fabs(target - FoldProgress) * duration;
  tween.Delay = 0.f;
  tween.EaseFunc = nullptr;
  tween.Replay(true);
  tween.ScheduleUpdate();
}

cHierarchyScrollNode::~cHierarchyScrollNode() {
  for (const auto& child : m_childNodes) {
    // A child may be held elsewhere and outlive this node, so its link is cleared here.
    if (child != nullptr && child->ParentNode == this) child->ParentNode = nullptr;
  }
}

void cHierarchyScrollNode::AddChild(const std::shared_ptr<cHierarchyScrollNode>& node) {
  if (node == nullptr) return;
  // Held here while it moves, so leaving its old parent cannot free it.
  const std::shared_ptr<cHierarchyScrollNode> keep = node;
  if (cHierarchyScrollNode* old = keep->ParentNode) {
    auto& siblings = old->m_childNodes;
    // A node that is already a child of this one is taken out first, so it moves to the end and is
    // not listed twice.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), keep), siblings.end());
  }
  keep->ParentNode = this;
  m_childNodes.push_back(keep);
}
