#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/Text.h"
#include "ui/filters/ISearchContext.h"
#include "ui/pages/WindowCreatePage.h"

class CanvasOrderController;
class cToggleButton;
class cToggleButtonGroup;
namespace ExpandComponent {
class ExpandScrollRect;
}
class ToastObject;
class CoroutineRunner;

// The filter and sort dialog: a sort tab (main keys as a radio group, prior-key toggles, the
// direction) and a filter tab (toggles by category). It edits the context's live items; decide
// hands them to the list, close and back reload the saved state.
class WindowPageFilter : public engine::Cloneable<WindowPageFilter, WindowCreatePage> {
 public:
  struct FilterButton {
    bool pressed = false;
    std::string filterData;
    engine::Ref<cToggleButton> toggleButton;
  };
  struct SortButton {
    bool pressed = false;
    eSortType type = eSortType::None;
    engine::Ref<cToggleButton> toggleButton;
  };

  // Template values.
  engine::Ref<CanvasOrderController> m_canvasController;
  engine::Ref<engine::Text> m_categoryTextOrigin;
  engine::Ref<cToggleButton> m_toggleFilterButtonOrigin;
  engine::Ref<cToggleButton> m_toggleSortButtonOrigin;
  // Holds one toggle and one label.
  engine::Ref<engine::GameObject> m_priorSortOrigin;
  engine::Ref<engine::GameObject> m_filterButtonGroupOrigin;
  engine::Ref<cToggleButtonGroup> m_sortButtonGroup;
  engine::Ref<engine::GameObject> m_filterParent;
  engine::Ref<engine::GameObject> m_sortParent;
  engine::Ref<cToggleButtonGroup> m_categoryButtonGroup;
  engine::Ref<cToggleButtonGroup> m_orderByButtonGroup;
  engine::Ref<ExpandComponent::ExpandScrollRect> m_scrollRect;

  void SetupUICanvas(int sortingOrder);
  void Setup(std::shared_ptr<ISearchContext> searchContext, std::function<bool(ISearchContext*)> filterAction);

  void OnDecide();
  void OnReset();
  void OnClose();
  bool OnBack();

  void FilterButtonPressed(bool pressed, int id);
  void PriorSortButtonPressed(bool pressed, int id);
  void SortButtonPressed(int id);
  void ChangeCategory(int id);
  void UpdateOrderBy(int id);

  bool Changed() const { return m_changed; }
  // From an empty result until its notice is gone.
  bool IsShowingNoTargetMessage() const;
  const std::shared_ptr<CoroutineRunner>& NoTargetTask() const { return m_noTargetTask; }
  const std::vector<FilterButton>& FilterButtons() const { return m_filterButtonList; }
  const std::vector<SortButton>& SortButtons() const { return m_sortButtonList; }
  // The section titles made, in order.
  const std::vector<engine::Ref<engine::Text>>& CategoryTitles() const { return m_titles; }

 private:
  void UpdateFilter();
  void UpdateSort(eSortType sortType, bool enabled);
  void Cancel();
  void ShowNoTargetMessage();
  engine::Routine NoTargetMessageTask();
  engine::Ref<engine::Text> AddTitle(engine::Transform* parent, const std::string& text);
  engine::Ref<engine::GameObject> AddGrid(engine::Transform* parent);

  std::shared_ptr<ISearchContext> m_searchContext;
  std::function<bool(ISearchContext*)> m_filterAction;
  bool m_changed = false;
  std::vector<FilterButton> m_filterButtonList;
  std::vector<SortButton> m_sortButtonList;
  std::vector<engine::Ref<engine::Text>> m_titles;
  engine::Ref<ToastObject> m_toast;
  std::shared_ptr<CoroutineRunner> m_noTargetTask;
};
