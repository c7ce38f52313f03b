#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/widgets/views/LabeledView.h"
#include "ui/lists/IRecycleScrollNode.h"

// A virtualised list: lays its nodes out in lines inside the content of a scroll view, sizes the
// content, and on scroll moves reports for every node whether its cell overlaps the visible area.
// It makes no views itself; subclasses and screens do that on the reports.
class cRecycleScroll : public engine::Cloneable<cRecycleScroll> {
 public:
  enum class ScrollDirenction : int { Vertical = 0, Horizon = 1 };

  // One laid-out node. Rect's position is the cell's top-left corner with y up, so the cell
  // covers y - height .. y.
  class NodeObject {
   public:
    NodeObject(IRecycleScrollNodePtr node, engine::Rect rect);
    void SetRect(engine::Rect rect) { Rect = rect; }

    IRecycleScrollNodePtr Node;
    engine::Rect Rect;
    engine::Vector2 LastNodeSize;
  };

  // (isVisible, node, top-left position, number of visible nodes before this one)
  using UpdateNodeEvent = std::function<void(bool, const IRecycleScrollNodePtr&, engine::Vector2, int)>;
  // (number of visible nodes)
  using CompleteUpdateNodeEvent = std::function<void(int)>;

  UpdateNodeEvent OnUpdateNode;
  CompleteUpdateNodeEvent OnCompleteUpdateNode;

  // Template values.
  engine::Ref<engine::ScrollRect> m_scroll;
  int m_lineMaxNum = 1;
  std::optional<engine::RectOffset> m_padding;
  float m_updateRowSize = 100.f;
  engine::Vector2 m_marginScale{1.f, 1.f};
  engine::Vector2 m_marginPos{1.f, 1.f};
  ScrollDirenction m_scrollType = ScrollDirenction::Vertical;
  LayoutGroupSetting m_nodeLayoutSetting;

  bool EnableAutoUpdateRects = false;

  cRecycleScroll() = default;
  cRecycleScroll(const cRecycleScroll& other);

  engine::Ref<engine::ScrollRect> ScrollRect() const { return m_scroll; }
  int LineNum() const { return m_lineMaxNum < 1 ? 1 : m_lineMaxNum; }
  engine::Vector2 MarginScale() const { return m_marginScale; }

  virtual void Setup(std::vector<IRecycleScrollNodePtr> scrollNodeList);
  template <class T>
  void Setup(const std::vector<std::shared_ptr<T>>& scrollNodeList) {
    Setup(std::vector<IRecycleScrollNodePtr>(scrollNodeList.begin(), scrollNodeList.end()));
  }
  virtual void OnMoveScrollEvent(engine::Vector2 scrollPos);
  virtual void ActUpdateNode(bool isVisible, const IRecycleScrollNodePtr& node, engine::Vector2 position, int index);
  virtual void Clear();

  void UpdateRects();
  void ForceUpdateNode();
  void ScrollTo(const IRecycleScrollNodePtr& node, bool usePadding);
  void SetScrollPos(engine::Vector2 pos);
  engine::Vector2 GetScrollPos() const;
  int CalculateRowIndex() const;
  bool UpdateRectsIfNeeded();
  void UpdateNodes(bool isRecursed);
  int GetRowNum() const { return static_cast<int>(m_nodeList.size()); }
  void SetUpdateRowSize(int updateRowSize) { m_updateRowSize = static_cast<float>(updateRowSize); }
  engine::Ref<engine::RectTransform> GetContent() const;
  // Switches the scroll view component itself, not the list.
  void SetEnabled(bool enabled);

  const std::vector<std::vector<NodeObject>>& NodeList() const { return m_nodeList; }
  int CurrentStartRowIndex() const { return m_currentStartRowIndex; }

  // The pivot a layout alignment stands for; upper-left for a disabled setting.
  static engine::Vector2 AlignmentPivot(const LayoutGroupSetting& setting);
  // The viewport's rectangle (the view's own when it has none); null without a view.
  static engine::RectTransform* ViewportOf(const engine::ScrollRect& scroll);

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  bool m_isForceUpdate = false;

 private:
  void PoolContentSize();

  int m_currentStartRowIndex = -1;
  std::vector<std::vector<NodeObject>> m_nodeList;
  engine::Vector2 m_contentSize;
  bool m_sizePooled = false;
  std::optional<std::size_t> m_scrollListener;
  engine::Ref<engine::ScrollRect> m_listenedScroll;
};
