#pragma once

#include <memory>
#include <vector>

#include "engine/core/RectTransform.h"
#include "foundation/widgets/views/LabeledView.h"
#include "ui/lists/FoldableScrollContentBase.h"

// A foldable row with a main part and, below it, a child area whose child nodes stand in a column;
// only children that overlap the list's viewport get views, from the row's own child view pool.
class HierarchyScrollContentBase : public FoldableScrollContentBase {
 public:
  struct ChildData {
    engine::Ref<ScrollContentBase<>> Content;
    std::shared_ptr<cHierarchyScrollNode> Node;
  };

  // Template values.
  engine::Ref<ScrollContentBase<>> m_mainContent;
  // Kept hidden; child views are copies of it made beside it.
  engine::Ref<ScrollContentBase<>> m_childContentBase;
  engine::Ref<engine::RectTransform> m_childArea;
  LayoutGroupSetting m_childLayout{true, {}, {}, engine::TextAnchor::UpperCenter};

  void SetPosition(engine::Vector2 pos) override;
  void ActUpdateNodeSizeInPrefab(const IRecycleScrollNodePtr& node) override;
  void Setup(engine::Ref<cRecycleScroll> recycleScroll, std::shared_ptr<cFoldableScrollNode> node) override;
  void ActUpdateNodeSize() override;

  void RefreshChilds();
  // Width: the widest child, at least the row's own width; height: the children with the
  // spacings between them; both with the child layout's padding. Excluded children count not.
  engine::Vector2 CalcChildAreaSize(const cHierarchyScrollNode& selfNode) const;

  const std::vector<ChildData>& ChildDatas() const { return m_childDatas; }

 protected:
  HierarchyScrollContentBase() = default;
  // A copy has its own (empty) child view pool and measures its child area again.
  HierarchyScrollContentBase(const HierarchyScrollContentBase& other)
      : FoldableScrollContentBase(other),
        m_mainContent(other.m_mainContent),
        m_childContentBase(other.m_childContentBase),
        m_childArea(other.m_childArea),
        m_childLayout(other.m_childLayout) {}
  void OnCloned(const engine::CloneMap& map) override;

  virtual void ActMainSetup(engine::Ref<ScrollContentBase<>> content, const std::shared_ptr<cHierarchyScrollNode>& node) = 0;
  virtual void ActChildSetup(engine::Ref<ScrollContentBase<>> content,
                             const std::shared_ptr<cHierarchyScrollNode>& node) = 0;

 private:
  std::shared_ptr<cHierarchyScrollNode> HierarchyNode() const;
  void HideChildrenFrom(std::size_t used);
  // Puts a view on a visible child at position `used` of the pool; false when none could be made.
  bool TakeChildView(const std::shared_ptr<cHierarchyScrollNode>& child, const engine::Rect& rect, std::size_t used);

  std::vector<ChildData> m_childDatas;
  engine::Vector2 m_childAreaTopLeft;
};
