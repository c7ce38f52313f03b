#pragma once

#include <memory>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Vector2.h"
#include "ui/lists/IRecycleScrollNode.h"

class cTweener;

// A list node with an animated fold progress (0 open, 1 folded). Its bound row view rewrites
// NodeSize as the progress changes; the list picks the size up through its size polling.
class cFoldableScrollNode : public IRecycleScrollNode {
 public:
  explicit cFoldableScrollNode(engine::Vector2 nodeSize);
  ~cFoldableScrollNode() override;
  cFoldableScrollNode(const cFoldableScrollNode&) = delete;
  cFoldableScrollNode& operator=(const cFoldableScrollNode&) = delete;

  engine::Vector2 NodeSize;
  // Whether the row offers folding; set by the screen, read by its row views.
  bool IsFoldable = false;
  // The target state: true = folded.
  bool IsFold = false;
  float FoldProgress = 0.f;
  // Runs on every change of FoldProgress.
  engine::Action<> OnFoldProgressChange;

  engine::Vector2 GetNodeSize() const override { return NodeSize; }
  int GetLineSize() const override { return 1; }

  // Moves towards folded or open over the part of duration seconds still to go; at once for a
  // duration of 0 or less.
  void SetFold(bool isFold, float duration);

 private:
  std::unique_ptr<cTweener> m_foldTweener;
};

// A foldable node with child nodes, shown in a column below its row's main part.
class cHierarchyScrollNode : public cFoldableScrollNode {
 public:
  explicit cHierarchyScrollNode(engine::Vector2 nodeSize) : cFoldableScrollNode(nodeSize) {}
  ~cHierarchyScrollNode() override;

  const std::vector<std::shared_ptr<cHierarchyScrollNode>>& ChildNodes() const { return m_childNodes; }
  // Not owning: a parent owns its children and clears this link when it goes.
  cHierarchyScrollNode* ParentNode = nullptr;

  // Moves node from its current parent to the end of this node's children.
  void AddChild(const std::shared_ptr<cHierarchyScrollNode>& node);

 private:
  std::vector<std::shared_ptr<cHierarchyScrollNode>> m_childNodes;
};
