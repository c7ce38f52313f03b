#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/lists/ScrollContentBase.h"
#include "ui/lists/cRecycleScroll.h"

// A recycle-scroll list that gives every visible node a row view from a pool. The pool grows on
// demand and never shrinks; a view that scrolled out keeps its node until another node takes it.
class cPoolingScroll : public engine::Cloneable<cPoolingScroll, cRecycleScroll> {
 public:
  using ContentRef = engine::Ref<ScrollContentBase<>>;

  class Cell {
   public:
    Cell(ContentRef content, ContentRef contentPrefab) : m_content(content), ContentPrefab(contentPrefab) {}
    const ContentRef& Content() const { return m_content; }

   private:
    ContentRef m_content;

   public:
    // The template the view was made from; none for views made without one.
    ContentRef ContentPrefab;
    // The node the view shows or last showed; none for a fresh cell.
    IRecycleScrollNodePtr Node;
  };

  std::function<ContentRef()> ContentCreateFunc;
  // May answer none; ContentCreateFunc then makes the view.
  std::function<ContentRef(ContentRef)> ContentCreateWithPrefabFunc;
  std::function<ContentRef(const IRecycleScrollNodePtr&)> ContentPrefabFunc;
  std::function<void(ContentRef, const IRecycleScrollNodePtr&)> SetupContentFunc;

  cPoolingScroll() = default;
  cPoolingScroll(const cPoolingScroll& other);

  using cRecycleScroll::Setup;
  void Setup(std::vector<IRecycleScrollNodePtr> scrollNodeList) override;
  void Clear() override;
  void ActUpdateNode(bool isVisible, const IRecycleScrollNodePtr& node, engine::Vector2 position, int index) override;

  // None when no cell shows or showed the node.
  const Cell* GetCellByNode(const IRecycleScrollNodePtr& node) const;
  ContentRef GetContentByNode(const IRecycleScrollNodePtr& node) const;
  std::vector<ContentRef> GetPoolContents() const;
  // Fills every cell's view again from its node, hidden or not.
  void ForceUpdateAllContents();

 private:
  void HideAll();
  Cell* FindCell(const IRecycleScrollNodePtr& node);

  std::vector<std::shared_ptr<Cell>> m_pool;
};
