#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/screen/CanvasCoverTypes.h"
#include "ui/pages/WindowPageTypes.h"

class WindowPage;
class WindowPageObjectData;

// Kinds of adjunct object a page may carry.
enum class WindowPageAdjunctBase : int { BackButton = 0, PanelBack = 1, HeaderTitle = 2 };

// The page stack: levels, queued opens and closes worked off one step at a time, pages hidden
// behind a new page and brought back, and the input-blocking cover while anything animates.
class WindowPageController : public std::enable_shared_from_this<WindowPageController> {
 public:
  using ParentType = WindowPageParentType;
  using AdjunctBase = WindowPageAdjunctBase;
  using AdjunctMap = std::map<AdjunctBase, engine::Ref<WindowPageObjectData>>;
  using AdjunctList = std::vector<std::pair<AdjunctBase, engine::Ref<WindowPageObjectData>>>;

  struct WindowPageData {
    int Hierarchy = 0;
    AdjunctMap Adjuncts;
    ParentType Parent = ParentType::None;
    std::vector<engine::Ref<WindowPage>> HidePageList;
  };

  struct PageFunctionStandbyData {
    int hierarchy = 0;
    engine::Ref<WindowPage> page;
    std::function<void(const PageFunctionStandbyData&)> function;
  };

  struct HideFunctionStandbyData {
    std::vector<engine::Ref<WindowPage>> hidePageList;
    std::function<void()> function;
  };

  // Places adjunct lists: the page manager's part of an opening.
  using AdjunctPlacer = std::function<AdjunctMap(WindowPage&, int hierarchy)>;

  WindowPageController();
  ~WindowPageController();

  // False (logged) when the page is missing, already open, standing by or closing.
  bool RegistOpenPage(engine::Ref<WindowPage> page, int hierarchy, const AdjunctPlacer& adjuncts, ParentType parentType);
  void RegistClosePage(int hierarchy);
  void RegistClosePage(engine::Ref<WindowPage> page);
  // Drops every opening still standing by (the pages stay where they were created).
  void CancelOpenStandBy();
  void Action();
  bool BackPage();

  void SetPageParent(ParentType type, engine::Transform* parent);
  engine::Transform* GetWindowParent(ParentType type) const;
  engine::Transform* GetWindowParent();

  bool IsOpened(std::type_index pageType) const;
  engine::Ref<WindowPage> FindPageType(std::type_index pageType) const;
  bool IsOpenStandBy(std::type_index pageType) const;
  bool IsAnyOpened() const { return !m_pageList.empty(); }
  bool IsAnyOpenStandBy() const { return !m_openStandbyPageDataList.empty(); }
  bool IsPlaying() const { return m_isPlaying; }
  bool IsInStack(const WindowPage* page) const;
  bool IsOpenStandByPage(const WindowPage* page) const;
  bool IsClosingPage(const WindowPage* page) const;
  const std::vector<engine::Ref<WindowPage>>& pageList() const { return m_pageList; }

 private:
  void AddOpenPageList(const PageFunctionStandbyData& data);
  void AddClosePageList(const PageFunctionStandbyData& data);
  void UpdateAdjunctObjects(WindowPage& page, WindowPage* other, bool isShow);
  static bool Animates(const engine::Ref<WindowPage>& page);
  void SetCover(bool on);

  std::vector<engine::Ref<WindowPage>> m_pageList;
  bool m_isPlaying = false;
  bool m_isHiding = false;
  bool m_isActiveScreenCover = false;
  std::vector<engine::Ref<WindowPage>> m_openingPageList;
  std::vector<engine::Ref<WindowPage>> m_closingPageList;
  std::vector<engine::Ref<WindowPage>> m_nextFrontPageList;
  std::vector<PageFunctionStandbyData> m_openFunctionList;
  std::vector<PageFunctionStandbyData> m_closeFunctionList;
  HideFunctionStandbyData m_hideFunctionStandbyData;
  std::vector<engine::Ref<WindowPage>> m_hideWaitList;
  std::vector<engine::Ref<WindowPage>> m_actionNextFrontPageList;
  std::vector<engine::Ref<WindowPage>> m_openStandbyPageDataList;
  engine::Ref<WindowPage> m_hidePendingPage;
  std::unique_ptr<CanvasCoverScope> m_coverScope;
  engine::Ref<engine::GameObject> m_windowPageStockObject;
  std::map<ParentType, engine::Ref<engine::Transform>> m_pageParent;
};
